// The plan of an upgrade: what each family flashes and along which path, the order, the
// main-controller version rules, the addresses and when the panel restarts.
#include "pages/maintenance/firmware_upgrade/flash_table.h"

#include "common/settings/qv_exception.h"
#include "pages/maintenance/firmware_upgrade/tests/firmware_upgrade_fixture.h"
#include "panel_link/files/fw_package.h"
#include "panel_link/files/panel_files_key.h"
#include "panel_model/panel/qv736p.h"
#include "test_support/panel_model/installation_fixture.h"

#include <gtest/gtest.h>

namespace {
using enum EMcuId_Type;
using enum EFlashPath;

// One item per kind, with number 0 and version "1.0", the third field holding the position in the
// list.
QList<SFlashTableItem> Items(const QList<EMcuId_Type>& kinds)
{
    QList<SFlashTableItem> items;
    for (int i = 0; i < kinds.size(); ++i)
        items.append({kinds[i], 0, static_cast<std::uint8_t>(i), QStringLiteral("1.0")});
    return items;
}

// The FirmwareType of each item, in table order, for comparing an ordered table with a list of
// kinds.
QList<EMcuId_Type> Kinds(const QList<SFlashTableItem>& items)
{
    QList<EMcuId_Type> kinds;
    for (const SFlashTableItem& item : items)
        kinds << item.FirmwareType;
    return kinds;
}
} // namespace

// None means the family does not flash that kind at all. Repeater and MFI go through the boot
// loader in both ptQV733 and ptQV736, main and auxiliary through bridge only in ptQV736, and GSM
// and IP in neither.
TEST(FlashTable, EachFamilyFlashesOnlyWhatItsPathReaches)
{
    struct Case {
        EMcuId_Type kind;
        EFlashPath first;
        EFlashPath second;
    };
    const Case cases[] = {
        {mfNONE, None, None},          {mfMAIN_CTRL, None, Bridge},   {mfLOOP_CTRL, BootLoader, None},
        {mfUSER_IF, BootLoader, None}, {mfAUX, None, Bridge},         {mfREPEATER, BootLoader, BootLoader},
        {mfMFI, BootLoader, BootLoader}, {mfPSTN, BootLoader, None}, {mfGSM, None, None},
        {mfIP, None, None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FlashPathOf(Epanel_Type::ptQV733, c.kind), c.first) << McuIdAsString(c.kind).toStdString();
        EXPECT_EQ(FlashPathOf(Epanel_Type::ptQV736, c.kind), c.second) << McuIdAsString(c.kind).toStdString();
    }
}

// The main controller moves to the end while the others keep their order. Over USB on the second
// family the auxiliary comes after it, so {AUX, MFI, MAIN, REPEATER} becomes {MFI, REPEATER, MAIN,
// AUX}, and the first family's table is left as it is.
TEST(FlashTable, MainControllerGoesLastAndOverUsbTheAuxiliaryAfterIt)
{
    struct Case {
        Epanel_Type family;
        EcommChanType channel;
        QList<EMcuId_Type> before;
        QList<EMcuId_Type> after;
    };
    const Case cases[] = {
        {Epanel_Type::ptQV736, cctUSB, {mfMAIN_CTRL, mfAUX, mfREPEATER}, {mfREPEATER, mfMAIN_CTRL, mfAUX}},
        {Epanel_Type::ptQV736, cctSERIAL, {mfMAIN_CTRL, mfAUX, mfREPEATER}, {mfAUX, mfREPEATER, mfMAIN_CTRL}},
        {Epanel_Type::ptQV736, cctUSB, {mfAUX, mfMFI, mfMAIN_CTRL, mfREPEATER}, {mfMFI, mfREPEATER, mfMAIN_CTRL, mfAUX}},
        // Two main-controller images stay together at the end, in table order.
        {Epanel_Type::ptQV736, cctSERIAL, {mfMAIN_CTRL, mfMAIN_CTRL, mfREPEATER}, {mfREPEATER, mfMAIN_CTRL, mfMAIN_CTRL}},
        {Epanel_Type::ptQV733, cctUSB, {mfAUX, mfLOOP_CTRL, mfUSER_IF}, {mfAUX, mfLOOP_CTRL, mfUSER_IF}},
    };
    for (const Case& c : cases) {
        QList<SFlashTableItem> table = Items(c.before);
        OrderFlashTable(table, c.family, c.channel);
        EXPECT_EQ(Kinds(table), c.after);
    }
}

// Main, loop, user interface, auxiliary, PSTN, GSM and IP take the default address passed in.
// Repeater n takes 16 + n (1 → 17, 8 → 24) and MFI n takes 96 + n (1 → 97, 4 → 100), each with its
// own peripheral code.
TEST(FlashTable, AddressesAndPeripheralCodes)
{
    struct Case {
        EMcuId_Type kind;
        std::uint8_t number;
        std::uint8_t address;
        std::uint8_t peripheral;
    };
    const Case cases[] = {
        {mfMAIN_CTRL, 0, '>', 0}, {mfLOOP_CTRL, 0, '>', 1}, {mfUSER_IF, 0, '>', 2}, {mfAUX, 0, '>', 9},
        {mfREPEATER, 1, 17, 10},  {mfREPEATER, 8, 24, 10},  {mfMFI, 1, 97, 11},     {mfMFI, 4, 100, 11},
        {mfPSTN, 0, '>', 6},      {mfGSM, 0, '>', 7},       {mfIP, 0, '>', 8},
    };
    for (const Case& c : cases) {
        // Only kind and number matter here; the package index is 0 and the version empty.
        const SFlashTarget target = FlashTargetOf({c.kind, c.number, 0, {}}, '>');
        EXPECT_EQ(target.address, c.address) << McuIdAsString(c.kind).toStdString();
        EXPECT_EQ(target.peripheral, c.peripheral) << McuIdAsString(c.kind).toStdString();
    }
    // Repeater 0 and 9, MFI 5 and mfNONE throw QvException.
    EXPECT_THROW(FlashTargetOf({mfREPEATER, 9, 0, {}}, '>'), QvException);
    EXPECT_THROW(FlashTargetOf({mfREPEATER, 0, 0, {}}, '>'), QvException);
    EXPECT_THROW(FlashTargetOf({mfMFI, 5, 0, {}}, '>'), QvException);
    EXPECT_THROW(FlashTargetOf({mfNONE, 0, 0, {}}, '>'), QvException);
}

// A restart is awaited when the table holds the main controller, on either channel, or when the
// auxiliary is the last item over USB; an empty table awaits none.
TEST(FlashTable, RestartIsAwaitedAfterTheMainControllerOrALastAuxiliaryOverUsb)
{
    EXPECT_TRUE(AwaitsRestart(Items({mfMAIN_CTRL, mfAUX}), cctSERIAL));
    EXPECT_TRUE(AwaitsRestart(Items({mfREPEATER, mfAUX}), cctUSB));
    EXPECT_FALSE(AwaitsRestart(Items({mfAUX, mfREPEATER}), cctUSB));
    EXPECT_FALSE(AwaitsRestart(Items({mfREPEATER, mfAUX}), cctSERIAL));
    EXPECT_FALSE(AwaitsRestart(Items({mfLOOP_CTRL, mfUSER_IF}), cctUSB));
    EXPECT_FALSE(AwaitsRestart({}, cctUSB));
}

// The latest QV736-E firmware (1.14) denies downgrades below 1.10.
TEST(FlashTable, MainControllerVersionRules)
{
    // Services the panel model needs, alive for the whole test.
    PanelTestServices services;
    const TQV736P panel(QStringLiteral("Panel"), nullptr, 0, Epanel_Variant::pvQV736E, LatestFirmware(Epanel_Variant::pvQV736E));
    ASSERT_EQ(panel.GetQVFirmware(mfMAIN_CTRL)->Version().AsString(), QStringLiteral("1.14.2.0"));
    struct Case {
        const char* version;
        EMainCtrlCheck expected;
    };
    const Case cases[] = {
        {"1.14", EMainCtrlCheck::Passed},     {"1.0", EMainCtrlCheck::Denied},      {"1.9", EMainCtrlCheck::Denied},
        {"1.12", EMainCtrlCheck::NotManaged}, {"1.10", EMainCtrlCheck::NotManaged}, {"1.15", EMainCtrlCheck::NotManaged},
    };
    for (const Case& c : cases) {
        const QList<SFlashTableItem> table{{mfREPEATER, 1, 0, QStringLiteral("0.1")},
                                           {mfMAIN_CTRL, 0, 1, QString::fromLatin1(c.version)}};
        EXPECT_EQ(CheckMainController(table, panel), c.expected) << c.version;
    }
    // A table without a main-controller item passes.
    EXPECT_EQ(CheckMainController({{mfREPEATER, 1, 0, QStringLiteral("0.1")}}, panel), EMainCtrlCheck::Passed);
    // The last main-controller item decides.
    EXPECT_EQ(CheckMainController({{mfMAIN_CTRL, 0, 0, QStringLiteral("1.0")}, {mfMAIN_CTRL, 0, 1, QStringLiteral("1.14")}}, panel),
              EMainCtrlCheck::Passed);
}

// Five entries: a repeater (index 0), main 1.14 (1), loop (2), another repeater (3) and a main
// image for product 0x1234 (4). The ticked rows are main, loop and repeater row 2.
TEST(FlashTable, EveryMatchingEntryOfATickedRowTheFamilyFlashesInRowOrder)
{
    const ScratchFolder folder;
    constexpr quint16 kProduct = 0x78B0;
    const QString path = MakePackage(folder, QStringLiteral("p.bin"),
                                     {{mfREPEATER, QByteArray(32768, 'r'), {2, 3, 0, 0}},
                                      {mfMAIN_CTRL, QByteArray(1000, 'm'), {1, 14, 0, 0}},
                                      {mfLOOP_CTRL, QByteArray(32768, 'l'), {3, 0, 0, 0}},
                                      {mfREPEATER, QByteArray(32768, 's'), {2, 4, 0, 0}},
                                      {mfMAIN_CTRL, QByteArray(10, 'o'), {9, 9, 0, 0}, 0x1234}},
                                     kProduct);
    TFWPackage package;
    // Loaded with the panel files key; on failure the error text is printed.
    ASSERT_TRUE(package.LoadPackFile(path, PanelFilesKey())) << package.ErrorInfo().toStdString();
    const QList<SUpgradeRow> ticked{{mfMAIN_CTRL, 0}, {mfLOOP_CTRL, 0}, {mfREPEATER, 2}};
    const QList<SFlashTableItem> expected{{mfMAIN_CTRL, 0, 1, QStringLiteral("1.14")},
                                          {mfREPEATER, 3, 0, QStringLiteral("2.3")},
                                          {mfREPEATER, 3, 3, QStringLiteral("2.4")}};
    // Second family: the main controller from entry 1 only, since entry 4 is another product's,
    // and no loop, which this family does not flash. Then come both repeater entries in package
    // order, numbered 3 from row 2.
    EXPECT_EQ(BuildFlashTable(ticked, package, kProduct, Epanel_Type::ptQV736), expected);
    const QList<SFlashTableItem> firstFamily{{mfLOOP_CTRL, 0, 2, QStringLiteral("3.0")},
                                             {mfREPEATER, 3, 0, QStringLiteral("2.3")},
                                             {mfREPEATER, 3, 3, QStringLiteral("2.4")}};
    // First family: the loop controller instead of the main one, then the same repeaters.
    EXPECT_EQ(BuildFlashTable(ticked, package, kProduct, Epanel_Type::ptQV733), firstFamily);
    // Another product code matches no entry, so the table is empty.
    EXPECT_TRUE(BuildFlashTable(ticked, package, 0x4321, Epanel_Type::ptQV736).isEmpty());
}
