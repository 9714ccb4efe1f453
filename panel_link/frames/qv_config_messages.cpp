/*
 * Builds the configuration requests and reads the version reply. Page reads and writes start with
 * a three-byte header of page id and two parameters. Writes then carry the page itself, whose last
 * byte ClosedPage can rewrite so that the page sums to 0 in eight bits. The version reply is read
 * as one type byte followed by nine three-byte version triples.
 */
#include "panel_link/frames/qv_config_messages.h"

#include "common/codecs/byte_sums.h"
#include "panel_link/frames/wire_bytes.h"

namespace {
constexpr int kPageHeaderSize = 3;
constexpr int kVersionTriples = 9;
// Byte 0 of the version reply names a panel type only below this value.
constexpr std::uint8_t kPanelTypeLimit = 36;

// Page id as its enum ordinal, then the two parameters: the three bytes that kPageHeaderSize
// counts.
QByteArray PageHeader(EqvProgrammingPage_Type page, std::uint8_t param1, std::uint8_t param2)
{
    return WireBytes::BytesOf({EnumOrdinal(page), param1, param2});
}

// The page with its last byte set so that the 8-bit sum of the whole page is 0.
QByteArray ClosedPage(QByteArray page)
{
    // An empty page has no last byte to set and comes back as given. Example: for 01 02 00 the
    // other bytes sum to 3, so the last byte becomes 0xFD, and 01 + 02 + FD is 0x100, which is 0
    // in eight bits.
    if (!page.isEmpty()) {
        const auto sumOfOthers = Checksum8Buf(page.constData(), static_cast<std::size_t>(page.size() - 1));
        page.back() = static_cast<char>(-sumOfOthers);
    }
    return page;
}

QByteArray PageWrite(EqvProgrammingPage_Type pageToWrite, std::uint8_t param1, std::uint8_t param2, const QByteArray& page,
                     bool addCksum8AsLastByte)
{
    return PageHeader(pageToWrite, param1, param2) + (addCksum8AsLastByte ? ClosedPage(page) : page);
}
} // namespace

PcToQvMsgReadVer::PcToQvMsgReadVer(std::uint8_t panelIndex) : QvRequest(1, 1)
{
    SetPanelIndex(panelIndex);
}

std::uint8_t QvToPcMsgReadVer::getPanelType() const
{
    return qvByte(0) < kPanelTypeLimit ? qvByte(0) : 0;
}

int QvToPcMsgReadVer::tripleOffset(int idx)
{
    // Triple idx starts at 1 + 3*idx, after the type byte: idx 2 gives 7, so its major, minor and
    // test versions are bytes 7, 8 and 9.
    return 1 + 3 * (idx >= 0 && idx < kVersionTriples ? idx : 0);
}

PcToQvMsgReadParameter::PcToQvMsgReadParameter(EqvProgrammingPage_Type pageToRead, std::uint8_t param1,
                                               std::uint8_t param2)
    : QvRequest(kPageHeaderSize, 0)
{
    // Replaces the command and minimum size set by the base constructor with 0 and 0.
    expect(0, 0);
    setQvBytes(0, PageHeader(pageToRead, param1, param2));
}

PcToQvMsgWriteSinglePage::PcToQvMsgWriteSinglePage(EqvProgrammingPage_Type pageToWrite, std::uint8_t param1,
                                                   std::uint8_t param2, const QByteArray& page,
                                                   bool addCksum8AsLastByte)
    : QvRequest(PageWrite(pageToWrite, param1, param2, page, addCksum8AsLastByte))
{
    // The variable-data base constructor set no minimum size; this raises it to the three header
    // bytes.
    expect(static_cast<std::uint16_t>(kCommand), kPageHeaderSize);
}

PcToQvMsgWriteBlockPage::PcToQvMsgWriteBlockPage(EqvProgrammingPage_Type pageToWrite, std::uint8_t param1,
                                                 std::uint8_t param2, const QByteArray& page,
                                                 bool addCksum8AsLastByte)
    : QvRequest(PageWrite(pageToWrite, param1, param2, page, addCksum8AsLastByte))
{
    expect(static_cast<std::uint16_t>(kCommand), kPageHeaderSize);
}

bool PcToQvMsgWriteBlockPage::setPageToWriteData(const QByteArray& page)
{
    // Appends to the data already held, so pages follow the header and any earlier pages in call
    // order; always reports true.
    setFieldQvData(fieldQvData() + ClosedPage(page));
    return true;
}

PcToQvMsgUpdateLanguageDisplay::PcToQvMsgUpdateLanguageDisplay(std::uint8_t activeLanguage,
                                                               std::uint8_t addressCharacter,
                                                               const QByteArray& languageSlots)
    : QvRequest(2 + kLanguageSlots, 2 + kLanguageSlots)
{
    setQvByte(0, activeLanguage);
    setQvByte(1, addressCharacter);
    // Slots beyond eight are cut off; if fewer are given, the remaining bytes up to 9 stay 0.
    setQvBytes(2, languageSlots.left(kLanguageSlots));
}
