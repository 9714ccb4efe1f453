/*
 * Builds the event-log page: a table over TEventLogModel, a filter panel beside it that stays
 * hidden until opened, and a toolbar whose read, clear, import, export and print buttons hand off
 * to TLogPageCommands. The filter panel's widgets edit a draft of filter_. FilterToForm loads them
 * from filter_, and Apply builds a new SLogFilter from them. Apply and Cancel both hide the panel
 * and refill the model. DataToForm resets the filter and relinks the model each time the page is
 * refilled. Event filters on the table and the panel refit the columns on resize, record the
 * modifiers the byte dump needs, and hide the panel when the pointer leaves it.
 */
#include "pages/options_comm_log/event_log/frame_log_page.h"

#include "app/dialogs/slot_guard.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/page_host.h"
#include "app/pictures/gui_shared.h"
#include "app/real_time/real_time_poller.h"
#include "app/widgets/combo_box_helpers.h"
#include "app/widgets/drawable_text.h"
#include "app/widgets/page_command_row.h"
#include "common/codecs/hex_text.h"
#include "common/generic_model/generic_panel_types.h"
#include "common/generic_model/loop_device.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/event_log/log_page_commands.h"
#include "panel_model/panel/qv_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
// Item data codes for the panel list: the master item carries kMasterPanelCode and slave n carries
// kFirstSlaveCode + n; Apply copies the selected code into the filter's panel field.
constexpr int kMasterPanelCode = 62;
constexpr int kFirstSlaveCode = 48;

// The class items of the filter list; item i unticked hides class i + 2, item 0 classes 1
// and 10 (the two restore classes).
constexpr const char* kClassItemTexts[TFrameLogPage::kClassItems] = {
    "Restore", "Alarm", "Delay to Alarm", "Warning", "Fault", "Generic", "Test", "Disabling", "Enabling"};
constexpr quint16 kRestoreBits = (1u << 1) | (1u << 10);

// Bits a class item sets in ClassFilter when it is unticked: item 0 sets both restore bits, and
// item 3 sets bit 4.
quint16 ItemBits(int item)
{
    return item == 0 ? kRestoreBits : static_cast<quint16>(1u << (item + 1));
}

// Sets a widget's object name and hands the widget back, so creating and naming fit in one
// expression.
template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

// A control hint is the translated title and text separated by bars, followed by a fixed trailing
// field, which is the form SetControlHint receives on this page.
QString Hint(const TlanguageMngr* language, const char* title, const char* text)
{
    return Tr(language, title) + u'|' + Tr(language, text) + QStringLiteral("|4");
}

// The item that carries the code; -1 when none does.
int ItemWithCode(const QComboBox* list, int code)
{
    // Code 0 means no filter on that source and selects nothing; a code that no item carries also
    // gives -1 from findData.
    return code == 0 ? -1 : list->findData(code);
}
}  // namespace

TFrameLogPage::TFrameLogPage(QWidget* parent)
    : TFramePageSimple(parent), commands_(std::make_unique<TLogPageCommands>(*this))
{
    // The grid is read-only with single-row selection, because a double click on a row is used for
    // the byte dump instead of editing.
    sgPanelLog = Named(new QTableView, "sgPanelLog");
    sgPanelLog->setModel(&model_);
    sgPanelLog->setItemDelegate(new TDrawableTextDelegate(sgPanelLog));
    sgPanelLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgPanelLog->setSelectionMode(QAbstractItemView::SingleSelection);
    sgPanelLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgPanelLog->verticalHeader()->hide();
    sgPanelLog->verticalHeader()->setDefaultSectionSize(20);
    sgPanelLog->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The viewport receives the mouse presses whose modifiers ShowEntryBytes checks, and the view
    // itself receives the resizes that refit the columns.
    sgPanelLog->viewport()->installEventFilter(this);
    sgPanelLog->installEventFilter(this);

    auto* body = new QHBoxLayout;
    body->addWidget(sgPanelLog, 1);
    body->addWidget(BuildFilterPanel());
    auto* layout = new QVBoxLayout(pnlClient);
    layout->addWidget(BuildToolbar());
    layout->addLayout(body, 1);

    // Each command button runs its TLogPageCommands member through GuardSlot under the handler's
    // name, and only while both a host and a panel are linked, so clicks made before linking do
    // nothing.
    const auto guarded = [this](QToolButton* button, const char* where, void (TLogPageCommands::*command)()) {
        connect(button, &QToolButton::clicked, this, [this, where, command] {
            GuardSlot(QLatin1StringView(where), [this, command] {
                if (host_ != nullptr && linkedPanel != nullptr)
                    (commands_.get()->*command)();
            });
        });
    };
    guarded(tbtnUploadLog, "tbtnUploadLogClick", &TLogPageCommands::tbtnUploadLogClick);
    guarded(tbtnDeleteLog, "tbtnDeleteLogClick", &TLogPageCommands::tbtnDeleteLogClick);
    guarded(tbtnImportLogFromFile, "tbtnImportLogFromFileClick", &TLogPageCommands::tbtnImportLogFromFileClick);
    guarded(tbtnExportLogToFile, "tbtnExportLogToFileClick", &TLogPageCommands::tbtnExportLogToFileClick);
    guarded(tbtnPrintToFile, "tbtnPrintToFileClick", &TLogPageCommands::tbtnPrintToFileClick);
    connect(tbtnFilter, &QToolButton::clicked, this, [this] { tbtnFilterClick(); });
    // A double click shows the current row's raw bytes, but only when Shift, Alt and Control were
    // all held at the press.
    connect(sgPanelLog, &QTableView::doubleClicked, this, [this] { ShowEntryBytes(); });
}

TFrameLogPage::~TFrameLogPage() = default;

// The six buttons sit in one page command row, left to right as listed.
QWidget* TFrameLogPage::BuildToolbar()
{
    auto* tbLeft = Named(new QFrame, "tbLeft");
    tbtnUploadLog = NewPageCommandButton("tbtnUploadLog", kReadImage);
    tbtnExportLogToFile = NewPageCommandButton("tbtnExportLogToFile", kExportImage);
    tbtnImportLogFromFile = NewPageCommandButton("tbtnImportLogFromFile", kImportImage);
    tbtnFilter = NewPageCommandButton("tbtnFilter", kFilterImage);
    tbtnDeleteLog = NewPageCommandButton("tbtnDeleteLog", kClearImage);
    tbtnPrintToFile = NewPageCommandButton("tbtnPrintToFile", kPrintImage);
    tbLeft->setLayout(NewPageCommandRow(
        {tbtnUploadLog, tbtnExportLogToFile, tbtnImportLogFromFile, tbtnFilter, tbtnDeleteLog, tbtnPrintToFile}));
    return tbLeft;
}

QFrame* TFrameLogPage::BuildFilterPanel()
{
    // The panel watches its own Leave events, which hide it without applying the filter.
    pnlFilterDefinition = Named(new QFrame, "pnlFilterDefinition");
    pnlFilterDefinition->setFrameShape(QFrame::StyledPanel);
    pnlFilterDefinition->installEventFilter(this);
    lblFiltersPanelTitle = Named(new QLabel, "lblFiltersPanelTitle");
    QFont bold = lblFiltersPanelTitle->font();
    bold.setBold(true);
    lblFiltersPanelTitle->setFont(bold);

    gbFilterEventSource = Named(new QGroupBox, "gbFilterEventSource");
    auto* sources = new QGridLayout(gbFilterEventSource);
    // Each row holds references to the member pointers, so the loop below creates the page's own
    // check boxes and lists and stores them in those members.
    const struct {
        QCheckBox*& box;
        QComboBox*& list;
        const char* boxName;
        const char* listName;
    } rows[] = {
        {chkShowPanel, cmbPanel, "chkShowPanel", "cmbPanel"},
        {chkShowLoop, cmbLoop, "chkShowLoop", "cmbLoop"},
        {chkShowDevice, cmbDevice, "chkShowDevice", "cmbDevice"},
        {chkShowZone, cmbZone, "chkShowZone", "cmbZone"},
    };
    // The row index is cast to ESourceBox, so these rows must stay in that enum's order for
    // chkUserFilterClick to receive the right box.
    int tag = 0;
    for (const auto& row : rows) {
        row.box = Named(new QCheckBox, row.boxName);
        row.list = Named(new QComboBox, row.listName);
        // Each list is sized from a 14-character minimum rather than from its items.
        row.list->setMinimumContentsLength(14);
        row.list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        sources->addWidget(row.box, tag, 0);
        sources->addWidget(row.list, tag, 1);
        const auto box = static_cast<ESourceBox>(tag);
        connect(row.box, &QCheckBox::clicked, this, [this, box] { chkUserFilterClick(box); });
        ++tag;
    }
    // Choosing a loop refills the device list with that loop's devices.
    connect(cmbLoop, &QComboBox::activated, this, [this] { cmbLoopChange(); });

    gbFilterEventsOfType = Named(new QGroupBox, "gbFilterEventsOfType");
    clbClassFilters = Named(new QListWidget, "clbClassFilters");
    // Every class item starts ticked, so an untouched list filters out no class.
    for (int item = 0; item < kClassItems; ++item) {
        auto* entry = new QListWidgetItem(QString::fromLatin1(kClassItemTexts[item]), clbClassFilters);
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Checked);
    }
    (new QVBoxLayout(gbFilterEventsOfType))->addWidget(clbClassFilters);

    btnFilterReset = Named(new QPushButton, "btnFilterReset");
    btnFilterApply = Named(new QPushButton, "btnFilterApply");
    btnFilterCancel = Named(new QPushButton, "btnFilterCancel");
    auto* buttons = new QHBoxLayout;
    // Each button tells btnFilterClick which action it stands for.
    const std::pair<QPushButton*, EFilterButton> filterButtons[] = {
        {btnFilterReset, fbRestore}, {btnFilterApply, fbApply}, {btnFilterCancel, fbCancel}};
    for (const auto& [button, which] : filterButtons) {
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, which] { btnFilterClick(which); });
    }

    auto* layout = new QVBoxLayout(pnlFilterDefinition);
    layout->addWidget(lblFiltersPanelTitle);
    layout->addWidget(gbFilterEventSource);
    layout->addWidget(gbFilterEventsOfType, 1);
    layout->addLayout(buttons);
    // The panel stays hidden until tbtnFilterClick shows it.
    pnlFilterDefinition->hide();
    return pnlFilterDefinition;
}

void TFrameLogPage::CaricaLingua()
{
    SetTitle(Tr(linkedLang, "Panel Log").toUpper());
    // The model translates its own headers, so it receives the language too.
    model_.LinkLanguage(linkedLang);
    if (guiShared() != nullptr)
        SetPageIcon(guiShared()->img20x20.Pixmap(kPageImage));
    // Reapplies the filter icon, which depends only on filter_.
    ShowFilterButton();
    // The buttons are captioned with their hints' titles.
    const std::pair<QToolButton*, const char*> captions[] = {
        {tbtnUploadLog, "Read Log"}, {tbtnExportLogToFile, "Export Log"}, {tbtnImportLogFromFile, "Import Log"},
        {tbtnFilter, "Filters"},     {tbtnDeleteLog, "Clear the log"},    {tbtnPrintToFile, "Print to file"},
    };
    for (const auto& [button, caption] : captions)
        button->setText(Tr(linkedLang, caption));
    SetControlHint(tbtnImportLogFromFile, Hint(linkedLang, "Import Log", "Imports a saved log from file"));
    SetControlHint(tbtnExportLogToFile, Hint(linkedLang, "Export Log", "Export log to a file"));
    SetControlHint(tbtnFilter, Hint(linkedLang, "Filters", "Filter log events"));
    SetControlHint(tbtnPrintToFile, Hint(linkedLang, "Print to file", "Prints events to file"));
    SetControlHint(tbtnDeleteLog, Hint(linkedLang, "Clear the log", "Clears the list of the log events"));
    SetControlHint(btnFilterCancel, Hint(linkedLang, "Cancel", "Do not apply filter"));
    SetControlHint(btnFilterApply, Hint(linkedLang, "Apply", "Applies the filter set"));
    SetControlHint(btnFilterReset, Hint(linkedLang, "Restore", "Resets the filtering to default values"));
    btnFilterCancel->setText(Tr(linkedLang, "Cancel"));
    btnFilterApply->setText(Tr(linkedLang, "Apply"));
    btnFilterReset->setText(Tr(linkedLang, "Restore"));
    lblFiltersPanelTitle->setText(Tr(linkedLang, "Define Filter"));
    gbFilterEventsOfType->setTitle(Tr(linkedLang, "Event Type"));
    gbFilterEventSource->setTitle(Tr(linkedLang, "Configuration Element"));
    chkShowPanel->setText(Tr(linkedLang, "Panel"));
    chkShowLoop->setText(Tr(linkedLang, "Loop"));
    chkShowDevice->setText(Tr(linkedLang, "Device"));
    chkShowZone->setText(Tr(linkedLang, "Zone"));
    for (int item = 0; item < kClassItems; ++item)
        clbClassFilters->item(item)->setText(Tr(linkedLang, kClassItemTexts[item]));
    // The upload hint and the source lists hold translated text, so both are rebuilt after a
    // language change; FillSourceLists also clears the lists' selections.
    UpdateUploadButton();
    FillSourceLists();
}

void TFrameLogPage::FillSourceLists()
{
    // All four lists are emptied first, so they stay empty when no panel is linked.
    for (QComboBox* list : {cmbPanel, cmbLoop, cmbZone, cmbDevice})
        list->clear();
    if (linkedPanel == nullptr)
        return;
    const TQVPanel& panel = *linkedPanel;
    cmbPanel->addItem(PanelNetTypeToText(EpanelNet_Type::pntMASTER), kMasterPanelCode);
    for (int slave = 1; slave <= panel.Num_Slaves(); ++slave)
        cmbPanel->addItem(QStringLiteral("Slave %1").arg(slave), kFirstSlaveCode + slave);
    // Loop items carry their loop number starting from 1, so list index i is loop i + 1;
    // cmbLoopChange relies on this.
    for (int loop = 1; loop <= panel.TOTAL_PHISICAL_LOOPS_NUM(); ++loop)
        cmbLoop->addItem(Tr(linkedLang, "Loop") + QStringLiteral(" %1").arg(loop), loop);
    const QStringList zones = panel.CreateZonesList();
    // Each zone item carries its position in CreateZonesList plus one.
    for (int zone = 0; zone < zones.size(); ++zone)
        AddDrawableItem(cmbZone, zones[zone], zone + 1);
    // No source is selected until its box is ticked; the device list is filled only by
    // cmbLoopChange.
    for (QComboBox* list : {cmbPanel, cmbLoop, cmbZone})
        list->setCurrentIndex(-1);
}

void TFrameLogPage::DataToForm()
{
    // Each refill starts with no filter applied.
    filter_ = {};
    UpdateUploadButton();
    // Relinking rebuilds the model's rows and its text cache from the panel's current log.
    model_.LinkPanel(linkedPanel);
    FillLogGrid();
    // After a read or an import the button must not keep showing filters that are gone.
    ShowFilterButton();
    // Selects the first cell of the last row when the grid has rows.
    if (model_.rowCount() > 0)
        sgPanelLog->setCurrentIndex(model_.index(model_.rowCount() - 1, 0));
    // Refits the font and the column widths to the new texts.
    pnlLeftResize();
}

void TFrameLogPage::UnlinkModel()
{
    // The model drops the panel before the base class unlinks it, so the grid stops reading the
    // panel before the page lets go of it.
    model_.LinkPanel(nullptr);
    TFramePageSimple::UnlinkModel();
}

void TFrameLogPage::FillLogGrid()
{
    model_.FillLogGrid(filter_);
}

void TFrameLogPage::UpdateUploadButton()
{
    // Real time means the host's poller thread is running; without a host the button stays
    // enabled.
    const bool realTime = host_ != nullptr && host_->Poller().ThreadStatus() == tsRUNNING;
    tbtnUploadLog->setEnabled(!realTime);
    // The refusal hint has its own trailing field, which differs from the one Hint appends.
    SetControlHint(tbtnUploadLog, realTime ? Tr(linkedLang, "Read Log") + u'|' + Tr(linkedLang, "Operation not possible during Real Time")
                                                 + QStringLiteral("|12")
                                           : Hint(linkedLang, "Read Log", "Reads log from panel"));
}

void TFrameLogPage::ShowFilterButton()
{
    // The image choice is kept in filterButtonImage_ even when there are no shared pictures to
    // draw it from.
    filterButtonImage_ = filter_.IsSet() ? kFilterSetImage : kFilterImage;
    if (guiShared() != nullptr)
        tbtnFilter->setIcon(guiShared()->img32x32.Icon(filterButtonImage_));
}

void TFrameLogPage::tbtnFilterClick()
{
    // The panel always opens on the applied filter, discarding any edits left over from a Leave or
    // a Cancel.
    FilterToForm();
    pnlFilterDefinition->show();
}

void TFrameLogPage::FilterToForm()
{
    // Item i is unticked when bit i + 1 is set; for item 0 that is bit 1, one of the two restore
    // bits that Apply sets together.
    for (int item = 0; item < kClassItems; ++item) {
        const bool hidden = (filter_.ClassFilter & (1u << (item + 1))) != 0;
        clbClassFilters->item(item)->setCheckState(hidden ? Qt::Unchecked : Qt::Checked);
    }
    chkShowPanel->setChecked(filter_.UserFilterPanel != 0);
    chkShowLoop->setChecked(filter_.UserFilterLoop != 0);
    chkShowZone->setChecked(filter_.UserFilterZone != 0);
    // The lists are set from the stored codes after the boxes, and select nothing where no filter
    // is set or no item carries the code.
    cmbPanel->setCurrentIndex(ItemWithCode(cmbPanel, filter_.UserFilterPanel));
    cmbLoop->setCurrentIndex(ItemWithCode(cmbLoop, filter_.UserFilterLoop));
    cmbZone->setCurrentIndex(ItemWithCode(cmbZone, filter_.UserFilterZone));
    // With a loop filter, the device list is refilled from the loop just selected before the
    // device code is looked up in it; without one, the device list is emptied.
    if (filter_.UserFilterLoop != 0)
        cmbLoopChange();
    else
        cmbDevice->clear();
    chkShowDevice->setChecked(filter_.UserFilterAddr != 0);
    cmbDevice->setCurrentIndex(ItemWithCode(cmbDevice, filter_.UserFilterAddr));
    // The gates follow the boxes: panel -> loop and zone -> device.
    const bool panel = chkShowPanel->isChecked();
    const bool loop = panel && chkShowLoop->isChecked();
    cmbPanel->setEnabled(panel);
    chkShowLoop->setEnabled(panel);
    chkShowZone->setEnabled(panel);
    cmbZone->setEnabled(panel && chkShowZone->isChecked());
    cmbLoop->setEnabled(loop);
    chkShowDevice->setEnabled(loop);
    cmbDevice->setEnabled(loop && chkShowDevice->isChecked());
}

void TFrameLogPage::chkUserFilterClick(ESourceBox box)
{
    switch (box) {
    case sbPanel: {
        // Ticking the panel box selects its first item, the master. Unticking it clears and
        // disables every lower box and list and empties the device list.
        const bool on = chkShowPanel->isChecked();
        cmbPanel->setEnabled(on);
        chkShowZone->setEnabled(on);
        chkShowLoop->setEnabled(on);
        if (on) {
            cmbPanel->setCurrentIndex(cmbPanel->count() > 0 ? 0 : -1);
        } else {
            cmbPanel->setCurrentIndex(-1);
            chkShowZone->setChecked(false);
            chkShowLoop->setChecked(false);
            chkShowDevice->setChecked(false);
            for (QComboBox* list : {cmbZone, cmbLoop, cmbDevice}) {
                list->setEnabled(false);
                list->setCurrentIndex(-1);
            }
            cmbDevice->clear();
        }
        // The device box is enabled only while the loop box is ticked, and after the panel box is
        // unticked the loop box no longer is.
        chkShowDevice->setEnabled(chkShowLoop->isChecked());
        break;
    }
    case sbLoop: {
        // Ticking the loop box selects the first loop if there is one. Unticking it clears the
        // device box and empties the device list.
        const bool on = chkShowLoop->isChecked();
        cmbLoop->setEnabled(on);
        chkShowDevice->setEnabled(on);
        if (on) {
            cmbLoop->setCurrentIndex(cmbLoop->count() > 0 ? 0 : -1);
        } else {
            cmbLoop->setCurrentIndex(-1);
            chkShowDevice->setChecked(false);
            cmbDevice->setEnabled(false);
            cmbDevice->clear();
        }
        break;
    }
    case sbDevice:
        // Ticking the device box fills the list from the selected loop and selects the first
        // device; unticking it keeps the items but selects none.
        cmbDevice->setEnabled(chkShowDevice->isChecked());
        if (chkShowDevice->isChecked())
            cmbLoopChange();
        else
            cmbDevice->setCurrentIndex(-1);
        break;
    case sbZone:
        // A ticked zone box selects the first zone; an unticked one selects none.
        cmbZone->setEnabled(chkShowZone->isChecked());
        cmbZone->setCurrentIndex(chkShowZone->isChecked() && cmbZone->count() > 0 ? 0 : -1);
        break;
    }
}

void TFrameLogPage::cmbLoopChange()
{
    // The loop's list index is its number minus one, as FillSourceLists built the list; with no
    // loop selected, the device list is left as it is.
    const int loop = cmbLoop->currentIndex();
    if (linkedPanel == nullptr || loop < 0 || loop >= linkedPanel->TOTAL_PHISICAL_LOOPS_NUM())
        return;
    cmbDevice->clear();
    // Devices are listed as address and name, each carrying its address on the loop as its code;
    // null slots in the loop are skipped.
    if (const QList<TLoopDevice*>* devices = linkedPanel->GetRawAbsolutePhisicalLoop(static_cast<quint8>(loop + 1))) {
        for (const TLoopDevice* device : *devices) {
            if (device != nullptr)
                AddDrawableItem(cmbDevice, QStringLiteral("%1 - %2").arg(device->addressOnLoop()).arg(device->name()), device->addressOnLoop());
        }
    }
    // The first device is selected, or none when the loop has no devices.
    cmbDevice->setCurrentIndex(cmbDevice->count() > 0 ? 0 : -1);
}

void TFrameLogPage::btnFilterClick(EFilterButton button)
{
    switch (button) {
    // Restore clears the applied filter and the form but leaves the panel open; the grid is
    // refilled on the next Apply or Cancel.
    case fbRestore:
        filter_ = {};
        FilterToForm();
        break;
    case fbApply: {
        SLogFilter filter;
        // Any class item that is not fully ticked hides its classes: unticking items 0 and 2 sets
        // bits 1, 10 and 3.
        for (int item = 0; item < kClassItems; ++item) {
            if (clbClassFilters->item(item)->checkState() != Qt::Checked)
                filter.ClassFilter |= ItemBits(item);
        }
        // A source contributes its selected item's code only when its box is ticked and an item is
        // selected; otherwise it contributes 0.
        const auto code = [](const QCheckBox* box, const QComboBox* list) {
            return box->isChecked() && list->currentIndex() >= 0 ? list->currentData().toInt() : 0;
        };
        // The codes are narrowed to the filter's field widths: one byte for panel, loop and
        // device, and two bytes for zone.
        filter.UserFilterPanel = static_cast<quint8>(code(chkShowPanel, cmbPanel));
        filter.UserFilterLoop = static_cast<quint8>(code(chkShowLoop, cmbLoop));
        filter.UserFilterAddr = static_cast<quint8>(code(chkShowDevice, cmbDevice));
        filter.UserFilterZone = static_cast<quint16>(code(chkShowZone, cmbZone));
        filter_ = filter;
        pnlFilterDefinition->hide();
        FillLogGrid();
        break;
    }
    // Cancel keeps filter_ and refills the grid with it, discarding the panel's edits; the next
    // opening reloads the form from filter_.
    case fbCancel:
        pnlFilterDefinition->hide();
        FillLogGrid();
        break;
    }
    // The icon is updated from filter_ after every button, Restore included.
    ShowFilterButton();
}

void TFrameLogPage::ShowEntryBytes()
{
    // The dump needs Shift, Alt and Control held at the press that began the double click, which
    // eventFilter records.
    if (!KeyCombinationPressed)
        return;
    const int row = sgPanelLog->currentIndex().row();
    const TLogEntry* entry = model_.EntryAt(row);
    if (entry == nullptr)
        return;
    // The number shown in the grid, read back from the model, labels the hex text of the entry's
    // raw bytes.
    const QString number = model_.index(row, TEventLogModel::colNumber).data().toString();
    TranslatedMessageDlg(MsgDlgType::Information, QString(), u'[' + number + QStringLiteral("] - ") + BytesToHexText(entry->RawData()),
                         {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}

bool TFrameLogPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sgPanelLog && event->type() == QEvent::Resize) {
        pnlLeftResize();
    } else if (watched == sgPanelLog->viewport() && event->type() == QEvent::MouseButtonPress) {
        const Qt::KeyboardModifiers held = static_cast<QMouseEvent*>(event)->modifiers();
        // testFlags is true only when all three modifiers are held, not just any one of them.
        KeyCombinationPressed = held.testFlags(Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
    } else if (watched == pnlFilterDefinition && event->type() == QEvent::Leave) {
        // Leaving the panel hides it unapplied; a list's drop-down opening over it is no leaving.
        const bool pointerOutside = !pnlFilterDefinition->rect().contains(pnlFilterDefinition->mapFromGlobal(QCursor::pos()));
        if (QApplication::activePopupWidget() == nullptr && pointerOutside)
            pnlFilterDefinition->hide();
    }
    // The base class still sees every event, so none is swallowed here.
    return TFramePageSimple::eventFilter(watched, event);
}

int TFrameLogPage::TextsWidth(int column) const
{
    // The rows from the top of the view on, a screenful or so: never thousands of entries.
    constexpr int kFittedRows = 64;
    constexpr int kCellMargins = 12;
    const QFontMetrics metrics(sgPanelLog->font());
    // rowAt(0) is -1 when there are no rows, so the scan then starts at row 0; with row 100 of
    // 5000 at the top, rows 100 to 163 are measured.
    const int first = std::max(0, sgPanelLog->rowAt(0));
    const int last = std::min(model_.rowCount(), first + kFittedRows);
    int widest = 0;
    for (int row = first; row < last; ++row)
        widest = std::max(widest, metrics.horizontalAdvance(model_.index(row, column).data().toString()));
    return widest + kCellMargins;
}

void TFrameLogPage::pnlLeftResize()
{
    const int width = sgPanelLog->width();
    // A narrow grid writes smaller: one point per 100 pixels and one more, 8 points from
    // 700 pixels on.
    QFont font = sgPanelLog->font();
    // A 500-pixel grid gets 6 points; a 700-pixel grid gets 8.
    font.setPointSize(width <= 700 ? width / 100 + 1 : 8);
    sgPanelLog->setFont(font);
    // x is the grid width in hundreds of pixels, and each factor below is a column's share of it.
    const double x = width / 100.0;
    // A capped column never cuts its header, nor the number, date, time, class, panel, loop and
    // mode it shows: the caps were set for a smaller font than this desktop's.
    const auto capped = [this, x](int column, double factor, int most) {
        const bool fitsItsTexts = column == TEventLogModel::colNumber || column == TEventLogModel::colDate || column == TEventLogModel::colClass
                                  || column == TEventLogModel::colTime || column == TEventLogModel::colPanel
                                  || column == TEventLogModel::colLoop || column == TEventLogModel::colMode;
        const int texts = fitsItsTexts ? TextsWidth(column) : 0;
        const int fitted = std::max(texts, sgPanelLog->horizontalHeader()->sectionSizeHint(column));
        // A capped column takes its share of the width up to its cap, then widens to fit its
        // header and, for the listed columns, the visible texts. At 1000 pixels the number
        // column's share of 40 is cut to 35, then widened if its header or numbers need more.
        return std::max(std::min(static_cast<int>(std::nearbyint(factor * x)), most), fitted);
    };
    const auto share = [x](double factor) { return static_cast<int>(std::nearbyint(factor * x)); };
    using M = TEventLogModel;
    // Device, threshold or channel, and zone take plain shares with no cap and no fitting; the
    // description's slot is skipped below and sized last.
    const int widths[M::kColumnCount] = {
        capped(M::colNumber, 4, 35), capped(M::colDate, 9, 70), capped(M::colTime, 9, 60), capped(M::colClass, 10, 70), 0,
        capped(M::colPanel, 5, 70), capped(M::colLoop, 4, 30), share(15), capped(M::colMode, 5, 40), share(17), share(10)};
    int others = 0;
    for (int column = 0; column < M::kColumnCount; ++column) {
        if (column != M::colDescription) {
            sgPanelLog->setColumnWidth(column, widths[column]);
            others += widths[column];
        }
    }
    // The description gets whatever the other columns leave, minus 40 pixels, but never less than
    // 130: at 1000 pixels with the others taking 700, it gets 260.
    sgPanelLog->setColumnWidth(M::colDescription, std::max(130, width - others - 40));
}
