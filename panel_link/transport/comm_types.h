#pragma once
// Kinds, settings and results shared by the channel and its transports. The ordinals are
// the values stored in installation files and used by callers, so their order is fixed.
#include <QByteArray>
#include <QString>
#include <cstdint>

enum EcommChanType : std::uint8_t { cctNONE, cctSERIAL, cctTCP, cctUSB };

enum ERxResult : std::uint8_t { NoError, TimedOut, NoDataReceived, Error };

// The rate is the number in the name; 256000 comes before 230400 on purpose.
enum TBaudRate : std::uint8_t {
    br___110, br___300, br___600, br__1200, br__2400, br__4800, br__9600, br_14400,
    br_19200, br_38400, br_57600, br115200, br256000, br230400, br460800, br921600
};
enum TParityBits : std::uint8_t { pbNone, pbOdd, pbEven, pbMark, pbSpace };
enum TDataBits : std::uint8_t { dbFour, dbFive, dbSix, dbSeven, dbEight };
enum TStopBits : std::uint8_t { sbOne, sbOnePointFive, sbTwo };
enum TFlowControl : std::uint8_t { fcNone, fcRTSCTS, fcXONXOFF };

enum EccErrorCode : std::uint8_t {
    cceNONE, ccPORT_NOT_EXISTING, ccPORT_ALREADY_IN_USE, ccINITIALIZATION_FAIL, ccOPEN_FAIL,
    ccCHANNEL_NOT_INITIALIZED, ccCLOSE_FAIL, ccSEND_FAIL, ccRECEIVE_FAIL, ccTIMED_OUT
};

QString ChannelTypeName(int type);
QString ChannelErrorName(int code);
int BaudRateValue(TBaudRate rate);

// Serial and USB settings. devicePath names the device when it is not one of the numbered
// ports (a pseudo-terminal, a by-id link); the installation file keeps both.
struct SSerialInit {
    std::int32_t portNumber = 0;
    TBaudRate br = br115200;
    TDataBits db = dbEight;
    TParityBits pb = pbNone;
    TStopBits sb = sbOne;
    TFlowControl fc = fcNone;
    std::int32_t MsgTo = 1000;     // ms of silence that end a receive
    std::int32_t ChrMsgEnd = 0x7F; // byte that ends a receive; outside 0..255: none
    QString devicePath;
};

struct STcpClientInit {
    static constexpr int kKeyLength = 32;
    QString Host = QStringLiteral("192.168.1.100");
    std::int32_t Port = 3062;
    std::int32_t BoardCode = 2571;
    std::int32_t ConnectionTimeoutMs = 15000;
    std::int32_t ReadTimeout = 5000;
    QByteArray EncryptionKey = QByteArray(kKeyLength, '0'); // all '0': frames travel in clear
    std::int32_t BoardPort = 3064;

    bool IsEnciphered() const { return EncryptionKey.count('0') != EncryptionKey.size(); }
};
