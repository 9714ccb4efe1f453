/*
 * Edits one or more selected voice messages: the label through binding_, and the audio by
 * recording, importing a file, ejecting, or playing the first message's audio. Recording and
 * import both end in TakeIntoMessages, which writes one WAV image into every linked message and
 * then runs FormToData and DataToForm. Capture and playback devices are made on first use unless
 * SetVoiceDevices supplied them. They are stopped on Stop, on hide and on destruction. Length
 * limits come from the shortest maximum duration among the linked messages.
 */
#include "pages/options_comm_log/voice_message/frame_voice_message.h"

#include "app/dialogs/dialog_service.h"
#include "app/page_framework/named_control.h"
#include "app/page_framework/control_hint.h"
#include "app/pictures/gui_shared.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/display_text_field.h"
#include "pages/options_comm_log/voice_message/audio_file_decoder.h"
#include "pages/options_comm_log/voice_message/voice_signal.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv_panel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {
constexpr int kLabelLength = 20;
constexpr int kLevelTop = 150;
constexpr int kPresentPicture = 36;
constexpr int kMissingPicture = 40;

// The panel that holds a message: its communicator's owner.
const TQVPanel* PanelOf(const TQV733PSTN_VoxMex& message)
{
    // Gives null for a message outside a PSTN communicator, or a communicator outside a panel.
    const auto* pstn = message.ParentAs<TQV733Pstn>();
    return pstn != nullptr ? pstn->ParentAs<TQVPanel>() : nullptr;
}

// The peak of a block of 8-bit unsigned samples on the level bar's scale.
int PeakLevel(QByteArrayView block)
{
    int peak = 0;
    for (const char sample : block)
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<quint8>(sample)) - 128));
    // Samples centre on 128. A sample of 0 gives 128*150/128 = 150, the bar's top; 200 gives
    // 72*150/128 = 84; 128 gives 0.
    return peak * kLevelTop / 128;
}
} // namespace

TFrameVoiceMessage::TFrameVoiceMessage(QWidget* parent)
    : TFrameSelectedObject(parent),
      gbGeneral(Named(new QGroupBox(pnlSelObjBody), "gbGeneral")),
      lblMessageLabel(Named(new QLabel(gbGeneral), "lblMessageLabel")),
      leMessageLabel(Named(new QLineEdit(gbGeneral), "leMessageLabel")),
      gbAudio(Named(new QGroupBox(pnlSelObjBody), "gbAudio")),
      pbWavPresence(Named(new QLabel(gbAudio), "pbWavPresence")),
      lblAudioDataPresence(Named(new QLabel(gbAudio), "lblAudioDataPresence")),
      btnImport(Named(new QPushButton(gbAudio), "btnImport")),
      btnPlay(Named(new QPushButton(gbAudio), "btnPlay")),
      btnRec(Named(new QPushButton(gbAudio), "btnRec")),
      btnEject(Named(new QPushButton(gbAudio), "btnEject")),
      btnStop(Named(new QPushButton(gbAudio), "btnStop")),
      pbSoundPressure(Named(new QProgressBar(gbAudio), "pbSoundPressure")),
      pbAudioProgress(Named(new QProgressBar(gbAudio), "pbAudioProgress")),
      eRecTime(Named(new QLineEdit(gbAudio), "eRecTime")),
      binding_(QStringLiteral("Multiple Sources"))
{
    MakeDisplayTextField(leMessageLabel, kLabelLength);
    binding_.BindText(
        leMessageLabel, [](const TQV733PSTN_VoxMex& m) { return m.name(); },
        [](TQV733PSTN_VoxMex& m, const QString& text) { m.SetName(text); }, TextKind::Display);
    auto* general = new QHBoxLayout(gbGeneral);
    general->addWidget(lblMessageLabel);
    general->addWidget(leMessageLabel, 1);

    pbWavPresence->setFixedSize(20, 20);
    pbSoundPressure->setOrientation(Qt::Vertical);
    pbSoundPressure->setRange(0, kLevelTop);
    pbSoundPressure->setTextVisible(false);
    eRecTime->setReadOnly(true);
    eRecTime->setMaximumWidth(80);
    auto* audio = new QGridLayout(gbAudio);
    auto* presence = new QHBoxLayout;
    presence->addWidget(pbWavPresence);
    presence->addWidget(lblAudioDataPresence, 1);
    // The presence row spans the five button columns, and the level bar in column 5 spans all
    // three rows.
    audio->addLayout(presence, 0, 0, 1, 5);
    int column = 0;
    for (QPushButton* button : {btnImport, btnPlay, btnRec, btnEject, btnStop})
        audio->addWidget(button, 1, column++);
    audio->addWidget(pbAudioProgress, 2, 0, 1, 4);
    audio->addWidget(eRecTime, 2, 4);
    audio->addWidget(pbSoundPressure, 0, 5, 3, 1);

    auto* body = new QVBoxLayout(pnlSelObjBody);
    body->addWidget(gbGeneral);
    body->addWidget(gbAudio);
    body->addStretch(1);

    connect(btnImport, &QPushButton::clicked, this, &TFrameVoiceMessage::btnImportClick);
    connect(btnPlay, &QPushButton::clicked, this, &TFrameVoiceMessage::btnPlayClick);
    connect(btnRec, &QPushButton::clicked, this, &TFrameVoiceMessage::btnRecClick);
    connect(btnStop, &QPushButton::clicked, this, &TFrameVoiceMessage::btnStopClick);
    connect(btnEject, &QPushButton::clicked, this, &TFrameVoiceMessage::btnEjectClick);
    // The level bar, progress bar and time field show only while recording or importing.
    HideRecordingWidgets();
    CaricaLingua();
}

TFrameVoiceMessage::~TFrameVoiceMessage()
{
    // Nothing may reach the editor from a device once it is going.
    if (capture_)
        capture_->Stop();
    if (player_)
        player_->Stop();
}

void TFrameVoiceMessage::LinkMessages(const TQVPanel& panel, const QList<int>& indexes)
{
    const TQV733Pstn* pstn = panel.CommunicatorPSTN();
    if (pstn == nullptr)
        return;
    // Indexes outside the communicator's message list are skipped. A panel without a PSTN
    // communicator links nothing.
    for (const int index : indexes) {
        if (index >= 0 && index < static_cast<int>(pstn->VoiceMessages().size()))
            LinkMexEntry(&pstn->VoiceMessage(index));
    }
}

void TFrameVoiceMessage::LinkMexEntry(TQV733PSTN_VoxMex* message)
{
    LinkObject(message);
    CaricaLingua();
    const TQVPanel* panel = PanelOf(*message);
    // On ptQV733 panels the audio group is hidden, leaving only the label to edit.
    if (panel != nullptr && panel->PanelType() == Epanel_Type::ptQV733)
        gbAudio->hide();
}

QList<TQV733PSTN_VoxMex*> TFrameVoiceMessage::Messages() const
{
    QList<TQV733PSTN_VoxMex*> messages;
    // The cast relies on LinkMexEntry being the way messages are linked.
    for (TNamed* object : linkedObjectsList())
        messages << static_cast<TQV733PSTN_VoxMex*>(object);
    return messages;
}

TQV733PSTN_VoxMex* TFrameVoiceMessage::MexEntry(int idx) const
{
    return idx >= 0 && idx < MexCount() ? Messages()[idx] : nullptr;
}

int TFrameVoiceMessage::MexCount() const
{
    return static_cast<int>(linkedObjectsList().size());
}

int TFrameVoiceMessage::TimeLimit_ms() const
{
    const QList<TQV733PSTN_VoxMex*> messages = Messages();
    int limit = 0;
    for (qsizetype i = 0; i < messages.size(); ++i)
        limit = i == 0 ? messages[i]->maxDuration_ms : std::min(limit, messages[i]->maxDuration_ms);
    return std::max(limit, 0);
}

int TFrameVoiceMessage::LimitSamples() const
{
    // The 64-bit product keeps a large limit from overflowing before the division by 1000.
    return static_cast<int>(static_cast<qint64>(TimeLimit_ms()) * kVoiceRate / 1000);
}

void TFrameVoiceMessage::SetVoiceDevices(std::unique_ptr<IVoiceCapture> capture, std::unique_ptr<IVoicePlayer> player)
{
    capture_ = std::move(capture);
    player_ = std::move(player);
}

IVoiceCapture& TFrameVoiceMessage::Capture()
{
    // Devices given through SetVoiceDevices beforehand are kept; otherwise the system device is
    // made once.
    if (!capture_)
        capture_ = NewSystemVoiceCapture();
    return *capture_;
}

IVoicePlayer& TFrameVoiceMessage::Player()
{
    if (!player_)
        player_ = NewSystemVoicePlayer();
    return *player_;
}

void TFrameVoiceMessage::CaricaLingua()
{
    gbGeneral->setTitle(Tr(linkedLang, "General"));
    lblMessageLabel->setText(Tr(linkedLang, "Label"));
    gbAudio->setTitle(Tr(linkedLang, "Audio"));
    const auto hint = [this](QPushButton* button, const char* title, const char* text) {
        button->setText(Tr(linkedLang, title));
        SetControlHint(button, Tr(linkedLang, title) + u'|' + Tr(linkedLang, text) + QStringLiteral("|4"));
    };
    hint(btnPlay, "Play", "Play loaded audio message");
    hint(btnStop, "Stop", "Stop recording or playback");
    hint(btnRec, "Record", "Record new audio message");
    hint(btnImport, "Load file", "Load audio message from file");
    hint(btnEject, "Eject", "Discard loaded audio message");
}

void TFrameVoiceMessage::DataToForm()
{
    const QList<TQV733PSTN_VoxMex*> messages = Messages();
    if (messages.isEmpty())
        return;
    // The title numbers the first selected message from 1, so Idx 4 gives "Voice Message #5". The
    // count chooses the multiple-selection caption.
    SetTitle(SelectedObjectsTitle(Tr(linkedLang, "Voice Message") + QStringLiteral(" #%1").arg(messages.first()->Idx() + 1),
                                  static_cast<int>(messages.size()), Tr(linkedLang, "Multiple Selection")));
    binding_.DataToForm(messages);
    // A fixed label never changes, whatever else is selected with it.
    leMessageLabel->setEnabled(std::ranges::all_of(messages, [](const auto* m) { return m->nameCanBeChanged; }));
    const TQV733PSTN_VoxMex& first = *messages.first();
    // Presence, play and the picture follow the first message only. Eject is enabled if any
    // selected message may be emptied.
    const bool present = !first.wavData.isEmpty();
    lblAudioDataPresence->setText((present ? Tr(linkedLang, "Present") : Tr(linkedLang, "Not Present")).toUpper());
    btnEject->setEnabled(std::ranges::any_of(messages, [](const auto* m) { return m->waveCanBeNull; }));
    btnPlay->setEnabled(present);
    // Present audio shows kPresentPicture, missing required audio shows kMissingPicture, and an
    // empty optional message shows no picture.
    const int picture = present ? kPresentPicture : (!first.waveCanBeNull ? kMissingPicture : -1);
    const TguiShared* shared = guiShared();
    pbWavPresence->setPixmap(picture >= 0 && shared != nullptr ? shared->img20x20.Pixmap(picture) : QPixmap());
}

void TFrameVoiceMessage::FormToData()
{
    binding_.FormToData(Messages());
    emit messagesChanged();
}

void TFrameVoiceMessage::FrameHide(TTavrinFrame* Sender)
{
    TFrameSelectedObject::FrameHide(Sender);
    // Hiding ends playback and any recording, and a running recording is taken into the messages.
    btnStopClick();
}

void TFrameVoiceMessage::HideRecordingWidgets()
{
    pbSoundPressure->hide();
    pbAudioProgress->hide();
    eRecTime->hide();
}

void TFrameVoiceMessage::ShowElapsed(qsizetype samples)
{
    // Hundredths of a second, shown as seconds, a colon and two digits: "6:00 s".
    const qint64 hundredths = std::min<qint64>(samples * 100 / kVoiceRate, TimeLimit_ms() / 10);
    eRecTime->setText(QStringLiteral("%1:%2 s").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0')));
    pbAudioProgress->setRange(0, LimitSamples());
    pbAudioProgress->setValue(static_cast<int>(std::min<qsizetype>(samples, LimitSamples())));
}

void TFrameVoiceMessage::TakeIntoMessages(const QByteArray& samples)
{
    // An empty recording, or no linked message, leaves the messages untouched.
    if (samples.isEmpty() || MexCount() == 0)
        return;
    const QByteArray image = VoiceWavImage(samples);
    for (TQV733PSTN_VoxMex* message : Messages())
        message->wavData = image;
    // Writes the label back and refreshes presence, play, eject and picture for the new audio.
    FormToData();
    DataToForm();
}

void TFrameVoiceMessage::btnRecClick()
{
    // A click while a recording runs does nothing.
    if (MexCount() == 0 || Capture().Running())
        return;
    HideRecordingWidgets();
    Player().Stop();
    recorded_.clear();
    limitReached_ = false;
    // Each captured block arrives through TakeCaptured until the capture is stopped.
    if (!Capture().Start([this](QByteArrayView block) { TakeCaptured(block); })) {
        // On failure the recording widgets stay hidden and nothing was cleared from the messages.
        TranslatedMessageDlg(MsgDlgType::Warning, Tr(linkedLang, "Warning"), Tr(linkedLang, "No microphone can be opened"),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, linkedLang);
        return;
    }
    ShowElapsed(0);
    pbSoundPressure->show();
    pbAudioProgress->show();
    eRecTime->show();
}

void TFrameVoiceMessage::TakeCaptured(QByteArrayView block)
{
    // Room turns negative once the limit is passed, and the clamp then appends nothing. So
    // recorded_ never grows past LimitSamples().
    const qsizetype room = LimitSamples() - recorded_.size();
    recorded_.append(block.first(std::clamp<qsizetype>(block.size(), 0, std::max<qsizetype>(room, 0))));
    // The level uses the whole block, including any part not kept.
    pbSoundPressure->setValue(PeakLevel(block));
    ShowElapsed(recorded_.size());
    // limitReached_ lets only one EndRecordingAtLimit be queued, however many more blocks arrive.
    if (recorded_.size() >= LimitSamples() && !limitReached_) {
        limitReached_ = true;
        // Stopped once this delivery has returned: a capture stopped from inside its own
        // delivery would free its device under the signal still running.
        QMetaObject::invokeMethod(this, &TFrameVoiceMessage::EndRecordingAtLimit, Qt::QueuedConnection);
    }
}

void TFrameVoiceMessage::EndRecordingAtLimit()
{
    // Stop or hide may have ended it meanwhile.
    if (!limitReached_ || !capture_ || !capture_->Running())
        return;
    capture_->Stop();
    // Keeps the recording without the "stopped by user" box that btnStopClick shows.
    TakeIntoMessages(recorded_);
}

void TFrameVoiceMessage::btnStopClick()
{
    if (player_)
        player_->Stop();
    if (capture_ && capture_->Running()) {
        capture_->Stop();
        // A recording that reached its limit ends without a message.
        if (!limitReached_)
            TranslatedMessageDlg(MsgDlgType::Information, Tr(linkedLang, "Recording finished"),
                                 Tr(linkedLang, "Recording Stopped by user"), {MsgDlgBtn::OK}, MsgDlgBtn::OK, linkedLang);
        // Only the level bar is hidden; the progress bar and time keep showing the final length.
        pbSoundPressure->hide();
        TakeIntoMessages(recorded_);
    }
}

void TFrameVoiceMessage::btnImportClick()
{
    if (MexCount() == 0)
        return;
    FileDialogRequest request;
    request.caption = Tr(linkedLang, "Open Audio File");
    request.filters = {QStringLiteral("Audio File (*.wav *.mp3 *.wma)")};
    request.defaultSuffix = QStringLiteral("wav");
    const QString file = DialogService().GetOpenFileName(request);
    // An empty name means the dialog was cancelled, and the messages stay as they were.
    if (file.isEmpty())
        return;
    // A running recording is taken into the messages before the import replaces it.
    btnStopClick();
    HideRecordingWidgets();
    pbAudioProgress->setRange(0, 100);
    pbAudioProgress->setValue(0);
    pbAudioProgress->show();
    eRecTime->show();
    SDecodedAudio decoded;
    QString error;
    // The decoder gets the limit in seconds, so 4000 ms gives 4.0 s.
    const bool read = DecodeAudioFile(file, TimeLimit_ms() / 1000.0, [this](int percent) { pbAudioProgress->setValue(percent); },
                                      decoded, error);
    if (!read) {
        HideRecordingWidgets();
        TranslatedMessageDlg(MsgDlgType::Warning, Tr(linkedLang, "Warning"),
                             Tr(linkedLang, "The audio file cannot be imported") + u'\n' + file + u'\n' + error, {MsgDlgBtn::OK},
                             MsgDlgBtn::OK, linkedLang);
        return;
    }
    // The decoded sound is resampled to kVoiceRate and band-limited. The length is then cut again,
    // because resampling changes the sample count.
    std::vector<float> voice = TelephoneBand(ResampleToVoiceRate(decoded.samples, decoded.rateHz));
    if (std::cmp_greater(voice.size(), LimitSamples()))
        voice.resize(static_cast<std::size_t>(LimitSamples()));
    const QByteArray samples = PanelSamples(voice);
    // ShowElapsed counts the bytes as samples, the same way as recorded_.
    ShowElapsed(samples.size());
    TakeIntoMessages(samples);
}

void TFrameVoiceMessage::btnPlayClick()
{
    HideRecordingWidgets();
    Player().Stop();
    // Only the first selected message is played.
    if (MexCount() > 0 && !MexEntry(0)->wavData.isEmpty())
        Player().Play(MexEntry(0)->wavData);
}

void TFrameVoiceMessage::btnEjectClick()
{
    for (TQV733PSTN_VoxMex* message : Messages()) {
        // Messages that must keep their audio, or hold none, are skipped without asking.
        if (!message->waveCanBeNull || message->wavData.isEmpty())
            continue;
        // One confirmation is asked per message to clear, with No as the default.
        if (TranslatedMessageDlg(MsgDlgType::Warning, Tr(linkedLang, "Confirm"),
                                 Tr(linkedLang, "This operation will delete the stored audio message.") + u'\n'
                                     + Tr(linkedLang, "Do you want to continue?"),
                                 {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No, linkedLang)
            == ModalResult::Yes) {
            message->wavData.clear();
            HideRecordingWidgets();
        }
    }
    // Runs even when nothing was cleared, so the form matches the messages.
    FormToData();
    DataToForm();
}
