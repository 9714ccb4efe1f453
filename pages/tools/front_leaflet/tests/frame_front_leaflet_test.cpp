// The front sheet with real widgets: the preview is built once with the first eight zone
// names, the PDF export (read back by pdftotext) takes the names of the moment, and a missing
// template gives "File not found" and writes nothing.
#include "pages/tools/front_leaflet/frame_front_leaflet.h"

#include "pages/tools/front_leaflet/frame_front_leaflet_manager.h"
#include "pages/tools/report/report_preview.h"
#include "pages/tools/tests/tool_page_fixture.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Sets up a second-family panel with named zones, a page with a bare host and scripted dialogs,
// and a temporary folder that receives the exports.
class FrontSheetTab : public ::testing::Test
{
protected:
    FrontSheetTab()
    {
        // Nine names, one more than the sheet takes, so that the tests can check the ninth never
        // appears.
        for (quint16 zone = 0; zone < 9; ++zone)
            panel->GetQVZone(zone)->SetName(u"Zone name %1"_s.arg(zone + 1));
    }

    // Steps as when the tab is shown: host, panel, captions, then DataToForm, which builds the
    // preview.
    void Open()
    {
        page.LinkHost(&host);
        page.LinkPanel(panel.get(), nullptr);
        page.ComputeVisibility();
        page.DataToForm();
    }

    QString PreviewText() const
    {
        // Document() stays nullptr until a preview has been shown; the text is then empty.
        const QTextDocument* document = page.frxprvwLeaflet->Document();
        return document != nullptr ? document->toPlainText() : QString();
    }

    QString Export()
    {
        const QString file = folder.filePath(u"sheet.pdf"_s);
        // The queued answer is taken by the next save dialog; the path is returned whether or not
        // a file was written.
        dialogs.fileAnswers.push_back(file);
        page.TbtnExportLeaflet->trigger();
        return file;
    }

    // Members are built in this order, so services and dialogs exist before the panel and page and
    // are destroyed after them.
    PanelTestServices services;
    ScriptedDialogs dialogs;
    BarePageHost host;
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    TFrameFrontLeaflet page;
    QTemporaryDir folder;
};
} // namespace

// Renaming zone 3 after the preview leaves the preview unchanged, while the export takes the new
// name; the characters <, & and quotes check that the name reaches the PDF text as typed.
TEST_F(FrontSheetTab, ThePreviewKeepsTheNamesItWasBuiltWithAndTheExportTakesTheNewOnes)
{
    InstallShippedReportTemplate();
    Open();
    ASSERT_TRUE(page.TheManager()->FLeafletPreviewGenerated);
    for (int zone = 1; zone <= 8; ++zone)
        EXPECT_TRUE(PreviewText().contains(u"Zone name %1"_s.arg(zone))) << zone;
    EXPECT_FALSE(PreviewText().contains(u"Zone name 9"_s));
    // The busy lock taken for the build is no longer held once Open returns.
    EXPECT_FALSE(host.busy);

    panel->GetQVZone(2)->SetName(u"Kitchen <&> \"3\""_s);
    page.DataToForm();
    // The flag is already set, so DataToForm does not rebuild, and the old name remains.
    EXPECT_TRUE(PreviewText().contains(u"Zone name 3"_s));

    const QString file = Export();
    EXPECT_EQ(dialogs.fileRequests[0].caption, u"Save Front Sheet");
    EXPECT_EQ(dialogs.Messages(), QStringList{u"Successfully exported to file\n"_s + file});
    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains(u"Kitchen <&> \"3\""_s)) << text.toStdString();
    for (int zone : {1, 2, 4, 5, 6, 7, 8})
        EXPECT_TRUE(text.contains(u"Zone name %1"_s.arg(zone))) << zone;
    EXPECT_FALSE(text.contains(u"Zone name 3"_s));
    EXPECT_FALSE(text.contains(u"Zone name 9"_s));
}

// A missing template gives one error at open, a second message at export with no file written, and
// a build at the next DataToForm once the template is back.
TEST_F(FrontSheetTab, AMissingTemplateSaysFileNotFoundAndTheNextShowTriesAgain)
{
    // The installed template's path is returned, so removing it leaves the template missing.
    QFile::remove(InstallShippedReportTemplate());
    Open();
    EXPECT_FALSE(page.TheManager()->FLeafletPreviewGenerated);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, u"Error");
    EXPECT_TRUE(dialogs.shown[0].message.startsWith(u"File not found\n"_s));
    EXPECT_FALSE(host.busy);

    const QString file = Export();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(dialogs.shown.size(), 2);

    InstallShippedReportTemplate();
    page.DataToForm();
    EXPECT_TRUE(page.TheManager()->FLeafletPreviewGenerated);
}

TEST_F(FrontSheetTab, NoPreviewIsBuiltWhileAnotherCommandIsBusy)
{
    InstallShippedReportTemplate();
    host.busy = true;
    Open();
    EXPECT_FALSE(page.TheManager()->FLeafletPreviewGenerated);
    EXPECT_EQ(page.frxprvwLeaflet->Document(), nullptr);
}

// Zone9 gives empty even though the panel has a ninth name, because the sheet stops at eight; an
// unknown name also gives empty.
TEST_F(FrontSheetTab, ZonesBeyondThePanelsGiveEmptyNames)
{
    Open();
    EXPECT_EQ(page.TheManager()->ReportValue(u"Zone1"_s), u"Zone name 1");
    EXPECT_EQ(page.TheManager()->ReportValue(u"Zone9"_s), QString());
    EXPECT_EQ(page.TheManager()->ReportValue(u"Other"_s), QString());
}

// Writing under a path whose folder is a plain file fails; the warning names the file, and nothing
// else is created in the folder.
TEST_F(FrontSheetTab, ATargetWhoseFolderIsAFileIsReportedAsAFailedSave)
{
    InstallShippedReportTemplate();
    Open();
    const QString notAFolder = folder.filePath(u"plain"_s);
    QFile plain(notAFolder);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString file = notAFolder + u"/sheet.pdf"_s;
    dialogs.shown.clear();
    dialogs.fileAnswers.push_back(file);
    page.TbtnExportLeaflet->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, u"Warning");
    EXPECT_EQ(dialogs.Messages(), QStringList{u"File Save failed\n"_s + file});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{u"plain"_s});
    EXPECT_FALSE(host.busy);
}
