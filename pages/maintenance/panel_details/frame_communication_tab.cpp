/*
 * Edits the linked panel's communication settings and tests the link. The settings are the channel
 * kind (none, RS232, TCP/IP, USB), the serial port, the number of attempts, the remote installer
 * password and the TCP client parameters. DataToForm reads them from the panel's channel and
 * message manager with filling_ set, so the combo boxes' change handlers do not run. FormToData
 * writes them back and re-initialises the channel when a port or the TCP settings change.
 * Rescanning ports and testing run as TPanelOperation on the host, which does nothing while
 * another panel operation holds the busy flag. The line edits get validators plus a focus-out
 * filter that pads or restores their text.
 */
#include "pages/maintenance/panel_details/frame_communication_tab.h"

#include "pages/maintenance/panel_details/field_text_validator.h"

#include "app/dialogs/dialog_service.h"
#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "app/pictures/gui_shared.h"
#include "app/widgets/picture_caption.h"
#include "app/widgets/tspin_edit.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/language_mngr.h"
#include "common/text/text_helpers.h"
#include "common/text/translated.h"
#include "common/xml/class_name.h"
#include "panel_link/message_manager/mm_error_code.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_link/transport/serial_port_names.h"
#include "panel_link/transport/serial_port_search.h"
#include "panel_model/panel/qv_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

namespace {
// The edit's maximum length, together with the check in eInstPwdExit that refuses anything
// shorter, makes a valid password exactly this long.
constexpr int kPasswordLength = 5;
// Example: board code 42 is shown as "0042".
constexpr int kBoardCodeDigits = 4;
// Range of the attempts spin box; FormToData stores the value as one byte.
constexpr int kMinAttempts = 1;
constexpr int kMaxAttempts = 10;
// Placeholder the port box shows while the chosen kind has no ports.
const QString kNoPort = QStringLiteral("----");

// Message box with no title, parent widget or language object.
void PlainMessage(const QString& text)
{
    TranslatedMessageDlg(MsgDlgType::Custom, QString(), text, {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}

// A port field's number; an empty field is 0, anything else that is no port keeps the old one.
int PortOf(const QLineEdit& field, int old)
{
    bool ok = false;
    const int port = field.text().isEmpty() ? 0 : field.text().toInt(&ok);
    // Examples: "" gives 0, "8080" gives 8080, and "70000" or text that is no number gives the old
    // port back.
    return field.text().isEmpty() || (ok && port <= 65535) ? port : old;
}

// A port as the file names it, with the device of this computer it stands for.
QString PortCaption(const QString& name, int port)
{
    const QString path = SerialPortNames::PathForNumber(port);
    // Example: port 3 with a known device path shows as "COM3 (path)"; with no path, only the
    // name.
    return path.isEmpty() ? name : name + QStringLiteral(" (") + path + u')';
}

QLineEdit* NewEdit(QWidget* parent, const char* name, int maxLength)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1StringView(name));
    // A length of 0 leaves the edit unlimited.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}
} // namespace

TFrameCommunicationTab::TFrameCommunicationTab(QWidget* parent) : TPanelDetailsTab(parent)
{
    // The layout is built first because the connections below use the widgets it creates.
    BuildLayout();
    // filling_ is set while the form fills these boxes, so programmatic selections do not run the
    // user handlers.
    connect(cmbCommChannel, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            cmbCommChannelChange();
    });
    connect(cmbSerialPortNumber, &QComboBox::currentIndexChanged, this, [this] {
        if (!filling_)
            cmbSerialPortNumberChange();
    });
    connect(btnUpdatePorts, &QToolButton::clicked, this, &TFrameCommunicationTab::btnUpdatePortsClick);
    connect(btnDevicePath, &QToolButton::clicked, this, &TFrameCommunicationTab::btnDevicePathClick);
    connect(btnTestCommChnl, &QToolButton::clicked, this, &TFrameCommunicationTab::btnTestCommChnlClick);
    // Ports take digits up to 65535, the board code four digits, and the key up to 32 hexadecimal
    // digits, upper-cased.
    eIpPort->setValidator(new TFieldTextValidator(TFieldTextValidator::kPort, eIpPort));
    eIpBoardPort->setValidator(new TFieldTextValidator(TFieldTextValidator::kPort, eIpBoardPort));
    eIPCode->setValidator(new TFieldTextValidator(TFieldTextValidator::kBoardCode, eIPCode));
    eIpEncKey->setValidator(new TFieldTextValidator(TFieldTextValidator::kHexKey, eIpEncKey));
    // The filter runs the focus-in and focus-out handlers of these edits. eIpBoardPort is not in
    // the list because it is always disabled.
    for (QLineEdit* edit : {eInstPwd, eIpPort, eIPCode, eIpEncKey})
        edit->installEventFilter(this);
}

void TFrameCommunicationTab::BuildLayout()
{
    gbComnmunication = new QGroupBox(this);
    gbComnmunication->setObjectName(QStringLiteral("gbComnmunication"));
    cmbCommChannel = new QComboBox(gbComnmunication);
    cmbCommChannel->setObjectName(QStringLiteral("cmbCommChannel"));

    gbComSettings = new QGroupBox(gbComnmunication);
    gbComSettings->setObjectName(QStringLiteral("gbComSettings"));
    cmbSerialPortNumber = new QComboBox(gbComSettings);
    cmbSerialPortNumber->setObjectName(QStringLiteral("cmbSerialPortNumber"));
    cmbSerialPortNumber->setMinimumContentsLength(12);
    // Disabled until ShowChannelKind fills it for a serial or USB kind.
    cmbSerialPortNumber->setEnabled(false);
    btnUpdatePorts = new QToolButton(gbComSettings);
    btnUpdatePorts->setObjectName(QStringLiteral("btnUpdatePorts"));
    btnDevicePath = new QToolButton(gbComSettings);
    btnDevicePath->setObjectName(QStringLiteral("btnDevicePath"));
    auto* portRow = new QHBoxLayout(gbComSettings);
    portRow->addWidget(cmbSerialPortNumber, 1);
    portRow->addWidget(btnUpdatePorts);
    portRow->addWidget(btnDevicePath);

    lblRitentativi = new QLabel(gbComnmunication);
    lblRitentativi->setObjectName(QStringLiteral("lblRitentativi"));
    seSerialAttempts = new TTspinEdit(gbComnmunication);
    seSerialAttempts->setObjectName(QStringLiteral("seSerialAttempts"));
    seSerialAttempts->SetMinValue(kMinAttempts);
    seSerialAttempts->SetMaxValue(kMaxAttempts);
    seSerialAttempts->SetIncrement(1);
    seSerialAttempts->SetValue(1);
    btnTestCommChnl = new QToolButton(gbComnmunication);
    btnTestCommChnl->setObjectName(QStringLiteral("btnTestCommChnl"));
    btnTestCommChnl->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    btnTestCommChnl->setIconSize(QSize(32, 32));
    btnTestCommChnl->setMinimumSize(80, 40);

    gbInstallerPwd = new QGroupBox(gbComnmunication);
    gbInstallerPwd->setObjectName(QStringLiteral("gbInstallerPwd"));
    eInstPwd = NewEdit(gbInstallerPwd, "eInstPwd", kPasswordLength);
    (new QVBoxLayout(gbInstallerPwd))->addWidget(eInstPwd);

    gbTcpIpSettings = new QGroupBox(gbComnmunication);
    gbTcpIpSettings->setObjectName(QStringLiteral("gbTcpIpSettings"));
    eHostname = NewEdit(gbTcpIpSettings, "eHostname", 0);
    eIpPort = NewEdit(gbTcpIpSettings, "eIpPort", 5);
    eIPCode = NewEdit(gbTcpIpSettings, "eIPCode", kBoardCodeDigits);
    eIpEncKey = NewEdit(gbTcpIpSettings, "eIpEncKey", STcpClientInit::kKeyLength);
    // Wide enough for a full key plus two digits.
    eIpEncKey->setMinimumWidth(eIpEncKey->fontMetrics().horizontalAdvance(QString(STcpClientInit::kKeyLength + 2, u'0')));
    eIpBoardPort = NewEdit(gbTcpIpSettings, "eIpBoardPort", 5);
    // The board port is shown here but never edited; FormToData writes its shown value back
    // unchanged.
    eIpBoardPort->setEnabled(false);
    auto* tcpForm = new QFormLayout(gbTcpIpSettings);
    // Creates each label through its member pointer and adds the rows in this order.
    for (auto [label, edit] : {std::pair{&lblHostname, eHostname}, std::pair{&lblIpPort, eIpPort}, std::pair{&lblIPCode, eIPCode},
                               std::pair{&lblIpEncKey, eIpEncKey}, std::pair{&lblIpBoardPort, eIpBoardPort}}) {
        *label = new QLabel(gbTcpIpSettings);
        tcpForm->addRow(*label, edit);
    }
    // The TCP fields stay disabled until ShowChannelKind shows the TCP kind.
    SetTcpFieldsEnabled(false);

    auto* grid = new QGridLayout(gbComnmunication);
    grid->addWidget(cmbCommChannel, 0, 0, 1, 2);
    // The test button spans the channel row and the serial settings row.
    grid->addWidget(btnTestCommChnl, 0, 2, 2, 1);
    grid->addWidget(gbComSettings, 1, 0, 1, 2);
    grid->addWidget(lblRitentativi, 2, 0);
    grid->addWidget(seSerialAttempts, 2, 1);
    grid->addWidget(gbInstallerPwd, 3, 0, 1, 3);
    grid->addWidget(gbTcpIpSettings, 4, 0, 1, 3);
    // The fields keep their natural widths in a wide window: the room left goes to an empty
    // last column.
    grid->setColumnStretch(3, 1);
    // In a small window the settings scroll instead of being squeezed over each other.
    auto* content = new QWidget;
    // The content widget has no parent until setWidget hands it to the scroll area.
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(gbComnmunication);
    contentLayout->addStretch(1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sbxCommunication"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's width and scrolls only when the viewport is smaller than
    // it.
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void TFrameCommunicationTab::CaricaLingua()
{
    gbComnmunication->setTitle(Tr("Communication PC <-> Panel"));
    gbComSettings->setTitle(Tr("Serial Port Settings"));
    btnUpdatePorts->setText(Tr("Update"));
    btnDevicePath->setText(Tr("Device path") + QStringLiteral("..."));
    lblRitentativi->setText(Tr("Attempts"));
    gbInstallerPwd->setTitle(Tr("Remote Installer Password"));
    gbTcpIpSettings->setTitle(Tr("TCP/IP Settings"));
    lblHostname->setText(Tr("Host or IP Address"));
    lblIpPort->setText(Tr("Pass through Port"));
    lblIPCode->setText(Tr("IP Board Code"));
    lblIpEncKey->setText(Tr("Encryption Key"));
    lblIpBoardPort->setText(Tr("IP Board Port"));
    // While a test result is shown, the caption set with its picture is kept.
    if (testImage_ == kNoImage)
        btnTestCommChnl->setText(Tr("Test").toUpper());
}

void TFrameCommunicationTab::ComputeVisibility()
{
    // The password group is shown only for a linked panel in installer mode.
    gbInstallerPwd->setVisible(linkedPanel != nullptr && linkedPanel->InstallerMode());
}

TCommunicationChannel& TFrameCommunicationTab::Channel() const
{
    // Both accessors dereference linkedPanel, so callers must have a linked panel.
    return PanelLinkParts(*linkedPanel).Channel();
}

TQVMessageManager& TFrameCommunicationTab::Manager() const
{
    return PanelLinkParts(*linkedPanel).MessageMngr();
}

void TFrameCommunicationTab::EnableByRealTime(bool realTimeRunning)
{
    // Testing and rescanning would use the link while real time runs.
    btnTestCommChnl->setEnabled(!realTimeRunning);
    btnUpdatePorts->setEnabled(!realTimeRunning);
}

void TFrameCommunicationTab::FillChannelList()
{
    const TCommunicationChannel& channel = Channel();
    cmbCommChannel->clear();
    // "Not set" is always index 0; cmbCommChannelChange enables the test button only above it.
    cmbCommChannel->addItem(Tr("Not set"), int(cctNONE));
    // A device typed by path is a serial port even when the system lists none.
    const bool serialPorts = channel.PorteSerialiDisponibili().size() > channel.PorteSerialiUsb().size();
    // PortItems also lists devices known only by path, so RS232 is offered for them too.
    if (serialPorts || !PortItems(cctSERIAL).isEmpty())
        cmbCommChannel->addItem(QStringLiteral("RS232"), int(cctSERIAL));
    cmbCommChannel->addItem(QStringLiteral("TCP/IP"), int(cctTCP));
    if (!channel.PorteSerialiUsb().isEmpty())
        cmbCommChannel->addItem(QStringLiteral("USB"), int(cctUSB));
}

QList<TFrameCommunicationTab::PortItem> TFrameCommunicationTab::PortItems(EcommChanType kind) const
{
    const TCommunicationChannel& channel = Channel();
    const QList<int>& usb = channel.PorteSerialiUsb();
    const QString family = kind == cctUSB ? QStringLiteral("USB") : QStringLiteral("COM");
    QList<PortItem> items;
    QList<int> listed;
    // USB lists its own entries; serial lists the available entries minus the USB ones.
    for (const int entry : kind == cctUSB ? usb : channel.PorteSerialiDisponibili()) {
        if (kind == cctSERIAL && usb.contains(entry))
            continue;
        const int port = SerialPortSearch::PortOfEntry(entry);
        listed.append(port);
        // A port in use is shown with number 0, so it can be seen but never stored (FormToData
        // skips 0) and never preselected.
        if (entry > SerialPortSearch::kHeldOffset)
            items.append({family + u'(' + QString::number(port) + QStringLiteral(") - in use"), 0});
        else
            items.append({PortCaption(family + QString::number(port), port), port});
    }
    if (kind != cctSERIAL)
        return items;
    // Devices known by path only: the channel's own and one typed here.
    const int own = channel.ChannelType() == cctSERIAL ? channel.InitCanaleSeriale.portNumber : 0;
    for (const int port : {own, typedDevicePort_}) {
        const QString path = SerialPortNames::PathForNumber(port);
        // Numbers below kFirstOtherNumber belong to listed ports. A path-only device needs a known
        // path and is added once, even when its own and typed numbers match.
        if (port >= SerialPortNames::kFirstOtherNumber && !path.isEmpty() && !listed.contains(port)) {
            listed.append(port);
            items.append({path, port});
        }
    }
    return items;
}

void TFrameCommunicationTab::FillPortList(EcommChanType kind)
{
    // The configured port is preselected; when it is not listed, the first item is.
    const int configured = Channel().InitCanaleSeriale.portNumber;
    cmbSerialPortNumber->clear();
    int selected = 0;
    bool found = false;
    const QList<PortItem> items = PortItems(kind);
    for (const PortItem& item : items) {
        if (!found && item.number != 0 && item.number == configured) {
            selected = cmbSerialPortNumber->count();
            found = true;
        }
        cmbSerialPortNumber->addItem(item.text, item.number);
    }
    // With no items, nothing is selected.
    cmbSerialPortNumber->setCurrentIndex(items.isEmpty() ? -1 : selected);
    cmbSerialPortNumber->setEnabled(true);
}

void TFrameCommunicationTab::ClearPortList()
{
    cmbSerialPortNumber->clear();
    // The placeholder shows because the index is -1.
    cmbSerialPortNumber->setPlaceholderText(kNoPort);
    cmbSerialPortNumber->setCurrentIndex(-1);
    cmbSerialPortNumber->setEnabled(false);
}

void TFrameCommunicationTab::SetTcpFieldsEnabled(bool enabled)
{
    for (QLineEdit* edit : {eHostname, eIpPort, eIPCode, eIpEncKey})
        edit->setEnabled(enabled);
}

void TFrameCommunicationTab::ShowChannelKind(EcommChanType kind)
{
    // Filling the port box under filling_ keeps cmbSerialPortNumberChange from clearing the test
    // result.
    filling_ = true;
    if (kind == cctSERIAL || kind == cctUSB)
        FillPortList(kind);
    else
        ClearPortList();
    filling_ = false;
    // Attempts apply to every real channel kind, serial or TCP.
    lblRitentativi->setEnabled(kind != cctNONE);
    seSerialAttempts->setEnabled(kind != cctNONE);
    SetTcpFieldsEnabled(kind == cctTCP);
}

void TFrameCommunicationTab::ShowTcpSettings()
{
    const STcpClientInit& tcp = Channel().InitCanaleTcp;
    eHostname->setText(tcp.Host);
    eIpPort->setText(QString::number(tcp.Port));
    eIPCode->setText(PadLeft(QString::number(tcp.BoardCode), u'0', kBoardCodeDigits));
    eIpBoardPort->setText(QString::number(tcp.BoardPort));
    // Only the first kKeyLength bytes of the stored key are shown.
    eIpEncKey->setText(QString::fromLatin1(tcp.EncryptionKey.left(STcpClientInit::kKeyLength)));
}

void TFrameCommunicationTab::DataToForm()
{
    if (linkedPanel == nullptr)
        return;
    const TCommunicationChannel& channel = Channel();
    // With filling_ set, selecting the stored kind does not run cmbCommChannelChange, which would
    // jump to the first port and clear the test result.
    filling_ = true;
    FillChannelList();
    const int kindIndex = cmbCommChannel->findData(int(channel.ChannelType()));
    // A stored kind no longer offered, such as USB with no USB ports, is shown as "Not set".
    cmbCommChannel->setCurrentIndex(kindIndex < 0 ? 0 : kindIndex);
    filling_ = false;
    // The port box follows the kind actually shown, which may be the "Not set" fallback.
    ShowChannelKind(static_cast<EcommChanType>(cmbCommChannel->currentData().toInt()));
    ShowTcpSettings();
    eInstPwd->setText(Manager().InstPwdForComms());
    // The value eInstPwdExit restores when a shorter password is typed.
    bckInstPwd = eInstPwd->text();
    seSerialAttempts->SetValue(Manager().NumAttempts());
    // While real time runs the settings are shown, not edited.
    gbComnmunication->setEnabled(!RealTimeRunning());
}

void TFrameCommunicationTab::FormToData()
{
    // Nothing is written while real time runs, matching the disabled group.
    if (linkedPanel == nullptr || RealTimeRunning())
        return;
    TCommunicationChannel& channel = Channel();
    TQVMessageManager& manager = Manager();
    const auto kind = static_cast<EcommChanType>(cmbCommChannel->currentData().toInt());
    // The kind is stored even when it is "Not set".
    channel.SetChannelType(kind);
    manager.SetInstPwdForComms(eInstPwd->text());
    // llrint rounds the spin value; the 1–10 range fits the byte.
    manager.SetNumAttempts(static_cast<std::uint8_t>(std::llrint(seSerialAttempts->Value())));
    if (kind == cctSERIAL || kind == cctUSB) {
        // An item marked in use carries no port and changes nothing.
        const int port = cmbSerialPortNumber->currentData().toInt();
        // The channel is re-initialised only for a real port that differs from the stored one; the
        // device path is recomputed from that number.
        if (port > 0 && port != channel.InitCanaleSeriale.portNumber) {
            channel.InitCanaleSeriale.portNumber = port;
            channel.InitCanaleSeriale.devicePath = SerialPortNames::PathForNumber(port);
            channel.Init();
        }
    } else if (kind == cctTCP) {
        STcpClientInit& tcp = channel.InitCanaleTcp;
        tcp.Host = eHostname->text();
        tcp.Port = PortOf(*eIpPort, tcp.Port);
        // An empty board code reads as 0.
        tcp.BoardCode = eIPCode->text().toInt();
        tcp.BoardPort = PortOf(*eIpBoardPort, tcp.BoardPort);
        // The key is always 32 hexadecimal digits, padded as on leaving the field; a key shown
        // from a file that is not one stays as it was.
        const QString key = PadLeft(eIpEncKey->text(), u'0', STcpClientInit::kKeyLength);
        int position = 0;
        QString checked = key;
        if (TFieldTextValidator(TFieldTextValidator::kHexKey, nullptr).validate(checked, position) == QValidator::Acceptable)
            tcp.EncryptionKey = checked.toLatin1();
        // For TCP the channel is re-initialised every time, changed or not.
        channel.Init();
    }
}

void TFrameCommunicationTab::ClearTestResult()
{
    testImage_ = kNoImage;
    btnTestCommChnl->setText(Tr("Test").toUpper());
    btnTestCommChnl->setIcon(QIcon());
}

void TFrameCommunicationTab::cmbCommChannelChange()
{
    // Index 0 is "Not set", which has nothing to test.
    btnTestCommChnl->setEnabled(cmbCommChannel->currentIndex() > 0);
    ClearTestResult();
    const auto kind = static_cast<EcommChanType>(cmbCommChannel->currentData().toInt());
    if (kind == cctUSB && Channel().PorteSerialiUsb().isEmpty()) {
        PlainMessage(QStringLiteral("No Device found attached on usb ports"));
        // This selection runs the handler again, which shows the "Not set" state.
        cmbCommChannel->setCurrentIndex(0);
        return;
    }
    ShowChannelKind(kind);
    if (kind == cctTCP) {
        ShowTcpSettings();
        // The board code as a plain number here; leaving the field pads it.
        eIPCode->setText(QString::number(Channel().InitCanaleTcp.BoardCode));
    }
    if (kind == cctSERIAL || kind == cctUSB)
        cmbSerialPortNumber->setCurrentIndex(cmbSerialPortNumber->count() > 0 ? 0 : -1);
}

void TFrameCommunicationTab::cmbSerialPortNumberChange()
{
    ClearTestResult();
}

void TFrameCommunicationTab::btnDevicePathClick()
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgDevicePath"));
    dialog.setWindowTitle(Tr("Device path"));
    dialog.setLabelText(Tr("Path of the serial device (for example /dev/pts/4)") + u':');
    dialog.setTextValue(QStringLiteral("/dev/"));
    // The dialog runs modally through DialogService.
    if (DialogService().ExecModal(dialog) != QDialog::Accepted)
        return;
    const QString path = dialog.textValue().trimmed();
    if (path.isEmpty())
        return;
    const int port = SerialPortNames::NumberForPath(path);
    // 0 means no number could be given to the path.
    if (port == 0) {
        PlainMessage(Tr("No port number is free for another device"));
        return;
    }
    // Numbers below kFirstOtherNumber are ordinary listed ports and need no extra item.
    if (port >= SerialPortNames::kFirstOtherNumber)
        typedDevicePort_ = port;
    filling_ = true;
    // The list is refilled because the typed device can now make RS232 available.
    FillChannelList();
    cmbCommChannel->setCurrentIndex(cmbCommChannel->findData(int(cctSERIAL)));
    filling_ = false;
    // The test button is enabled here because cmbCommChannelChange did not run under filling_.
    btnTestCommChnl->setEnabled(true);
    ClearTestResult();
    ShowChannelKind(cctSERIAL);
    filling_ = true;
    // Selecting the typed port under filling_ keeps the result just cleared.
    cmbSerialPortNumber->setCurrentIndex(cmbSerialPortNumber->findData(port));
    filling_ = false;
}

void TFrameCommunicationTab::TabEntered()
{
    // The rescan does nothing while another command runs: the tab then stays as it is.
    if (linkedPanel != nullptr && !RealTimeRunning())
        RescanPorts();
}

void TFrameCommunicationTab::btnUpdatePortsClick()
{
    // The rescan shows the channel again; the kind the user chose stays chosen while offered.
    const QVariant chosenKind = cmbCommChannel->currentData();
    RescanPorts();
    // RescanPorts reselects the stored kind through DataToForm. Selecting the user's kind again
    // runs cmbCommChannelChange, which shows that kind's ports from the fresh lists.
    const int chosen = cmbCommChannel->findData(chosenKind);
    if (chosen >= 0)
        cmbCommChannel->setCurrentIndex(chosen);
}

void TFrameCommunicationTab::RescanPorts()
{
    // Two progress steps. When another operation holds the host, Acquired is false and nothing is
    // rescanned.
    TPanelOperation operation(*host_, 2);
    if (!operation.Acquired())
        return;
    try {
        operation.Step(Tr("Updating PC communication ports list"), Tr("Please Wait") + QStringLiteral("..."));
        TCommunicationChannel& channel = Channel();
        channel.GetPorteSerialiDisponibili(true);
        channel.DiscoverDriverUsbPorts(QString());
        operation.Step(QString(), Tr("Done"));
        // Refills the whole form from the rescanned lists.
        DataToForm();
    } catch (const std::exception& error) {
        // Exceptions become a message instead of leaving the slot.
        PlainMessage(ClassNameOf(typeid(error)) + QStringLiteral("DoUpdatePorteSeriali:  Exception occurred , with message : ")
                     + QString::fromUtf8(error.what()));
    }
}

void TFrameCommunicationTab::btnTestCommChnlClick()
{
    // Two progress steps; the test is skipped while another panel operation runs.
    TPanelOperation operation(*host_, 2);
    if (!operation.Acquired())
        return;
    try {
        TestConnection(operation);
    } catch (const std::exception& error) {
        PlainMessage(ClassNameOf(typeid(error)) + QStringLiteral(" Exception Occurred: with message: ")
                     + QString::fromUtf8(error.what()) + QStringLiteral("\nTFrameCommunicationTab.btnTestCommChnlClick"));
    }
}

void TFrameCommunicationTab::TestConnection(TPanelOperation& operation)
{
    // The form is saved first, so the test uses the settings on screen, including a re-initialised
    // port.
    FormToData();
    operation.Step(Tr("Verifying Connected Panel") + QStringLiteral("..."));
    TQVMessageManager& manager = host_->Manager();
    EmmErrorCode errorCode = mmeNONE;
    // errorCode receives the failure reason when the check fails.
    if (manager.CheckPanelAndVersion(errorCode)) {
        testImage_ = kTestPassedImage;
    } else {
        TranslatedMessageDlg(MsgDlgType::Error, QStringLiteral("Error"),
                             MmErrorMessage(errorCode, manager.LastAdditionalErrorInfo()), {MsgDlgBtn::OK}, MsgDlgBtn::OK,
                             nullptr);
        // A wrong installer password or panel id shows the wrong-code picture; any other failure
        // shows the failed one.
        const bool wrongCode = errorCode == mmeWRONG_INSTALLER_PASSWORD || errorCode == mmeWRONG_PANEL_ID;
        testImage_ = wrongCode ? kWrongCodeImage : kTestFailedImage;
    }
    // The picture is used only when the shared 32x32 list has it; otherwise the caption appears
    // with an empty icon.
    ShowPictureForCaption(*btnTestCommChnl,
                          guiShared() != nullptr && guiShared()->img32x32.Has(testImage_) ? guiShared()->img32x32.Icon(testImage_)
                                                                                          : QIcon(),
                          Tr("Test").toUpper());
}

void TFrameCommunicationTab::eInstPwdExit()
{
    // The maximum length is 5, so anything shorter, including empty, is refused.
    if (eInstPwd->text().size() < kPasswordLength) {
        TranslatedMessageDlg(MsgDlgType::Warning, Tr("Warning"),
                             Tr("Password is not valid") + u'\n' + Tr("Reset to last valid value") + QStringLiteral(":[")
                                 + bckInstPwd + u']',
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, linkedLang);
        eInstPwd->setText(bckInstPwd);
    } else {
        bckInstPwd = eInstPwd->text();
    }
}

void TFrameCommunicationTab::eIpPortExit()
{
    // An empty port becomes "0" with a beep, matching how PortOf reads an empty field.
    if (eIpPort->text().isEmpty()) {
        QApplication::beep();
        eIpPort->setText(QStringLiteral("0"));
    }
}

void TFrameCommunicationTab::eIPCodeExit()
{
    // Example: "7" becomes "0007".
    eIPCode->setText(PadLeft(eIPCode->text(), u'0', kBoardCodeDigits));
}

void TFrameCommunicationTab::eIpEncKeyExit()
{
    // The same padding as FormToData, so the shown key matches the one stored.
    eIpEncKey->setText(PadLeft(eIpEncKey->text(), u'0', STcpClientInit::kKeyLength));
}

bool TFrameCommunicationTab::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the field records the value a refused password falls back to.
    if (event->type() == QEvent::FocusIn && watched == eInstPwd) {
        bckInstPwd = eInstPwd->text();
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == eInstPwd)
            eInstPwdExit();
        else if (watched == eIpPort)
            eIpPortExit();
        else if (watched == eIPCode)
            eIPCodeExit();
        else if (watched == eIpEncKey)
            eIpEncKeyExit();
    }
    // Events are always passed on, never consumed.
    return TPanelDetailsTab::eventFilter(watched, event);
}
