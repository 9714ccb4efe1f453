#pragma once
// The IP communicator: the panel's IP interface board, which reports events to up to three
// receivers (its address book), with the board's network, link and trouble settings.
//
// XML after the generic communicator: "dhcp", "ipAddrBrd", "subMskBrd", "gtwyBrd", "autoSpd",
// "spdMbps", "fllDplx", "ipBrdPrt", "ipBrdCd", "pssThruPrt", "idlTimeout", "encKey",
// "ledTrblNoNet", "ledTrblPlxa", "outTrblNoNet", "outTrblPlxa", "outClsOnTrbl", "mcAddrBrd",
// "fwVer", "btLdrVer", "currIpAddr", "rxRestoral", "rxFailure". The MAC address is written
// for information only: it comes from the board.
#include "common/settings/version_number.h"
#include "panel_model/communicators/qv_communicator.h"

class TQV733IpAddBkEntry;

class TQV733IP : public TQVCommunicator
{
public:
    static constexpr quint8 kReceivers = 3;
    static constexpr int kEncryptionKeyLength = 32;

    // The board's firmware entry, the three receivers, the logic-fault event and the board
    // defaults; supervision every 5 s.
    TQV733IP(const QString& name, TNamed* owner, int index);
    ~TQV733IP() override;

    // Receiver i (from 0): main, backup, third.
    TQV733IpAddBkEntry* Receiver(int idx) const;

    bool Dhcp = true;
    // The board's default address is the one the TCP channel settings default to.
    QString IpAddressBoard = QStringLiteral("192.168.1.100");
    QString SubnetMaskBoard = QStringLiteral("255.0.0.0");
    QString GatewayBoard = QStringLiteral("0.0.0.0");
    bool AutoSpeed = true;
    quint16 SpeedMbps = 100;
    bool FullDuplex = true;
    qint32 IpBoardPort = 3064;
    qint32 IpBoardCode = 2571;
    qint32 PassThroughPort = 3062;
    quint8 IdleTimeout_s = 20;
    // All '0': no encipherment.
    QString EncryptionKey = QString(kEncryptionKeyLength, u'0');
    bool LedTroubleNoNetwork = true;
    bool LedTroublePlexa = false;
    bool OutputTroubleNoNetwork = true;
    bool OutputTroublePlexa = false;
    bool OutputCloseOnTrouble = false;
    QString MacAddressBoard = QStringLiteral("00-00-00-00-00-00");
    TVersionNumber BootLoaderVersion;
    QString CurrentIpAddress = QStringLiteral("0.0.0.0");
    quint16 rxFailureTime_s = 70;
    quint16 rxRestoralTime_s = 70;

    // The version of the first firmware entry; nullptr without firmware entries.
    const TVersionNumber* FirmwareVersion() const;
    // Copies the version into the first firmware entry, when there is one.
    void SetFirmwareVersion(const TVersionNumber& version);

    // Reading differs from writing: "encKey" replaces at most the first 32 characters of the
    // key, "mcAddrBrd" is not read. A key that is not hexadecimal text raises a QvException.
    void FromXmlNode(const pugi::xml_node& node) override;
    void ToXmlNode(pugi::xml_node node) const override;
};
