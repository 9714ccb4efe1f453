#pragma once
// One row editing the sound of one panel event for one or several sounders at once: the event
// name, the tone with its preview button, the volume track bar with its picture and, for
// beacons, the flash intensity and rate. The row edits TSoundEvent wrappers that its host
// builds over the sound records of loop devices or of the panel options and keeps (the row
// owns none of them). Host order: create, parent and language, linkSoundEvent for each record,
// CaricaLingua, then DataToForm to show and FormToData to save.
//
// The behaviour lives in TFrameSounderEventManagerQV736, made on the first link; without
// linked events the row shows empty controls and edits nothing.
#include "app/page_framework/frame_selected_object.h"
#include "common/events/general_event.h"

#include <QList>
#include <memory>
#include <optional>

class IAudioPlayer;
class QComboBox;
class QGridLayout;
class QLabel;
class QToolButton;
class TFrameSounderEventManagerQV736;
class TQVPanel;
class TSoundEvent;
class TVolumeTrackBar;

class TFrameSounderEvent : public TFrameSelectedObject
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 28;
    // A row whose beacon lists sit below its sounder line.
    static constexpr int kTwoLineHeight = 2 * kRowHeight + 3;
    static constexpr int kMinimumWidth = 350;

    // `audioPlayer`: the host's player for tone previews, not owned; may be null.
    TFrameSounderEvent(QWidget* owner, IAudioPlayer* audioPlayer);
    ~TFrameSounderEvent() override;

    void LinkPanel(TQVPanel* panel) { panel_ = panel; }
    TQVPanel* LinkedPanel() const { return panel_; }
    IAudioPlayer* AudioPlayer() const { return audioPlayer_; }
    const TlanguageMngr* LinkedLang() const { return linkedLang; }

    // Raises "Wrong Event Type for sounder/beacon", leaving the row as it was, when the linked
    // events share a type and this one has another. Runs ComputeVisibility.
    void linkSoundEvent(TSoundEvent* event);
    int linkedSoundEventsCount() const { return static_cast<int>(events_.size()); }
    // Raises "Index out of range" outside the linked events.
    TSoundEvent* GetLinkedSoundEvent(int index) const;
    const QList<TSoundEvent*>& LinkedSoundEvents() const { return events_; }
    // The type the linked events share; 0 without events or when they differ.
    int EventsType() const;

    // In a narrow host (the device editor's panel) the beacon lists go on a line of their own
    // below the sounder line, at its right end; elsewhere they close the one line.
    void SetBeaconBelow(bool below);

    void CaricaLingua() override;
    // Shows the controls the linked events have; the row takes two lines when its beacon lists
    // show below.
    void ComputeVisibility();
    void DataToForm() override;
    void FormToData() override;

    QWidget* grdpnlSounder;
    QLabel* lblSounderEvent;
    QComboBox* cbbSounderTone;
    QToolButton* btnPlayTone;
    TVolumeTrackBar* trckbrSounderVolume;
    QLabel* pbxVolume;
    QWidget* pnlBeacon;
    QComboBox* cbbBeaconIntensity;
    QComboBox* cbbBlinkMode;

private:
    std::optional<EGeneralEvent_Type> SharedEventType() const;
    void FitHeight();

    TQVPanel* panel_ = nullptr;
    IAudioPlayer* audioPlayer_;
    QList<TSoundEvent*> events_;
    QGridLayout* body_;
    bool beaconBelow_ = false;
    std::unique_ptr<TFrameSounderEventManagerQV736> TheManager;
};
