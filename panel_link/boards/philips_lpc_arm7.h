#pragma once
// The boot loader of the peripherals' LPC2103 processors, driven from afar through the panel's
// bridge mode. Every frame is 8 bytes: command, five parameter bytes, CRC-16 of the first six
// (big-endian). A WriteRam frame is followed by one data segment: 128 image bytes and their
// CRC-16. The image is 32 blocks of 1024 bytes, each written as 8 segments into the boot
// loader's RAM buffer and then copied into flash.
//
// CRC-16 here is CRC-16/XMODEM: polynomial 0x1021, initial value 0, no reflection, no final
// complement.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

class TPhilipsLpcARM7
{
public:
    static constexpr int kFrameSize = 8;
    static constexpr int kSegmentSize = 128;
    static constexpr int kSegmentsPerBlock = 8;
    static constexpr int kBlockSize = kSegmentSize * kSegmentsPerBlock;
    static constexpr int kBlockCount = 32;
    // Data segment as sent: the bytes and their CRC-16.
    static constexpr int kSegmentFrameSize = kSegmentSize + 2;

    enum Command : std::uint8_t {
        Stop = 0xC3,
        Status = 0x3C,
        EraseAll = 0xA5,
        Crc = 0xCC,
        StartBoot = 0x55,
        Start = 0xAA,
        CopyFlash = 0x33,
        WriteRam = 0x5A,
    };

    static std::uint16_t Crc16(QByteArrayView bytes);
    // Writes the CRC-16 of all bytes but the last two into those two, big-endian.
    static void AppendFrameCrc16(QByteArray& frame);

    static QByteArray BuildStop();
    static QByteArray BuildStatus();
    static QByteArray BuildEraseAll();
    static QByteArray BuildCRC();
    // Start programming including the boot area (blocks 0-3).
    static QByteArray BuildStartBoot();
    // Start programming of the application area (blocks 4-31).
    static QByteArray BuildStart();
    // Copies the RAM buffer into flash block `block`.
    static QByteArray BuildCopyFlash(std::uint8_t seg, std::uint8_t block);
    // The frame announcing `dataBlock` into RAM, followed by dataBlock itself.
    static QByteArray BuildWriteRam(const QByteArray& dataBlock, std::uint8_t seg, std::uint8_t block);
    // Segment `seg` of block `block` of the image with its CRC-16: 130 bytes. Raises
    // QvException "Exception: Occurred Building block:<block> segment:<seg>" when the image
    // holds fewer than 128 bytes there.
    static QByteArray BuildBlock(const QByteArray& sourceBinaryFile, std::uint8_t seg, std::uint8_t block);

    // A reply is 8 bytes with a good CRC-16 that repeats the command sent. The commands that
    // report a result (CopyFlash, Status, WriteRam, Stop, Crc) need result byte 1 = 0; the ones
    // that carry a key (StartBoot, EraseAll, Start) need the key repeated in bytes 1-5.
    static bool ValidateBootLoaderReceivedData(const QByteArray& dataSent, const QByteArray& dataReceived);
    // Byte 3 of a status reply.
    static std::uint8_t GetStatus(const QByteArray& reply);

    // Converts the HEX file to the peripheral's 32 KB image, stamps it for processor `index`
    // (vector checksum and CRCs) and writes it beside the HEX file as <hex file>.bin. Returns the
    // image. Raises QvException for a damaged HEX file or when the image cannot be written.
    static QByteArray BuildBinFromHex(const QString& theHexFile, std::uint8_t index);
};
