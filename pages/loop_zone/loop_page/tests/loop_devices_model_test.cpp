// The loop page's list: one row per device of the physical loop, the texts and looks of the
// columns, numeric sorting of addresses, and the list following changes of the loop.
#include "pages/loop_zone/loop_page/loop_device_texts.h"
#include "pages/loop_zone/loop_page/tests/loop_page_fixture.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/enumerations/enum_names.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QTableView>

using namespace Qt::StringLiterals;

// Checks CategoryOf against the category table for every type value. Any value missing from the
// table must map to NotManaged.
TEST(LoopDeviceTexts, CategoriesFollowTheTypeTable)
{
    // The design's table, one row per category with its device types.
    const std::pair<ELoopDeviceCategory, QList<int>> rows[] = {
        {ELoopDeviceCategory::None, {0}},
        {ELoopDeviceCategory::Detector, {1, 2, 3, 4, 5, 31, 32, 33, 34, 44, 45, 46, 47}},
        {ELoopDeviceCategory::CallPoint, {10, 11, 35}},
        {ELoopDeviceCategory::InputModule, {9, 12, 13, 15, 21}},
        {ELoopDeviceCategory::OutputModule, {6, 7, 8, 16, 18, 19, 20, 22, 23, 24, 25, 28, 29, 30, 36, 37, 38, 39, 40, 41, 42, 43}},
        {ELoopDeviceCategory::IoModule, {14, 17, 26, 27}},
        {ELoopDeviceCategory::Unknown, {48}},
    };
    // This covers all 256 values a byte can hold, so types outside the table, such as 49 to 255,
    // are checked as well.
    for (int type = 0; type <= 255; ++type) {
        ELoopDeviceCategory expected = ELoopDeviceCategory::NotManaged;
        for (const auto& [category, types] : rows) {
            // If a type were listed in two rows, the later row would win. The table lists each
            // type only once.
            if (types.contains(type))
                expected = category;
        }
        // Streaming the type number into the failure message shows which value broke the table.
        EXPECT_EQ(CategoryOf(static_cast<ELoopDevice_Type>(type)), expected) << type;
    }
    // The picture index for each category. None has no picture and gives -1.
    const std::pair<ELoopDeviceCategory, int> pictures[] = {
        {ELoopDeviceCategory::Detector, 60},    {ELoopDeviceCategory::CallPoint, 61}, {ELoopDeviceCategory::InputModule, 20},
        {ELoopDeviceCategory::OutputModule, 19}, {ELoopDeviceCategory::IoModule, 59},  {ELoopDeviceCategory::None, -1},
    };
    for (const auto& [category, picture] : pictures)
        EXPECT_EQ(CategoryImage(category), picture) << CategoryEnglish(category);
}

TEST(LoopDeviceTexts, BaseCodesHaveTheirPicturesAndCsvTexts)
{
    // Code 0 is the only case with no picture (-1) and an empty CSV text.
    const struct {
        int code;
        int picture;
        const char* csv;
    } cases[] = {{2, 52, "Isolator"}, {3, 54, "Relay"}, {4, 53, "Sounder"}, {7, 55, "Key Safe"},
                 {8, 56, "Activation Unit"}, {0, -1, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(BaseCodeImage(c.code), c.picture) << c.code;
        EXPECT_EQ(BaseCodeCsvText(c.code), QLatin1StringView(c.csv)) << c.code;
    }
}

TEST_F(LoopPageTest, TheListIsAModelOfThePhysicalLoopThatQtAccepts)
{
    Add(3);
    Add(12);
    Add(7);
    Open();
    // In Fatal mode, the tester aborts on the first breach of the item-model rules it checks while
    // the model is used below.
    QAbstractItemModelTester tester(page->lvDevices->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The devices were added as 3, 12, 7, but the list shows them in ascending address order.
    EXPECT_EQ(ListedAddresses(), (QList<int>{3, 7, 12}));
    // Addresses sort as numbers, both ways.
    page->lvDevices->sortByColumn(TLoopDevicesModel::colAddress, Qt::DescendingOrder);
    // The addresses are compared as numbers. As strings, a descending sort would give 7, 3, 12
    // instead of 12, 7, 3.
    EXPECT_EQ(ListedAddresses(), (QList<int>{12, 7, 3}));
    // The labels follow the same row order as the addresses.
    EXPECT_EQ(ColumnTexts(TLoopDevicesModel::colLabel), (QStringList{u"Device 12"_s, u"Device 7"_s, u"Device 3"_s}));
    // A device added elsewhere shows after the list is loaded again; the model owns nothing.
    Add(100);
    // The device is added straight to the loop, so it shows only after CaricaLista reloads the
    // rows.
    page->CaricaLista();
    EXPECT_EQ(ListedAddresses(), (QList<int>{100, 12, 7, 3}));
}

TEST_F(LoopPageTest, OnlyTheDevicesOfThePagesPhysicalLoopAreListed)
{
    // The test needs a second physical loop so that device 2 can sit on one the page does not
    // show.
    ASSERT_GT(Loop().PHISICAL_LOOPS_NUM(), 1);
    // The two devices differ only in the third argument. Only the one added with 0 appears on the
    // opened page.
    Add(1, ELoopDevice_Type::dt326KM, 0);
    Add(2, ELoopDevice_Type::dt326KM, 1);
    Open();
    EXPECT_EQ(ListedAddresses(), (QList<int>{1}));
}

TEST_F(LoopPageTest, ColumnsShowTheDeviceAsTheDesignSays)
{
    TQVLoopDevice& detector = Add(5, ELoopDevice_Type::dt326KM);
    detector.SetName(u"Hall, \"east\""_s);
    Open();
    EXPECT_EQ(ColumnTexts(TLoopDevicesModel::colDevice), QStringList{TQVLoopDevice::GetDeviceTypeString(ELoopDevice_Type::dt326KM)});
    // The device column may be too narrow for its text, so its tooltip carries the same full text.
    EXPECT_EQ(ColumnTexts(TLoopDevicesModel::colDevice, Qt::ToolTipRole), ColumnTexts(TLoopDevicesModel::colDevice))
        << "the narrow column's whole model name";
    EXPECT_EQ(ColumnTexts(TLoopDevicesModel::colType, Qt::ToolTipRole), QStringList{u"Detector"_s});
    // kCsvRole is the text that the CSV export writes for the column. Here it matches the category
    // tooltip.
    EXPECT_EQ(ColumnTexts(TLoopDevicesModel::colType, TLoopDevicesModel::kCsvRole), QStringList{u"Detector"_s});
    EXPECT_EQ(ColumnTexts(TLoopDevicesModel::colEnabled), QStringList{u"Yes"_s});
    EXPECT_EQ(ColumnTexts(TLoopDevicesModel::colDirtyLevel), QStringList{u"0%"_s});
    // The expected text follows the device's own isolator flag rather than a fixed answer.
    EXPECT_EQ(ColumnTexts(TLoopDevicesModel::colIsolator), QStringList{detector.integratedIsolator() ? u"Yes"_s : u"No"_s});
    const QVariant picture = page->lvDevices->model()->index(0, TLoopDevicesModel::colType).data(Qt::DecorationRole);
    EXPECT_FALSE(picture.isNull());
}

TEST_F(LoopPageTest, ARowIsGreyWhenTheDeviceIsNotFullyEnabledAndItalicWhenPartly)
{
    TQVLoopDevice& device = Add(1, ELoopDevice_Type::dt326KM);
    Open();
    const auto look = [&] {
        const QModelIndex cell = page->lvDevices->model()->index(0, TLoopDevicesModel::colLabel);
        // The look is the pair (grey, italic). Grey means exactly RGB 80, 80, 80.
        return std::pair{cell.data(Qt::ForegroundRole).value<QColor>() == QColor(80, 80, 80),
                         cell.data(Qt::FontRole).value<QFont>().italic()};
    };
    EXPECT_EQ(look(), std::pair(false, false));
    device.SetEnabled(false);
    // AggiornaLista makes the model read the changed device again. Without it, the cell would keep
    // its old look.
    page->AggiornaLista();
    // A device that is wholly disabled is grey but not italic. Italic is for devices that are only
    // partly enabled.
    EXPECT_EQ(look(), std::pair(true, false));
    EXPECT_EQ(ColumnTexts(TLoopDevicesModel::colEnabled), QStringList{u"No"_s});
}
