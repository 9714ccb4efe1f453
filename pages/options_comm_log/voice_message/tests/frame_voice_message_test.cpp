// The voice-message editor with real widgets: the form for one or several messages, the
// import of an audio file through the telephone band (read back and measured by Python), an
// unreadable file, a capture that stops at the limit or by the user, and eject.
#include "pages/options_comm_log/voice_message/frame_voice_message.h"

#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "pages/options_comm_log/voice_message/tests/fake_voice_devices.h"
#include "pages/options_comm_log/voice_message/voice_signal.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/panel_link/drive_files_fixture.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Path of the Python helper. Its "make" command writes a tone file, and its "measure" command
// prints space-separated fields that the tests compare.
const QString kTones = QStringLiteral(QV_SOURCE_DIR "/pages/options_comm_log/voice_message/tests/tones.py");

class VoiceMessageEditor : public ::testing::Test
{
protected:
    VoiceMessageEditor()
    {
        // The raw pointers are taken before ownership moves into the editor. They stay valid while
        // the editor lives, and the tests drive the microphone and read the speaker through them.
        auto capture = std::make_unique<FakeCapture>();
        auto player = std::make_unique<FakePlayer>();
        microphone = capture.get();
        speaker = player.get();
        editor.SetVoiceDevices(std::move(capture), std::move(player));
    }

    // Reaches the message through the panel by its communicator index, not through the editor, so
    // tests can set up data before linking and check it afterwards.
    TQV733PSTN_VoxMex& Message(int index) const { return panel->CommunicatorPSTN()->VoiceMessage(index); }

    // The form shows the messages only after DataToForm, so a test that changes a message after
    // opening calls DataToForm again.
    void Open(const QList<int>& indexes)
    {
        editor.LinkMessages(*panel, indexes);
        editor.DataToForm();
    }

    // Imports the file; returns what Python measures of the first message's audio.
    QStringList ImportAndMeasure(const QString& file)
    {
        // Queued as the answer to the editor's next file dialog.
        dialogs.fileAnswers.push_back(file);
        editor.btnImport->click();
        const QString wav = folder.filePath(u"message.wav"_s);
        // The first linked entry's Idx maps back to the panel index. Its WAV image goes to disk so
        // the Python tool can read it.
        WriteFileBytes(wav, Message(editor.MexEntry(0)->Idx()).wavData);
        return QString::fromUtf8(RunTool(u"python3"_s, {kTones, u"measure"_s, wav})).trimmed().split(u' ');
    }

    QString Tone(double hz, double seconds)
    {
        // The frequency is in the file name, so two tones made in one test don't overwrite each
        // other.
        const QString file = folder.filePath(u"tone_%1.wav"_s.arg(hz));
        RunTool(u"python3"_s, {kTones, u"make"_s, file, QString::number(hz), QString::number(seconds)});
        return file;
    }

    OfflinePanels offline;
    ScriptedDialogs dialogs;
    // Declared before editor, so the panel outlives the editor, which only points at its messages.
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    TFrameVoiceMessage editor;
    FakeCapture* microphone;
    FakePlayer* speaker;
    QTemporaryDir folder;
};
} // namespace

TEST_F(VoiceMessageEditor, SeveralMessagesShowTheirCommonFormAndShareTheirLabel)
{
    Message(8).SetName(u"Fire"_s);
    Message(9).SetName(u"Gas"_s);
    Open({8, 9});
    // Two different labels show as "Multiple Sources". FormToData without an edit must not write
    // that text into either message.
    EXPECT_EQ(editor.Title(), u"Multiple Selection  [2]");
    EXPECT_EQ(editor.leMessageLabel->text(), u"Multiple Sources");
    // Neither message holds audio, so there is nothing to play.
    EXPECT_EQ(editor.lblAudioDataPresence->text(), u"NOT PRESENT");
    EXPECT_FALSE(editor.btnPlay->isEnabled());
    editor.FormToData();  // viewed, not changed: each keeps its own
    EXPECT_EQ(Message(8).name(), u"Fire");
    EXPECT_EQ(Message(9).name(), u"Gas");

    editor.leMessageLabel->setText(u"Alarm"_s);
    editor.FormToData();
    EXPECT_EQ(Message(8).name(), u"Alarm");
    EXPECT_EQ(Message(9).name(), u"Alarm");
}

TEST_F(VoiceMessageEditor, AFixedMessageKeepsItsLabelAndItsAudio)
{
    ASSERT_FALSE(Message(0).nameCanBeChanged);
    ASSERT_FALSE(Message(0).waveCanBeNull);
    const QString header = Message(0).name();
    Open({0, 9});
    EXPECT_FALSE(editor.leMessageLabel->isEnabled());
    editor.leMessageLabel->setText(u"Renamed"_s);
    editor.FormToData();
    EXPECT_EQ(Message(0).name(), header);

    // The audio is set after opening, so DataToForm refreshes the form before eject runs.
    Message(0).wavData = VoiceWavImage(QByteArray(10, '\x90'));
    editor.DataToForm();
    editor.btnEjectClick();
    EXPECT_TRUE(dialogs.Messages().isEmpty());  // message 9 holds no audio, message 0 must keep its own
    EXPECT_FALSE(Message(0).wavData.isEmpty());
}

TEST_F(VoiceMessageEditor, ATwentySecondToneFillsEverySelectedMessageUpToTheShortestLimit)
{
    // Message 0 allows 12000 ms, yet the limit is 6000, the smaller maximum of the two. That gives
    // 6 s × 8000 = 48000 samples for the 20 s tone.
    ASSERT_EQ(Message(0).maxDuration_ms, 12000);
    Open({0, 9});
    EXPECT_EQ(editor.TimeLimit_ms(), 6000);
    const QStringList measured = ImportAndMeasure(Tone(1000, 20));

    EXPECT_EQ(measured.mid(0, 4), (QStringList{u"1"_s, u"1"_s, u"8000"_s, u"48000"_s}));
    // A 1000 Hz tone lies inside the 400 to 3200 Hz band, so its measure stays near the reference.
    EXPECT_NEAR(measured.value(4).toDouble(), 0.0, 1.0);
    EXPECT_EQ(Message(0).wavData, Message(9).wavData);
    EXPECT_EQ(Message(0).wavData.size(), 44 + 48000);
    // "data" sits at offset 36: 12 bytes of RIFF header and 24 bytes of fmt chunk.
    EXPECT_EQ(Message(0).wavData.mid(36, 4), "data");
    EXPECT_EQ(editor.eRecTime->text(), u"6:00 s");
    EXPECT_EQ(editor.lblAudioDataPresence->text(), u"PRESENT");
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    editor.btnPlay->click();
    EXPECT_EQ(speaker->played, QList<QByteArray>{Message(0).wavData});
}

TEST_F(VoiceMessageEditor, TheTelephoneBandKeepsOneKilohertzAndCutsOneHundredHertz)
{
    Open({9});
    const double kept = ImportAndMeasure(Tone(1000, 2)).value(4).toDouble();
    // 100 Hz lies below the 400 Hz high-pass, so its measure must fall at least 12 below the 1000
    // Hz one.
    const double cut = ImportAndMeasure(Tone(100, 2)).value(4).toDouble();
    EXPECT_NEAR(kept, 0.0, 1.0);
    EXPECT_LE(cut, kept - 12.0);
}

TEST_F(VoiceMessageEditor, AFileTheDecodersCannotReadIsReportedAndChangesNothing)
{
    Message(9).wavData = VoiceWavImage(QByteArray(10, '\x90'));
    const QByteArray before = Message(9).wavData;
    Open({9});
    const QString file = folder.filePath(u"noise.mp3"_s);
    // Random bytes with an .mp3 name, which the import must reject.
    WriteFileBytes(file, RandomBytes(4000, 3));
    dialogs.fileAnswers.push_back(file);
    editor.btnImport->click();
    ASSERT_EQ(dialogs.fileRequests.size(), 1);
    EXPECT_EQ(dialogs.fileRequests[0].caption, u"Open Audio File"_s);
    EXPECT_EQ(dialogs.fileRequests[0].defaultSuffix, u"wav"_s);  // a name typed without extension

    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].startsWith(u"The audio file cannot be imported\n"_s + file + u'\n'))
        << dialogs.Messages()[0].toStdString();
    EXPECT_EQ(Message(9).wavData, before);
}

TEST_F(VoiceMessageEditor, ARecordingStopsAtExactlyTheLimitWithoutAMessage)
{
    Open({0, 9});
    editor.btnRec->click();
    ASSERT_TRUE(microphone->Running());
    EXPECT_FALSE(editor.pbSoundPressure->isHidden());
    // The event loop turns between the microphone's blocks.
    for (int block = 0; block < 100 && microphone->Running(); ++block) {
        // Blocks of 700 samples: 68 blocks make 47600, so the 69th crosses 48000 and must be cut
        // to exactly the limit. The 100-block bound ends the loop if the capture never stops.
        microphone->Deliver(QByteArray(700, static_cast<char>(block % 2 == 0 ? 0xC0 : 0x40)));
        // Runs the stop that the editor queued on reaching the limit, so Stop is never called from
        // inside Deliver, which stopsInsideDelivery checks.
        QCoreApplication::sendPostedEvents();
    }

    EXPECT_FALSE(microphone->Running());
    EXPECT_EQ(microphone->stopsInsideDelivery, 0);
    EXPECT_EQ(Message(0).wavData.size(), 44 + 48000);
    EXPECT_EQ(Message(9).wavData, Message(0).wavData);
    EXPECT_EQ(editor.eRecTime->text(), u"6:00 s");
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(VoiceMessageEditor, StoppingOrHidingKeepsWhatWasRecorded)
{
    Open({9});
    editor.btnRec->click();
    microphone->Deliver(QByteArray(1200, '\x70'));
    editor.btnStop->click();
    EXPECT_EQ(dialogs.Messages(), QStringList{u"Recording Stopped by user"_s});
    // The WAV image holds exactly the delivered samples.
    EXPECT_EQ(Message(9).wavData, VoiceWavImage(QByteArray(1200, '\x70')));
    EXPECT_TRUE(editor.pbSoundPressure->isHidden());

    editor.btnRec->click();
    microphone->Deliver(QByteArray(800, '\x75'));
    // The second recording replaces the first completely when hiding ends it.
    editor.FrameHide(&editor);
    EXPECT_FALSE(microphone->Running());
    EXPECT_EQ(Message(9).wavData, VoiceWavImage(QByteArray(800, '\x75')));
}

TEST_F(VoiceMessageEditor, EjectAsksForEachMessageWithAudio)
{
    Message(8).wavData = VoiceWavImage(QByteArray(10, '\x90'));
    Message(9).wavData = VoiceWavImage(QByteArray(10, '\x90'));
    Open({7, 8, 9});
    // Message 7 holds no audio, so only two questions come, asked in link order: Yes deletes
    // message 8's audio, No keeps message 9's.
    dialogs.answers = {MsgDlgBtn::Yes, MsgDlgBtn::No};
    editor.btnEject->click();

    EXPECT_EQ(dialogs.Messages(), QStringList(2, u"This operation will delete the stored audio message.\nDo you want to continue?"_s));
    EXPECT_TRUE(Message(8).wavData.isEmpty());
    EXPECT_FALSE(Message(9).wavData.isEmpty());
}

TEST(VoiceMessageEditorFamilies, TheFirstFamilyHasNoAudio)
{
    OfflinePanels offline;
    const std::unique_ptr<TQVPanel> panel = NewFirstFamilyPanel();
    // Some first-family panels have no PSTN communicator, so there would be nothing to link.
    if (panel->CommunicatorPSTN() == nullptr)
        GTEST_SKIP() << "this first-family panel has no PSTN communicator";
    TFrameVoiceMessage editor;
    editor.LinkMessages(*panel, {1});
    EXPECT_TRUE(editor.gbAudio->isHidden());
}
