// The thumb-drive tab with real widgets on a temporary folder standing for the drive: file
// names and numbers, the files read back by openssl and Python, the override, re-import into
// the model, a drive that refuses the files, and the enabling rules.
#include "pages/tools/thumb_drive/frame_thumb_drive.h"

#include "common/codecs/aes_cipher.h"
#include "common/codecs/crc32.h"
#include "common/generic_model/log_entry.h"
#include "common/generic_model/tavrin_panel.h"
#include "pages/tools/tests/tool_page_fixture.h"
#include "pages/tools/thumb_drive/frame_thumb_drive_manager_qv736.h"
#include "pages/tools/thumb_drive/usb_drive_selection.h"
#include "panel_link/files/qv736_audio_file.h"
#include "panel_link/files/qv736_prog_file.h"
#include "panel_link/live/polling_thread.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_vox_mex.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/panel/qv_psu.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/panel_link/drive_files_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The checker script, given as a path relative to the folder the tests run in; it is called in a
// "prog" mode with the key and in an "audio" mode with a message count.
const QString kDriveChecker = u"pages/tools/thumb_drive/tests/drive_files.py"_s;
// The panels' fixed key of the thumb-drive files, written out so that the test pins its value.
const QString kDriveFilesKey = u"5E8C2A4F9D1B3C7A6F0E8D2C4B9A1E3F"_s;

// Each test gets a new second-family panel with code "1234" and one voice message, plus a
// temporary folder that the replaced lister offers as the only drive.
class ThumbDriveTab : public ::testing::Test
{
protected:
    ThumbDriveTab()
    {
        // The exported file names carry this code, as in "P1234A00.bin".
        panel->SetPanelId("1234");
        // Message 7 gets 800 sample bytes; the audio check expects 800 at index 7 and zero for the
        // other messages.
        Pstn().VoiceMessage(7).wavData = TQV736AudioFile::WavImage(QByteArray(800, '\x90'));
        previousLister_ = RemovableDriveLister();
        // The lister offers exactly one drive, labelled "KEY", whose root is the fixture's
        // temporary folder.
        RemovableDriveLister() = [this] { return QList<SRemovableDrive>{{drive.path(), u"KEY"_s}}; };
    }
    // Putting the saved lister back keeps one test's drive from leaking into the next.
    ~ThumbDriveTab() override { RemovableDriveLister() = previousLister_; }

    TQV733Pstn& Pstn() const { return *panel->CommunicatorPSTN(); }

    void Open()
    {
        // The host and panel are linked before visibility and data-to-form run, because both read
        // the panel.
        page.LinkHost(&host);
        page.LinkPanel(panel.get(), nullptr);
        page.ComputeVisibility();
        page.DataToForm();
    }

    // The user picks the first drive of the selection dialog.
    void ChooseDrive(QPushButton* button)
    {
        // The queued handler runs on the next form shown; it picks index 1, which this test treats
        // as the first drive.
        dialogs.forms.push_back([](QDialog& dialog) {
            auto& selection = dynamic_cast<TFrmUsbDriveSelection&>(dialog);
            selection.cmbTargetUsbDrive->setCurrentIndex(1);
            // setCurrentIndex alone does not emit activated, which Qt sends only on a user's
            // choice, so the signal is emitted by hand.
            emit selection.cmbTargetUsbDrive->activated(1);
            selection.tbtnOk->trigger();
            return selection.result();
        });
        button->click();
    }

    void Export(std::initializer_list<QCheckBox*> boxes)
    {
        // The order is the mode, then the include boxes, then the drive; the assertion checks that
        // the rules enabled the export button before it is clicked.
        page.tbtnSaveToThumbDrive->trigger();
        for (QCheckBox* box : boxes)
            box->click();
        ChooseDrive(page.btnSelectThumbDriveSave);
        ASSERT_TRUE(page.btnDoThumbDriveExport->isEnabled());
        page.btnDoThumbDriveExport->click();
    }

    void Import(std::initializer_list<QCheckBox*> boxes)
    {
        // The drive is chosen before the boxes are ticked, because the import boxes stay disabled
        // until their file is found on the drive.
        page.tbtnLoadFromThumbDrive->trigger();
        ChooseDrive(page.btnSelectThumbDriveLoad);
        for (QCheckBox* box : boxes) {
            // A click on a disabled box would do nothing, so the box must be enabled; the object
            // name tells which box failed.
            ASSERT_TRUE(box->isEnabled()) << box->objectName().toStdString();
            box->click();
        }
        page.btnDoThumbDriveImport->click();
    }

    // A log file as the panel writes it to the drive, enciphered: the section entry's area size
    // and head little-endian, the area at the start of the data area.
    QString WriteLogFile(const QByteArray& area, quint32 head, bool damaged = false)
    {
        // The header is 4096 bytes of 0xFF with fields written over it: the product code from 0, 1
        // in byte 3, the raw ID from 4, two big-endian words at 32 and 36, the area size at 40,
        // the head at 44, and at 16 the CRC of the header from byte 32 on followed by the area.
        QByteArray header(4096, '\xFF');
        qToLittleEndian(panel->ProductCode(), header.data());
        header[3] = 1;
        header.replace(4, 4, panel->RawPanelId());
        qToBigEndian(quint32{2110}, header.data() + 32);
        qToBigEndian(quint32{0}, header.data() + 36);
        qToLittleEndian(static_cast<quint32>(area.size()), header.data() + 40);
        qToLittleEndian(head, header.data() + 44);
        // A damaged file differs only in the lowest bit of its CRC, so only the check can reject
        // it.
        qToBigEndian(CalcCrc32(header.sliced(32) + area) ^ (damaged ? 1u : 0u), header.data() + 16);
        EXPECT_TRUE(QDir().mkpath(DrivePath(u"F_log"_s)));
        // The name is the same on every call, so a second call replaces the damaged file.
        const QString path = DrivePath(u"F_log/L1234A00.bin"_s);
        // The header and the area are enciphered together as one string.
        WriteFileBytes(path, AesEncryptString(header + area, kDriveFilesKey));
        return path;
    }

    QString DrivePath(const QString& relative) const { return QDir(drive.path()).filePath(relative); }

    // The data area of a programming file made from the panel now: the whole programming.
    QByteArray Programming() const
    {
        // Built anew on each call, so two results compare the model as it stood at each moment.
        TQV736ProgFile file;
        EXPECT_TRUE(file.BuildFromPanel(panel.get()));
        return file.TheFile().Data;
    }

    PanelTestServices services;
    ScriptedDialogs dialogs;
    BarePageHost host;
    // release hands the panel to the cast; a panel of another type would leave this null.
    std::unique_ptr<TQV736P> panel{dynamic_cast<TQV736P*>(NewSecondFamilyPanel().release())};
    TFrameThumbDrive page;
    QTemporaryDir drive;
    // Members are destroyed in reverse order, so the page goes before the panel, the host and the
    // dialogs it uses, and the lister is restored only once the page is gone.
    DriveLister previousLister_;
};
} // namespace

TEST_F(ThumbDriveTab, ExportsNumberedFilesThatOpensslAndPythonAccept)
{
    Open();
    // The two messages come in a fixed order: programming first, then audio.
    Export({page.chkIncludePanelProgramming, page.chkIncludeAudio});

    const QString prog = DrivePath(u"F_prog/P1234A00.bin"_s);
    const QString audio = DrivePath(u"F_audio/A1234A00.bin"_s);
    EXPECT_EQ(dialogs.Messages(), (QStringList{u"Programming File Created Correctly: \n"_s + prog,
                                               u"Audio File Created Correctly: \n"_s + audio}));
    const QByteArray rawId = TTavrinPanel::CreateRawPanelId(panel->PanelBrand(), "1234");
    // Only the checker's first two words are compared: "ok" and the raw ID in hex.
    EXPECT_EQ(RunPythonFile(kDriveChecker, {u"prog"_s, prog, kDriveFilesKey}).split(u' ').mid(0, 2),
              (QStringList{u"ok"_s, QString::fromLatin1(rawId.toHex())}));
    QStringList counts = QStringList(32, u"0"_s);
    counts[7] = u"800"_s;
    // "32" tells the checker how many messages the file holds; it prints one count per message.
    EXPECT_EQ(RunPythonFile(kDriveChecker, {u"audio"_s, audio, u"32"_s}).trimmed(), u"ok "_s + counts.join(u' '));
    // The busy flag must be released once the operation ends.
    EXPECT_FALSE(host.busy);

    // The next export takes the next number; a stray name does not count.
    QFile stray(DrivePath(u"F_prog/P1234Azz.bin"_s));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    Export({page.chkIncludePanelProgramming});
    EXPECT_TRUE(QFileInfo::exists(DrivePath(u"F_prog/P1234A01.bin"_s)));
    Export({page.chkIncludePanelProgramming});
    EXPECT_TRUE(QFileInfo::exists(DrivePath(u"F_prog/P1234A02.bin"_s)));
}

TEST_F(ThumbDriveTab, AnyPanelNamesTheProgrammingXXXXWhileTheVoiceFileKeepsThePanelCode)
{
    const QByteArray ownId = panel->RawPanelId();
    Open();
    page.tbtnSaveToThumbDrive->trigger();
    page.chkOvrdPanelIdExport->click();
    // The override needs the any-panel choice; with both set, the programming file is named with
    // "XXXX".
    page.rdbExpJollyPanelID->click();
    Export({page.chkIncludePanelProgramming, page.chkIncludeAudio});

    EXPECT_TRUE(QFileInfo::exists(DrivePath(u"F_prog/PXXXXA00.bin"_s)));
    EXPECT_TRUE(QFileInfo::exists(DrivePath(u"F_audio/A1234A00.bin"_s)));
    // The panel's own ID is back in place after the export.
    EXPECT_EQ(panel->RawPanelId(), ownId);
}

TEST_F(ThumbDriveTab, ReimportedFilesRestoreTheModel)
{
    Open();
    Export({page.chkIncludePanelProgramming, page.chkIncludeAudio});
    // The first import pads the names to their field width with blanks, as a read from the panel
    // does; from then on the model travels unchanged.
    Import({page.chkImportProgramming});
    // The reference is taken after the first import, once the padding is in the model.
    const QByteArray programming = Programming();
    const QString zoneName = panel->GetQVZone(2)->name();
    const QByteArray wav = Pstn().VoiceMessage(7).wavData;

    // Three changes that a full import must undo: a renamed zone, an emptied message 7 and an
    // added message 9.
    panel->GetQVZone(2)->SetName(u"Changed"_s);
    Pstn().VoiceMessage(7).wavData.clear();
    Pstn().VoiceMessage(9).wavData = TQV736AudioFile::WavImage("abc");
    dialogs.shown.clear();
    Import({page.chkImportProgramming, page.chkImportAudio});

    // The found-file label shows only the file name, without the folder.
    EXPECT_EQ(page.lblFoundProgrammingFile->text(), u"P1234A00.bin");
    EXPECT_EQ(dialogs.Messages(),
              (QStringList{u"Programming File ["_s + DrivePath(u"F_prog/P1234A00.bin"_s) + u"] Imported OK"_s,
                           u"Audio File ["_s + DrivePath(u"F_audio/A1234A00.bin"_s) + u"] Imported OK"_s}));
    EXPECT_EQ(panel->GetQVZone(2)->name(), zoneName);
    EXPECT_TRUE(Programming() == programming);
    // The file keeps samples; the import gives them its own WAV header.
    EXPECT_EQ(Pstn().VoiceMessage(7).wavData.right(800), wav.right(800));
    // Message 9 ends up empty, so the audio import replaces every message rather than merging.
    EXPECT_TRUE(Pstn().VoiceMessage(9).wavData.isEmpty());
    EXPECT_FALSE(host.busy);
}

TEST_F(ThumbDriveTab, APanelIdWhoseBitsDisagreeWithTheBrandStillGivesAFileTheConsoleTakes)
{
    // The ID is built for another brand; the assertion makes sure the brand really differs.
    panel->SetRawPanelId(EBrand_Type::pbPELLWIN, "1234");
    ASSERT_NE(panel->PanelBrand(), EBrand_Type::pbPELLWIN);
    const QByteArray ownId = panel->RawPanelId();
    Open();
    Export({page.chkIncludePanelProgramming});
    dialogs.shown.clear();
    Import({page.chkImportProgramming});

    EXPECT_EQ(dialogs.Messages(),
              QStringList{u"Programming File ["_s + DrivePath(u"F_prog/P1234A00.bin"_s) + u"] Imported OK"_s});
    EXPECT_EQ(panel->RawPanelId(), ownId);
}

TEST_F(ThumbDriveTab, AProgrammingFileWithASectionOfTheWrongSizeImportsNothing)
{
    TQV736ProgFile built;
    ASSERT_TRUE(built.BuildFromPanel(panel.get()));
    TQV736ProgFile damaged;
    // Every identity field up to Unused_3 is copied, so the file differs from a good one only in
    // its sections.
    for (int field = 0; field <= static_cast<int>(FatProgFileField::Unused_3); ++field)
        damaged.SetIdentity(static_cast<FatProgFileField>(field), built.Identity(static_cast<FatProgFileField>(field)));
    SProgFileCounts counts = TQV736ProgFile::CountsOf(*panel);
    // One zone fewer gives the SPI_ZONES section a page size other than the panel expects.
    --counts.zones;
    // Every page is filled with zeros; only its size matters here.
    damaged.BuildSections(counts, [](const SProgFileSection& section, int) { return QByteArray(section.pageSize, '\0'); });
    ASSERT_TRUE(QDir().mkpath(DrivePath(u"F_prog"_s)));
    const QString path = DrivePath(u"F_prog/P1234A00.bin"_s);
    ASSERT_TRUE(damaged.SaveFile(path, kDriveFilesKey));
    const QByteArray programming = Programming();

    Open();
    Import({page.chkImportProgramming});

    EXPECT_EQ(dialogs.Messages(), QStringList{u"Programming File ["_s + path
                                              + u"] Importing Failed\n\r\nSPI_ZONES page size differs from expected"_s});
    // The failed import leaves the programming exactly as it was.
    EXPECT_EQ(Programming(), programming);
}

TEST_F(ThumbDriveTab, ADriveThatRefusesTheFilesIsReportedAndTheTabStaysUsable)
{
    const QByteArray ownId = panel->RawPanelId();
    // Files where the folders should be: nothing can be written below them.
    for (const QString& name : {u"F_prog"_s, u"F_audio"_s}) {
        QFile blocker(DrivePath(name));
        // The file is closed when the QFile goes out of scope at the end of each pass.
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    Open();
    Export({page.chkIncludePanelProgramming, page.chkIncludeAudio});

    const QStringList messages = dialogs.Messages();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].startsWith(u"Programming File Creation Failed\nUnable to create folder"_s)) << messages[0].toStdString();
    EXPECT_TRUE(messages[1].startsWith(u"Audio File Creation Failed\nUnable to create folder"_s)) << messages[1].toStdString();
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(panel->RawPanelId(), ownId);

    for (const QString& name : {u"F_prog"_s, u"F_audio"_s})
        ASSERT_TRUE(QFile::remove(DrivePath(name)));
    // The mode, the boxes and the drive are still set, so a second click works once the folders
    // can be made.
    page.btnDoThumbDriveExport->click();
    EXPECT_TRUE(QFileInfo::exists(DrivePath(u"F_prog/P1234A00.bin"_s)));
}

TEST_F(ThumbDriveTab, APanelOfAnyCodeCannotExportAndItsOverridesAreLocked)
{
    // With code "XXXX", DataToForm ticks both overrides; export stays disabled even with a drive
    // and a box chosen.
    panel->SetPanelId("XXXX");
    Open();
    page.tbtnSaveToThumbDrive->trigger();
    page.chkIncludePanelProgramming->click();
    ChooseDrive(page.btnSelectThumbDriveSave);

    EXPECT_TRUE(page.chkOvrdPanelIdExport->isChecked());
    EXPECT_FALSE(page.chkOvrdPanelIdExport->isEnabled());
    EXPECT_TRUE(page.chkOvrdPanelIdImport->isChecked());
    EXPECT_FALSE(page.chkOvrdPanelIdImport->isEnabled());
    // The drive is still recorded, so only the rules block the export.
    EXPECT_EQ(page.TheManager()->SaveDrive(), drive.path());
    EXPECT_FALSE(page.btnDoThumbDriveExport->isEnabled());
}

TEST_F(ThumbDriveTab, ModesShowTheirGroupAndAnotherImportCodeForgetsTheDrive)
{
    Open();
    // Before any mode is chosen, both groups are hidden.
    EXPECT_TRUE(page.gbExportToThumbDrive->isHidden());
    EXPECT_TRUE(page.gbImportFromThumbDrive->isHidden());
    page.tbtnLoadFromThumbDrive->trigger();
    EXPECT_TRUE(page.gbExportToThumbDrive->isHidden());
    EXPECT_FALSE(page.gbImportFromThumbDrive->isHidden());
    ChooseDrive(page.btnSelectThumbDriveLoad);
    EXPECT_EQ(page.lblSelectedLoadDrive->text(), drive.path());
    // The drive is empty, so no programming file is found and its box stays disabled.
    EXPECT_FALSE(page.chkImportProgramming->isEnabled());
    EXPECT_EQ(page.lblFoundProgrammingFile->text(), u"Not Present");

    // Ticking the import override changes the import code, which forgets the drive and sets the
    // labels to "None".
    page.chkOvrdPanelIdImport->click();
    EXPECT_TRUE(page.TheManager()->LoadDrive().isEmpty());
    EXPECT_EQ(page.lblSelectedLoadDrive->text(), u"None");
    for (const QLabel* found : {page.lblFoundProgrammingFile, page.lblFoundAudioFile, page.lblFoundLogFile})
        EXPECT_EQ(found->text(), u"None");
    ChooseDrive(page.btnSelectThumbDriveLoad);
    EXPECT_EQ(page.lblFoundAudioFile->text(), u"Not Present");
    // textEdited alone forgets the drive; editingFinished then pads the code to four digits, so
    // "12" becomes "0012".
    page.ePanelIdForImport->setText(u"12"_s);
    emit page.ePanelIdForImport->textEdited(u"12"_s);
    EXPECT_TRUE(page.TheManager()->LoadDrive().isEmpty());
    emit page.ePanelIdForImport->editingFinished();
    EXPECT_EQ(page.ePanelIdForImport->text(), u"0012");
}

TEST_F(ThumbDriveTab, WithoutADriveTheUserIsToldToInsertOne)
{
    // This replaces the fixture's lister; the destructor restores the saved one.
    RemovableDriveLister() = [] { return QList<SRemovableDrive>{}; };
    Open();
    page.tbtnSaveToThumbDrive->trigger();
    page.chkIncludePanelProgramming->click();
    page.btnSelectThumbDriveSave->click();

    EXPECT_EQ(dialogs.Messages(), QStringList{u"Insert a FAT/FAT32 USB Thumb drive to continue"_s});
    // When no drive is found, the selection form is never shown.
    EXPECT_TRUE(dialogs.formsShown.isEmpty());
    EXPECT_EQ(page.lblSelectedSaveDrive->text(), u"None");
}

TEST_F(ThumbDriveTab, TheFirmwarePackageIsChosenByVariantAndCopiedWhole)
{
    Open();
    page.tbtnSaveToThumbDrive->trigger();
    // No file answer is queued, so the file dialog is cancelled and the box stays clear.
    page.chkIncludeFirmware->click();  // cancelled
    EXPECT_FALSE(page.chkIncludeFirmware->isChecked());
    EXPECT_EQ(dialogs.fileRequests.at(0).filters, QStringList{u"Firmware Package (FW*.bin)"_s});

    QTemporaryDir source;
    const QString package = source.filePath(u"FW_1_2.bin"_s);
    // 5000 random bytes from seed 7; the copy on the drive must match them byte for byte.
    WriteFileBytes(package, RandomBytes(5000, 7));
    dialogs.fileAnswers.push_back(package);
    page.chkIncludeFirmware->click();
    EXPECT_TRUE(page.chkIncludeFirmware->isChecked());
    EXPECT_EQ(page.lblFirmwareFile->text(), u"FW_1_2.bin");
    ChooseDrive(page.btnSelectThumbDriveSave);
    page.btnDoThumbDriveExport->click();

    const QString target = DrivePath(u"F_fw/FW_1_2.bin"_s);
    EXPECT_EQ(ReadFileBytes(target), RandomBytes(5000, 7));
    EXPECT_EQ(dialogs.Messages().last(), u"Firmwares pack File Transferred Correctly: \n"_s + target);

    // Again: the user is asked, and No keeps the file on the drive.
    dialogs.answers.push_back(MsgDlgBtn::No);
    page.btnDoThumbDriveExport->click();
    EXPECT_EQ(dialogs.Messages().mid(dialogs.Messages().size() - 2),
              (QStringList{u"Selected file already exists. Overwrite?"_s, u"Copy of Firmwares pack file abandoned"_s}));
}

TEST_F(ThumbDriveTab, ALogFileReplacesThePanelLogOnlyWhenItIsWhole)
{
    // Eight 32-byte records: the first three are random and the rest are 0xFF. The head is 64,
    // which is two records in.
    QByteArray area(8 * 32, '\xFF');
    for (int record = 0; record < 3; ++record)
        area.replace(record * 32, 32, RandomBytes(32, static_cast<unsigned>(record)));
    const QString damaged = WriteLogFile(area, 2 * 32, true);
    // A log entry that must survive the failed import.
    panel->InsertLogEntry(0, std::make_unique<TLogEntry>(QString(), panel.get(), 1, RandomBytes(32, 9)));
    Open();
    Import({page.chkImportLog});
    ASSERT_EQ(dialogs.Messages().size(), 2);
    // This warning comes first on every log import, before the result.
    EXPECT_EQ(dialogs.Messages()[0], u"Be sure to update the console to the latest panel configuration, \n"
                                     "otherwise visualized data can be incomplete"_s);
    EXPECT_TRUE(dialogs.Messages()[1].startsWith(u"Panel Log File ["_s + damaged + u"] Loading Failed\n"_s));
    ASSERT_EQ(panel->PanelLog().size(), 1u);  // the old log stays

    const QString whole = WriteLogFile(area, 2 * 32);
    dialogs.shown.clear();
    Import({page.chkImportLog});
    // value(1) gives an empty string instead of failing when there is no second message.
    EXPECT_EQ(dialogs.Messages().value(1), u"Panel Log File ["_s + whole + u"] Imported OK"_s);
    EXPECT_EQ(panel->PanelLog().size(), 3u);
    EXPECT_FALSE(host.busy);
}

TEST_F(ThumbDriveTab, RealTimeLocksTheModes)
{
    // While the poller runs, the mode toolbar is disabled; DataToForm reads the status again after
    // it changes.
    host.poller.status = tsRUNNING;
    Open();
    EXPECT_FALSE(page.tbUsbKeyActions->isEnabled());
    host.poller.status = tsIDLING;
    page.DataToForm();
    EXPECT_TRUE(page.tbUsbKeyActions->isEnabled());
}

TEST(ThumbDriveFirmware, ThePackageDialogOffersTheVariantsPackages)
{
    // The filter follows the variant: E and G offer FW packages, NE offers UL packages.
    const std::pair<Epanel_Variant, QString> cases[] = {
        {Epanel_Variant::pvQV736E, u"Firmware Package (FW*.bin)"_s},
        {Epanel_Variant::pvQV736G, u"Firmware Package (FW*.bin)"_s},
        {Epanel_Variant::pvQV736NE, u"Firmware Package (UL*.bin)"_s},
    };
    PanelTestServices services;
    for (const auto& [variant, filter] : cases) {
        // Dialogs, host, panel and page are new for each case; only the services are shared.
        ScriptedDialogs dialogs;
        BarePageHost host;
        const std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel(variant);
        TFrameThumbDrive page;
        page.LinkHost(&host);
        page.LinkPanel(panel.get(), nullptr);
        page.ComputeVisibility();
        page.DataToForm();
        page.tbtnSaveToThumbDrive->trigger();
        page.chkIncludeFirmware->click();
        // value(0) is empty when no file was requested, so a missing request fails the comparison
        // instead of crashing.
        EXPECT_EQ(dialogs.fileRequests.value(0).filters, QStringList{filter}) << static_cast<int>(variant);
    }
}

TEST_F(ThumbDriveTab, WithoutAudioTheVoiceExportIsAbandonedAndTheOthersStillRun)
{
    Pstn().VoiceMessage(7).wavData.clear();
    Open();
    Export({page.chkIncludePanelProgramming, page.chkIncludeAudio});
    ASSERT_EQ(dialogs.shown.size(), 2);
    // Without audio, the second message appears with its own caption, while the programming export
    // still runs.
    EXPECT_EQ(dialogs.shown[1].caption, u"No Messages"_s);
    EXPECT_EQ(dialogs.Messages()[1], u"No Audio Messages in configuration.\nAudio exporting Abandoned"_s);
    EXPECT_TRUE(QFileInfo::exists(DrivePath(u"F_prog/P1234A00.bin"_s)));
    // No audio folder is created when the audio export is abandoned.
    EXPECT_FALSE(QFileInfo::exists(DrivePath(u"F_audio"_s)));
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
}

TEST_F(ThumbDriveTab, APackageChosenFromTheDrivesOwnFolderIsNotCopiedOntoItself)
{
    // The chosen package already sits where the export would copy it.
    ASSERT_TRUE(QDir().mkpath(DrivePath(u"F_fw"_s)));
    const QString package = DrivePath(u"F_fw/FW_1_2.bin"_s);
    WriteFileBytes(package, RandomBytes(3000, 8));
    Open();
    page.tbtnSaveToThumbDrive->trigger();
    dialogs.fileAnswers.push_back(package);
    page.chkIncludeFirmware->click();
    ChooseDrive(page.btnSelectThumbDriveSave);
    page.btnDoThumbDriveExport->click();
    // The copy is refused, the package is untouched and no second file appears.
    EXPECT_EQ(dialogs.Messages(), QStringList{u"Fail to copy Firmwares pack File\nSource file is the same as target file"_s});
    EXPECT_EQ(ReadFileBytes(package), RandomBytes(3000, 8));
    EXPECT_EQ(QDir(DrivePath(u"F_fw"_s)).entryList(QDir::Files), QStringList{u"FW_1_2.bin"_s});
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
}

// A second-family panel's variant comes from its supply: without one the export names the
// fault, writes nothing and leaves the panel's code as it was.
TEST_F(ThumbDriveTab, APanelWhoseSupplyGivesNoVariantExportsNothing)
{
    Open();
    page.tbtnSaveToThumbDrive->trigger();
    page.chkIncludePanelProgramming->click();
    ChooseDrive(page.btnSelectThumbDriveSave);
    // The first family's supply: no variant of this panel has it.
    panel->SetPowerSupply(TQVStuffFactory::CreatePsu(EpanelPsu_Type::pstVEM183R62, u"PSU"_s));
    const QByteArray ownId = panel->RawPanelId();
    page.btnDoThumbDriveExport->click();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages().first().contains(u"Unknown panel variant"_s)) << dialogs.Messages().first().toStdString();
    // The drive stays empty: no folder and no file is created.
    EXPECT_EQ(QDir(drive.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(panel->RawPanelId(), ownId);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());
}
