#pragma once
// The editor of one or several voice messages of the PSTN communicator: the label, and the
// audio, recorded from the microphone or imported from a WAV, MP3 or WMA file through the
// telephone band, played back and discarded. Every linked message gets the same audio, cut at
// the shortest maximum duration among them. The PSTN page creates it for its selection and
// frees it when the selection changes; the editor never owns the messages.
#include "app/page_framework/frame_selected_object.h"
#include "app/page_framework/multi_object_binding.h"
#include "pages/options_comm_log/voice_message/voice_devices.h"
#include "panel_model/communicators/qv733_pstn_vox_mex.h"

#include <QByteArray>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TQVPanel;

class TFrameVoiceMessage : public TFrameSelectedObject
{
    Q_OBJECT

public:
    explicit TFrameVoiceMessage(QWidget* parent = nullptr);
    ~TFrameVoiceMessage() override;

    // Links the messages of the panel's PSTN communicator with these indexes, in order.
    void LinkMessages(const TQVPanel& panel, const QList<int>& indexes);
    // Links one more message; the audio group hides for a first-family panel's message.
    void LinkMexEntry(TQV733PSTN_VoxMex* message);
    TQV733PSTN_VoxMex* MexEntry(int idx) const;
    int MexCount() const;
    // The smallest maximum duration of the linked messages, in ms.
    int TimeLimit_ms() const;

    // Stands other devices in for the sound card's (tests); the editor owns them.
    void SetVoiceDevices(std::unique_ptr<IVoiceCapture> capture, std::unique_ptr<IVoicePlayer> player);

    void CaricaLingua() override;
    void DataToForm() override;
    void FormToData() override;
    // Hiding the editor stops a recording and keeps what was taken.
    void FrameHide(TTavrinFrame* Sender) override;

    void btnImportClick();
    void btnPlayClick();
    void btnRecClick();
    void btnStopClick();
    void btnEjectClick();

    QGroupBox* gbGeneral;
    QLabel* lblMessageLabel;
    QLineEdit* leMessageLabel;
    QGroupBox* gbAudio;
    QLabel* pbWavPresence;
    QLabel* lblAudioDataPresence;
    QPushButton* btnImport;
    QPushButton* btnPlay;
    QPushButton* btnRec;
    QPushButton* btnEject;
    QPushButton* btnStop;
    QProgressBar* pbSoundPressure;
    QProgressBar* pbAudioProgress;
    QLineEdit* eRecTime;

signals:
    // The labels or the audio of the linked messages changed (the page refreshes its list).
    void messagesChanged();

private:
    QList<TQV733PSTN_VoxMex*> Messages() const;
    int LimitSamples() const;
    IVoiceCapture& Capture();
    IVoicePlayer& Player();
    void HideRecordingWidgets();
    void ShowElapsed(qsizetype samples);
    void TakeCaptured(QByteArrayView block);
    // Ends a recording that reached the time limit and takes it into the messages.
    void EndRecordingAtLimit();
    // Every linked message gets these samples as its WAV image; nothing changes without any.
    void TakeIntoMessages(const QByteArray& samples);

    TMultiObjectBinding<TQV733PSTN_VoxMex> binding_;
    std::unique_ptr<IVoiceCapture> capture_;
    std::unique_ptr<IVoicePlayer> player_;
    QByteArray recorded_;  // the samples of the recording under way
    bool limitReached_ = false;  // the recording under way is full; its stop is queued
};
