#pragma once
// The IP communicator page: the board's network settings, board code, key, ports and idle
// time-out (tab "Options"), the three alarm receivers with their account code and the
// supervision (tab "Address Book"), the trouble indications and the board operations (tab
// "Advanced"). Read, send and the board operations work only while the panel is reached over
// TCP; the settings stay editable on any channel.
#include "app/page_framework/frame_page_simple.h"

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TIpCommands;
class TQV733IP;
class TTIpEdit;
class TTspinEdit;

class TFrameIpPage : public TFramePageSimple
{
    Q_OBJECT

public:
    static constexpr int kPageImage = 7;
    enum ETab { tabOptions, tabAddressBook, tabAdvanced };

    struct SReceiverControls {
        QGroupBox* group;
        TTIpEdit* address;
        QLineEdit* localPort;
        QLineEdit* remotePort;
    };

    explicit TFrameIpPage(QWidget* parent = nullptr);
    ~TFrameIpPage() override;

    void LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner) override;
    void UnlinkModel() override;
    void CaricaLingua() override;
    void ComputeVisibility() override;
    void DataToForm() override;
    void FormToData() override;

    TQV733IP* IpComm() const { return ip_; }
    // Whether the panel is reached over TCP (the board operations need it).
    bool OnTcpChannel() const;

    QToolButton* tbtn5Upload;
    QToolButton* tbtn6Download;
    QTabWidget* pcTabPages;
    // Options
    QRadioButton* rdbIPDynamic;
    QRadioButton* rdbIPStatic;
    QGroupBox* gbStaticIpSettings;
    TTIpEdit* eBoardIpAddress;
    TTIpEdit* eBoardSubnetMask;
    TTIpEdit* eBoardGateway;
    QLabel* lblMacAddressValue;
    QLabel* lblCurrentIpAddressValue;
    QLabel* lblVerFirmwareValue;
    QLabel* lblVerBootValue;
    QLineEdit* eIpBoardPort;
    QLineEdit* ePanelPort;
    QLineEdit* eIpBoardCode;
    QLineEdit* eToConnessioneNontrafficata;
    QLineEdit* eEncriptionKey;
    QCheckBox* chkSpeedAuto;
    QGroupBox* gbSpeed;
    QRadioButton* rdbSpeed10;
    QRadioButton* rdbSpeed100;
    QGroupBox* gbDuplex;
    QRadioButton* rdbDuplexFull;
    QRadioButton* rdbDuplexHalf;
    // Address Book
    QGroupBox* gbAddressBook;
    QLineEdit* eAccountCode;
    std::array<SReceiverControls, 3> receivers;
    QGroupBox* gbSupervision;
    QCheckBox* chkSupervision;
    TTspinEdit* seSupervisionPeriod;
    QGroupBox* gbRxTimers;
    QLabel* lblRxRestoralValue;
    QLabel* lblRxFailureValue;
    // Advanced
    QCheckBox* chkTroubleLedNoNetwork;
    QCheckBox* chkTroubleLedPlexaFault;
    QCheckBox* chkTroubleOutputNoNetwork;
    QCheckBox* chkTroubleOutputPlexaFault;
    QRadioButton* rdbOutPolarityOpenOnTrouble;
    QRadioButton* rdbOutPolarityCloseOnTrouble;
    QPushButton* btnReset;
    QPushButton* btnFacrotyReset;
    QPushButton* btnFwUpgrade;

private:
    QWidget* BuildOptionsTab();
    QWidget* BuildAddressBookTab();
    QWidget* BuildAdvancedTab();
    void ConnectCommands();
    void ComputeEnablings();
    void EnableByChannel();
    void eRecMainIpAddressChange();
    bool RealTimeRunning() const;

    TQV733IP* ip_ = nullptr;
    std::unique_ptr<TIpCommands> commands_;
    QGroupBox* gbIpAddress;
    QGroupBox* gbGeneral;
    QGroupBox* gbEthernetSpeed;
    QGroupBox* gbDebug;
    QGroupBox* gbLedTrouble;
    QGroupBox* gbOutputTrouble;
    QGroupBox* gbOutputPolarity;
    QGroupBox* gbOperations;
};
