#pragma once
// The settings of a panel's IP interface board as the message manager reads them from the
// board's sections and writes them back: the IP communicator's board settings, its receivers
// (its address book) and its supervision. The panel hands out a copy and takes it back whole.
#include "common/settings/version_number.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

struct SIpBoardReceiver {
    QString number;        // the receiver's IPv4 address, dotted
    QString customerCode;  // ten hexadecimal digits
    std::uint16_t localPort = 0;
    std::uint16_t remotePort = 0;
};

struct SIpBoardSettings {
    bool Dhcp = true;
    QString IpAddressBoard;
    QString SubnetMaskBoard = QStringLiteral("255.0.0.0");
    QString GatewayBoard = QStringLiteral("0.0.0.0");
    bool AutoSpeed = true;
    std::uint16_t SpeedMbps = 100;
    bool FullDuplex = true;
    std::int32_t IpBoardPort = 3064;
    std::int32_t IpBoardCode = 2571;
    std::int32_t PassThroughPort = 3062;
    std::uint8_t IdleTimeout_s = 20;
    QByteArray EncryptionKey = QByteArray(32, '0');
    bool LedTroubleNoNetwork = true;
    bool LedTroublePlexa = false;
    bool OutputTroubleNoNetwork = true;
    bool OutputTroublePlexa = false;
    bool OutputCloseOnTrouble = false;
    QString MacAddressBoard = QStringLiteral("00-00-00-00-00-00");
    // The board firmware; nothing when the communicator has no firmware entry to hold it.
    std::optional<TVersionNumber> FirmwareVersion = TVersionNumber();
    TVersionNumber BootLoaderVersion;
    QString CurrentIpAddress = QStringLiteral("0.0.0.0");
    std::uint16_t rxFailureTime_s = 70;
    std::uint16_t rxRestoralTime_s = 70;
    bool SupervisionEnabled = true;
    std::int32_t SupervisionPeriod_s = 5;
    // The whole address book; the board holds the first three entries.
    QList<SIpBoardReceiver> Receivers;
};
