// The main window's installation files: a new installation through the new-installation
// dialog, its ".qvi" and ".xml" forms (Python's zlib as the oracle of the compressed one),
// reopening, and the save question when an installation or the window closes.
#include "app/installation_view/frame_installation.h"
#include "app/installation_view/installation_view_tab.h"
#include "app/installation_view/panel_tree_view.h"
#include "app/installation_view/qon_installation_view_core.h"
#include "app/page_framework/panel_operation.h"
#include "app/shell/frm_main.h"
#include "app/shell/frm_new_panel.h"
#include "app/shell/qon_core.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/console_fixture.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/stopped_clock.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

namespace {
// Returns an empty array when the file cannot be opened, so a missing file compares the same as an
// empty one.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each file's bytes through Python's zlib.decompress, in one run of Python (it is slow to start).
QList<QByteArray> PythonDecompress(const QStringList& paths)
{
    // For each path in the order given, the script writes the decompressed length in decimal, a
    // newline, then the raw bytes. A file that does not decompress raises inside Python, which
    // gives a non-zero exit, and its stderr is shown by the check below.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 QStringList{QStringLiteral("-c"),
                             QStringLiteral("import sys, zlib\n"
                                            "for path in sys.argv[1:]:\n"
                                            "    data = zlib.decompress(open(path, 'rb').read())\n"
                                            "    sys.stdout.buffer.write(b'%d\\n' % len(data) + data)")}
                     + paths);
    EXPECT_TRUE(python.waitForFinished(60000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QByteArray output = python.readAllStandardOutput();
    QList<QByteArray> contents;
    // Because each entry is length-prefixed, newlines inside the data cannot confuse the parse.
    // For "5\nhello3\nabc": the first newline is at index 1, so "hello" is read from index 2 and
    // the next entry starts at 7. Size 3 then gives "abc", at index 12 the loop ends.
    for (qsizetype at = 0; at < output.size();) {
        const qsizetype newline = output.indexOf('\n', at);
        // A trailing fragment with no newline ends the parse without adding an entry.
        if (newline < 0)
            break;
        const qsizetype size = output.mid(at, newline - at).toLongLong();
        contents.append(output.mid(newline + 1, size));
        at = newline + 1 + size;
    }
    return contents;
}

// Members are built in declaration order and destroyed in reverse. The window is built over the
// console's core and is destroyed before it. The temporary directory and its files go first of
// all.
struct MainWindowFixture : ::testing::Test {
    // Creates an installation of the panel type and variant through the new-installation dialog.
    void NewInstallation(const QString& variant = QStringLiteral("QV736-E"), const QString& panelType = QStringLiteral("QV736"))
    {
        // The script is queued first because the dialog is shown inside NewInstallation.
        ScriptNewPanelDialog(variant, panelType);
        window.NewInstallation();
    }
    // The next new-installation dialog chooses that panel type and variant with its oldest firmware.
    void ScriptNewPanelDialog(const QString& variant = QStringLiteral("QV736-E"), const QString& panelType = QStringLiteral("QV736"))
    {
        dialogs.forms.push_back([this, variant, panelType](QDialog& dialog) {
            // A reference dynamic_cast throws std::bad_cast when the next dialog is not the
            // new-panel form, so a script that meets the wrong dialog fails loudly.
            auto& form = dynamic_cast<TfrmNewPanel&>(dialog);
            const int type = form.cmbPanelChoice->findText(panelType);
            form.cmbPanelChoice->setCurrentIndex(type);
            // setCurrentIndex does not emit activated, which Qt emits only for user choices. Each
            // activated signal is emitted by hand so the form's handlers run as they would for a
            // user.
            emit form.cmbPanelChoice->activated(type);
            const int model = form.cbModel->findText(variant);
            form.cbModel->setCurrentIndex(model);
            emit form.cbModel->activated(model);
            // The oldest firmware, not the one the dialog proposes.
            form.cmbFwChoice->setCurrentIndex(0);
            emit form.cmbFwChoice->activated(0);
            // Recorded before Ok so the test can compare it with the firmware stored in the master
            // panel.
            chosenFirmware = form.cmbFwChoice->currentText();
            form.tbtnOk->click();
            return form.result();
        });
    }
    QString File(const char* name) const { return files.filePath(QLatin1String(name)); }
    // The path becomes the Save-as file dialog's answer; an empty string stands for a cancelled
    // dialog. The return value is the window's own success flag.
    bool SaveAs(const QString& path)
    {
        dialogs.fileAnswers.push_back(path);
        return window.SaveInstallationAs();
    }

    QString chosenFirmware;  // by the last new-installation dialog
    ScriptedDialogs dialogs;
    ScratchConsole console;
    TfrmMain window{console.Core()};
    StoppedClock clock;
    QTemporaryDir files;
};
} // namespace

TEST_F(MainWindowFixture, NewInstallationGetsItsOwnTab)
{
    NewInstallation();
    ASSERT_EQ(console.Core().Installations().size(), 1u);
    EXPECT_EQ(window.pcInstallations->count(), 1);
    EXPECT_EQ(console.Core().CurrentInstallIdx(), 0);
    const TQVInstallation& installation = *console.Core().CurrentInstallation();
    EXPECT_TRUE(installation.filename().isEmpty());
    EXPECT_EQ(window.pcInstallations->tabText(0), installation.name());
    // The master's main-controller firmware must be the one the script picked, index 0 of the
    // firmware list, not the form's default.
    const TQVPanel& master = *installation.GetPanel(EpanelNet_Type::pntMASTER);
    EXPECT_EQ(master.PanelVariant(), Epanel_Variant::pvQV736E);
    ASSERT_NE(master.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL), nullptr);
    EXPECT_EQ(master.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version().AsString(), chosenFirmware);
    EXPECT_FALSE(chosenFirmware.isEmpty());
    EXPECT_FALSE(console.Core().FlagBusy());
}

// Each variant is saved as .qvi and then as .xml, and the installation's file name follows the
// last save. Reopening the .qvi and saving it again as .xml must give byte-identical text. After
// the loop, the .qvi files must decompress under Python's zlib to the .xml bytes.
TEST_F(MainWindowFixture, QviIsTheZlibStreamOfTheXmlAndReopensToTheSameFile)
{
    struct Case {
        QString panelType;
        QString variant;
    };
    const Case cases[] = {{QStringLiteral("QV736"), QStringLiteral("QV736-E")}, {QStringLiteral("QV733"), QStringLiteral("QV783")}};
    QStringList compressed;
    QList<QByteArray> plain;
    for (const Case& c : cases) {
        const std::string name = c.variant.toStdString();
        // Each case gets its own pair of files, named after the variant.
        const QString qvi = File("site.qvi").replace(QStringLiteral("site"), c.variant);
        const QString xml = File("site.xml").replace(QStringLiteral("site"), c.variant);
        NewInstallation(c.variant, c.panelType);
        ASSERT_TRUE(SaveAs(qvi)) << name;
        ASSERT_TRUE(SaveAs(xml)) << name;
        EXPECT_EQ(console.Core().CurrentInstallation()->filename(), xml);
        EXPECT_EQ(dialogs.Messages().constLast(), QStringLiteral("File Saved correctly: \n") + xml);

        const QByteArray text = ReadFile(xml);
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains("<QONI ")) << text.left(200).constData();
        EXPECT_TRUE(text.contains("SwLocalization=\"380\""));
        compressed.append(qvi);
        plain.append(text);

        // Reopened at the same place in the list (the index travels in the file).
        ASSERT_TRUE(window.CloseInstallation(false));
        // With a dropped name set, ActOpenInstallationFile opens that file and does not ask
        // through the file dialog.
        window.FDroppedFileName = qvi;
        window.ActOpenInstallationFile();
        ASSERT_EQ(console.Core().Installations().size(), 1u);
        EXPECT_EQ(window.pcInstallations->count(), 1);
        // Index 0 here, after the close, is read back from the file.
        EXPECT_EQ(console.Core().CurrentInstallIdx(), 0);
        EXPECT_EQ(console.Core().CurrentInstallation()->filename(), qvi);
        ASSERT_TRUE(SaveAs(File("again.xml")));
        // Identical bytes show that the round trip through the compressed form lost and reordered
        // nothing.
        EXPECT_EQ(ReadFile(File("again.xml")), text) << name;
        ASSERT_TRUE(window.CloseInstallation(false));
        QFile::remove(File("again.xml"));
    }
    // All the .qvi files go to one Python run, and the results are compared in case order.
    EXPECT_EQ(PythonDecompress(compressed), plain);
}

TEST_F(MainWindowFixture, RefusedAndFailedFilesKeepWhatIsThere)
{
    NewInstallation();
    ASSERT_TRUE(SaveAs(File("site.qvi")));
    const QByteArray saved = ReadFile(File("site.qvi"));

    // An unknown extension is refused before anything is written, so no file appears.
    EXPECT_FALSE(window.SaveToXml(0, File("site.txt")));
    EXPECT_EQ(dialogs.Messages().constLast(), QStringLiteral("Unknown file extension."));
    EXPECT_FALSE(QFile::exists(File("site.txt")));

    // A folder that is a file: the write fails, is reported, and the file name stays the last good one.
    EXPECT_FALSE(window.SaveToXml(0, File("site.qvi/inner.qvi")));
    EXPECT_TRUE(dialogs.Messages().constLast().startsWith(QStringLiteral("File Save failed: \nMessage: ")));
    EXPECT_EQ(console.Core().CurrentInstallation()->filename(), File("site.qvi"));
    EXPECT_EQ(ReadFile(File("site.qvi")), saved);

    // A tree that cannot be built is reported and nothing is written, neither over the last
    // good file nor as a new one.
    clock.broken = true;
    for (const char* target : {"site.qvi", "new.xml"}) {
        EXPECT_FALSE(window.SaveToXml(0, File(target))) << target;
        EXPECT_EQ(dialogs.Messages().constLast(),
                  QStringLiteral("File Save failed: \nMessage: Exception occurred during "
                                 "SaveToXml.QONCore.Installations[InstIdx].ToXmlNode: clock broken"));
    }
    clock.broken = false;
    EXPECT_EQ(ReadFile(File("site.qvi")), saved);
    EXPECT_FALSE(QFile::exists(File("new.xml")));
    EXPECT_EQ(console.Core().CurrentInstallation()->filename(), File("site.qvi"));
    // Only site.qvi is listed, so a failed save leaves no partial or temporary file in the folder.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), QStringList{QStringLiteral("site.qvi")});  // no temporary left

    // Opening a file that is already open shows two messages, "File already open" then "File Open
    // failed", and adds no installation.
    window.FDroppedFileName = File("site.qvi");
    window.ActOpenInstallationFile();
    EXPECT_EQ(dialogs.Messages().mid(dialogs.Messages().size() - 2),
              (QStringList{QStringLiteral("File already open"), QStringLiteral("File Open failed")}));
    EXPECT_EQ(console.Core().Installations().size(), 1u);

    QFile damaged(File("damaged.qvi"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The first half of a valid .qvi is a truncated zlib stream. Opening it fails and leaves the
    // busy flag released.
    damaged.write(saved.left(saved.size() / 2));
    damaged.close();
    window.FDroppedFileName = damaged.fileName();
    window.ActOpenInstallationFile();
    EXPECT_TRUE(dialogs.Messages().constLast().startsWith(QStringLiteral("File Open failed")));
    EXPECT_EQ(console.Core().Installations().size(), 1u);
    EXPECT_FALSE(console.Core().FlagBusy());
}

TEST_F(MainWindowFixture, NewerProgramAsksFirstAndOtherMarketWarns)
{
    NewInstallation();
    ASSERT_TRUE(SaveAs(File("site.xml")));
    ASSERT_TRUE(window.CloseInstallation(false));
    const QByteArray text = ReadFile(File("site.xml"));
    ASSERT_TRUE(text.contains(" mkt=\"380\"") && text.contains(" SwVersion=\"")) << text.left(300).constData();
    const QByteArray newer = QByteArray(text).replace(" SwVersion=\"", " SwVersion=\"99.0.0.0\" OldVersion=\"");
    // The mkt value is changed from 380 to 250 so the file reads as coming from another market.
    const QByteArray otherMarket = QByteArray(text).replace(" mkt=\"380\"", " mkt=\"250\"");
    struct Case {
        const char* name;
        QByteArray content;
        std::optional<MsgDlgBtn> answer;
        QString question;
        bool opened;
    };
    // For a newer file, No cancels the open and Yes opens it. For another market, the warning
    // takes only OK and the file opens anyway. The newer-yes case leaves the question empty, so
    // its text is not checked.
    const Case cases[] = {
        {"newer-no", newer, MsgDlgBtn::No,
         QStringLiteral("Selected file was cretaed by a higher version of the console application. [99.0.0.0]\n"
                        "Installation could be partly or wrongly loaded.\nContinue anyway?"),
         false},
        {"newer-yes", newer, MsgDlgBtn::Yes, {}, true},
        {"other-market", otherMarket, MsgDlgBtn::OK,
         QStringLiteral("Selected file was cretaed by a differently localized console application. [250]\n"
                        "Installation could be visualized differently"),
         true},
    };
    for (const Case& c : cases) {
        QFile file(File("site.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        // Clearing shown makes shown[0] this open's first dialog, and answers holds only this
        // case's answer.
        dialogs.shown.clear();
        dialogs.answers = {c.answer};
        window.FDroppedFileName = File("site.xml");
        window.ActOpenInstallationFile();
        ASSERT_FALSE(dialogs.shown.isEmpty()) << c.name;
        if (!c.question.isEmpty()) {
            EXPECT_EQ(dialogs.shown[0].message, c.question) << c.name;
        }
        EXPECT_EQ(dialogs.shown[0].kind, MsgDlgType::Warning) << c.name;
        // Whether the file opened is read from whether the last message is "File Open failed".
        EXPECT_EQ(dialogs.Messages().constLast() == QStringLiteral("File Open failed"), !c.opened) << c.name;
        EXPECT_EQ(console.Core().Installations().size(), c.opened ? 1u : 0u) << c.name;
        EXPECT_EQ(window.pcInstallations->count(), c.opened ? 1 : 0) << c.name;
        if (c.opened) {
            // Closing again leaves no installation for the next case, whose expected counts start
            // from 0.
            ASSERT_TRUE(window.CloseInstallation(false));
        }
    }
}

// Closing with a question shows a Confirmation whose default is No. Yes then asks for a Save-as
// path, and the installation closes only if the save succeeds. No closes without saving and Cancel
// keeps the installation. A save into a missing folder, or a cancelled Save-as, also keeps it.
TEST_F(MainWindowFixture, CloseAsksToSaveAndClosesOnlyWhenThatSucceeds)
{
    struct Case {
        const char* name;
        MsgDlgBtn answer;
        const char* saveTo;  // the Save-as answer after Yes; nullptr: none asked
        bool closed;
        bool written;
    };
    const Case cases[] = {
        {"yes", MsgDlgBtn::Yes, "closing.qvi", true, true},
        {"no", MsgDlgBtn::No, nullptr, true, false},
        {"cancel", MsgDlgBtn::Cancel, nullptr, false, false},
        {"yes-failing", MsgDlgBtn::Yes, "missing/closing.qvi", false, false},
        {"yes-cancelled-save-as", MsgDlgBtn::Yes, "", false, false},
    };
    for (const Case& c : cases) {
        NewInstallation();
        const std::size_t before = console.Core().Installations().size();
        dialogs.answers.push_back(c.answer);
        if (c.saveTo != nullptr)
            dialogs.fileAnswers.push_back(QString::fromLatin1(c.saveTo).isEmpty() ? QString() : File(c.saveTo));
        // shown grows across the cases, so this is the index of this close's first dialog.
        const int asked = dialogs.shown.size();
        EXPECT_EQ(window.CloseInstallation(true), c.closed) << c.name;
        EXPECT_EQ(dialogs.shown.at(asked).kind, MsgDlgType::Confirmation) << c.name;
        EXPECT_EQ(dialogs.shown.at(asked).defaultButton, MsgDlgBtn::No) << c.name;
        EXPECT_TRUE(dialogs.shown.at(asked).message.startsWith(QStringLiteral("Do you want to save the installation \""))) << c.name;
        // Installations that stay open pile up across the cases, which is why the count before is
        // taken inside each case.
        EXPECT_EQ(console.Core().Installations().size(), c.closed ? before - 1 : before) << c.name;
        EXPECT_EQ(window.pcInstallations->count(), static_cast<int>(console.Core().Installations().size())) << c.name;
        EXPECT_EQ(c.saveTo != nullptr && *c.saveTo != '\0' && QFile::exists(File(c.saveTo)), c.written) << c.name;
        // Only the "yes" case creates this file. Removing it keeps it from turning up in a later
        // case's exists check.
        QFile::remove(File("closing.qvi"));
    }
}

// Closing the window asks about each installation in turn. No closes one; Cancel then stops the
// close and keeps the rest. The second question, asked when the window closes, defaults to Cancel.
TEST_F(MainWindowFixture, ClosingTheWindowAsksForEachInstallationAndCancelKeepsTheRest)
{
    NewInstallation();
    NewInstallation(QStringLiteral("QV736-G"));
    window.show();
    dialogs.answers = {MsgDlgBtn::No, MsgDlgBtn::Cancel};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(console.Core().Installations().size(), 1u);
    EXPECT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].defaultButton, MsgDlgBtn::Cancel);

    // Yes with a save that fails keeps the installation and the program.
    dialogs.answers = {MsgDlgBtn::Yes};
    // The folder does not exist, so the save after Yes fails.
    dialogs.fileAnswers = {File("missing/site.qvi")};
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(console.Core().Installations().size(), 1u);
    EXPECT_TRUE(dialogs.Messages().constLast().startsWith(QStringLiteral("File Save failed")));

    // With the last installation answered No, the window closes and nothing is left open.
    dialogs.answers = {MsgDlgBtn::No};
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(console.Core().Installations().empty());
}

TEST_F(MainWindowFixture, BusyCoreKeepsTheWindowOpenAndTheMenusDisabled)
{
    // The core is given the window here and cleared at the end. The fixture destroys the window
    // before the core, so the core must not still point at it.
    console.Core().SetMainForm(&window);
    window.show();
    {
        // While busy exists, the core counts as busy: the File menu is disabled and closing the
        // window is refused. Leaving the block enables the menu again.
        const TPanelOperation busy(window.Operations(), -1);
        EXPECT_FALSE(window.Filr1->menuAction()->isEnabled());
        EXPECT_FALSE(window.close());
        // A file handed over meanwhile is dropped, not kept for the next Open.
        window.FDroppedFileName = File("site.qvi");
        window.ActOpenInstallationFile();
        EXPECT_TRUE(window.FDroppedFileName.isEmpty());
        EXPECT_TRUE(dialogs.shown.isEmpty());
    }
    EXPECT_TRUE(window.Filr1->menuAction()->isEnabled());
    console.Core().SetMainForm(nullptr);
}

TEST_F(MainWindowFixture, GuideIsOfferedOnlyWhenAGuideFileIsBesideTheProgram)
{
    // None is shipped: the command and its F1 key are not offered, so nothing warns.
    EXPECT_FALSE(window.mniGuide1->isEnabled());
    EXPECT_EQ(window.mniGuide1->shortcut(), QKeySequence(QKeySequence::HelpContents));
    window.show();
    // Actions that are disabled do not fire on their shortcut, so F1 shows nothing.
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(MainWindowFixture, CommandLineAndDroppedFilesOpenInstallations)
{
    NewInstallation();
    ASSERT_TRUE(SaveAs(File("site.qvi")));
    ASSERT_TRUE(window.CloseInstallation(false));

    // The second argument is the argument list that ParseCommandLine reads. A missing file gives
    // "File not found" followed by the path, and opens nothing.
    TfrmMain missing(console.Core(), {QStringLiteral("-usr"), File("missing.qvi")});
    missing.ParseCommandLine();
    EXPECT_EQ(dialogs.Messages().constLast(), QStringLiteral("File not found\n") + File("missing.qvi"));
    EXPECT_TRUE(console.Core().Installations().empty());

    // The slash form "/USR", in capitals, is accepted as well and opens the file.
    TfrmMain opening(console.Core(), {QStringLiteral("/USR"), File("site.qvi"), QStringLiteral("-pnl"), QStringLiteral("2")});
    opening.ParseCommandLine();
    ASSERT_EQ(console.Core().Installations().size(), 1u);
    EXPECT_EQ(console.Core().CurrentInstallation()->filename(), File("site.qvi"));
    EXPECT_EQ(opening.pcInstallations->count(), 1);
    ASSERT_TRUE(opening.CloseInstallation(false));

    // A copy under another name lets both drops open, since a file that is already open is
    // refused.
    ASSERT_TRUE(QFile::copy(File("site.qvi"), File("other.qvi")));
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(File("site.qvi")), QUrl::fromLocalFile(File("other.qvi"))});
    // The drag must be accepted on enter before the drop is handled. The dropped files open in URL
    // order, so other.qvi lands at index 1.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    ASSERT_EQ(console.Core().Installations().size(), 2u);
    EXPECT_EQ(window.pcInstallations->count(), 2);
    EXPECT_EQ(console.Core().Installations()[1]->filename(), File("other.qvi"));
}

TEST_F(MainWindowFixture, NewAndOpenThroughTheMenuLandOnTheStartPage)
{
    TQonInstallationViewCore viewCore;
    // The factory gives each tab a real view. Scope guards run in reverse order of declaration:
    // closeAll first, then the factory is reset, and viewCore outlives both.
    SetInstallationViewFactory(InstallationViewTabFactory(viewCore));
    const auto noViews = qScopeGuard([] { SetInstallationViewFactory(nullptr); });
    // The views go before the core they were made over.
    const auto closeAll = qScopeGuard([this] {
        while (window.pcInstallations->count() > 0)
            window.CloseInstallation(false);
    });
    // The static_cast relies on the factory installed above, which makes every tab an installation
    // view tab.
    const auto viewAt = [this](int tab) -> TFrameInstallation& { return static_cast<TInstallationViewTab&>(*window.ViewAt(tab)).View(); };

    ScriptNewPanelDialog();
    window.Ne1->trigger();
    ASSERT_EQ(window.pcInstallations->count(), 1);
    EXPECT_FALSE(console.Core().FlagBusy());
    // A new installation lands on the panel details page with the tree's position 0 current.
    EXPECT_EQ(viewAt(0).PageShown(), EswPage_Type::ptPANEL_DETAILS);
    EXPECT_EQ(viewAt(0).tvPanel->currentIndex(), viewAt(0).TreeModel().IndexAtPosition(0));

    // An installation in user mode opens on its graphic maps.
    console.Core().CurrentInstallation()->SetWorkingMode(EWorkingMode::wmUSER_MODE);
    ASSERT_TRUE(SaveAs(File("user.qvi")));
    ASSERT_TRUE(window.CloseInstallation(false));
    dialogs.fileAnswers.push_back(File("user.qvi"));
    window.Open1->trigger();
    ASSERT_EQ(window.pcInstallations->count(), 1);
    EXPECT_FALSE(console.Core().FlagBusy());
    // In user mode the view lands on the graphic maps page with the tree's position 3 current.
    EXPECT_EQ(viewAt(0).PageShown(), EswPage_Type::ptGRAPHIC_MAPS);
    EXPECT_EQ(viewAt(0).tvPanel->currentIndex(), viewAt(0).TreeModel().IndexAtPosition(3));
}

// Yes to the window's save question starts a save. Its progress turns the event loop, so the
// zero-delay timer fires during the save, while the core is busy. The New, Save and close issued
// then are all refused: no form is shown and only one save is reported.
TEST_F(MainWindowFixture, CommandsAreRefusedWhileClosingTheWindowSaves)
{
    NewInstallation();
    ASSERT_TRUE(SaveAs(File("site.qvi")));
    window.show();
    dialogs.shown.clear();
    const int formsBefore = static_cast<int>(dialogs.formsShown.size());
    bool busyMeanwhile = false;
    // Runs at the first turn of the event loop, which the save's progress gives.
    QTimer::singleShot(0, &window, [&] {
        busyMeanwhile = console.Core().FlagBusy();
        window.Ne1->trigger();
        window.Save1->trigger();
        window.close();
    });
    dialogs.answers = {MsgDlgBtn::Yes};
    // The outer close still succeeds and leaves no installation open.
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(busyMeanwhile);
    EXPECT_EQ(static_cast<int>(dialogs.formsShown.size()), formsBefore);
    EXPECT_EQ(dialogs.Messages().filter(QStringLiteral("File Saved correctly")).size(), 1);
    EXPECT_TRUE(console.Core().Installations().empty());
    EXPECT_FALSE(console.Core().FlagBusy());
}

TEST_F(MainWindowFixture, AFailureRaisedInAFileCommandIsShownAndLeavesTheWindowUsable)
{
    // Making a panel reads the clock: a broken one raises inside New, and inside Save
    // (through the customer's last change).
    NewInstallation();
    ASSERT_TRUE(SaveAs(File("site.qvi")));
    clock.broken = true;
    dialogs.shown.clear();
    ScriptNewPanelDialog();
    window.Ne1->trigger();
    window.Save1->trigger();
    clock.broken = false;
    const QStringList messages = dialogs.Messages();
    // Exactly two messages are expected: one from New and one from Save. Joining them with '|'
    // shows every message if the count is wrong.
    ASSERT_EQ(messages.size(), 2) << messages.join(u'|').toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("QvException Exception Occurred: with message: clock broken\nTfrmMain.NewInstallation"));
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("File Save failed"))) << messages[1].toStdString();
    EXPECT_FALSE(console.Core().FlagBusy());
    // The progress bar must be hidden again after the failed save.
    EXPECT_TRUE(window.FpbMainProgressBar->isHidden());
    EXPECT_EQ(console.Core().Installations().size(), 1u);

    ScriptNewPanelDialog();
    window.Ne1->trigger();
    // Once the clock works again, New succeeds, so the failures left the window usable.
    EXPECT_EQ(console.Core().Installations().size(), 2u);
}

// A failure raised inside each other file command (here by the first dialog it opens) is shown,
// gives back the busy flag and hides the progress; the next command runs.
TEST_F(MainWindowFixture, AFailureRaisedInEachFileCommandLeavesTheWindowUsable)
{
    NewInstallation();
    ASSERT_TRUE(SaveAs(File("site.qvi")));
    struct Case {
        const char* command;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"Open", [this] { window.Open1->trigger(); }},         // the file dialog
        {"Save", [this] { window.Save1->trigger(); }},         // "File Saved correctly"
        {"Save as", [this] { window.SaveAs1->trigger(); }},    // the file dialog
        {"Close", [this] { window.Close1->trigger(); }},       // the save question
        {"window close", [this] { window.close(); }},          // the save question
    };
    for (const Case& c : cases) {
        dialogs.shown.clear();
        // raiseNext makes the next dialog shown raise an "injected failure" and then resets
        // itself, which the check after the run relies on.
        dialogs.raiseNext = true;
        c.run();
        EXPECT_FALSE(dialogs.raiseNext) << c.command;  // it did raise
        // Exactly one message with the injected text shows that each failure is reported once.
        EXPECT_EQ(dialogs.Messages().filter(QStringLiteral("injected failure")).size(), 1) << c.command;
        EXPECT_FALSE(console.Core().FlagBusy()) << c.command;
        EXPECT_TRUE(window.FpbMainProgressBar->isHidden()) << c.command;
    }
    // Close and window close fail at the save question, so the one installation is never removed.
    EXPECT_EQ(console.Core().Installations().size(), 1u);

    ScriptNewPanelDialog();
    window.Ne1->trigger();
    // After the failure in each command, New still runs and adds a second installation.
    EXPECT_EQ(console.Core().Installations().size(), 2u);
}
