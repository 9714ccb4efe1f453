// The message manager's check that the panel at the other end is the one the installation
// describes: the version pages of the panel and of the devices on its bus, brand and type,
// then net address, installer password, panel ID and active language from the options page;
// and the reading of the panel ID and of the names of the panel's languages.
#include "panel_link/message_manager/message_manager.h"

#include "common/generic_model/tavrin_panel.h"
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "panel_link/frames/qv_config_messages.h"
#include "panel_link/frames/wire_bytes.h"
#include "panel_link/message_manager/message_manager_panel.h"
#include "panel_link/transport/communication_channel.h"

#include <array>
#include <exception>

using WireBytes::ByteAt;

namespace {
// The reply's data must be exactly this many bytes. ReadVersionPage reports any other length as
// mmeWRONG_PAGE_CHECKSUM before the taker sees the page. Every triple read below, up to byte 21,
// therefore lies inside the page.
constexpr int kVersionPageSize = 29;
// Where the triples of the version page start: main controller, loop controller, user
// interface, and the auxiliary board (type codes 4 and 5) or the PSTN board (the others).
constexpr int kMainTriple = 1;
// Each triple is three bytes (major, minor, test), so the loop controller's version takes bytes
// 4-6 and the user interface's takes bytes 7-9.
constexpr int kLoopTriple = 4;
constexpr int kUserInterfaceTriple = 7;
constexpr int kBoardTriple = 19;
// Bus addresses of the repeaters and MFI boards, and how many of each the bus takes.
constexpr std::uint8_t kFirstRepeater = 0x11;
// Repeaters sit at consecutive bus addresses from kFirstRepeater. With five repeaters in the
// model, the reads go to 0x11 through 0x15. A model with more than this many is read only up to
// the cap.
constexpr int kMaxRepeaters = 8;
// MFI boards take consecutive letters from 'a' on, so three boards are read at 'a', 'b' and 'c'.
constexpr std::uint8_t kFirstMfi = 'a';
constexpr int kMaxMfis = 4;

// These are the page lengths getPageData is asked for, through the two layouts below.
constexpr int kFirstFamilyOptionsSize = 64;
constexpr int kSecondFamilyOptionsSize = 256;
// Only the first 16 bytes of each strings page are taken as a language's name, before trimming.
constexpr int kLanguageNameSize = 16;
// A password field is compared as this many Latin-1 characters against FInstPwdForComms.
constexpr int kPasswordSize = 5;
// The panel ID the model holds while the installation has none set. CheckPanelAndVersion accepts a
// differing panel ID only when the model holds this value.
const QByteArray kUnsetPanelId = QByteArrayLiteral("XXXX");

using OptionsLayout = SVerifyOptionsLayout;
// Second family only: the second installer's code and presence, and the raw panel ID.
constexpr int kSecondInstallerCode = 120;
// The second installer's code counts only when this byte equals kPresentAndEnabled. Any other
// value leaves the first code as the only one accepted.
constexpr int kSecondInstallerPresence = 125;
constexpr std::uint8_t kPresentAndEnabled = 2;
// The four bytes from here go to TTavrinPanel::ExtractCodeFromRawPanelId, and the result is
// compared with the model's PanelId.
constexpr int kRawPanelId = 55;
constexpr int kRawPanelIdSize = 4;

} // namespace

// The options page of each family: where the verification finds what it compares.
struct SVerifyOptionsLayout {
    // size is the page length asked of the reply; the other three fields are byte offsets into
    // that page.
    int size;
    int password;
    int activeLanguage;
    int address;
};

namespace {
// First family: a 64-byte page, with the password at byte 5, the active language at 18 and the net
// address character at 29.
constexpr OptionsLayout kFirstFamilyOptions{kFirstFamilyOptionsSize, 5, 18, 29};
// Second family: a 256-byte page with the password at its very start, the active language at 20
// and the address character at 36.
constexpr OptionsLayout kSecondFamilyOptions{kSecondFamilyOptionsSize, 0, 20, 36};

// Only the two families have a layout. For any other type the result is null, and ReadOptionsPage
// then accepts the reply without calling its taker.
const OptionsLayout* OptionsLayoutOf(Epanel_Type type)
{
    switch (type) {
    case Epanel_Type::ptQV733:
        return &kFirstFamilyOptions;
    case Epanel_Type::ptQV736:
        return &kSecondFamilyOptions;
    default:
        return nullptr;
    }
}

// The brand nibble of the version page and the brand it stands for.
struct BrandCode {
    std::uint8_t code;
    EBrand_Type brand;
    // The detail SetDetail gets when the version page reports this brand but the model has
    // another.
    const char* received;
};
// A brand code missing from this table leaves CheckBrandAndType with no entry. That is reported as
// a wrong brand with an empty detail.
const BrandCode kBrandCodes[] = {
    {0, EBrand_Type::pbQUORVANTA, " Received:[TAVRIN/RMK/QUORVANTA]"},
    {1, EBrand_Type::pbPELLWIN, " Received:[NORV/PELLWIN]"},
    {2, EBrand_Type::pbCORVANE, " Received:[CORVANE]"},
};

// The type nibble and the model it stands for. The first family's codes name a variant only.
struct TypeCode {
    // The low nibble of the version page's first byte.
    std::uint8_t code;
    // Empty for the first family's codes: such an entry matches any panel type, and only the
    // variant decides.
    std::optional<Epanel_Type> type;
    // The entry matches when the model's variant equals either element; codes with a single
    // variant repeat it.
    std::array<Epanel_Variant, 2> variants;
    const char* received;
    // The detail used instead of received when the check runs for SpecialReadVersioniTotale.
    const char* receivedForUpgrade;
};
// Example: type nibble 4 matches a ptQV736 model whose variant is pvQV736E or pvQV736G. The same
// nibble on a pvQV736NE model fails with mmeWRONG_PANEL_TYPE and the detail "
// Received:[QV736-E/G(Z)]".
const TypeCode kTypeCodes[] = {
    {1, std::nullopt, {Epanel_Variant::pvQV783, Epanel_Variant::pvQV783}, " Received:[QV783]", " Received:[QV783]"},
    {3, std::nullopt, {Epanel_Variant::pvQV763, Epanel_Variant::pvQV763}, " Received:[QV763]", " Received:[QV763]"},
    {4, Epanel_Type::ptQV736, {Epanel_Variant::pvQV736E, Epanel_Variant::pvQV736G}, " Received:[QV736-E/G(Z)]",
     " Received:[QV736]"},
    {5, Epanel_Type::ptQV736, {Epanel_Variant::pvQV736NE, Epanel_Variant::pvQV736NE}, " Received:[QV736-GZD]",
     " Received:[QV736] UL"},
};

// "major.minor.test" of the triple at that offset.
QString TripleText(const QByteArray& page, int offset)
{
    // Each byte prints as a decimal number, so the bytes 2, 10, 0 give "2.10.0".
    return QStringLiteral("%1.%2.%3").arg(ByteAt(page, offset)).arg(ByteAt(page, offset + 1)).arg(ByteAt(page, offset + 2));
}

// Two version parts agree when they are equal or when either side is the wildcard. A model version
// whose minor part is the wildcard therefore accepts any minor read from the panel.
bool SamePart(std::int32_t a, std::int32_t b)
{
    return a == b || a == TVersionNumber::kWildcard || b == TVersionNumber::kWildcard;
}

// The processor whose version sits in bytes 19-21.
EMcuId_Type BoardProcessor(std::uint8_t typeCode)
{
    // Type codes 4 and 5, the second family's codes in kTypeCodes, carry the auxiliary board's
    // version. Every other code carries the PSTN board's.
    return typeCode == 4 || typeCode == 5 ? EMcuId_Type::mfAUX : EMcuId_Type::mfPSTN;
}

QString Latin1(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

// Blanks and control characters off both ends.
QString TrimmedName(const QByteArray& bytes)
{
    // Both ends move inward over every byte up to and including the space code, so zero padding
    // counts as blank. "  Deutsch\0\0" gives "Deutsch", and an all-blank field gives an empty
    // name.
    qsizetype from = 0;
    qsizetype to = bytes.size();
    while (from < to && static_cast<std::uint8_t>(bytes[from]) <= ' ')
        ++from;
    while (to > from && static_cast<std::uint8_t>(bytes[to - 1]) <= ' ')
        --to;
    return Latin1(bytes.mid(from, to - from));
}

// Any exception while reading the application mode counts as not being in production test mode, so
// the panel ID check in VerifyCentrale stays on.
bool ProductionTestMode()
{
    try {
        return CoreServices().AppData().SoftwareModeNumber() == TApplicationConfiguration::kProductionTestMode;
    } catch (const std::exception&) {
        return false;
    }
}
} // namespace

// Net type 0 maps to '>' and any other net type n to the character '0'+n; net type 2, for example,
// gives '2'. This character addresses the panel's version request and must equal the address byte
// of the options page.
std::uint8_t TQVMessageManager::PanelAddressCharacter() const
{
    const auto net = static_cast<std::uint8_t>(panel_->PanelNetType());
    return net == 0 ? '>' : static_cast<std::uint8_t>('0' + net);
}

bool TQVMessageManager::CheckBrandAndType(const QByteArray& page, bool forUpgrade, EmmErrorCode& errorCode)
{
    // The high nibble is the brand and the low nibble the type: a first byte of 0x14 means brand
    // code 1 and type code 4.
    const std::uint8_t brandCode = ByteAt(page, 0) >> 4;
    const std::uint8_t typeCode = ByteAt(page, 0) & 0x0F;
    const BrandCode* brand = nullptr;
    for (const BrandCode& entry : kBrandCodes)
        brand = entry.code == brandCode ? &entry : brand;
    // Brand is checked before type, so a panel of the wrong brand never reports a type error.
    if (brand == nullptr || brand->brand != panel_->PanelBrand()) {
        errorCode = mmeWRONG_PANEL_BRAND;
        SetDetail(brand != nullptr ? QLatin1String(brand->received) : QString());
        return false;
    }
    const TypeCode* type = nullptr;
    for (const TypeCode& entry : kTypeCodes)
        type = entry.code == typeCode ? &entry : type;
    const Epanel_Variant variant = panel_->PanelVariant();
    // A type code missing from the table fails the check just like a mismatching entry, but with
    // an empty detail.
    const bool matches = type != nullptr && (!type->type || *type->type == panel_->PanelType())
                         && (type->variants[0] == variant || type->variants[1] == variant);
    if (!matches) {
        errorCode = mmeWRONG_PANEL_TYPE;
        SetDetail(type != nullptr ? QLatin1String(forUpgrade ? type->receivedForUpgrade : type->received) : QString());
        return false;
    }
    return true;
}

// The taker runs only on a reply of exactly kVersionPageSize bytes and may set code to fail the
// read.
bool TQVMessageManager::ReadVersionPage(std::uint8_t address, EmmErrorCode& errorCode, const VersionPageTaker& take)
{
    return PanelRequest(PcToQvMsgReadVer(address), errorCode, {}, [&](QuorVantaMessage& reply, EmmErrorCode& code) {
        const QByteArray page = reply.fieldQvData();
        if (page.size() != kVersionPageSize) {
            code = mmeWRONG_PAGE_CHECKSUM;
            return;
        }
        take(page, code);
    });
}

// The main controller's version is either stored in the model or, with FailOnDifferentVersion,
// compared with it. A model without a main controller version skips the comparison.
bool TQVMessageManager::ReadVersioniFwScheda(EmmErrorCode& errorCode, bool CloseOnTermination, bool FailOnDifferentVersion)
{
    if (!HasPanel(errorCode))
        return false;
    const bool ok = ReadVersionPage(PanelAddressCharacter(), errorCode, [&](const QByteArray& page, EmmErrorCode& code) {
        if (!CheckBrandAndType(page, false, code))
            return;
        const QString version = TripleText(page, kMainTriple);
        if (!FailOnDifferentVersion) {
            panel_->SetFirmwareVersion(EMcuId_Type::mfMAIN_CTRL, version);
        } else if (const std::optional<TVersionNumber> own = panel_->FirmwareVersion(EMcuId_Type::mfMAIN_CTRL)) {
            const TVersionNumber read(version);
            // Only major and minor are compared; the test number may differ. Model 3.2.x and panel
            // 3.2.7 pass, while panel 3.3.0 fails with the read text as detail.
            if (!SamePart(own->Major(), read.Major()) || !SamePart(own->Minor(), read.Minor())) {
                code = mmeWRONG_FIRMWARE_VERSION;
                SetDetail(version);
            }
        }
        // The other processors take their versions whatever the main one says.
        const std::pair<EMcuId_Type, int> others[] = {{EMcuId_Type::mfLOOP_CTRL, kLoopTriple},
                                                      {EMcuId_Type::mfUSER_IF, kUserInterfaceTriple},
                                                      {BoardProcessor(ByteAt(page, 0) & 0x0F), kBoardTriple}};
        // FirmwareVersion serves as a presence test here: processors the model lacks get nothing
        // from the page.
        for (const auto& [processor, triple] : others) {
            if (panel_->FirmwareVersion(processor))
                panel_->SetFirmwareVersion(processor, TripleText(page, triple));
        }
    });
    // CloseOnTermination goes to EndOperation together with the outcome of the request.
    return EndOperation(ok, CloseOnTermination);
}

// Reads count devices at consecutive addresses from firstAddress and hands each main triple to
// take with its zero-based index. The first failed read stops the loop, and its code stays in
// errorCode. With count 0, nothing is sent and the result is true.
bool TQVMessageManager::ReadBusVersions(std::uint8_t firstAddress, int count, EmmErrorCode& errorCode,
                                        const std::function<void(int index, const QString& version)>& take)
{
    bool ok = true;
    for (int i = 0; ok && i < count; ++i) {
        ok = ReadVersionPage(static_cast<std::uint8_t>(firstAddress + i), errorCode,
                             [&](const QByteArray& page, EmmErrorCode&) { take(i, TripleText(page, kMainTriple)); });
    }
    return ok;
}

bool TQVMessageManager::ReadVersioniFwRepeaters(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    if (!HasPanel(errorCode))
        return false;
    // A failed repeater read leaves the repeaters before it already updated in the model.
    const bool ok = ReadBusVersions(kFirstRepeater, std::min(panel_->NumRepeaters(), kMaxRepeaters), errorCode,
                                    [&](int i, const QString& version) { panel_->SetRepeaterFirmwareVersion(i, version); });
    return EndOperation(ok, CloseOnTermination);
}

bool TQVMessageManager::ReadVersioniFwMfis(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    if (!HasPanel(errorCode))
        return false;
    const bool ok = ReadBusVersions(kFirstMfi, std::min(panel_->NumMfis(), kMaxMfis), errorCode,
                                    [&](int i, const QString& version) { panel_->SetMfiFirmwareVersion(i, version); });
    return EndOperation(ok, CloseOnTermination);
}

bool TQVMessageManager::ReadVersioniTotale(EmmErrorCode& errorCode, bool FailOnDifferentVersion)
{
    if (!HasPanel(errorCode))
        return false;
    // False keeps the channel for the bus reads; only the final EndOperation gets true.
    bool ok = ReadVersioniFwScheda(errorCode, false, FailOnDifferentVersion);
    // Only the master reaches the devices on the bus.
    if (ok && panel_->PanelNetType() == EpanelNet_Type::pntMASTER) {
        // MFI boards are read only after every repeater has answered.
        ok = ReadVersioniFwRepeaters(errorCode, false);
        if (ok)
            ok = ReadVersioniFwMfis(errorCode, false);
    }
    return EndOperation(ok, true);
}

bool TQVMessageManager::SpecialReadVersioniTotale(EmmErrorCode& errorCode,
                                                  std::vector<std::unique_ptr<TMcuFirmware>>& firmwaresList)
{
    // The list is emptied first, so after a failure it holds only the entries read before the
    // failing request.
    firmwaresList.clear();
    if (!HasPanel(errorCode))
        return false;
    // Each entry is named after its processor's enum value and keeps the processor's ordinal as
    // its Mcu_Id. Index -1 marks the panel's own processors; 0 and up give a device's place on the
    // bus.
    const auto add = [&](EMcuId_Type processor, int index, const QString& version) {
        auto firmware = std::make_unique<TMcuFirmware>(EnumValueName(processor), nullptr, index, version);
        firmware->SetMcu_Id(EnumOrdinal(processor));
        firmwaresList.push_back(std::move(firmware));
    };
    bool ok = ReadVersionPage(PanelAddressCharacter(), errorCode, [&](const QByteArray& page, EmmErrorCode& code) {
        // The upgrade texts serve for a wrong type, and the versions are listed without being
        // compared with the model's.
        if (!CheckBrandAndType(page, true, code))
            return;
        add(EMcuId_Type::mfMAIN_CTRL, -1, TripleText(page, kMainTriple));
        const EMcuId_Type board = BoardProcessor(ByteAt(page, 0) & 0x0F);
        const std::pair<EMcuId_Type, int> others[] = {
            {EMcuId_Type::mfLOOP_CTRL, kLoopTriple}, {EMcuId_Type::mfUSER_IF, kUserInterfaceTriple}, {board, kBoardTriple}};
        for (const auto& [processor, triple] : others) {
            // As in ReadVersioniFwScheda, processors the model lacks are left out of the list.
            if (panel_->FirmwareVersion(processor))
                add(processor, -1, TripleText(page, triple));
        }
    });
    // Repeaters and MFI boards are read whatever the panel's place on the network.
    if (ok) {
        ok = ReadBusVersions(kFirstRepeater, std::min(panel_->NumRepeaters(), kMaxRepeaters), errorCode,
                             [&](int i, const QString& version) { add(EMcuId_Type::mfREPEATER, i, version); });
    }
    if (ok) {
        ok = ReadBusVersions(kFirstMfi, std::min(panel_->NumMfis(), kMaxMfis), errorCode,
                             [&](int i, const QString& version) { add(EMcuId_Type::mfMFI, i, version); });
    }
    return EndOperation(ok, true);
}

// The layout is chosen from the model's panel type when the reply arrives. A page getPageData
// refuses gives mmeWRONG_PAGE_CHECKSUM with badPageText as detail, and take runs only on a page of
// the layout's size.
bool TQVMessageManager::ReadOptionsPage(EmmErrorCode& errorCode, const SmmRetrySets& sets, bool closeOnTermination,
                                        const QString& badPageText, const OptionsPageTaker& take)
{
    return PanelRequest(PcToQvMsgReadParameter(EqvProgrammingPage_Type::ppPANEL_OPTIONS, 0, 0), errorCode, sets,
                        [&](QuorVantaMessage& reply, EmmErrorCode& code) {
                            const OptionsLayout* layout = OptionsLayoutOf(panel_->PanelType());
                            if (layout == nullptr)
                                return;  // no options page to compare
                            QByteArray page;
                            if (!reply.getPageData(page, layout->size, true, true)) {
                                code = mmeWRONG_PAGE_CHECKSUM;
                                SetDetail(badPageText);
                                return;
                            }
                            take(page, *layout, code);
                        },
                        closeOnTermination);
}

// The net address character is checked first, then the installer password. The first mismatch sets
// code and detail and returns false.
bool TQVMessageManager::OptionsPageIdentityMatches(const QByteArray& page, const SVerifyOptionsLayout& layout,
                                                   bool plainPassword, EmmErrorCode& code)
{
    const std::uint8_t address = ByteAt(page, layout.address);
    if (address != PanelAddressCharacter()) {
        code = mmeWRONG_PANEL_NET_TYPE;
        // The detail shows the expected net type as text and the read byte as a decimal number,
        // for example " Read:50" for the character '2'.
        SetDetail(QStringLiteral("Expecting :") + PanelNetTypeToText(panel_->PanelNetType()) + QStringLiteral(" Read:")
                  + QString::number(address));
        return false;
    }
    // The second family is asked for the password only in installer mode, and takes the
    // second installer's code as well when that installer is present and enabled. The plain
    // comparison takes the first code alone, in every mode.
    const bool secondFamily = panel_->PanelType() == Epanel_Type::ptQV736;
    // Example: on a second-family panel in installer mode, a first code that differs still passes
    // when byte 125 is 2 and the code at 120 matches. With plainPassword set, the same page fails.
    if (plainPassword || !secondFamily || panel_->InstallerMode()) {
        const auto codeAt = [&](int offset) { return Latin1(page.mid(offset, kPasswordSize)); };
        const bool passes = codeAt(layout.password) == FInstPwdForComms
                            || (!plainPassword && secondFamily && ByteAt(page, kSecondInstallerPresence) == kPresentAndEnabled
                                && codeAt(kSecondInstallerCode) == FInstPwdForComms);
        if (!passes) {
            code = mmeWRONG_INSTALLER_PASSWORD;
            SetDetail(QStringLiteral("Check the installer password used for the communications"));
            return false;
        }
    }
    return true;
}

// Checks run in this order: net address, password, panel ID (second family only), active language.
// ActiveLangIdx gets the page's language byte before any check, so the caller has it even when the
// identity check fails.
bool TQVMessageManager::VerifyCentrale(EmmErrorCode& errorCode, std::uint8_t& ActiveLangIdx, bool CloseOnTermination)
{
    if (!HasPanel(errorCode))
        return false;
    const Epanel_Type type = panel_->PanelType();
    const QString badPage = type == Epanel_Type::ptQV733 ? QStringLiteral("Reading General Options Page (Verify)")
                                                         : QStringLiteral("Reading General Options Page  (Verify)");
    const auto verify = [&](const QByteArray& page, const OptionsLayout& layout, EmmErrorCode& code) {
        const std::uint8_t panelLanguage = ByteAt(page, layout.activeLanguage);
        ActiveLangIdx = panelLanguage;
        if (!OptionsPageIdentityMatches(page, layout, false, code))
            return;
        const bool secondFamily = type == Epanel_Type::ptQV736;
        if (secondFamily) {
            const QByteArray panelId = TTavrinPanel::ExtractCodeFromRawPanelId(page.mid(kRawPanelId, kRawPanelIdSize));
            // Outside production test mode, a panel ID that differs from the model's fails.
            // CheckPanelAndVersion still accepts the difference when the model holds
            // kUnsetPanelId.
            if (panelId != panel_->PanelId() && !ProductionTestMode()) {
                code = mmeWRONG_PANEL_ID;
                SetDetail(QStringLiteral("Read Panel ID is ") + Latin1(panelId));
                return;
            }
        }
        // The language check comes last and sets the code without returning, so it reports a
        // mismatch only after identity and panel ID have passed.
        if (panel_->ActiveLanguage() != panelLanguage) {
            code = mmeWRONG_ACTIVE_LANGUAGE;
            SetDetail(QStringLiteral("Active Language index is ") + QString::number(panelLanguage));
        }
    };
    const bool ok = ReadOptionsPage(errorCode, {{}, {mmeWRONG_PANEL_NET_TYPE, mmeWRONG_INSTALLER_PASSWORD, mmeWRONG_ACTIVE_LANGUAGE}},
                                    CloseOnTermination, badPage, verify);
    return EndOperation(ok, CloseOnTermination);
}

// Over TCP, the channel is opened and closed once as a probe before any panel request, and the IP
// board is checked. Then the versions are read with FailOnDifferentVersion and the options page is
// verified.
bool TQVMessageManager::CheckPanelAndVersion(EmmErrorCode& errorCode)
{
    if (!HasPanel(errorCode))
        return false;
    const bool overTcp = FCommChnl->ChannelType() == cctTCP;
    bool probeOpened = true;
    bool boardAnswers = false;
    if (overTcp) {
        // Init runs only when the channel is not initialised yet; the channel is closed whatever
        // the outcome.
        probeOpened = (FCommChnl->isInited() || FCommChnl->Init()) && FCommChnl->Open();
        FCommChnl->Close();
        if (probeOpened)
            boardAnswers = VerificaProgrammabilitaSchedaIP(errorCode);
    }
    // HasPanel inside ReadVersioniTotale resets errorCode, so a code left by the IP board check
    // does not carry into this result.
    bool ok = ReadVersioniTotale(errorCode, true);
    if (ok) {
        std::uint8_t activeLanguage = 0;
        ok = VerifyCentrale(errorCode, activeLanguage, true);
        // A differing language, or a panel ID the installation has not set yet, is the
        // caller's to adopt: success with the code kept.
        if (!ok && (errorCode == mmeWRONG_ACTIVE_LANGUAGE || (errorCode == mmeWRONG_PANEL_ID && panel_->PanelId() == kUnsetPanelId)))
            ok = true;
    } else if (overTcp && errorCode == mmeTIMED_OUT && probeOpened) {
        // A timeout after the probe opened the channel means the IP board took the connection but
        // the panel did not answer, and this detail says so.
        SetDetail(QStringLiteral("Connection to the IP board PASSED.\r\nCommunication with the panel FAILED.\r\n"
                                 "Check PCLINK connection between panel and IP Board."));
    }
    // Example: versions and options all pass over TCP, but boardAnswers is false, so the result
    // becomes mmeWRONG_TCP_PARAMETERS. When the probe could not open the channel, this step is
    // skipped.
    if (ok && overTcp && probeOpened && !boardAnswers) {
        errorCode = mmeWRONG_TCP_PARAMETERS;
        SetDetail(QStringLiteral("Possible problems:\r\n1. Wrong IP Board Code\r\n2. Wrong IP Board Port\r\n3. IP Board is Busy"));
        ok = false;
    }
    return ok;
}

// Only second-family panels have their panel ID read here; any other type succeeds without a
// request. The page goes whole to the model's reader, whose refusal counts as
// mmeWRONG_PAGE_CHECKSUM.
bool TQVMessageManager::ReadPanelId(EmmErrorCode& errorCode)
{
    if (!HasPanel(errorCode))
        return false;
    if (panel_->PanelType() != Epanel_Type::ptQV736)
        return true;
    const bool ok = ReadOptionsPage(errorCode, {{}, {mmeWRONG_PANEL_NET_TYPE, mmeWRONG_INSTALLER_PASSWORD}}, true,
                                    QStringLiteral("Reading Panel ID"),
                                    [&](const QByteArray& page, const OptionsLayout&, EmmErrorCode& code) {
                                        if (!panel_->ImportPanelIdPage(page)) {
                                            code = mmeWRONG_PAGE_CHECKSUM;
                                            SetDetail(QStringLiteral("Reading Panel ID"));
                                        }
                                    });
    return EndOperation(ok, true);
}

bool TQVMessageManager::ReadPanelLanguagesNames(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    if (!HasPanel(errorCode))
        return false;
    bool ok = false;
    // Language i's name comes from strings page i; the loop stops at the first failed request, and
    // the options page is read only after every name arrived.
    for (int i = 0; i < panel_->NumLanguages(); ++i) {
        ok = PanelRequest(PcToQvMsgReadParameter(EqvProgrammingPage_Type::ppSTRINGS_MAIN_CTRLR, static_cast<std::uint8_t>(i), 0),
                          errorCode, {},
                          [&](QuorVantaMessage& reply, EmmErrorCode&) {
                              // Only the first 16 bytes count, so a name padded with blanks or
                              // zeros to 16 bytes comes back bare.
                              panel_->SetLanguageName(i, TrimmedName(reply.fieldQvData().left(kLanguageNameSize)));
                          },
                          CloseOnTermination);
        if (!ok)
            break;
    }
    if (ok) {
        ok = ReadOptionsPage(errorCode, {}, CloseOnTermination,
                             QStringLiteral("Reading Active Language from General Options Page"),
                             [&](const QByteArray& page, const OptionsLayout& layout, EmmErrorCode&) {
                                 // Panels report flags above bit 0 (a send masks them off the same
                                 // way); a slot the model lacks leaves the model's choice.
                                 const std::uint8_t language = ByteAt(page, layout.activeLanguage) & 1;
                                 // A page byte of 0x03, for example, gives 1, which is set only
                                 // when the model has at least two languages.
                                 if (language < panel_->NumLanguages())
                                     panel_->SetActiveLanguage(language);
                             });
    }
    return EndOperation(ok, CloseOnTermination);
}

// Each operation in this file starts here. It clears errorCode and AdditionalErrorInfo, then
// requires a channel before a panel, so with neither the code is mmeNO_COMM_CHANNEL_LINKED.
bool TQVMessageManager::HasPanel(EmmErrorCode& errorCode)
{
    errorCode = mmeNONE;
    AdditionalErrorInfo.clear();
    if (FCommChnl == nullptr) {
        errorCode = mmeNO_COMM_CHANNEL_LINKED;
        return false;
    }
    if (panel_ == nullptr) {
        errorCode = mmeUNKNOWN_PANEL_TYPE;
        return false;
    }
    return true;
}
