/*
 * Builds and runs the side panel that edits output channels. The constructor creates every control
 * in code and lays them out in pnlSelObjBody: general fields, zone combos, a trigger-point grid,
 * an activation matrix, option flags, linked delay, pulse options and notes. Linking a channel
 * records it and, the first time, finds the channel's panel. For panels of type ptQV736 it then
 * creates a TFrameCanaleUscitaManagerQV736 and attaches its handlers. CaricaLingua,
 * ComputeVisibility, DataToForm and FormToData forward to that manager and do nothing more when
 * there is none. DataToForm computes visibility first if that has not happened yet.
 */
#include "pages/loop_zone/output_channel/frame_canale_uscita.h"

#include "app/widgets/key_filtered_field.h"
#include "app/widgets/tspin_edit.h"
#include "common/settings/qv_exception.h"
#include "common/text/translated.h"
#include "pages/loop_zone/output_channel/frame_canale_uscita_manager_qv736.h"
#include "panel_model/channels/qv_out_channel.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Row and column order here matches the matrix indexes. These words only build the checkboxes'
// object names; on-screen captions come from SetCaptions.
const char* const kRowNames[TFrameCanaleUscita::kMatrixRows] = {"Panel", "Zone", "Network", "Point"};
const char* const kColumnNames[TFrameCanaleUscita::kMatrixColumns] = {"Alarm", "PreAlarm", "Warning", "Fault", "DblKnock", "Test"};

// The columns of the trigger-point grid; the device column holds the picture and the name.
constexpr int kTpNumberColumn = 0, kTpLoopColumn = 1, kTpAddressColumn = 2, kTpChannelColumn = 3, kTpDeviceColumn = 4;

// The cells that exist: the Zone row all six, Panel and Point the first four, Network Fault.
bool CellExists(int row, int column)
{
    // Rows are Panel 0, Zone 1, Network 2, Point 3. For example, Network with Fault (2,3) exists,
    // Network with Alarm (2,0) does not, and Panel with DblKnock (0,4) does not.
    switch (row) {
    case 1: return true;
    case 2: return column == 3;
    default: return column < 4;
    }
}

template <class W>
W* Named(W* widget, const QString& name)
{
    // Returns the same pointer so a widget can be made, named and stored in one member
    // initializer.
    widget->setObjectName(name);
    return widget;
}

QCheckBox* Box(QWidget* parent, const char* name)
{
    return Named(new QCheckBox(parent), QLatin1StringView(name));
}
} // namespace

TFrameCanaleUscita::TFrameCanaleUscita(QWidget* parent)
    : TFrameSelectedObject(parent),
      gbGeneral(Named(new QGroupBox(pnlSelObjBody), u"gbGeneral"_s)),
      chkEnabled(Box(gbGeneral, "chkEnabled")),
      lblName(Named(new QLabel(gbGeneral), u"lblName"_s)),
      eName(Named(new QLineEdit(gbGeneral), u"eName"_s)),
      gbZones(Named(new QGroupBox(pnlSelObjBody), u"gbZones"_s)),
      gbTriggerPoints(Named(new QGroupBox(pnlSelObjBody), u"gbTriggerPoints"_s)),
      lblTpLoop(Named(new QLabel(gbTriggerPoints), u"lblTpLoop"_s)),
      lblTpAddress(Named(new QLabel(gbTriggerPoints), u"lblTpAddress"_s)),
      lblTpChannel(Named(new QLabel(gbTriggerPoints), u"lblTpChannel"_s)),
      lblTpDevice(Named(new QLabel(gbTriggerPoints), u"lblTpDevice"_s)),
      gbOptions(Named(new QGroupBox(pnlSelObjBody), u"gbOptions"_s)),
      GridPanel1(Named(new QWidget(gbOptions), u"GridPanel1"_s)),
      GridPanel2(Named(new QWidget(gbOptions), u"GridPanel2"_s)),
      chkSetAsNacFire(Box(GridPanel2, "chkSetAsNacFire")),
      chkActiveOnDisablement(Box(GridPanel2, "chkActiveOnDisablement")),
      chkBackupPstn(Box(GridPanel2, "chkBackupPstn")),
      chkSilenceable(Box(GridPanel2, "chkSilenceable")),
      chkMonostable(Box(GridPanel2, "chkMonostable")),
      chkClassChange(Box(GridPanel2, "chkClassChange")),
      chkUsePanelSettings(Box(GridPanel2, "chkUsePanelSettings")),
      pnlLinkedDelay(Named(new QWidget(gbOptions), u"pnlLinkedDelay"_s)),
      lblLinkedDelay(Named(new QLabel(pnlLinkedDelay), u"lblLinkedDelay"_s)),
      cmbLinkedDelay(Named(new QComboBox(pnlLinkedDelay), u"cmbLinkedDelay"_s)),
      gbPulseOn(Named(new QGroupBox(gbOptions), u"gbPulseOn"_s)),
      chkPulseDetectorsAlarms(Box(gbPulseOn, "chkPulseDetectorsAlarms")),
      chkPulseWarnings(Box(gbPulseOn, "chkPulseWarnings")),
      chkPulsePreAlarms(Box(gbPulseOn, "chkPulsePreAlarms")),
      gbNotes(Named(new QGroupBox(pnlSelObjBody), u"gbNotes"_s)),
      lblNotes(Named(new QLabel(gbNotes), u"lblNotes"_s))
{
    setObjectName(QStringLiteral("TFrameCanaleUscita"));
    // The English caption until a manager writes the selection's own title.
    SetTitle(QStringLiteral("Output"));
    // The label accepts at most 20 characters.
    eName->setMaxLength(20);
    // A key typed into the label goes in as the panel display shows it, or not at all.
    FilterDisplayKeys(eName);
    auto* general = new QGridLayout(gbGeneral);
    general->addWidget(chkEnabled, 0, 0, 1, 2);
    general->addWidget(lblName, 1, 0);
    general->addWidget(eName, 1, 1);

    auto* zones = new QGridLayout(gbZones);
    for (int i = 0; i < kZones; ++i) {
        // Each zone row shows its 1-based number. The combos are named cmbZone1, cmbZone2 and so
        // on.
        lblZone[i] = Named(new QLabel(QString::number(i + 1), gbZones), u"lblZone"_s + QString::number(i + 1));
        cmbZone[i] = Named(new QComboBox(gbZones), u"cmbZone"_s + QString::number(i + 1));
        cmbZone[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        zones->addWidget(lblZone[i], i, 0);
        zones->addWidget(cmbZone[i], i, 1);
    }
    zones->setColumnStretch(1, 1);

    // One grid for the heading and the rows, so that each heading stands over its column; a
    // column whose controls are hidden takes no room, its heading is hidden with it.
    auto* triggers = new QGridLayout(gbTriggerPoints);
    triggers->addWidget(lblTpLoop, 0, kTpLoopColumn);
    triggers->addWidget(lblTpAddress, 0, kTpAddressColumn);
    triggers->addWidget(lblTpChannel, 0, kTpChannelColumn);
    // The device heading spans two columns, the picture and the name.
    triggers->addWidget(lblTpDevice, 0, kTpDeviceColumn, 1, 2);
    for (int i = 0; i < kTriggerPoints; ++i) {
        const QString n = QString::number(i + 1);
        lblTpNumber[i] = new QLabel(n + u'.', gbTriggerPoints);
        seTpPloop[i] = Named(new TTspinEdit(gbTriggerPoints), u"seTpPloop"_s + n);
        seTpAddr[i] = Named(new TTspinEdit(gbTriggerPoints), u"seTpAddr"_s + n);
        // The address shows as a whole number, steps by 1, and accepts only digit keys.
        seTpAddr[i]->SetFormat(QStringLiteral("0"));
        seTpAddr[i]->SetIncrement(1);
        FilterFieldKeys(seTpAddr[i]->EditBox(), DigitKey);
        cmbTpChannel[i] = Named(new QComboBox(gbTriggerPoints), u"cmbTpChannel"_s + n);
        pbxTP[i] = Named(new QLabel(gbTriggerPoints), u"pbxTP"_s + n);
        // The device picture is scaled into a fixed 20×20 label.
        pbxTP[i]->setFixedSize(20, 20);
        pbxTP[i]->setScaledContents(true);
        lblTpDeviceName[i] = Named(new QLabel(gbTriggerPoints), u"lblTp"_s + n + u"Device"_s);
        const int row = i + 1;
        triggers->addWidget(lblTpNumber[i], row, kTpNumberColumn);
        triggers->addWidget(seTpPloop[i], row, kTpLoopColumn);
        triggers->addWidget(seTpAddr[i], row, kTpAddressColumn);
        triggers->addWidget(cmbTpChannel[i], row, kTpChannelColumn);
        triggers->addWidget(pbxTP[i], row, kTpDeviceColumn);
        triggers->addWidget(lblTpDeviceName[i], row, kTpDeviceColumn + 1);
    }
    // Only the device-name column stretches, so the spin boxes and combos keep their natural
    // width.
    triggers->setColumnStretch(kTpDeviceColumn + 1, 1);
    // The loop and channel columns start hidden, controls and headings together.
    HideTriggerLoopAndChannel();

    auto* cells = new QGridLayout(GridPanel1);
    cells->setContentsMargins(0, 0, 0, 0);
    for (int c = 0; c < kMatrixColumns; ++c) {
        lblMatrixColumn[c] = new QLabel(GridPanel1);
        lblMatrixColumn[c]->setWordWrap(true);
        // Column headings sit in row 0 from column 1 on, leaving column 0 for the row headings.
        cells->addWidget(lblMatrixColumn[c], 0, c + 1, Qt::AlignHCenter);
    }
    for (int r = 0; r < kMatrixRows; ++r) {
        lblMatrixRow[r] = new QLabel(GridPanel1);
        cells->addWidget(lblMatrixRow[r], r + 1, 0);
        for (int c = 0; c < kMatrixColumns; ++c) {
            // Cells that do not exist get no checkbox. Those that do are named from both words,
            // for example "chkActiveOnZoneDblKnock" for row 1, column 4.
            if (!CellExists(r, c))
                continue;
            matrix[r][c] = Named(new QCheckBox(GridPanel1), u"chkActiveOn"_s + QLatin1StringView(kRowNames[r])
                                                                + QLatin1StringView(kColumnNames[c]));
            cells->addWidget(matrix[r][c], r + 1, c + 1, Qt::AlignHCenter);
        }
    }
    auto* flags = new QGridLayout(GridPanel2);
    flags->setContentsMargins(0, 0, 0, 0);
    const QCheckBox* const order[] = {chkSetAsNacFire, chkActiveOnDisablement, chkBackupPstn, chkSilenceable,
                                      chkMonostable,   chkClassChange,         chkUsePanelSettings};
    for (int i = 0; i < 7; ++i)
        flags->addWidget(const_cast<QCheckBox*>(order[i]), i / 2, i % 2);
    auto* delay = new QHBoxLayout(pnlLinkedDelay);
    delay->setContentsMargins(0, 0, 0, 0);
    delay->addWidget(lblLinkedDelay);
    delay->addWidget(cmbLinkedDelay, 1);
    auto* pulse = new QHBoxLayout(gbPulseOn);
    for (QCheckBox* box : {chkPulseDetectorsAlarms, chkPulseWarnings, chkPulsePreAlarms})
        pulse->addWidget(box);
    auto* options = new QVBoxLayout(gbOptions);
    // The cast gives the initializer list a single element type, QWidget*.
    for (QWidget* part : {GridPanel1, GridPanel2, pnlLinkedDelay, static_cast<QWidget*>(gbPulseOn)})
        options->addWidget(part);

    lblNotes->setWordWrap(true);
    (new QVBoxLayout(gbNotes))->addWidget(lblNotes);

    auto* body = new QVBoxLayout(pnlSelObjBody);
    body->setContentsMargins(3, 3, 3, 3);
    body->setSpacing(3);
    for (QGroupBox* group : {gbGeneral, gbZones, gbTriggerPoints, gbOptions, gbNotes})
        body->addWidget(group);
    // Captions are set with no language manager until CaricaLingua provides one.
    SetCaptions(nullptr);
}

void TFrameCanaleUscita::SetCaptions(const TlanguageMngr* language)
{
    // Each caption is English text passed through Tr with this language manager.
    const auto tr = [language](const char* english) { return Tr(language, english); };
    const std::pair<QWidget*, const char*> captions[] = {
        {gbGeneral, "General"},           {chkEnabled, "Enabled"},
        {lblName, "Label"},               {gbZones, "Zones"},
        {gbTriggerPoints, "Trigger Points"}, {lblTpLoop, "Loop"},
        {lblTpAddress, "Address"},        {lblTpChannel, "Channel"},
        {lblTpDevice, "Device"},          {gbOptions, "Options"},
        {chkActiveOnDisablement, "Active on Disablement"}, {chkBackupPstn, "Backup PSTN Line"},
        {chkSilenceable, "Silenceable"},  {chkMonostable, "Monostable"},
        {chkClassChange, "Timed Warning"}, {chkUsePanelSettings, "As General Options"},
        {lblLinkedDelay, "Linked Delay"}, {gbPulseOn, "Pulse On"},
        {chkPulseDetectorsAlarms, "Detector Alarm"}, {chkPulseWarnings, "Warning"},
        {chkPulsePreAlarms, "Delay to Alarm"}, {gbNotes, "Notes"},
    };
    for (const auto& [control, english] : captions) {
        // Picks the setter by the widget's class. A widget that is none of these three classes
        // gets no caption.
        if (auto* box = qobject_cast<QGroupBox*>(control))
            box->setTitle(tr(english));
        else if (auto* button = qobject_cast<QCheckBox*>(control))
            button->setText(tr(english));
        else if (auto* label = qobject_cast<QLabel*>(control))
            label->setText(tr(english));
    }
    const char* const rows[] = {"Panel", "Zone", "Network", "Point"};
    // The matrix captions differ from the object-name words, for example "Delay to Alarm" for
    // PreAlarm and "Double Knock" for DblKnock.
    const char* const columns[] = {"Alarm", "Delay to Alarm", "Warning", "Fault", "Double Knock", "Test"};
    for (int r = 0; r < kMatrixRows; ++r)
        lblMatrixRow[r]->setText(tr(rows[r]));
    for (int c = 0; c < kMatrixColumns; ++c)
        lblMatrixColumn[c]->setText(tr(columns[c]));
    // The caption names the terminal of the panel's output at slot 0. Without a panel or that
    // output, it reads just "Set As ".
    const TQVPanelOut* first = ThePanel != nullptr ? ThePanel->GetOutputBySlot(0) : nullptr;
    chkSetAsNacFire->setText(tr("Set As") + u' ' + (first != nullptr ? first->TerminalLabel : QString()));
    lblNotes->setText(u"1. "_s + tr("This output will be always activated when the detector is in alarm") + u'\n'
                      + u"2. "_s + tr("Remeber to put the total number of used remote leds in the loop page"));
}

TFrameCanaleUscita::~TFrameCanaleUscita() = default;

void TFrameCanaleUscita::LinkOutputChannel(TQVOutChannel* outChanToLink)
{
    // Throws before anything is linked, so a null channel leaves the frame unchanged.
    if (outChanToLink == nullptr)
        throw QvException(QStringLiteral("TFrameCanaleUscita.LinkOutputChannel channel passed is nil"));
    LinkObject(outChanToLink);
    Prepare(*outChanToLink);
}

void TFrameCanaleUscita::Prepare(TQVOutChannel& channel)
{
    // The panel is taken from the first channel prepared and kept. Later channels do not replace
    // it.
    if (ThePanel == nullptr)
        ThePanel = dynamic_cast<TQVPanel*>(channel.GetPanel());
    // A manager is made only once and only for ptQV736 panels. realTimeRuns is copied to it before
    // its handlers are attached.
    if (TheManager == nullptr && ThePanel != nullptr && ThePanel->PanelType() == Epanel_Type::ptQV736) {
        TheManager = std::make_unique<TFrameCanaleUscitaManagerQV736>(this);
        TheManager->realTimeRuns = realTimeRuns;
        TheManager->AttachHandlers();
    }
}

void TFrameCanaleUscita::DetachOutputChannel(TQVOutChannel* outChanToDetach)
{
    DetachObject(outChanToDetach);
    // Visibility is recomputed after detaching, since the set of linked objects has changed.
    ComputeVisibility();
}

TQVOutChannel* TFrameCanaleUscita::GetLinkedOutChannel(int idx) const
{
    const QList<TNamed*>& linked = linkedObjectsList();
    // An index out of range, or a linked object that is not an output channel, gives null.
    return idx >= 0 && idx < linked.size() ? dynamic_cast<TQVOutChannel*>(linked[idx]) : nullptr;
}

QList<TQVOutChannel*> TFrameCanaleUscita::LinkedChannels() const
{
    QList<TQVOutChannel*> channels;
    // Linked objects that are not output channels are skipped.
    for (TNamed* object : linkedObjectsList()) {
        if (auto* channel = dynamic_cast<TQVOutChannel*>(object))
            channels << channel;
    }
    return channels;
}

void TFrameCanaleUscita::CaricaLingua()
{
    // If no manager exists yet, for example because the panel was unknown when the channel was
    // linked, this tries again with the first linked channel.
    if (TheManager == nullptr) {
        if (TQVOutChannel* first = GetLinkedOutChannel(0))
            Prepare(*first);
    }
    if (TheManager)
        TheManager->CaricaLingua();
}

void TFrameCanaleUscita::ComputeVisibility()
{
    // The flag is set even without a manager, so DataToForm does not call this again.
    visibilityComputed_ = true;
    if (TheManager)
        TheManager->ComputeVisibility();
}

void TFrameCanaleUscita::HideTriggerLoopAndChannel()
{
    for (int row = 0; row < kTriggerPoints; ++row) {
        seTpPloop[row]->setVisible(false);
        cmbTpChannel[row]->setVisible(false);
    }
    lblTpLoop->setVisible(false);
    lblTpChannel->setVisible(false);
}

void TFrameCanaleUscita::DataToForm()
{
    // Visibility is computed once before the first fill, because that call sets the flag for good.
    if (!visibilityComputed_)
        ComputeVisibility();
    if (TheManager)
        TheManager->DataToForm();
}

void TFrameCanaleUscita::FormToData()
{
    // Only the manager writes form values back to the channels; without one, edits are not stored.
    if (TheManager)
        TheManager->FormToData();
}
