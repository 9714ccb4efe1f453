/*
 * Free functions built around one table, kKinds, which gives each processor kind its flash path on
 * each family and its peripheral code. BuildFlashTable passes the ticked rows through FlashPathOf
 * and expands each one into the package's matching entries. OrderFlashTable then moves the main
 * controller, and on USB for the second family the auxiliary controller, to the end.
 * CheckMainController judges the main-controller items against the panel and the catalogue, and
 * FlashTargetOf with PanelAddressOf turns an item into the bytes it is sent to. AwaitsRestart
 * reads the last item, so it gives the intended answer only on a table OrderFlashTable has already
 * ordered.
 */
#include "pages/maintenance/firmware_upgrade/flash_table.h"

#include "common/settings/qv_exception.h"
#include "panel_link/files/fw_package.h"
#include "panel_link/frames/qv_link_enumerations.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/catalogue/panel_variant_cfg.h"
#include "panel_model/panel/qv_panel.h"

#include <algorithm>

namespace {
using enum EMcuId_Type;

// firstFamily is the path on ptQV733 and secondFamily the path on ptQV736, as FlashPathOf picks
// them.
struct SKindRow {
    EMcuId_Type kind;
    EFlashPath firstFamily;
    EFlashPath secondFamily;
    EqvPeripheral_Type peripheral;
};

// What each family's upgrade can reach, and the peripheral code the panel knows the processor by.
constexpr SKindRow kKinds[] = {
    {mfMAIN_CTRL, EFlashPath::None, EFlashPath::Bridge, EqvPeripheral_Type::ptMAIN_CTRLR},
    {mfLOOP_CTRL, EFlashPath::BootLoader, EFlashPath::None, EqvPeripheral_Type::ptLOOP_CTRLR},
    {mfUSER_IF, EFlashPath::BootLoader, EFlashPath::None, EqvPeripheral_Type::ptUSER_INTERFACE},
    {mfAUX, EFlashPath::None, EFlashPath::Bridge, EqvPeripheral_Type::ptAUXILIARY},
    {mfREPEATER, EFlashPath::BootLoader, EFlashPath::BootLoader, EqvPeripheral_Type::ptREPEATER},
    {mfMFI, EFlashPath::BootLoader, EFlashPath::BootLoader, EqvPeripheral_Type::ptMFI},
    {mfPSTN, EFlashPath::BootLoader, EFlashPath::None, EqvPeripheral_Type::ptPSTN},
    {mfGSM, EFlashPath::None, EFlashPath::None, EqvPeripheral_Type::ptGSM},
    {mfIP, EFlashPath::None, EFlashPath::None, EqvPeripheral_Type::ptETHERNET},
};

// A linear search by kind; a kind with no row, such as mfNONE, gives nullptr, which FlashPathOf
// turns into None and FlashTargetOf into an exception.
const SKindRow* RowOf(EMcuId_Type kind)
{
    const auto* row = std::ranges::find(kKinds, kind, &SKindRow::kind);
    return row == std::end(kKinds) ? nullptr : row;
}

// Used by PanelAddressOf when the panel's role bits are 0.
constexpr std::uint8_t kMasterAddress = '>';
// A bus number is added to its base: repeater 1 is address 17 and repeater 8 is 24; MFI 1 is 97
// and MFI 4 is 100.
constexpr std::uint8_t kRepeaterAddressBase = 16;
constexpr std::uint8_t kMfiAddressBase = 96;
// FlashTargetOf's upper limits for the 1-based repeater and MFI numbers.
constexpr int kMaxRepeaters = 8;
constexpr int kMaxMfis = 4;

// Major and minor only: the package's revision and build do not take part.
TVersionNumber MajorMinor(const TVersionNumber& version)
{
    return TVersionNumber(QString::number(version.Major()) + u'.' + QString::number(version.Minor()));
}

// When the panel reported no main-controller firmware, current is a default TVersionNumber.
EMainCtrlCheck CheckOne(const SFlashTableItem& item, const TQVPanel& panel)
{
    const TVersionNumber wanted(item.verString);
    const TQVMcuFirmware* main = panel.GetQVFirmware(mfMAIN_CTRL);
    const TVersionNumber current = main != nullptr ? MajorMinor(main->Version()) : TVersionNumber();
    const TPanelCfg* catalogue = CfgDb().FindPanelCfg(panel.PanelType());
    // A downgrade is never Passed. It is Denied only when the catalogue entry closest to the
    // current version has a non-empty threshold and wanted is below it. Example: current 3.2,
    // wanted 3.1, threshold "3.2" gives Denied; threshold "3.0" gives NotManaged.
    if (wanted.compareTo(current) < 0) {
        const TFirmwareCfg* entry =
            catalogue != nullptr ? catalogue->SearchClosestFirmware(panel.PanelVariant(), current.AsString()) : nullptr;
        if (entry != nullptr && !entry->DowngradeIsDeniedBelowVersion().isEmpty()
            && wanted.compareTo(entry->DowngradeIsDeniedBelowVersion()) < 0)
            return EMainCtrlCheck::Denied;
        return EMainCtrlCheck::NotManaged;
    }
    // The package names major and minor only; the catalogue's revision and build do not take part.
    const TPanelVariantCfg* variant = catalogue != nullptr ? catalogue->GetPanelVariantCfg(panel.PanelVariant()) : nullptr;
    // With no catalogue for the panel type, or no variant in it, the version cannot be listed.
    if (variant == nullptr)
        return EMainCtrlCheck::NotManaged;
    // For the same version or an upgrade, Passed needs a firmware of the variant whose major.minor
    // equals the wanted one.
    const bool listed = std::ranges::any_of(variant->AvailableFirmwares(), [&](const TFirmwareCfg* firmware) {
        return MajorMinor(firmware->Version()).compareTo(wanted) == 0;
    });
    return listed ? EMainCtrlCheck::Passed : EMainCtrlCheck::NotManaged;
}
} // namespace

EFlashPath FlashPathOf(Epanel_Type family, EMcuId_Type kind)
{
    const SKindRow* row = RowOf(kind);
    if (row == nullptr)
        return EFlashPath::None;
    // Families other than the two in the table cannot flash anything.
    switch (family) {
    case Epanel_Type::ptQV733: return row->firstFamily;
    case Epanel_Type::ptQV736: return row->secondFamily;
    default: return EFlashPath::None;
    }
}

QList<SFlashTableItem> BuildFlashTable(const QList<SUpgradeRow>& ticked, const TFWPackage& package,
                                       std::uint16_t productCode, Epanel_Type family)
{
    QList<SFlashTableItem> table;
    for (const SUpgradeRow& row : ticked) {
        // Rows this family cannot reach add no items, even if the package has images for them.
        if (FlashPathOf(family, row.kind) == EFlashPath::None)
            continue;
        // Repeater and MFI rows carry a 0-based index on their parent, stored as a 1-based number
        // (row 0 becomes 1). Other kinds store 0.
        const bool onBus = row.kind == mfREPEATER || row.kind == mfMFI;
        // Every matching entry becomes its own item, and a row with no matching entry adds none;
        // verString keeps only the first two version fields.
        for (const std::uint8_t index : package.FindFws(productCode, TQVPanel::GetQVFwIdentifier(row.kind))) {
            const SFirmwarePackageEntry entry = package.Entry(index);
            table.append({row.kind, static_cast<std::uint8_t>(onBus ? row.indexOnParent + 1 : 0), index,
                          QString::number(entry.version[0]) + u'.' + QString::number(entry.version[1])});
        }
    }
    return table;
}

void OrderFlashTable(QList<SFlashTableItem>& table, Epanel_Type family, EcommChanType channel)
{
    // stable_partition keeps the items of other kinds first, in their existing order, and the
    // given kind after them, also in order.
    const auto moveLast = [&table](EMcuId_Type kind) {
        std::ranges::stable_partition(table, [kind](const SFlashTableItem& item) { return item.FirmwareType != kind; });
    };
    // Main goes last first, so the later aux move lands after it: [aux, main, loop] becomes [aux,
    // loop, main] and then [loop, main, aux].
    moveLast(mfMAIN_CTRL);
    if (family == Epanel_Type::ptQV736 && channel == cctUSB)
        moveLast(mfAUX);
}

EMainCtrlCheck CheckMainController(const QList<SFlashTableItem>& table, const TQVPanel& panel)
{
    // A table without main-controller items stays Passed.
    EMainCtrlCheck result = EMainCtrlCheck::Passed;
    for (const SFlashTableItem& item : table) {
        if (item.FirmwareType == mfMAIN_CTRL)
            result = CheckOne(item, panel);
    }
    return result;
}

SFlashTarget FlashTargetOf(const SFlashTableItem& item, std::uint8_t panelAddress)
{
    const SKindRow* row = RowOf(item.FirmwareType);
    if (row == nullptr)
        throw QvException(QStringLiteral("Exception: Unknown firmware type found in flash table"));
    const auto peripheral = static_cast<std::uint8_t>(row->peripheral);
    // Repeaters and MFIs are addressed by bus number; all other kinds use the panel's own address.
    // Example: repeater 3 goes to 19.
    if (item.FirmwareType == mfREPEATER) {
        if (item.PeripheralIdx < 1 || item.PeripheralIdx > kMaxRepeaters)
            throw QvException(QStringLiteral("Exception: Unknown Repeater index found in flash table"));
        return {static_cast<std::uint8_t>(kRepeaterAddressBase + item.PeripheralIdx), peripheral};
    }
    if (item.FirmwareType == mfMFI) {
        if (item.PeripheralIdx < 1 || item.PeripheralIdx > kMaxMfis)
            throw QvException(QStringLiteral("Exception: Unknown MFI index found in flash table"));
        return {static_cast<std::uint8_t>(kMfiAddressBase + item.PeripheralIdx), peripheral};
    }
    return {panelAddress, peripheral};
}

std::uint8_t PanelAddressOf(const TQVPanel& panel)
{
    // The top bit of the net-type byte is masked off; role 0 gives '>' and role n gives the digit
    // character '0' + n, so 3 gives '3'.
    const std::uint8_t role = panel.PanelNetTypeRaw() & 0x7F;
    return role == 0 ? kMasterAddress : static_cast<std::uint8_t>('0' + role);
}

bool AwaitsRestart(const QList<SFlashTableItem>& table, EcommChanType channel)
{
    const bool main = std::ranges::any_of(table, [](const SFlashTableItem& item) { return item.FirmwareType == mfMAIN_CTRL; });
    // The aux case looks only at the last item; an empty table restarts only through a main item,
    // and there is none.
    return main || (channel == cctUSB && !table.isEmpty() && table.back().FirmwareType == mfAUX);
}

QString CommChanTypeToText(EcommChanType kind)
{
    switch (kind) {
    case cctNONE: return QStringLiteral("NONE");
    case cctSERIAL: return QStringLiteral("SERIAL");
    case cctTCP: return QStringLiteral("TCP");
    case cctUSB: return QStringLiteral("USB");
    }
    // Reached only for a value outside the four enumerators.
    return QStringLiteral("ENUM NOT SET");
}
