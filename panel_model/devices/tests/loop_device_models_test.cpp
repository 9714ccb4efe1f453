// The constants of every loop-device model, as the product data give them, checked on both
// panel types at main firmware 1.0, 1.10 and 1.14.
#include "common/settings/qv_exception.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "test_support/panel_model/model_services_fixture.h"
#include "test_support/panel_model/qv_loop_fixture.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

using namespace qv_loop_fixture;

namespace {

// type | enumerator | class | family | inputs | outputs | zones | needs base | LED | isolator |
// activation points | alarm mA | standby mA | AC units | DC units | own supply | Dori |
// warning/alarm verifications
constexpr const char* kModelTable = R"(
| 1 | dt326KM | TQVD326KM | dfDETECTOR | 2 | 0 | 1 | yes | yes | no | 1 | 3.72 | 0.25 | 1 | 1 | no | no | 3/2 |
| 2 | dt365K | TQVD365K | dfDETECTOR | 1 | 0 | 1 | yes | yes | no | 1 | 3.72 | 0.25 | 1 | 1 | no | no | 3/2 |
| 3 | dt326M | TQVD326M | dfDETECTOR | 1 | 0 | 1 | yes | yes | no | 1 | 3.67 | 0.2 | 1 | 1 | no | no | 3/2 |
| 4 | dt326WM | TQVD326WM | dfDETECTOR | 2 | 0 | 1 | yes | yes | no | 1 | 3.72 | 0.25 | 1 | 1 | no | no | 3/2 |
| 5 | dt326KW | TQVD326KW | dfDETECTOR | 3 | 0 | 1 | yes | yes | no | 1 | 3.86 | 0.39 | 1 | 1.2 | no | no | 3/2 |
| 6 | dtKEW322 | TQVOKEW322 | dfOUTPUT_MOD | 0 | 1 | 0 | yes | no | no | 0 | 0.25 | 0.25 | 1 | 1 | no | no | 0/0 |
| 7 | dtKEZ322 | TQVOKEZ322 | dfOUTPUT_MOD | 0 | 1 | 0 | yes | no | no | 0 | 12.68 | 0.19 | 1 | 48 | no | no | 0/0 |
| 8 | dtKEZ326 | TQVOKEZ326 | dfOUTPUT_MOD | 0 | 1 | 0 | yes | no | no | 0 | 3.26 | 0.25 | 1 | 15 | no | no | 0/0 |
| 9 | dtTOF322 | TQVIOTOF322 | dfIO_MOD | 1 | 0 | 0 | no | yes | no | 1 | 3.77 | 0.3 | 1 | 1.1 | no | no | 0/3 |
| 10 | dtLH346 | TQVLH346 | dfCALL_POINT | 1 | 0 | 1 | no | yes | no | 1 | 4.5 | 0.46 | 1 | 1.1 | no | no | 0/0 |
| 11 | dtLH356 | TQVLH356 | dfCALL_POINT | 1 | 0 | 1 | no | yes | no | 1 | 4.5 | 0.46 | 1 | 1.1 | no | no | 0/0 |
| 12 | dtROF322 | TQVIOROF322 | dfIO_MOD | 2 | 0 | 0 | no | yes | no | 2 | 3.01 | 0.3 | 1 | 1 | no | yes | 0/3 |
| 13 | dtZOF322 | TQVIOZOF322 | dfIO_MOD | 2 | 0 | 0 | no | yes | no | 32 | 3.01 | 0.1 | 1 | 1 | no | no | 0/3 |
| 14 | dtHAX322 | TQVIOHAX322 | dfIO_MOD | 1 | 1 | 0 | no | yes | no | 1 | 3.01 | 0.3 | 1 | 1 | no | no | 0/3 |
| 15 | dtNXB322 | TQVIONXB322 | dfIO_MOD | 2 | 0 | 0 | no | yes | yes | 32, then 2 | 80 | 11 | 5 | 1 | yes | no | 0/3 |
| 16 | dtYOF322 | TQVOYOF322 | dfIO_MOD | 0 | 1 | 0 | no | yes | no | 0 | 3.01 | 0.3 | 1 | 1.2 | no | no | 0/3 |
| 17 | dtVKH322 | TQVIOVKH322 | dfIO_MOD | 2 | 1 | 0 | no | yes | yes | 1 | 3.01 | 0.43 | 1.2 | 1.7 | yes | no | 0/3 |
| 18 | dtJEV372 | TQVIOJEV372 | dfIO_MOD | 4 | 4 | 0 | no | yes | yes | 0 | 6.7 | 2.1 | 2 | 1.6 | yes | no | 0/3 |
| 19 | dtJUK372 | TQVIOJUK372 | dfIO_MOD | 0 | 4 | 0 | no | yes | yes | 0 | 5.9 | 1.1 | 2 | 1.5 | yes | no | 0/3 |
| 20 | dtHOQ322 | TQVIOHOQ322 | dfIO_MOD | 2 | 1 | 0 | no | yes | no | 0 | 3.01 | 0.5 | 1 | 1.5 | no | no | 0/0 |
| 21 | dtWUZ322 | TQVIOWUZ322 | dfIO_MOD | 3 | 0 | 1 | no | yes | no | 1 | 35 | 5 | 1 | 140 | no | no | 0/3 |
| 22 | dtVRGE3nn | TQVOVRGE3nn | dfOUTPUT_MOD | 0 | 1 | 0 | no | no | yes | 0 | 8.5 | 0.45 | 1 | 32.4 | no | no | 0/0 |
| 23 | dtVRNO3nn | TQVOVRNO3nn | dfOUTPUT_MOD | 0 | 1 or 2 | 0 | no | no | yes | 0 | 13 | 0.45 | 1 | 52 | no | no | 0/0 |
| 24 | dtVRGT5k | TQVOVRGT5k | dfOUTPUT_MOD | 0 | 1 | 0 | no | no | yes | 0 | 4.4 | 0.35 | 1 | 16 | no | no | 0/0 |
| 25 | dtVRNO5k | TQVOVRNO5k | dfOUTPUT_MOD | 0 | 1 or 2 | 0 | no | no | yes | 0 | 8.6 | 0.35 | 1 | 33 | no | no | 0/0 |
| 26 | dtPAX322 | TQVIOPAX322 | dfIO_MOD | 3 | 4 | 0 | no | yes | no | 3 | 6.25 | 0.7 | 1.2 | 1.6 | no | yes | 0/3 |
| 27 | dtJAX372 | TQVIOJAX372 | dfIO_MOD | 3 or 4 | 4 | 0 | no | yes | yes | 3 or 4 | 5.9 | 1.1 | 2 | 1.5 | yes | yes | 0/3 |
| 28 | dtVRTG322 | TQVOVRTG322 | dfOUTPUT_MOD | 0 | 1 or 2 | 0 | no | no | yes | 0 | 15.3 | 0.35 | 1 | 61 | no | no | 0/0 |
| 29 | dtVRTG397 | TQVOVRTG397 | dfOUTPUT_MOD | 0 | 1 or 2 | 0 | no | no | yes | 0 | 15.3 | 0.35 | 1 | 61 | no | no | 0/0 |
| 30 | dtVRTG5k | TQVOVRTG5k | dfOUTPUT_MOD | 0 | 1 or 2 | 0 | no | no | yes | 0 | 11.3 | 0.35 | 1 | 45 | no | no | 0/0 |
| 31 | dtQV122KM | TQVD122KM | dfDETECTOR | 2 | 0 | 1 | yes | yes | no | 1 | 2.96 | 0.25 | 1 | 1 | no | no | 3/2 |
| 33 | dtQV122M | TQVD122M | dfDETECTOR | 1 | 0 | 1 | yes | yes | no | 1 | 2.91 | 0.2 | 1 | 1 | no | no | 3/2 |
| 35 | dtQV182KF | TQVLH182KF | dfCALL_POINT | 1 | 0 | 1 | no | no | no | 1 | 0.46 | 0.46 | 1 | 1.1 | no | no | 0/0 |
| 36 | dtQV112FG | TQVO112FG | dfOUTPUT_MOD | 0 | 1 | 0 | no | no | yes | 0 | 8.35 | 0.37 | 1 | 33 | no | no | 0/0 |
| 37 | dtQV112Fn | TQVO112Fn | dfOUTPUT_MOD | 0 | 1 | 0 | no | no | yes | 0 | 8.5 | 0.37 | 1 | 33 | no | no | 0/0 |
| 38 | dtQV112UEG | TQVO112UEG | dfOUTPUT_MOD | 0 | 2 | 0 | no | no | yes | 0 | 12.87 | 0.37 | 1 | 51 | no | no | 0/0 |
| 39 | dtQV112UEn | TQVO112UEn | dfOUTPUT_MOD | 0 | 2 | 0 | no | no | yes | 0 | 12.87 | 0.37 | 1 | 51 | no | no | 0/0 |
| 40 | dtQV112UOG | TQVO112UOG | dfOUTPUT_MOD | 0 | 2 | 0 | no | no | yes | 0 | 27.5 | 0.62 | 1 | 110 | no | no | 0/0 |
| 41 | dtQV116UOG | TQVO116UOG | dfOUTPUT_MOD | 0 | 2 | 0 | no | no | yes | 0 | 27.5 | 0.62 | 1 | 110 | no | no | 0/0 |
| 42 | dtQV112UOn | TQVO112UOn | dfOUTPUT_MOD | 0 | 2 | 0 | no | no | yes | 0 | 27.5 | 0.62 | 1 | 110 | no | no | 0/0 |
| 43 | dtQV117UOD | TQVO117UOD | dfOUTPUT_MOD | 0 | 2 | 0 | no | no | yes | 0 | 27.5 | 0.62 | 1 | 110 | no | no | 0/0 |
| 44 | dt372KM | TQVD372KM | dfDETECTOR | 2 | 0 | 1 | yes | yes | yes | 1 | 3.82 | 0.35 | 1 | 1.3 | no | no | 3/2 |
| 45 | dt372K | TQVD372K | dfDETECTOR | 1 | 0 | 1 | yes | yes | yes | 1 | 3.82 | 0.35 | 1 | 1.3 | no | no | 3/2 |
| 46 | dt372M | TQVD372M | dfDETECTOR | 1 | 0 | 1 | yes | yes | yes | 1 | 3.78 | 0.31 | 1 | 1.2 | no | no | 3/2 |
| 47 | dt372KW | TQVD372KW | dfDETECTOR | 3 | 0 | 1 | yes | yes | yes | 1 | 3.87 | 0.4 | 1 | 1.5 | no | no | 3/2 |
)";

// Below firmware 1.14.0 the panel knows these models as older ones.
const QMap<int, int> kOlderModelBelow1_14 = {{36, 24}, {37, 22}, {38, 25}, {39, 23}};

// Checks the constants of every loop-device model against a pipe-separated table, which the
// fixture parses into ModelRow records keyed by type number. For each panel family and each of
// three firmware versions, CreateLoopDeviceModel builds every model at address 7 and each property
// is compared with its row. Models listed in kOlderModelBelow1_14 are checked against the row of
// their older model when the firmware is below 1.14.0. CountFor resolves the cells whose value
// depends on family or firmware. Further tests cover a version wildcard, types that have no class,
// unknown type numbers and a panel type the catalogue lacks.
struct ModelRow {
    int type;
    QString enumerator, className, family;
    QString inputs, outputs;
    int zones;
    bool needsBase, led, isolator;
    QString activationPoints;
    double alarm, standby, ac, dc;
    bool ownSupply, dori;
    int warningVerifications, alarmVerifications;
};

QMap<int, ModelRow> ParseModelTable()
{
    QMap<int, ModelRow> rows;
    // Blank lines, including the first and last of the raw string, are skipped by SkipEmptyParts.
    for (const QString& line : QString::fromLatin1(kModelTable).split(u'\n', Qt::SkipEmptyParts)) {
        QStringList cells = line.split(u'|');
        // Each row starts and ends with '|', so splitting gives an empty first and last cell.
        // Dropping those leaves 18 cells, indexed 0 to 17, in the column order of the header
        // comment.
        cells = cells.mid(1, cells.size() - 2);
        for (QString& cell : cells)
            cell = cell.trimmed();
        const auto yes = [](const QString& cell) { return cell == QLatin1String("yes"); };
        // The last cell holds the warning and alarm verification counts, so "3/2" gives 3 warning
        // and 2 alarm verifications.
        const QStringList verifications = cells[17].split(u'/');
        // Cells that can hold words such as "1 or 2" stay strings until CountFor resolves them.
        // Numeric cells are converted here, and a cell that is not a number converts to 0.
        const ModelRow row{cells[0].toInt(), cells[1], cells[2], cells[3], cells[4], cells[5], cells[6].toInt(), yes(cells[7]),
                           yes(cells[8]), yes(cells[9]), cells[10], cells[11].toDouble(), cells[12].toDouble(),
                           cells[13].toDouble(), cells[14].toDouble(), yes(cells[15]), yes(cells[16]),
                           verifications[0].toInt(), verifications[1].toInt()};
        // Rows are keyed by type number, so the map iterates in ascending type order and a
        // repeated type would replace the earlier row. Types 32 and 34 have no row.
        rows.insert(row.type, row);
    }
    return rows;
}

// A count of the table for a panel: "1 or 2" outputs split on the second family from firmware
// 1.10; "3 or 4" is 3 on the first family and 4 on the second; "32, then 2" ends at 2.
int CountFor(const QString& cell, Epanel_Type panelType, const QString& firmware)
{
    if (cell == QLatin1String("1 or 2"))
        return panelType == Epanel_Type::ptQV736 && TVersionNumber(firmware).compareTo(QStringLiteral("1.10")) >= 0 ? 2 : 1;
    if (cell == QLatin1String("3 or 4"))
        return panelType == Epanel_Type::ptQV736 ? 4 : 3;
    // This value does not depend on firmware here: the count checked is always 2.
    if (cell == QLatin1String("32, then 2"))
        return 2;
    return cell.toInt();
}

class LoopDeviceModels : public ::testing::Test
{
protected:
    ModelServices services;
    ShippedCatalogue catalogue;
    // The table is parsed again for each test, when the fixture is built.
    const QMap<int, ModelRow> rows = ParseModelTable();
};

} // namespace

TEST_F(LoopDeviceModels, EveryModelHasTheConstantsOfTheTableOnBothFamiliesAndEveryFirmware)
{
    // 45 rows over 2 families and 3 firmware versions gives 270 devices built and checked.
    ASSERT_EQ(rows.size(), 45);
    for (const Epanel_Type panelType : {Epanel_Type::ptQV733, Epanel_Type::ptQV736}) {
        const TPanelCfg& entry = catalogue.catalogue().PanelCfg(panelType);
        for (const char* firmware : {"1.0.34.0", "1.10.5.0", "1.14.2.0"}) {
            for (const ModelRow& asked : rows) {
                const bool older = kOlderModelBelow1_14.contains(asked.type) &&
                                   TVersionNumber(QString::fromLatin1(firmware)).compareTo(QStringLiteral("1.14.0")) < 0;
                const ModelRow& row = older ? rows[kOlderModelBelow1_14[asked.type]] : asked;
                SCOPED_TRACE(testing::Message() << "panel type " << int(EnumOrdinal(panelType)) << ", firmware " << firmware
                                                << ", model " << asked.type << " built as " << row.className.toStdString());
                const auto type = static_cast<ELoopDevice_Type>(asked.type);
                const auto device = CreateLoopDeviceModel(QStringLiteral("Device"), nullptr, 0, 7, type, panelType,
                                                          TVersionNumber(QString::fromLatin1(firmware)));
                // ASSERT_NE returns from the whole test function, so one model that fails to build
                // ends the test instead of dereferencing null.
                ASSERT_NE(device, nullptr);
                const auto builtType = static_cast<ELoopDevice_Type>(row.type);
                EXPECT_EQ(device->ClassName(), row.className);
                EXPECT_EQ(EnumValueName(device->Model().type), row.enumerator);
                EXPECT_EQ(EnumValueName(device->DeviceFamily()), row.family);
                // Type code and variant are looked up for the model actually built, not the one
                // asked for. That way an older model carries its own catalogue ids.
                EXPECT_EQ(device->RawTypeCode(), entry.GetDeviceTypeId(builtType));
                EXPECT_EQ(device->RawTypeVariant(), entry.GetDeviceSubId(builtType));
                EXPECT_EQ(device->addressOnLoop(), 7);
                // CountFor turns cells that vary into a single number. For example, dtJAX372 has 4
                // inputs on QV736 and 3 on QV733.
                EXPECT_EQ(device->MAX_INP_CHANNELS(), CountFor(row.inputs, panelType, QString::fromLatin1(firmware)));
                EXPECT_EQ(device->MAX_OUT_CHANNELS(), CountFor(row.outputs, panelType, QString::fromLatin1(firmware)));
                EXPECT_EQ(device->numZones(), row.zones);
                EXPECT_EQ(device->needsAbase(), row.needsBase);
                EXPECT_EQ(device->hasALed(), row.led);
                EXPECT_EQ(device->integratedIsolator(), row.isolator);
                EXPECT_EQ(device->NumActivationPoints(), CountFor(row.activationPoints, panelType, QString::fromLatin1(firmware)));
                // Currents and loading units come from decimal literals on both sides, so
                // EXPECT_DOUBLE_EQ's small difference in the last bits is enough.
                EXPECT_DOUBLE_EQ(device->AlarmCurrent_mA(), row.alarm);
                EXPECT_DOUBLE_EQ(device->StbyCurrent_mA(), row.standby);
                EXPECT_DOUBLE_EQ(device->LoadingUnitsAc(), row.ac);
                EXPECT_DOUBLE_EQ(device->LoadingUnitsDc(), row.dc);
                EXPECT_EQ(device->HasOwnPwrSupply(), row.ownSupply);
                EXPECT_EQ(device->isDoriIf(), row.dori);
                // Detector rows expect 3 warning and 2 alarm verifications. Every other family
                // expects 0 warning verifications.
                EXPECT_EQ(device->NumVerificheAvviso(), row.warningVerifications);
                EXPECT_EQ(device->NumVerificheAllarme(), row.alarmVerifications);
            }
        }
    }
}

TEST_F(LoopDeviceModels, TheOlderModelBelowFirmware1_14IsChosenPartByPartUpToAWildcard)
{
    const auto build = [](const char* firmware) {
        return CreateLoopDeviceModel(QStringLiteral("Sounder"), nullptr, 0, 1, ELoopDevice_Type::dtQV112Fn, Epanel_Type::ptQV736,
                                     TVersionNumber(QString::fromLatin1(firmware)));
    };
    // 1.13.9 is below 1.14.0, so the older class is built. 1.14.0 itself and "1.x" both count as
    // not below it and give the newer class.
    EXPECT_EQ(build("1.13.9")->ClassName(), QStringLiteral("TQVOVRGE3nn"));
    EXPECT_EQ(build("1.14.0")->ClassName(), QStringLiteral("TQVO112Fn"));
    EXPECT_EQ(build("1.x")->ClassName(), QStringLiteral("TQVO112Fn"));
}

TEST_F(LoopDeviceModels, TypesWithoutAClassGiveNoDeviceAndUnknownTypesRaise)
{
    // These types have no class behind them, so no device is built and no error is raised,
    // whatever the version.
    for (const auto type : {ELoopDevice_Type::dtNONE, ELoopDevice_Type::dtQV122K, ELoopDevice_Type::dtQV122KW}) {
        EXPECT_EQ(CreateLoopDeviceModel(QStringLiteral("None"), nullptr, 0, 1, type, Epanel_Type::ptQV736, TVersionNumber()), nullptr);
    }
    // 48 is one past the last model in the table and 200 is far beyond it. Both must raise, and
    // the loop body's ADD_FAILURE records any device that gets built instead.
    for (const int type : {48, 200}) {
        try {
            CreateLoopDeviceModel(QStringLiteral("Unknown"), nullptr, 0, 1, static_cast<ELoopDevice_Type>(type),
                                  Epanel_Type::ptQV736, TVersionNumber());
            ADD_FAILURE() << "type " << type << " was built";
        } catch (const QvException& error) {
            EXPECT_EQ(error.text(), QStringLiteral("Unknown device type"));
        }
    }
}

TEST_F(LoopDeviceModels, APanelTypeTheCatalogueLacksRaisesForEveryModel)
{
    // Every model in the table must raise the same catalogue error for ptRESERVED, before any
    // device is built.
    for (const ModelRow& row : rows) {
        try {
            CreateLoopDeviceModel(QStringLiteral("Device"), nullptr, 0, 1, static_cast<ELoopDevice_Type>(row.type),
                                  Epanel_Type::ptRESERVED, TVersionNumber(QStringLiteral("1.14")));
            ADD_FAILURE() << "model " << row.type << " was built";
        } catch (const QvException& error) {
            EXPECT_EQ(error.text(), QStringLiteral("Configuration does not contain panel type [1]"));
        }
    }
}
