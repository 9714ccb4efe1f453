#pragma once
// The "Communication" tab of the panel details page: how the console reaches the panel. The
// channel kind (serial, TCP/IP or USB), the serial or USB port, the attempts of every panel
// operation, the installer password sent with panel requests and, for TCP/IP, the host, the
// pass-through port, the IP board's code and the encryption key. It lists the ports found on
// this computer, rescans them, and tests the connection with the panel check.
//
// Devices outside the system's port list (a pseudo-terminal, a by-id link) are reached by
// typing their path ("Device path..."): the path gets a port number of the process and the
// channel keeps the path, so the installation file names the device itself.
//
// The settings belong to the panel's channel and message manager: DataToForm shows them,
// FormToData stores them (nothing while the panel's polling thread runs). Rescanning and the
// test are panel operations of the host the page hands over.
#include "pages/maintenance/panel_details/panel_details_tab.h"
#include "panel_link/transport/comm_types.h"

#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TCommunicationChannel;
class TPanelOperation;
class TQVMessageManager;
class TTspinEdit;

class TFrameCommunicationTab : public TPanelDetailsTab
{
    Q_OBJECT

public:
    // Pictures of the shared 32 x 32 list on the test button.
    static constexpr int kTestPassedImage = 0;
    static constexpr int kTestFailedImage = 1;
    static constexpr int kWrongCodeImage = 48;
    static constexpr int kNoImage = -1;

    explicit TFrameCommunicationTab(QWidget* parent = nullptr);

    // The panel's link-layer parts must be the link layer's.
    void CaricaLingua() override;
    // The password only in installer mode.
    void ComputeVisibility() override;
    // Also disables the tab's groups while real time runs.
    void DataToForm() override;
    void FormToData() override;
    void EnableByRealTime(bool realTimeRunning) override;
    // The tab was brought forward: the ports are rescanned and the form refilled, unless real
    // time or another command runs.
    void TabEntered();

    void cmbCommChannelChange();
    void cmbSerialPortNumberChange();
    void btnUpdatePortsClick();
    void btnTestCommChnlClick();
    // Asks for a device path; the device becomes the serial channel's port.
    void btnDevicePathClick();

    // The picture the last test left on the test button; kNoImage when none.
    int TestImage() const { return testImage_; }

    QGroupBox* gbComnmunication;
    QComboBox* cmbCommChannel;
    QGroupBox* gbComSettings;
    QComboBox* cmbSerialPortNumber;
    QToolButton* btnUpdatePorts;
    QToolButton* btnDevicePath;
    QLabel* lblRitentativi;
    TTspinEdit* seSerialAttempts;
    QToolButton* btnTestCommChnl;
    QGroupBox* gbInstallerPwd;
    QLineEdit* eInstPwd;
    QGroupBox* gbTcpIpSettings;
    QLabel* lblHostname;
    QLineEdit* eHostname;
    QLabel* lblIpPort;
    QLineEdit* eIpPort;
    QLabel* lblIPCode;
    QLineEdit* eIPCode;
    QLabel* lblIpEncKey;
    QLineEdit* eIpEncKey;
    QLabel* lblIpBoardPort;
    QLineEdit* eIpBoardPort;

protected:
    // Entering and leaving the fields.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PortItem {
        QString text;
        int number; // 0: marked in use, cannot be chosen
    };

    void BuildLayout();
    TCommunicationChannel& Channel() const;
    TQVMessageManager& Manager() const;
    void FillChannelList();
    QList<PortItem> PortItems(EcommChanType kind) const;
    void FillPortList(EcommChanType kind);
    void ClearPortList();
    // Enables the controls of the kind; the port list is refilled for serial and USB.
    void ShowChannelKind(EcommChanType kind);
    void ShowTcpSettings();
    void SetTcpFieldsEnabled(bool enabled);
    void ClearTestResult();
    void RescanPorts();
    void TestConnection(TPanelOperation& operation);
    void eInstPwdExit();
    void eIpPortExit();
    void eIPCodeExit();
    void eIpEncKeyExit();

    QString bckInstPwd;
    // A device typed by path in this tab, shown in the serial list beside the system's ports.
    int typedDevicePort_ = 0;
    int testImage_ = kNoImage;
    bool filling_ = false;
};
