/*
 * Builds the 8-byte command frames of the LPC boot loader, cuts the image into CRC-protected
 * segments and checks the loader's replies. Every builder goes through Frame, which places the
 * command and its parameters in bytes 0-5 and has AppendFrameCrc16 fill bytes 6-7 from Crc16.
 * BuildBlock reuses the same CRC step on a 130-byte segment of the image that BuildBinFromHex
 * prepares.
 */
#include "panel_link/boards/philips_lpc_arm7.h"

#include "common/settings/qv_exception.h"
#include "panel_link/boards/intel_hex_image.h"
#include "panel_link/files/whole_file.h"

#include <initializer_list>

namespace {
QByteArray Frame(std::initializer_list<std::uint8_t> commandAndParameters)
{
    // Each list holds six bytes, so the zeros left in bytes 6-7 are overwritten by the CRC.
    QByteArray frame(TPhilipsLpcARM7::kFrameSize, '\0');
    int i = 0;
    for (const std::uint8_t byte : commandAndParameters)
        frame[i++] = static_cast<char>(byte);
    TPhilipsLpcARM7::AppendFrameCrc16(frame);
    return frame;
}

std::uint8_t At(const QByteArray& bytes, int i)
{
    return static_cast<std::uint8_t>(bytes[i]);
}
} // namespace

std::uint16_t TPhilipsLpcARM7::Crc16(QByteArrayView bytes)
{
    std::uint16_t crc = 0;
    for (const char byte : bytes) {
        // Each byte enters the high half, and each of the eight shifts folds in 0x1021 when the
        // top bit falls out; an empty input gives 0.
        crc ^= static_cast<std::uint16_t>(static_cast<std::uint8_t>(byte) << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

void TPhilipsLpcARM7::AppendFrameCrc16(QByteArray& frame)
{
    // The frame must hold at least two bytes; the CRC covers everything before its last two, which
    // are overwritten.
    const qsizetype crcAt = frame.size() - 2;
    const std::uint16_t crc = Crc16(QByteArrayView(frame).first(crcAt));
    frame[crcAt] = static_cast<char>(crc >> 8);
    frame[crcAt + 1] = static_cast<char>(crc);
}

QByteArray TPhilipsLpcARM7::BuildStop() { return Frame({Stop, 0, 0, 0, 0, 0}); }
QByteArray TPhilipsLpcARM7::BuildStatus() { return Frame({Status, 0, 0, 0, 0, 0}); }
QByteArray TPhilipsLpcARM7::BuildEraseAll() { return Frame({EraseAll, 0x81, 0xE7, 0x66, 0x99, 0x18}); }
QByteArray TPhilipsLpcARM7::BuildCRC() { return Frame({Crc, 0, 0, 0, 0, 0}); }
QByteArray TPhilipsLpcARM7::BuildStartBoot() { return Frame({StartBoot, 0x99, 0x81, 0xE7, 0x18, 0x66}); }
QByteArray TPhilipsLpcARM7::BuildStart() { return Frame({Start, 0xE7, 0x18, 0x66, 0x81, 0x99}); }

QByteArray TPhilipsLpcARM7::BuildCopyFlash(std::uint8_t seg, std::uint8_t block)
{
    return Frame({CopyFlash, 0, 0, 0, seg, block});
}

QByteArray TPhilipsLpcARM7::BuildWriteRam(const QByteArray& dataBlock, std::uint8_t seg, std::uint8_t block)
{
    const auto length = static_cast<std::uint16_t>(dataBlock.size());
    // The length is big-endian in bytes 2-3: a 130-byte segment gives 0x00 0x82. The data follows
    // the frame's CRC, so that CRC covers only the frame.
    return Frame({WriteRam, 0, static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length), seg, block})
        + dataBlock;
}

QByteArray TPhilipsLpcARM7::BuildBlock(const QByteArray& sourceBinaryFile, std::uint8_t seg, std::uint8_t block)
{
    // Example: block 2, segment 3 starts at 2*1024 + 3*128 = 2432. In a 32 KB image the last
    // segment, block 31 segment 7, ends exactly at byte 32768.
    const qsizetype start = qsizetype{block} * kBlockSize + qsizetype{seg} * kSegmentSize;
    if (start + kSegmentSize > sourceBinaryFile.size()) {
        throw QvException(QStringLiteral("Exception: Occurred Building block:") + QString::number(block)
                          + QStringLiteral(" segment:") + QString::number(seg));
    }
    // The two zero bytes reserve the place that AppendFrameCrc16 fills, giving 130 bytes.
    QByteArray segment = sourceBinaryFile.mid(start, kSegmentSize) + QByteArray(2, '\0');
    AppendFrameCrc16(segment);
    return segment;
}

bool TPhilipsLpcARM7::ValidateBootLoaderReceivedData(const QByteArray& dataSent, const QByteArray& dataReceived)
{
    if (dataReceived.size() < kFrameSize || dataSent.isEmpty())
        return false;
    // The CRC is checked over bytes 0-5 of the reply before its command byte is compared with the
    // one sent.
    const std::uint16_t crc = static_cast<std::uint16_t>(At(dataReceived, 6) << 8 | At(dataReceived, 7));
    if (crc != Crc16(QByteArrayView(dataReceived).first(6)) || dataReceived[0] != dataSent[0])
        return false;
    switch (At(dataSent, 0)) {
    case CopyFlash:
    case Status:
    case WriteRam:
    case Stop:
    case Crc:
        return At(dataReceived, 1) == 0;
    case StartBoot:
    case EraseAll:
    case Start:
        return dataSent.size() >= 6 && dataReceived.mid(1, 5) == dataSent.mid(1, 5);
    default:
        return true;
    }
}

std::uint8_t TPhilipsLpcARM7::GetStatus(const QByteArray& reply)
{
    // A reply of three bytes or fewer reads as status 0, the same as a real status 0.
    return reply.size() > 3 ? At(reply, 3) : 0;
}

QByteArray TPhilipsLpcARM7::BuildBinFromHex(const QString& theHexFile, std::uint8_t index)
{
    QByteArray hexText;
    if (!ReadWholeFile(theHexFile, hexText))
        throw QvException(QStringLiteral("Unable to read file ") + theHexFile);
    QByteArray image = PeripheralImage::FromIntelHex(hexText);
    PeripheralImage::StampForPeripheral(image, index);
    // Example: board.hex is written beside itself as board.hex.bin.
    const QString binFile = theHexFile + QStringLiteral(".bin");
    if (!WriteWholeFile(binFile, image))
        throw QvException(QStringLiteral("Unable to write file ") + binFile);
    return image;
}
