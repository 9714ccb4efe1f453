#pragma once
// Requests and replies that read and write the panel's configuration: version, programming
// pages, end of writing, factory reset and the display languages. A page travels as bytes;
// the page codec turns them into the model and back.
#include "panel_link/frames/qv_link_enumerations.h"
#include "panel_link/frames/qv_message_kinds.h"

// 0: panel index.
class PcToQvMsgReadVer final : public QvRequest<QvCmd::READ_VERSION>
{
public:
    explicit PcToQvMsgReadVer(std::uint8_t panelIndex);
    std::uint8_t GetPanelIndex() const { return qvByte(0); }
    void SetPanelIndex(std::uint8_t panelIndex) { setQvByte(0, panelIndex); }
};

// 0: brand and type byte; 1-27: nine (major, minor, test) version triples; 28 not read.
class QvToPcMsgReadVer final : public QvReply<QvCmd::READ_VERSION, 29>
{
public:
    // idx 9 or more (or negative) reads the first triple.
    std::uint8_t getMajorVersion(int idx) const { return qvByte(tripleOffset(idx)); }
    std::uint8_t getMinorVersion(int idx) const { return qvByte(tripleOffset(idx) + 1); }
    std::uint8_t getTestVersion(int idx) const { return qvByte(tripleOffset(idx) + 2); }
    // Byte 0 when below 36, else 0.
    std::uint8_t getPanelType() const;

private:
    static int tripleOffset(int idx);
};

// 0: page id, 1: Param1, 2: Param2. Accepts any command and size when parsed.
class PcToQvMsgReadParameter final : public QvRequest<QvCmd::READ_PARAMETERS>
{
public:
    PcToQvMsgReadParameter(EqvProgrammingPage_Type pageToRead, std::uint8_t param1, std::uint8_t param2);
};

// The page read: take it with getPageData.
class QvToPcMsgReadParameter final : public QvReply<QvCmd::READ_PARAMETERS, -1>
{
};

// 0: page id, 1: Param1, 2: Param2, 3..: the page. With addCksum8AsLastByte the page's last
// byte is replaced by the value that makes the 8-bit sum of the whole page 0.
class PcToQvMsgWriteSinglePage final : public QvRequest<QvCmd::WRITE_SINGLE_PAGE>
{
public:
    PcToQvMsgWriteSinglePage(EqvProgrammingPage_Type pageToWrite, std::uint8_t param1, std::uint8_t param2,
                             const QByteArray& page, bool addCksum8AsLastByte);
};

// Echo of page id, Param1, Param2 (not interpreted).
class QvToPcMsgWriteSinglePage final : public QvReply<QvCmd::WRITE_SINGLE_PAGE, 3>
{
};

// Header as the single-page write, then one or more pages. A page given to the constructor
// keeps its bytes unless addCksum8AsLastByte; pages appended later are always closed.
class PcToQvMsgWriteBlockPage final : public QvRequest<QvCmd::WRITE_BLOCK_PAGE>
{
public:
    PcToQvMsgWriteBlockPage(EqvProgrammingPage_Type pageToWrite, std::uint8_t param1, std::uint8_t param2,
                            const QByteArray& page = QByteArray(), bool addCksum8AsLastByte = false);
    // Appends one more page, its last byte replaced so that the page sums to 0.
    bool setPageToWriteData(const QByteArray& page);
};

class QvToPcMsgWriteBlockPage final : public QvReply<QvCmd::WRITE_BLOCK_PAGE, -1>
{
};

class PcToQvMsgWritingEnd final : public QvRequest<QvCmd::WRITING_END>
{
public:
    PcToQvMsgWritingEnd() : QvRequest(0, 0) {}
};

class QvToPcMsgWritingEnd final : public QvReply<QvCmd::WRITING_END, 0>
{
};

class PcToQvMsgFactoryReset final : public QvRequest<QvCmd::FACTORY_DEFAULTS>
{
public:
    PcToQvMsgFactoryReset() : QvRequest(0, 0) {}
};

class QvToPcMsgFactoryReset final : public QvReply<QvCmd::FACTORY_DEFAULTS, 0>
{
};

// 0: active language, 1: the panel's address character, 2-9: eight language slots (the
// given bytes, the rest 0).
class PcToQvMsgUpdateLanguageDisplay final : public QvRequest<QvCmd::UPDATE_DISPLAY_LANGUAGE>
{
public:
    static constexpr int kLanguageSlots = 8;
    PcToQvMsgUpdateLanguageDisplay(std::uint8_t activeLanguage, std::uint8_t addressCharacter,
                                   const QByteArray& languageSlots);
};

class QvToPcMsgUpdateLanguageDisplay final : public QvReply<QvCmd::UPDATE_DISPLAY_LANGUAGE, 0>
{
};
