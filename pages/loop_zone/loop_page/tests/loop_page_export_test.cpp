// The loop page's CSV export read back by Python's csv module, and the page changing nothing of
// the installation when it is only looked at.
#include "app/shell/qon_core.h"
#include "pages/loop_zone/loop_page/loop_page_commands.h"
#include "pages/loop_zone/loop_page/tests/loop_page_fixture.h"
#include "pages/loop_zone/tests/python_csv_fixture.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTableView>
#include <random>

using namespace Qt::StringLiterals;

namespace {
// A file name in the folder.
QString FileIn(const QTemporaryDir& dir, const char* name)
{
    // The name is joined to the temporary folder's path.
    return dir.filePath(QLatin1StringView(name));
}
} // namespace

TEST_F(LoopPageTest, TheCsvHoldsTheHeaderLinesAndOneRowPerListedDeviceAsTheListShowsIt)
{
    // The installation name and the label both hold separators and quotes, so the quoting of
    // fields is checked under both separators.
    installation->SetName(u"Harbour; \"Hotel\""_s);
    Add(12).SetName(u"Hall, \"east\""_s);
    Add(3).SetName(u"Stairs"_s);
    Open();
    // The rows are sorted in descending order, so the CSV should list 12 before 3, as the list
    // shows them.
    page->lvDevices->sortByColumn(TLoopDevicesModel::colAddress, Qt::DescendingOrder);
    QTemporaryDir dir;
    TLoopPageCommands commands(*page);
    // The same file is written with each separator, and the second run overwrites the first.
    for (const QString& separator : {u","_s, u";"_s}) {
        const QString file = FileIn(dir, "loop.csv");
        ASSERT_TRUE(commands.ExportCsv(file, separator));
        // There are three header lines, an empty row, and the column titles, with an empty last
        // field.
        QList<QStringList> expected = {
            {u"Installation:"_s, installation->name()},
            {u"Panel:"_s, panel.name(), PanelNetTypeToText(panel.PanelNetType())},
            {u"Loop:"_s, u"1"_s},
            {},
            {u"Add."_s, u"Device"_s, u"Type"_s, u"Label"_s, u"Ena."_s, u"DL"_s, u"Base"_s, u"Isol."_s, u""_s},
        };
        // Each device row takes its fields from the model's kCsvRole in the current list order. An
        // empty string is then appended, because every data row also ends with an empty field.
        for (int row = 0; row < 2; ++row) {
            QStringList fields;
            for (int column = TLoopDevicesModel::colAddress; column < TLoopDevicesModel::colCount; ++column)
                fields << ColumnTexts(column, TLoopDevicesModel::kCsvRole)[row];
            expected << (fields << QString());
        }
        EXPECT_EQ(PythonCsvRows(file, separator), expected) << separator.toStdString();
        // Row 5 is the first device row, which after the descending sort is address 12. Field 3 is
        // its label.
        EXPECT_EQ(expected[5][3], u"Hall, \"east\""_s);
        EXPECT_EQ(expected[5][1], TQVLoopDevice::GetDeviceTypeString(ELoopDevice_Type::dt326KM));
    }
    // Only the last message is checked: the one from the second export.
    EXPECT_EQ(dialogs.Messages().last(), u"Successfully exported to file\n"_s + FileIn(dir, "loop.csv"));
}

TEST_F(LoopPageTest, PrintAsksForTheFileAndWritesItWithTheLocalesListSeparator)
{
    Add(1).SetName(u"a,b;c"_s);
    Open();
    QTemporaryDir dir;
    dialogs.fileAnswers = {FileIn(dir, "loop.csv")};
    page->tbtn9Print->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests[0].caption, u"Print Loop Configuration to a file"_s);
    EXPECT_EQ(dialogs.fileRequests[0].defaultSuffix, u"csv"_s);
    // The file is read back with the separator that Print uses, so a label holding both a comma
    // and a semicolon must come back whole.
    const QList<QStringList> rows = PythonCsvRows(FileIn(dir, "loop.csv"), TQONCore::ListSeparator());
    // Five header lines plus one device row gives 6 rows.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[5][3], u"a,b;c"_s);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
}

TEST_F(LoopPageTest, AFileNameWithoutTheCsvExtensionFailsAndWritesNothing)
{
    Open();
    QTemporaryDir dir;
    dialogs.fileAnswers = {FileIn(dir, "loop.txt")};
    page->tbtn9Print->trigger();
    // The failure message names the unknown extension, and the missing file shows that nothing was
    // written.
    EXPECT_EQ(dialogs.Messages(), QStringList{u"QvExceptionPanel Loop Configuration print failed, with message : Unknown file extension."_s});
    EXPECT_FALSE(QFile::exists(FileIn(dir, "loop.txt")));
    EXPECT_FALSE(host.busy);
}

TEST_F(LoopPageTest, ViewingDevicesAndClosingThePageSavesTheInstallationByteIdentical)
{
    // The devices as a panel gives them back, labels blank-padded to their full width.
    for (const int address : {1, 2, 4, 7, 9})
        Add(address).SetName(u"Room %1"_s.arg(address));
    Open();
    // The devices are sent to the simulated panel, taken out of the model, and read back, so the
    // model holds them as the panel returns them.
    page->DownloadAll1->trigger();
    for (const int address : {1, 2, 4, 7, 9})
        Loop().RemoveDevice(static_cast<quint16>(address - 1));
    page->tbtn5Upload->trigger();
    ASSERT_EQ(ListedAddresses(), (QList<int>{1, 2, 4, 7, 9}));
    // Labels read from the panel are blank-padded to their full width.
    ASSERT_TRUE(Loop().GetDevice(0)->name().endsWith(u' '));
    const QString before = InstallationXml(*installation);
    // The fixed seed makes each run pick the same devices.
    std::mt19937 generator(24);
    for (int round = 0; round < 5; ++round) {
        // A fresh page is swapped into page, and the old one waits in shown until it is swapped
        // back after the round.
        auto shown = std::make_unique<TFrameLoopPage>(nullptr, 1);
        std::swap(page, shown);
        Open();
        QList<int> picked;
        const QList<int> listed = ListedAddresses();
        const int count = std::uniform_int_distribution<int>(1, 3)(generator);
        for (int i = 0; i < count; ++i)
            picked << listed[std::uniform_int_distribution<int>(0, static_cast<int>(listed.size()) - 1)(generator)];
        Select(picked);
        // Closed as the installation view closes a page.
        page->FormToData();
        page->hide();
        page->UnlinkModel();
        page.reset();
        std::swap(page, shown);
        EXPECT_EQ(InstallationXml(*installation).toStdString(), before.toStdString()) << "round " << round;
    }
}
