/*
 * Builds the IP communicator page: read and send buttons above three tabs (options, address book,
 * advanced), and moves values between the linked panel's IP communicator model and those widgets.
 * LinkPanel keeps the communicator in ip_; DataToForm fills the widgets from it, FormToData writes
 * them back, and a tab switch runs FormToData then DataToForm. Each command button calls a
 * TIpCommands member, but only while a host and ip_ are both set. EnableByChannel enables the
 * commands only on a TCP channel with real time stopped and sets hints explaining why otherwise.
 * The address book's values are read and written only while its group is not hidden.
 */
#include "pages/options_comm_log/ip/frame_ip_page.h"

#include "app/dialogs/slot_guard.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/page_host.h"
#include "app/pictures/gui_shared.h"
#include "app/real_time/real_time_poller.h"
#include "app/widgets/page_command_row.h"
#include "app/widgets/tip_edit.h"
#include "app/widgets/tspin_edit.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/comm_page_rules.h"
#include "pages/options_comm_log/ip/ip_commands.h"
#include "pages/options_comm_log/ip/ip_field_rules.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"
#include "panel_model/panel/qv_panel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The address that marks a receiver as unset: while the main receiver holds it, the backup
// receiver's address is cleared and disabled.
const QString kNoAddress = QStringLiteral("0.0.0.0");

// Sets the object name and hands back the same pointer so widgets can be built and named inline;
// CaricaLingua later finds labels by these names, so they must match the strings used there.
template <class Widget>
Widget* Named(Widget* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    return Named(widget, QLatin1StringView(name));
}

// A new named line edit, restricted by MakeIpNumberField to the given rule.
QLineEdit* NumberField(const char* name, const SIpNumberField& rule)
{
    auto* field = Named(new QLineEdit, name);
    MakeIpNumberField(field, rule);
    return field;
}

// The captions set in CaricaLingua: a label's or button's text, a group's title.
void SetCaption(QWidget* widget, const QString& caption)
{
    // A null widget, as a failed label lookup would give, matches no cast and is skipped; widgets
    // of other types keep their text.
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(caption);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(caption);
    else if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(caption);
}

// Writes the value through IpNumberLeftText so the field shows it formatted under the same rule
// that limits its input.
void SetNumber(QLineEdit* field, int value, const SIpNumberField& rule)
{
    field->setText(IpNumberLeftText(QString::number(value), rule));
}

// The receivers' captions and component names, in receiver order.
constexpr const char* kReceiverNames[] = {"Main", "Backup", "Third"};
// Both arrays are indexed by receiver position in the loops over receivers, so they need an entry
// for each receiver.
constexpr const char* kReceiverCaptions[] = {"Main Receiver", "Backup Receiver", "Third Receiver"};
}  // namespace

// Builds the command buttons, the tab widget and the command object, which keeps a reference to
// this page.
TFrameIpPage::TFrameIpPage(QWidget* parent)
    : TFramePageSimple(parent), tbtn5Upload(NewPageCommandButton("tbtn5Upload", kPageReadImage)),
      tbtn6Download(NewPageCommandButton("tbtn6Download", kPageSendImage)), pcTabPages(Named(new QTabWidget, "pcTabPages")),
      commands_(std::make_unique<TIpCommands>(*this))
{
    // Later code reaches the tabs through tabOptions, tabAddressBook and tabAdvanced, so those
    // values have to follow this order of adding.
    pcTabPages->addTab(BuildOptionsTab(), QStringLiteral("Options"));
    pcTabPages->addTab(BuildAddressBookTab(), QStringLiteral("Address Book"));
    pcTabPages->addTab(BuildAdvancedTab(), QStringLiteral("Advanced"));
    auto* layout = new QVBoxLayout(pnlClient);
    layout->addLayout(NewPageCommandRow({tbtn5Upload, tbtn6Download}));
    layout->addWidget(pcTabPages);
    // Runs last: the command table it walks holds buttons created by BuildAdvancedTab, which would
    // still be null before the tabs are built.
    ConnectCommands();
}

// Defaulted here, where ip_commands.h is included, so the unique_ptr can destroy a complete
// TIpCommands.
TFrameIpPage::~TFrameIpPage() = default;

QWidget* TFrameIpPage::BuildOptionsTab()
{
    gbIpAddress = Named(new QGroupBox, "gbIpAddress");
    rdbIPDynamic = Named(new QRadioButton, "rdbIPDynamic");
    rdbIPStatic = Named(new QRadioButton, "rdbIPStatic");
    // Dynamic is the starting choice, so once ComputeEnablings runs the static settings group
    // starts disabled.
    rdbIPDynamic->setChecked(true);
    auto* ipAddress = new QHBoxLayout(gbIpAddress);
    ipAddress->addWidget(rdbIPDynamic);
    ipAddress->addWidget(rdbIPStatic);
    ipAddress->addStretch(1);

    gbStaticIpSettings = Named(new QGroupBox, "gbStaticIpSettings");
    eBoardIpAddress = Named(new TTIpEdit, "eBoardIpAddress");
    eBoardSubnetMask = Named(new TTIpEdit, "eBoardSubnetMask");
    eBoardGateway = Named(new TTIpEdit, "eBoardGateway");
    auto* staticIp = new QFormLayout(gbStaticIpSettings);
    // Keeps the fields at their natural width instead of stretching them across the group.
    staticIp->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    staticIp->addRow(Named(new QLabel(QStringLiteral("IP Address")), "lblBoardIpAddress"), eBoardIpAddress);
    staticIp->addRow(Named(new QLabel(QStringLiteral("Subnet Mask")), "lblBoardSubnetMask"), eBoardSubnetMask);
    staticIp->addRow(Named(new QLabel(QStringLiteral("Gateway")), "lblBoardGateway"), eBoardGateway);

    gbGeneral = Named(new QGroupBox, "gbGeneral");
    lblMacAddressValue = Named(new QLabel, "lblMacAddressValue");
    lblCurrentIpAddressValue = Named(new QLabel, "lblCurrentIpAddressValue");
    lblVerFirmwareValue = Named(new QLabel, "lblVerFirmwareValue");
    lblVerBootValue = Named(new QLabel, "lblVerBootValue");
    eIpBoardPort = NumberField("eIpBoardPort", kIpPortField);
    ePanelPort = NumberField("ePanelPort", kIpPortField);
    eIpBoardCode = NumberField("eIpBoardCode", kIpBoardCodeField);
    eToConnessioneNontrafficata = NumberField("eToConnessioneNontrafficata", kIpIdleTimeoutField);
    eEncriptionKey = Named(new QLineEdit, "eEncriptionKey");
    MakeIpHexField(eEncriptionKey, kIpEncryptionKeyLength);
    // Wide enough for the key's length plus two more 'D' characters in the current font.
    eEncriptionKey->setMinimumWidth(eEncriptionKey->fontMetrics().horizontalAdvance(QString(kIpEncryptionKeyLength + 2, u'D')));
    auto* general = new QFormLayout(gbGeneral);
    general->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // Labels here start without text; CaricaLingua captions them by the object names given in this
    // table.
    const struct {
        const char* label;
        QWidget* field;
    } rows[] = {{"lblMacAddress", lblMacAddressValue},         {"lblCurrentIpAddress", lblCurrentIpAddressValue},
                {"lblVerFirmware", lblVerFirmwareValue},       {"lblVerBoot", lblVerBootValue},
                {"lblIpBoardPort", eIpBoardPort},              {"lblPanelPort", ePanelPort},
                {"lblIpBoardCode", eIpBoardCode},              {"lblIdleTimeout", eToConnessioneNontrafficata},
                {"lblEncriptionKey", eEncriptionKey}};
    for (const auto& row : rows)
        general->addRow(Named(new QLabel, row.label), row.field);

    gbEthernetSpeed = Named(new QGroupBox, "gbEthernetSpeed");
    chkSpeedAuto = Named(new QCheckBox, "chkSpeedAuto");
    // Auto is the starting choice, so the speed and duplex groups start disabled once enablings
    // are computed.
    chkSpeedAuto->setChecked(true);
    gbSpeed = Named(new QGroupBox, "gbSpeed");
    rdbSpeed10 = Named(new QRadioButton, "rdbSpeed10");
    rdbSpeed100 = Named(new QRadioButton, "rdbSpeed100");
    auto* speed = new QVBoxLayout(gbSpeed);
    speed->addWidget(rdbSpeed10);
    speed->addWidget(rdbSpeed100);
    gbDuplex = Named(new QGroupBox, "gbDuplex");
    rdbDuplexFull = Named(new QRadioButton, "rdbDuplexFull");
    rdbDuplexHalf = Named(new QRadioButton, "rdbDuplexHalf");
    auto* duplex = new QVBoxLayout(gbDuplex);
    duplex->addWidget(rdbDuplexFull);
    duplex->addWidget(rdbDuplexHalf);
    auto* ethernet = new QHBoxLayout(gbEthernetSpeed);
    ethernet->addWidget(chkSpeedAuto);
    ethernet->addWidget(gbSpeed);
    ethernet->addWidget(gbDuplex);
    ethernet->addStretch(1);

    // Only user clicks re-run ComputeEnablings; setChecked from DataToForm does not emit clicked,
    // so DataToForm calls ComputeEnablings itself.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{rdbIPDynamic, rdbIPStatic, chkSpeedAuto})
        connect(button, &QAbstractButton::clicked, this, [this] { ComputeEnablings(); });

    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    grid->addWidget(gbIpAddress, 0, 0);
    grid->addWidget(gbStaticIpSettings, 1, 0);
    grid->addWidget(gbEthernetSpeed, 2, 0);
    // The general group spans rows 0 to 2 of column 1; row 3 and column 2 take the spare space so
    // the groups stay at the top left.
    grid->addWidget(gbGeneral, 0, 1, 3, 1);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
    return tab;
}

QWidget* TFrameIpPage::BuildAddressBookTab()
{
    gbAddressBook = Named(new QGroupBox, "gbAddressBook");
    eAccountCode = Named(new QLineEdit, "eAccountCode");
    MakeIpHexField(eAccountCode, kIpAccountCodeLength);
    auto* book = new QVBoxLayout(gbAddressBook);
    auto* account = new QFormLayout;
    account->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    account->addRow(Named(new QLabel, "lblAccountCode"), eAccountCode);
    book->addLayout(account);
    // Each receiver gets a group, an address and two port fields named from kReceiverNames, for
    // example gbBackupReceiver and eRecBackupLocalPort.
    for (size_t i = 0; i < receivers.size(); ++i) {
        const QString name = QLatin1StringView(kReceiverNames[i]);
        SReceiverControls& receiver = receivers[i];
        receiver.group = Named(new QGroupBox, QStringLiteral("gb%1Receiver").arg(name));
        receiver.address = Named(new TTIpEdit, QStringLiteral("eRec%1IpAddress").arg(name));
        receiver.localPort = Named(new QLineEdit, QStringLiteral("eRec%1LocalPort").arg(name));
        receiver.remotePort = Named(new QLineEdit, QStringLiteral("eRec%1RemotePort").arg(name));
        for (QLineEdit* port : {receiver.localPort, receiver.remotePort})
            MakeIpNumberField(port, kIpPortField);
        auto* fields = new QFormLayout(receiver.group);
        fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        // These label names repeat for every receiver, so CaricaLingua reaches them through the
        // group's form layout with labelForField rather than by name.
        fields->addRow(Named(new QLabel, "lblRecIpAddress"), receiver.address);
        fields->addRow(Named(new QLabel, "lblRecLocalPort"), receiver.localPort);
        fields->addRow(Named(new QLabel, "lblRecRemotePort"), receiver.remotePort);
        book->addWidget(receiver.group);
    }
    // Only the main receiver's address is watched, because the backup's enablement and value
    // depend on it.
    connect(receivers[0].address, &TTIpEdit::OnChange, this, [this] { eRecMainIpAddressChange(); });

    gbSupervision = Named(new QGroupBox, "gbSupervision");
    chkSupervision = Named(new QCheckBox, "chkSupervision");
    seSupervisionPeriod = Named(new TTspinEdit, "seSupervisionPeriod");
    seSupervisionPeriod->SetFormat(QStringLiteral("0"));
    // The period is limited to 5 through 30 and shown with format "0".
    seSupervisionPeriod->SetMinValue(5);
    seSupervisionPeriod->SetMaxValue(30);
    auto* supervision = new QFormLayout(gbSupervision);
    supervision->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    supervision->addRow(chkSupervision);
    supervision->addRow(Named(new QLabel, "lblSupervisionPeriod"), seSupervisionPeriod);
    // A click re-evaluates whether the period field is enabled.
    connect(chkSupervision, &QCheckBox::clicked, this, [this] { ComputeEnablings(); });

    gbRxTimers = Named(new QGroupBox, "gbRxTimers");
    lblRxRestoralValue = Named(new QLabel, "lblRxRestoralValue");
    lblRxFailureValue = Named(new QLabel, "lblRxFailureValue");
    auto* timers = new QFormLayout(gbRxTimers);
    timers->addRow(Named(new QLabel, "lblRxRestoral"), lblRxRestoralValue);
    timers->addRow(Named(new QLabel, "lblRxFailure"), lblRxFailureValue);
    // Kept hidden, though DataToForm still fills its two values.
    gbRxTimers->hide();

    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    // At its own height: the receivers follow the account code, spare room stays below.
    layout->addWidget(gbAddressBook, 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    right->addWidget(gbSupervision);
    right->addWidget(gbRxTimers);
    right->addStretch(1);
    layout->addLayout(right);
    layout->addStretch(1);
    return tab;
}

QWidget* TFrameIpPage::BuildAdvancedTab()
{
    gbDebug = Named(new QGroupBox, "gbDebug");
    gbLedTrouble = Named(new QGroupBox, "gbLedTrouble");
    chkTroubleLedNoNetwork = Named(new QCheckBox, "chkTroubleLedNoNetwork");
    chkTroubleLedPlexaFault = Named(new QCheckBox, "chkTroubleLedPlexaFault");
    auto* led = new QVBoxLayout(gbLedTrouble);
    led->addWidget(chkTroubleLedNoNetwork);
    led->addWidget(chkTroubleLedPlexaFault);
    gbOutputTrouble = Named(new QGroupBox, "gbOutputTrouble");
    chkTroubleOutputNoNetwork = Named(new QCheckBox, "chkTroubleOutputNoNetwork");
    chkTroubleOutputPlexaFault = Named(new QCheckBox, "chkTroubleOutputPlexaFault");
    auto* output = new QVBoxLayout(gbOutputTrouble);
    output->addWidget(chkTroubleOutputNoNetwork);
    output->addWidget(chkTroubleOutputPlexaFault);
    gbOutputPolarity = Named(new QGroupBox, "gbOutputPolarity");
    rdbOutPolarityOpenOnTrouble = Named(new QRadioButton, "rdbOutPolarityOpenOnTrouble");
    rdbOutPolarityCloseOnTrouble = Named(new QRadioButton, "rdbOutPolarityCloseOnTrouble");
    auto* polarity = new QVBoxLayout(gbOutputPolarity);
    polarity->addWidget(rdbOutPolarityOpenOnTrouble);
    polarity->addWidget(rdbOutPolarityCloseOnTrouble);
    auto* debug = new QHBoxLayout(gbDebug);
    debug->addWidget(gbLedTrouble);
    debug->addWidget(gbOutputTrouble);
    debug->addWidget(gbOutputPolarity);

    gbOperations = Named(new QGroupBox, "gbOperations");
    btnReset = Named(new QPushButton, "btnReset");
    btnFacrotyReset = Named(new QPushButton, "btnFacrotyReset");
    btnFwUpgrade = Named(new QPushButton, "btnFwUpgrade");
    auto* operations = new QHBoxLayout(gbOperations);
    for (QPushButton* button : {btnReset, btnFacrotyReset, btnFwUpgrade})
        operations->addWidget(button);
    operations->addStretch(1);

    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(gbDebug);
    layout->addWidget(gbOperations);
    layout->addStretch(1);
    return tab;
}

void TFrameIpPage::ConnectCommands()
{
    // Stores the edits of the tab being left into the model, then refills every widget from it,
    // which also recomputes enablings.
    connect(pcTabPages, &QTabWidget::currentChanged, this, [this] {
        GuardSlot(QStringLiteral("pcTabPagesChange"), [this] {
            FormToData();
            DataToForm();
        });
    });
    const struct {
        QAbstractButton* button;
        const char* where;
        void (TIpCommands::*command)();
    } commands[] = {
        {tbtn5Upload, "tbtn5UploadClick", &TIpCommands::Read},
        {tbtn6Download, "tbtn6DownloadClick", &TIpCommands::Send},
        {btnReset, "btnResetClick", &TIpCommands::Reset},
        {btnFacrotyReset, "btnFacrotyResetClick", &TIpCommands::FactoryReset},
        {btnFwUpgrade, "btnFwUpgradeClick", &TIpCommands::FirmwareUpgrade},
    };
    for (const auto& c : commands) {
        // Where and command are captured by value because c is a reference into a table that is
        // gone once the loop ends.
        connect(c.button, &QAbstractButton::clicked, this, [this, where = c.where, command = c.command] {
            GuardSlot(QLatin1StringView(where), [this, command] {
                // Without a host or a linked communicator a click does nothing.
                if (host_ != nullptr && ip_ != nullptr)
                    (commands_.get()->*command)();
            });
        });
    }
}

void TFrameIpPage::LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner)
{
    TFramePageSimple::LinkPanel(PnlTolink, owner);
    // A null panel gives a null ip_, which turns DataToForm, FormToData, ComputeVisibility and
    // every command into no-ops.
    ip_ = PnlTolink != nullptr ? PnlTolink->CommunicatorIP() : nullptr;
}

void TFrameIpPage::UnlinkModel()
{
    // Cleared before the base class unlinks, so nothing reached during that unlink can use the
    // communicator of the panel being dropped.
    ip_ = nullptr;
    TFramePageSimple::UnlinkModel();
}

void TFrameIpPage::CaricaLingua()
{
    SetTitle(Tr(linkedLang, "IP Communicator").toUpper());
    // The page icon is set only when the shared pictures exist.
    if (guiShared() != nullptr)
        SetPageIcon(guiShared()->img20x20.Pixmap(kPageImage));
    pcTabPages->setTabText(tabOptions, Tr(linkedLang, "Options"));
    pcTabPages->setTabText(tabAddressBook, Tr(linkedLang, "Address Book"));
    pcTabPages->setTabText(tabAdvanced, Tr(linkedLang, "Advanced"));
    // Looks a label up by the object name given when the tabs were built.
    const auto label = [this](const char* name) { return findChild<QLabel*>(QLatin1StringView(name)); };
    const std::pair<QWidget*, const char*> captions[] = {
        {tbtn5Upload, "Read"}, {tbtn6Download, "Send"},
        {gbIpAddress, "IP Address"}, {rdbIPDynamic, "Dynamic (DHCP)"}, {rdbIPStatic, "Static"},
        {gbStaticIpSettings, "Static IP settings"}, {label("lblBoardIpAddress"), "IP Address"},
        {label("lblBoardSubnetMask"), "Subnet Mask"}, {label("lblBoardGateway"), "Gateway"},
        {gbGeneral, "General"}, {label("lblMacAddress"), "MAC Address"}, {label("lblCurrentIpAddress"), "Current IP"},
        {label("lblVerFirmware"), "Firmware"}, {label("lblVerBoot"), "Boot Loader"}, {label("lblIpBoardPort"), "Board Port"},
        {label("lblPanelPort"), "Pass through Port"}, {label("lblIpBoardCode"), "Board Code"},
        {label("lblIdleTimeout"), "Idle connection timeout [s]"}, {label("lblEncriptionKey"), "Encryption Key"},
        {gbEthernetSpeed, "Ethernet Speed"}, {chkSpeedAuto, "Auto"}, {gbSpeed, "Speed"}, {rdbSpeed10, "10 Mbit"},
        {rdbSpeed100, "100 Mbit"}, {gbDuplex, "Duplex"}, {rdbDuplexFull, "Full"}, {rdbDuplexHalf, "Half"},
        {gbAddressBook, "Address Book"}, {label("lblAccountCode"), "Account Code"}, {gbSupervision, "Supervision"},
        {chkSupervision, "Enabled"}, {label("lblSupervisionPeriod"), "Period [s]"}, {gbRxTimers, "Rx Internal Timers"},
        {gbDebug, "Debug"}, {gbLedTrouble, "Led Trouble"}, {chkTroubleLedNoNetwork, "No network"},
        {chkTroubleLedPlexaFault, "Plexa Fault"}, {gbOutputTrouble, "Output Trouble"},
        {chkTroubleOutputNoNetwork, "No network"}, {chkTroubleOutputPlexaFault, "Plexa Fault"},
        {gbOutputPolarity, "Output Polarity"}, {rdbOutPolarityOpenOnTrouble, "Open on trouble"},
        {rdbOutPolarityCloseOnTrouble, "Close on trouble"}, {gbOperations, "Operations"}, {btnReset, "Board Reset"},
        {btnFacrotyReset, "Factory Defaults"}, {btnFwUpgrade, "Firmware Update"},
    };
    for (const auto& [widget, caption] : captions)
        SetCaption(widget, Tr(linkedLang, caption));
    // Only the words are translated; the unit suffix " [s]:" is appended as is.
    label("lblRxRestoral")->setText(Tr(linkedLang, "Restoral") + QStringLiteral(" [s]:"));
    label("lblRxFailure")->setText(Tr(linkedLang, "Failure") + QStringLiteral(" [s]:"));
    // Each receiver group gets its own caption, and its three labels are found through the form
    // layout because their names are shared.
    for (size_t i = 0; i < receivers.size(); ++i) {
        receivers[i].group->setTitle(Tr(linkedLang, kReceiverCaptions[i]));
        auto* fields = static_cast<QFormLayout*>(receivers[i].group->layout());
        static_cast<QLabel*>(fields->labelForField(receivers[i].address))->setText(Tr(linkedLang, "IP Address"));
        static_cast<QLabel*>(fields->labelForField(receivers[i].localPort))->setText(Tr(linkedLang, "Local Port"));
        static_cast<QLabel*>(fields->labelForField(receivers[i].remotePort))->setText(Tr(linkedLang, "Remote Port"));
    }
    // Rebuilds the command hints, whose texts are translated, so they follow the new language.
    EnableByChannel();
}

bool TFrameIpPage::RealTimeRunning() const
{
    // Real time counts as running only with a host whose poller thread reports tsRUNNING.
    return host_ != nullptr && host_->Poller().ThreadStatus() == tsRUNNING;
}

bool TFrameIpPage::OnTcpChannel() const
{
    // True only for a linked panel whose channel is TCP.
    return linkedPanel != nullptr && PanelLinkParts(*linkedPanel).Channel().ChannelType() == cctTCP;
}

void TFrameIpPage::ComputeVisibility()
{
    // Needs both the panel, for the address book rule, and the communicator, for its presence.
    if (linkedPanel == nullptr || ip_ == nullptr)
        return;
    // The rule hides both the group and its tab; DataToForm and FormToData test the group's hidden
    // state to skip the address book.
    const bool addressBook = IpAddressBookTabShown(*linkedPanel);
    gbAddressBook->setVisible(addressBook);
    pcTabPages->setTabVisible(tabAddressBook, addressBook);
    // Either present state counts, enabled or not; any other presence disables the receivers,
    // supervision and account code.
    const bool present =
        ip_->Presence == Epresence_Type::prtPRESENT_NOT_ENABLED || ip_->Presence == Epresence_Type::prtPRESENT_AND_ENABLED;
    for (const SReceiverControls& receiver : receivers)
        receiver.group->setEnabled(present);
    gbSupervision->setEnabled(present);
    // The group stays enabled to show its hint; its fields follow the presence.
    eAccountCode->setEnabled(present);
    // An empty hint while present; otherwise a title and text joined by '|' telling where to
    // enable the communicator.
    SetControlHint(gbAddressBook, present ? QString()
                                          : Tr(linkedLang, "Address Book") + u'|'
                                                + Tr(linkedLang, "Enable the IP communicator from general options page to modify these settings"));
    // Both Plexa fault boxes are always hidden, yet DataToForm still sets them and FormToData
    // writes them back, so their model values round-trip unchanged.
    chkTroubleLedPlexaFault->hide();
    chkTroubleOutputPlexaFault->hide();
}

void TFrameIpPage::EnableByChannel()
{
    const bool tcp = OnTcpChannel();
    // The buttons need a TCP channel and stopped real time, while the hint text depends only on
    // the channel.
    const bool enabled = tcp && !RealTimeRunning();
    // Hints are '|'-separated strings: a title, a text and a trailing code, 4 on the normal hints
    // here and 12 on the warnings.
    const QString settingsWarning = Tr(linkedLang, "Warning") + QStringLiteral(":|")
                                    + Tr(linkedLang, "Page settings can be uploaded/downloaded to the IP Board ONLY via Ethernet connection")
                                    + QStringLiteral("|12");
    const struct {
        QAbstractButton* button;
        const char* title;
        const char* text;
        const char* warning;
    } commands[] = {
        {tbtn5Upload, "Read IP Board settings", "Reads the IP board internal configuration", nullptr},
        {tbtn6Download, "Send IP Board settings", "Sends the configuration to the IP board", nullptr},
        {btnReset, "Board Reset", "Sends a Reset Command to the IP board", nullptr},
        {btnFacrotyReset, "Factory Defaults", "Resets the IP board to the factory defaults.", nullptr},
        {btnFwUpgrade, "Firmware Update", "Upgrade the IP board firmware",
         "IP Board firmware upgrade can be performed ONLY via Ethernet connection"},
    };
    for (const auto& c : commands) {
        c.button->setEnabled(enabled);
        // On TCP each button shows its own hint, even while real time keeps it disabled; off TCP
        // the firmware update gets its own warning and the others share settingsWarning.
        if (tcp)
            SetControlHint(c.button, Tr(linkedLang, c.title) + u'|' + Tr(linkedLang, c.text) + QStringLiteral("|4"));
        else if (c.warning == nullptr)
            SetControlHint(c.button, settingsWarning);
        else
            SetControlHint(c.button, Tr(linkedLang, "Warning") + QStringLiteral(":|") + Tr(linkedLang, c.warning) + QStringLiteral("|12"));
    }
}

void TFrameIpPage::DataToForm()
{
    if (ip_ == nullptr)
        return;
    // Refreshes the command buttons on every fill, so their state follows the channel and real
    // time as they are now.
    EnableByChannel();
    const TQV733IP& ip = *ip_;
    (ip.Dhcp ? rdbIPDynamic : rdbIPStatic)->setChecked(true);
    eBoardIpAddress->setIpAddress(ip.IpAddressBoard);
    eBoardSubnetMask->setIpAddress(ip.SubnetMaskBoard);
    eBoardGateway->setIpAddress(ip.GatewayBoard);
    lblMacAddressValue->setText(ip.MacAddressBoard);
    lblCurrentIpAddressValue->setText(ip.CurrentIpAddress);
    // Without a firmware version object the label is left empty.
    lblVerFirmwareValue->setText(ip.FirmwareVersion() != nullptr ? ip.FirmwareVersion()->AsString() : QString());
    lblVerBootValue->setText(ip.BootLoaderVersion.AsString());
    SetNumber(eIpBoardPort, ip.IpBoardPort, kIpPortField);
    SetNumber(ePanelPort, ip.PassThroughPort, kIpPortField);
    SetNumber(eIpBoardCode, ip.IpBoardCode, kIpBoardCodeField);
    SetNumber(eToConnessioneNontrafficata, ip.IdleTimeout_s, kIpIdleTimeoutField);
    eEncriptionKey->setText(ip.EncryptionKey);
    chkSpeedAuto->setChecked(ip.AutoSpeed);
    (ip.SpeedMbps == 10 ? rdbSpeed10 : rdbSpeed100)->setChecked(true);
    (ip.FullDuplex ? rdbDuplexFull : rdbDuplexHalf)->setChecked(true);
    if (!gbAddressBook->isHidden()) {
        // The account code is taken from the first receiver only; FormToData writes the one code
        // to every receiver.
        eAccountCode->setText(ip.Receiver(0)->customerCode);
        for (size_t i = 0; i < receivers.size(); ++i) {
            const TQV733IpAddBkEntry& entry = *ip.Receiver(int(i));
            // Blocks any OnChange from the address while it is loaded, so eRecMainIpAddressChange
            // cannot run mid-load; ComputeEnablings at the end applies the backup's enablement
            // once.
            const QSignalBlocker blocker(receivers[i].address);
            receivers[i].address->setIpAddress(entry.number);
            SetNumber(receivers[i].localPort, entry.localPort, kIpPortField);
            SetNumber(receivers[i].remotePort, entry.remotePort, kIpPortField);
        }
        chkSupervision->setChecked(ip.SupervisionEnabled);
        seSupervisionPeriod->SetValue(ip.SupervisionPeriod_s);
        lblRxRestoralValue->setText(QString::number(ip.rxRestoralTime_s));
        lblRxFailureValue->setText(QString::number(ip.rxFailureTime_s));
    }
    chkTroubleLedNoNetwork->setChecked(ip.LedTroubleNoNetwork);
    chkTroubleLedPlexaFault->setChecked(ip.LedTroublePlexa);
    chkTroubleOutputNoNetwork->setChecked(ip.OutputTroubleNoNetwork);
    chkTroubleOutputPlexaFault->setChecked(ip.OutputTroublePlexa);
    (ip.OutputCloseOnTrouble ? rdbOutPolarityCloseOnTrouble : rdbOutPolarityOpenOnTrouble)->setChecked(true);
    // Runs after every checked state is set, so the enablings match the loaded values.
    ComputeEnablings();
    const bool realTime = RealTimeRunning();
    // While real time runs all three tabs are disabled, so nothing can be edited against the
    // running poller.
    for (int tab : {tabOptions, tabAddressBook, tabAdvanced})
        pcTabPages->widget(tab)->setEnabled(!realTime);
}

void TFrameIpPage::ComputeEnablings()
{
    // Static settings are editable only with Static chosen; speed and duplex only without Auto.
    gbStaticIpSettings->setEnabled(rdbIPStatic->isChecked());
    gbSpeed->setEnabled(!chkSpeedAuto->isChecked());
    gbDuplex->setEnabled(!chkSpeedAuto->isChecked());
    // The supervision checkbox is always disabled; the period field still follows whether it is
    // checked.
    chkSupervision->setEnabled(false);
    seSupervisionPeriod->setEnabled(chkSupervision->isChecked());
    // The backup address is editable only when the main address is not 0.0.0.0.
    receivers[1].address->setEnabled(receivers[0].address->ipAddress() != kNoAddress);
}

void TFrameIpPage::eRecMainIpAddressChange()
{
    if (receivers[0].address->ipAddress() == kNoAddress)
        receivers[1].address->setIpAddress(kNoAddress);
    ComputeEnablings();
}

void TFrameIpPage::FormToData()
{
    if (ip_ == nullptr)
        return;
    TQV733IP& ip = *ip_;
    ip.Dhcp = rdbIPDynamic->isChecked();
    ip.IpAddressBoard = eBoardIpAddress->ipAddress();
    ip.SubnetMaskBoard = eBoardSubnetMask->ipAddress();
    ip.GatewayBoard = eBoardGateway->ipAddress();
    // The read-only values shown in labels are copied back, so they survive a FormToData and
    // DataToForm round trip.
    ip.MacAddressBoard = lblMacAddressValue->text();
    ip.CurrentIpAddress = lblCurrentIpAddressValue->text();
    // Each number field is parsed with the same rule that formats and limits it.
    ip.IpBoardPort = IpNumberValue(eIpBoardPort->text(), kIpPortField);
    ip.PassThroughPort = IpNumberValue(ePanelPort->text(), kIpPortField);
    ip.IpBoardCode = IpNumberValue(eIpBoardCode->text(), kIpBoardCodeField);
    // The idle timeout is narrowed to quint8 and the ports below to quint16, matching the model
    // fields.
    ip.IdleTimeout_s = quint8(IpNumberValue(eToConnessioneNontrafficata->text(), kIpIdleTimeoutField));
    // The key is read back as hex text under its fixed length, as the field was set up by
    // MakeIpHexField.
    ip.EncryptionKey = IpHexText(eEncriptionKey->text(), kIpEncryptionKeyLength);
    ip.AutoSpeed = chkSpeedAuto->isChecked();
    ip.SpeedMbps = rdbSpeed10->isChecked() ? 10 : 100;
    ip.FullDuplex = rdbDuplexFull->isChecked();
    // With the address book hidden the model keeps its receiver, account and supervision values
    // untouched.
    if (!gbAddressBook->isHidden()) {
        // One account code, read once, is stored in every receiver entry.
        const QString account = IpHexText(eAccountCode->text(), kIpAccountCodeLength);
        for (size_t i = 0; i < receivers.size(); ++i) {
            TQV733IpAddBkEntry& entry = *ip.Receiver(int(i));
            entry.customerCode = account;
            entry.number = receivers[i].address->ipAddress();
            entry.localPort = quint16(IpNumberValue(receivers[i].localPort->text(), kIpPortField));
            entry.remotePort = quint16(IpNumberValue(receivers[i].remotePort->text(), kIpPortField));
        }
        ip.SupervisionEnabled = chkSupervision->isChecked();
        // The spin edit's value is narrowed to the model's qint32 period.
        ip.SupervisionPeriod_s = qint32(seSupervisionPeriod->Value());
    }
    ip.LedTroubleNoNetwork = chkTroubleLedNoNetwork->isChecked();
    ip.LedTroublePlexa = chkTroubleLedPlexaFault->isChecked();
    ip.OutputTroubleNoNetwork = chkTroubleOutputNoNetwork->isChecked();
    ip.OutputTroublePlexa = chkTroubleOutputPlexaFault->isChecked();
    ip.OutputCloseOnTrouble = rdbOutPolarityCloseOnTrouble->isChecked();
}
