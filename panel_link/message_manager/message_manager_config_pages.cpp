// The message manager's configuration page operations: loop devices with their labels, zones,
// panel outputs, general options, threshold sets, screen saver and daylight-saving table, read
// into the panel model and written from it through the page codec.
#include "panel_link/message_manager/message_manager.h"

#include "common/settings/qv_exception.h"
#include "panel_link/config_pages/screen_saver_page.h"
#include "panel_link/config_pages/threshold_sets_page.h"
#include "panel_link/frames/quorvanta_message.h"
#include "panel_link/frames/qv_config_messages.h"
#include "panel_link/frames/wire_bytes.h"
#include "panel_link/message_manager/family_pages.h"
#include "panel_link/message_manager/item_pages.h"
#include "panel_link/message_manager/message_manager_panel.h"
#include "panel_link/page_codec/link_loop_number.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"

#include <algorithm>

using WireBytes::ByteAt;

namespace {
// Sizes in bytes of the labels, threshold sets and screen saver pages; the loop device page size
// comes from the family pages instead.
constexpr int kLabelsPageSize = 256;
constexpr int kThresholdSetsPageSize = 64;
constexpr int kScreenSaverPageSize = 256;

// Where a device page names its device: the first family marks an empty slot in bit 0 of byte
// 60 and gives the type code in byte 61; the second gives the type code (0: empty) in byte
// 191, its sub-id in byte 194 and the device's physical loop in byte 188.
constexpr int kFirstFamilyEmptyByte = 60;
constexpr int kFirstFamilyTypeByte = 61;
// Zero-based on the page: DeviceOnPage and LoopDeviceWanted add 1 before comparing it with
// GetAbsolutePhisicalLoopIndex.
constexpr int kSecondFamilyPhisicalLoopByte = 188;
constexpr int kSecondFamilyTypeByte = 191;
constexpr int kSecondFamilySubIdByte = 194;

// The detectors the E and G variants of the second family know under their older names.
ELoopDevice_Type AsVariantKnowsIt(Epanel_Variant variant, ELoopDevice_Type type)
{
    // Only the pvQV736E and pvQV736G variants are remapped; every other variant, and any type
    // outside the four listed, passes through unchanged.
    if (variant != Epanel_Variant::pvQV736E && variant != Epanel_Variant::pvQV736G)
        return type;
    switch (type) {
    case ELoopDevice_Type::dtQV122KM:
        return ELoopDevice_Type::dt326KM;
    case ELoopDevice_Type::dtQV122K:
        return ELoopDevice_Type::dt365K;
    case ELoopDevice_Type::dtQV122M:
        return ELoopDevice_Type::dt326M;
    case ELoopDevice_Type::dtQV122KW:
        return ELoopDevice_Type::dt326KW;
    default:
        return type;
    }
}

// The device a loop device page describes, and where.
struct SPageDevice {
    // Stays dtNONE when the page shows an empty slot.
    ELoopDevice_Type type = ELoopDevice_Type::dtNONE;
    // The raw type code, kept for the detail text when the catalogue does not know it.
    std::uint8_t typeCode = 0;
    std::uint8_t subId = 0;
    // The physical loop (within the logic loop) the device goes to.
    std::uint8_t phisicalLoop = 0;
    // The panel has the device on another physical loop than the one asked for.
    bool elsewhere = false;
};

// The first family reads one type byte with sub-id 0 and never sets phisicalLoop or elsewhere; the
// second family also reads the sub-id and the physical loop.
SPageDevice DeviceOnPage(const TQVPanel& panel, const TQVLogicLoop& loop, std::uint8_t logicLoop,
                         std::uint8_t relPhisicalLoop, const QByteArray& page)
{
    SPageDevice found;
    const TPanelCfg& catalogue = CfgDb().PanelCfg(panel.PanelType());
    if (panel.PanelType() == Epanel_Type::ptQV733) {
        // Bit 0 set marks the slot empty, so the result keeps dtNONE and type code 0.
        if ((ByteAt(page, kFirstFamilyEmptyByte) & 1) == 0) {
            found.typeCode = ByteAt(page, kFirstFamilyTypeByte);
            found.type = catalogue.GetLoopDeviceType(found.typeCode, 0);
        }
        return found;
    }
    found.typeCode = ByteAt(page, kSecondFamilyTypeByte);
    // A zero type code is an empty slot, so subId and phisicalLoop stay 0.
    if (found.typeCode == 0)
        return found;
    const std::uint8_t panelPhisicalLoop = ByteAt(page, kSecondFamilyPhisicalLoopByte);
    found.subId = ByteAt(page, kSecondFamilySubIdByte);
    // An asked index at or above PHISICAL_LOOPS_NUM() falls back to the loop the page gives, so an
    // out-of-range request reads the device where the panel has it.
    found.phisicalLoop = relPhisicalLoop < loop.PHISICAL_LOOPS_NUM() ? relPhisicalLoop : panelPhisicalLoop;
    // The catalogue maps code and sub-id to a type, and the variant may then rename it.
    found.type = AsVariantKnowsIt(panel.PanelVariant(), catalogue.GetLoopDeviceType(found.typeCode, found.subId));
    // The page byte is zero-based and the absolute index one-based: a page byte of 0 matches index
    // 1.
    found.elsewhere = panel.GetAbsolutePhisicalLoopIndex(logicLoop, found.phisicalLoop) != panelPhisicalLoop + 1;
    return found;
}

// A panel without main controller firmware yields a default TVersionNumber for device creation.
TVersionNumber MainFirmware(const TQVPanel& panel)
{
    const TQVMcuFirmware* main = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    return main != nullptr ? main->Version() : TVersionNumber();
}

// Every code: a failed send of the threshold sets as a single page is sent again whatever failed.
SmmErrorCodeSet EveryErrorCode()
{
    // Relies on the codes from mmeWRONG_PAGE_CHECKSUM to mmeWRONG_TCP_PARAMETERS being consecutive
    // enumerators; a code outside that range is left out.
    SmmErrorCodeSet every;
    for (int code = mmeWRONG_PAGE_CHECKSUM; code <= mmeWRONG_TCP_PARAMETERS; ++code)
        every.insert(static_cast<EmmErrorCode>(code));
    return every;
}
} // namespace

// --- Shared steps ---------------------------------------------------------------------------

TQVPanel* TQVMessageManager::ConfigPanel(EmmErrorCode& errorCode)
{
    // Without a panel it returns null before any EndOperation; the other failure closes the
    // operation here, so callers only need to return false.
    if (!HasPanel(errorCode))
        return nullptr;
    TQVPanel* panel = panel_->FirePanel();
    // The panel is refused when there is no fire panel or when its type has no family pages; the
    // error code comes from the type of panel_, not of the fire panel.
    if (panel == nullptr || FamilyPagesOf(panel->PanelType()) == nullptr) {
        const Epanel_Type type = panel_->PanelType();
        errorCode = type == Epanel_Type::ptNONE ? mmeWRONG_PANEL_TYPE : mmeUNKNOWN_PANEL_TYPE;
        SetDetail(QStringLiteral("Panel of Unknown Type [%1]").arg(EnumOrdinal(type)));
        EndOperation(false, true);
        return nullptr;
    }
    return panel;
}

// Sets the range error and its detail and closes the operation; callers in this file use it only
// to fail.
bool TQVMessageManager::OutOfRange(EmmErrorCode& errorCode, const QString& detail)
{
    errorCode = mmePARAMETER_OUT_OF_RANGE;
    SetDetail(detail);
    return EndOperation(false, true);
}

// Returns the logic loop's device capacity, or 0 after OutOfRange, so callers test for 0.
// Addresses are 1-based: on a 128-device loop, 128 passes and 129 fails, and an address of 0
// passes this check.
int TQVMessageManager::LoopCapacity(TQVPanel& panel, std::uint8_t logicLoop, std::uint8_t address,
                                    EmmErrorCode& errorCode)
{
    if (logicLoop >= panel.LOGICAL_LOOPS_NUM()) {
        OutOfRange(errorCode, QStringLiteral("Logic loop [%1] not available on this panel.").arg(logicLoop));
        return 0;
    }
    const int capacity = panel.GetQvLogicLoop(logicLoop)->MAX_DEVICES_NUM();
    if (address > capacity) {
        OutOfRange(errorCode, QStringLiteral("Device address [%1] not available on this panel loop.").arg(address));
        return 0;
    }
    return capacity;
}

// Adapts a bool import into a page taker: a refused page sets refusedCode and the detail, while an
// accepted one leaves the code alone. import and detail are captured by value, so the taker keeps
// its own copies.
TQVMessageManager::PageTaker TQVMessageManager::Importing(const std::function<bool(const QByteArray& page)>& import,
                                                          const QString& detail, EmmErrorCode refusedCode)
{
    return [this, import, detail, refusedCode](const QByteArray& page, EmmErrorCode& code) {
        if (!import(page)) {
            code = refusedCode;
            SetDetail(detail);
        }
    };
}

// --- Loop devices ---------------------------------------------------------------------------

bool TQVMessageManager::ReadDispositivoLoop(std::uint8_t IndiceLoopLogico, std::uint8_t AddressDispositivo,
                                            std::uint8_t RelPhisicalLoopIdx, EmmErrorCode& errorCode,
                                            bool CloseOnTermination)
{
    // Reads each item that Items gives for this address, in order, stopping at the first failure;
    // all of them share one error code and one closing.
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    const int capacity = LoopCapacity(*panel, IndiceLoopLogico, AddressDispositivo, errorCode);
    if (capacity == 0)
        return false;
    const SItems items = Items(AddressDispositivo, 1, capacity);
    bool ok = true;
    for (int i = 0; ok && i < items.count; ++i) {
        ok = ReadLoopDeviceAt(*panel, IndiceLoopLogico, static_cast<std::uint8_t>(items.first + i), RelPhisicalLoopIdx,
                              errorCode);
    }
    return EndOperation(ok, CloseOnTermination);
}

// Reads the device page into a new device, then its labels page, then adds the device to the loop.
// An empty slot removes the model's device, and a device the panel keeps on another physical loop
// leaves nothing to add; in both cases the labels are not read.
bool TQVMessageManager::ReadLoopDeviceAt(TQVPanel& panel, std::uint8_t logicLoop, std::uint8_t address,
                                         std::uint8_t relPhisicalLoop, EmmErrorCode& errorCode)
{
    const SFamilyPages& family = FamilyPages(panel);
    TQVLogicLoop& loop = *panel.GetQvLogicLoop(logicLoop);
    const std::uint8_t wireLoop = LinkLoopNumber(family.loopNumbering, logicLoop);
    const QString where = QStringLiteral("Reading Loop Device [%1]").arg(address);
    // The loop stores devices by zero-based slot, while pages are addressed by 1-based address.
    const quint16 slot = address - 1;
    std::unique_ptr<TQVLoopDevice> device;
    std::uint8_t phisicalLoop = 0;
    // A refusal drops any half-built device, so nothing is added after a refused page.
    const auto refuse = [&](EmmErrorCode& code, const QString& why) {
        device.reset();
        code = mmeWRONG_DATA_RECEIVED;
        SetDetail(where + QStringLiteral(": ") + why);
    };
    bool ok = ReadPage(
        EqvProgrammingPage_Type::ppLOOP_DEVICE, wireLoop, address, family.devicePageSize, true, errorCode, {}, where,
        [&](const QByteArray& page, EmmErrorCode& code) {
            // Each call of the handler starts without a device.
            device.reset();
            const SPageDevice found = DeviceOnPage(panel, loop, logicLoop, relPhisicalLoop, page);
            if (found.type == ELoopDevice_Type::dtUNKNOWN) {
                refuse(code, QStringLiteral("unknown device type code %1 (sub-id %2)").arg(found.typeCode).arg(found.subId));
                return;
            }
            // Checked after DeviceOnPage because the fallback to the page's byte can name a
            // physical loop this logic loop lacks.
            if (found.phisicalLoop >= loop.PHISICAL_LOOPS_NUM()) {
                refuse(code, QStringLiteral("physical loop %1 not available on this panel loop").arg(found.phisicalLoop));
                return;
            }
            phisicalLoop = found.phisicalLoop;
            // Factory and import errors arrive as QvException and become wrong-data refusals
            // carrying the exception's text.
            try {
                device = TQVStuffFactory::CreateLoopDevice(QStringLiteral("NewDeviceLabel"), &loop, slot, address,
                                                           found.type, panel.PanelType(), MainFirmware(panel));
                if (device == nullptr) {
                    loop.RemoveDevice(slot);  // an empty slot, or a model without a device of its own
                    return;
                }
                if (found.elsewhere) {
                    // The panel keeps this address on another physical loop: the asked one has none.
                    const TQVLoopDevice* present = loop.GetDevice(slot);
                    // Only a device on the asked physical loop is removed; one on another physical
                    // loop stays.
                    if (present != nullptr && loop.PhisicalLoopOf(present) == relPhisicalLoop)
                        loop.RemoveDevice(slot);
                    device.reset();
                    return;
                }
                // A sensitivity byte the family does not know leaves that sensitivity as made and
                // the rest of the page read: the device is still the panel's.
                family.importDevice(*device, page);
            } catch (const QvException& error) {
                refuse(code, error.text());
            }
        });
    // A failed read returns false; an empty or elsewhere slot returns true with nothing added.
    if (!ok || device == nullptr)
        return ok;
    const QString labels = where + QStringLiteral(" Labels");
    // The labels taker reports a refused import as mmeWRONG_PAGE_CHECKSUM, the same code as a bad
    // labels page, so the check below treats both alike.
    ok = ReadPage(EqvProgrammingPage_Type::ppLABELS, wireLoop, address, kLabelsPageSize, true, errorCode, {}, labels,
                  Importing([&](const QByteArray& page) { return family.importLabels(*device, page); }, labels,
                            mmeWRONG_PAGE_CHECKSUM));
    // A bad labels page still leaves the device read; a failed exchange drops it.
    if (!ok && errorCode != mmeWRONG_PAGE_CHECKSUM)
        return false;
    // A model the loop does not allow is refused: the model keeps its device there.
    const ELoopDevice_Type type = device->DeviceType();
    if (loop.AddDevice(device, phisicalLoop) == nullptr)
        skippedLoopDevices_.push_back({logicLoop, address, type});
    // False here means only that the labels page was bad; the device has still been offered to the
    // loop.
    return ok;
}

bool TQVMessageManager::WriteDispositivoLoop(std::uint8_t IndiceLoopLogico, std::uint8_t AddressDispositivo,
                                             std::uint8_t RelPhisicalLoopIdx, EmmErrorCode& errorCode,
                                             bool CloseOnTermination, bool AsSinglePage, bool SendEndWriting)
{
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    const int capacity = LoopCapacity(*panel, IndiceLoopLogico, AddressDispositivo, errorCode);
    if (capacity == 0)
        return false;
    // Only the last item may end the run with writing end, and a failure ends it early;
    // endFailureText goes in front of a failed writing end's detail.
    const SWriteFlags flags{CloseOnTermination, AsSinglePage, SendEndWriting, QStringLiteral("Writing device "), {}};
    const SItems items = Items(AddressDispositivo, 1, capacity);
    bool ok = true;
    for (int i = 0; ok && i < items.count; ++i) {
        ok = WriteLoopDeviceAt(*panel, IndiceLoopLogico, static_cast<std::uint8_t>(items.first + i), RelPhisicalLoopIdx,
                               i == items.count - 1, errorCode, flags);
    }
    return EndOperation(ok, CloseOnTermination);
}

bool TQVMessageManager::WriteLoopDeviceAt(TQVPanel& panel, std::uint8_t logicLoop, std::uint8_t address,
                                          std::uint8_t relPhisicalLoop, bool last, EmmErrorCode& errorCode,
                                          const SWriteFlags& flags)
{
    // An unwanted device still passes through CloseBlockRun, so the last item closes the run even
    // when it is skipped. errorCode is mmeNONE for a plain skip, which counts as success, while a
    // failed read of the panel's page counts as failure.
    if (!LoopDeviceWanted(panel, logicLoop, address, relPhisicalLoop, errorCode))
        return CloseBlockRun(errorCode == mmeNONE, last, errorCode, flags);
    const SFamilyPages& family = FamilyPages(panel);
    const std::uint8_t wireLoop = LinkLoopNumber(family.loopNumbering, logicLoop);
    const QString onLoop = QStringLiteral("%1 on Logic Loop %2").arg(address).arg(wireLoop);
    // An empty slot gives null here, and a device page is still exported from it.
    const TQVLoopDevice* device = panel.GetQvLogicLoop(logicLoop)->GetDevice(address - 1);
    bool ok = WritePage({EqvProgrammingPage_Type::ppLOOP_DEVICE, wireLoop, address, family.exportDevice(device), true,
                         (flags.asSinglePage ? QStringLiteral("Writing Device ") : QStringLiteral("Writing device ")) + onLoop},
                        flags.asSinglePage, errorCode, flags.singlePageSets);
    // The labels page follows only when the device page went through and the model has a device at
    // this address.
    if (ok && device != nullptr) {
        ok = WritePage({EqvProgrammingPage_Type::ppLABELS, wireLoop, address, family.exportLabels(device), true,
                        QStringLiteral("Writing Labels for device ") + onLoop},
                       flags.asSinglePage, errorCode, flags.singlePageSets);
    }
    return CloseBlockRun(ok, last, errorCode, flags);
}

// Tells whether this address belongs to the asked physical loop; only second-family panels with a
// specific physical loop are filtered. A device in the model decides by its own physical loop.
// With none, the panel's page is read, and an occupied page on another physical loop means the
// device is skipped.
bool TQVMessageManager::LoopDeviceWanted(TQVPanel& panel, std::uint8_t logicLoop, std::uint8_t address,
                                         std::uint8_t relPhisicalLoop, EmmErrorCode& errorCode)
{
    // Cleared first so the caller can tell a skip (false with mmeNONE) from a failed read.
    errorCode = mmeNONE;
    if (relPhisicalLoop == kAllPhisicalLoops || panel.PanelType() != Epanel_Type::ptQV736)
        return true;
    const TQVLogicLoop& loop = *panel.GetQvLogicLoop(logicLoop);
    if (const TQVLoopDevice* device = loop.GetDevice(address - 1))
        return loop.PhisicalLoopOf(device) == relPhisicalLoop;
    const SFamilyPages& family = FamilyPages(panel);
    const std::uint8_t wireLoop = LinkLoopNumber(family.loopNumbering, logicLoop);
    const QString onLoop = QStringLiteral("%1 on Logic Loop %2").arg(address).arg(wireLoop);
    bool elsewhere = false;
    const bool read = ReadPage(EqvProgrammingPage_Type::ppLOOP_DEVICE, wireLoop, address, family.devicePageSize, true,
                               errorCode, {}, QStringLiteral("Wrong Data Read from panel for device ") + onLoop,
                               [&](const QByteArray& page, EmmErrorCode&) {
                                   // For example, a page physical-loop byte of 0 is absolute loop
                                   // 1; if the asked physical loop's absolute index is 2 and the
                                   // type byte is nonzero, the slot is elsewhere and skipped.
                                   elsewhere = ByteAt(page, kSecondFamilyTypeByte) != 0
                                               && ByteAt(page, kSecondFamilyPhisicalLoopByte) + 1
                                                      != panel.GetAbsolutePhisicalLoopIndex(logicLoop, relPhisicalLoop);
                               });
    if (!read) {
        // A bad page becomes wrong data here and keeps the read's detail; other failures get the
        // unable-to-read text appended.
        if (errorCode == mmeWRONG_PAGE_CHECKSUM)
            errorCode = mmeWRONG_DATA_RECEIVED;
        else
            AppendExchangeFailureText(QStringLiteral("Unable to Read device ") + onLoop);
        return false;
    }
    return !elsewhere;
}

// --- Single pages of the panel --------------------------------------------------------------

bool TQVMessageManager::ReadOpzioniCentrale(EmmErrorCode& errorCode, bool CloseOnTermination, bool FailOnMismatch)
{
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    const SFamilyPages& family = FamilyPages(*panel);
    const QString where = QStringLiteral("Reading General Options Page");
    const bool ok = ReadOptionsPage(errorCode, {{}, {mmeWRONG_PANEL_NET_TYPE, mmeWRONG_INSTALLER_PASSWORD}}, false, where,
                                    [&](const QByteArray& page, const SVerifyOptionsLayout& layout, EmmErrorCode& code) {
                                        // FailOnMismatch turns the read into a check only:
                                        // OptionsPageIdentityMatches sets the code on a mismatch,
                                        // and the model is not changed.
                                        if (FailOnMismatch) {
                                            OptionsPageIdentityMatches(page, layout, true, code);
                                            return;
                                        }
                                        // Otherwise the page is imported into the panel, and a
                                        // refused import fails the read with the reading text as
                                        // its detail.
                                        Importing([&](const QByteArray& bytes) { return family.importOptions(*panel, bytes); },
                                                  where)(page, code);
                                    });
    return EndOperation(ok, CloseOnTermination);
}

bool TQVMessageManager::WriteOpzioniCentrale(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                             bool SendEndWriting)
{
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    // The family codec builds the whole page from the model; WriteOnePage asks for the checksum to
    // be added.
    const QByteArray page = FamilyPages(*panel).exportOptions(*panel);
    return WriteOnePage(EqvProgrammingPage_Type::ppPANEL_OPTIONS, page, QStringLiteral("Writing Panel General Options Page"),
                        errorCode, {CloseOnTermination, AsSinglePage, SendEndWriting, {}, {}});
}

bool TQVMessageManager::ReadSetSoglieNXB(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    // Read with a checksum; a refused import fails the read.
    const bool ok = ReadPage(
        EqvProgrammingPage_Type::ppNXB_THRESHOLDS_SETS, 0, 0, kThresholdSetsPageSize, true, errorCode, {},
        QStringLiteral("Reading Panel NXB Thresholds Sets"),
        Importing([&](const QByteArray& page) { return ImportThresholdSetsPage(*panel, page); },
                  QStringLiteral("Importing Panel NXB Thresholds Sets PAge")));
    return EndOperation(ok, CloseOnTermination);
}

bool TQVMessageManager::WriteSetSoglieNXB(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                          bool SendEndWriting)
{
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    const QByteArray page = ExportThresholdSetsPage(*panel);
    // As a single page it is retried on every code in EveryErrorCode; as a block page it is sent
    // with empty sets like any other.
    return WriteOnePage(EqvProgrammingPage_Type::ppNXB_THRESHOLDS_SETS, page, QStringLiteral("Writing NXB Thresholds page"),
                        errorCode, {CloseOnTermination, AsSinglePage, SendEndWriting, {}, {EveryErrorCode(), {}}});
}

bool TQVMessageManager::ReadScreenSaver(EmmErrorCode& errorCode, bool CloseOnTermination)
{
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    // Only the second family has this page, and only when the model carries a screen saver
    // message; otherwise the operation is closed with mmeWRONG_PANEL_TYPE.
    if (panel->ScreenSaverMsg() == nullptr || panel->PanelType() != Epanel_Type::ptQV736) {
        errorCode = mmeWRONG_PANEL_TYPE;
        SetDetail(QStringLiteral("Screen Saver Message Not available for current panel"));
        return EndOperation(false, true);
    }
    // Sent directly rather than through ReadPage, so the detail for a bad page can carry
    // reply.lastError().
    const bool ok = PanelRequest(
        PcToQvMsgReadParameter(EqvProgrammingPage_Type::ppSCREEN_SAVER, 0, 0), errorCode, {},
        [&](QuorVantaMessage& reply, EmmErrorCode& code) {
            QByteArray page;
            if (!reply.getPageData(page, kScreenSaverPageSize, true, true)) {
                code = mmeWRONG_PAGE_CHECKSUM;
                SetDetail(QStringLiteral("Reading Panel Screen Saver Message ") + reply.lastError());
            } else if (!ImportScreenSaverPage(*panel, page)) {
                code = mmeWRONG_DATA_RECEIVED;
                // Appended, so any detail already set stays in front.
                AppendDetail(QStringLiteral("Page Import Failed"));
            }
        });
    return EndOperation(ok, CloseOnTermination);
}

bool TQVMessageManager::WriteScreenSaver(EmmErrorCode& errorCode, bool CloseOnTermination, bool AsSinglePage,
                                         bool SendEndWriting)
{
    TQVPanel* panel = ConfigPanel(errorCode);
    if (panel == nullptr)
        return false;
    // Same check as in ReadScreenSaver, made before anything is exported.
    if (panel->ScreenSaverMsg() == nullptr || panel->PanelType() != Epanel_Type::ptQV736) {
        errorCode = mmeWRONG_PANEL_TYPE;
        SetDetail(QStringLiteral("Screen Saver Message Not available for current panel"));
        return EndOperation(false, true);
    }
    const QByteArray page = ExportScreenSaverPage(*panel);
    return WriteOnePage(EqvProgrammingPage_Type::ppSCREEN_SAVER, page, QStringLiteral("Writing Screen Saver page"), errorCode,
                        {CloseOnTermination, AsSinglePage, SendEndWriting, {}, {}});
}
