#pragma once
// The editor of one or several selected loop devices of one logic loop, in the loop page's
// right panel: the general group (picture, address, enabled, label) above eleven tabs:
// "Options", In1-In4, Out1-Out4, "Base" and "Remote LED". The Out, Base and Remote LED tabs
// host output-channel editors and the In tabs input-channel editors, linked to the matching
// channel of every selected device; the Options tab holds the option groups
// (TLoopDeviceOptionGroups).
// The behaviour of a second-family panel lives in TFrameLoopDeviceManagerQV736; with any
// other panel the frame stays empty.
#include "app/page_framework/frame_selected_object.h"

#include <array>
#include <functional>
#include <memory>

class IAudioPlayer;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;
class TFrameCanaleIngresso;
class TFrameCanaleUscita;
class TFrameLoopDeviceManagerQV736;
class TQVLogicLoop;
class TQVLoopDevice;
class TQVPanel;

class TFrameLoopDevice : public TFrameSelectedObject
{
    Q_OBJECT

public:
    // Page indexes of pcDevProg.
    static constexpr int kOptionsPage = 0;
    static constexpr int kFirstInPage = 1;
    static constexpr int kFirstOutPage = 5;
    static constexpr int kBasePage = 9;
    static constexpr int kRemoteLedPage = 10;

    explicit TFrameLoopDevice(QWidget* parent = nullptr);
    ~TFrameLoopDevice() override;

    // Links one more device; the first decides the logic loop and the panel.
    void LinkLoopDevice(TQVLoopDevice* device);
    QList<TQVLoopDevice*> LinkedDevices() const;
    TQVLogicLoop* TheLogicLoop() const { return logicLoop_; }
    TQVPanel* ThePanel() const { return panel_; }
    const TlanguageMngr* LinkedLang() const { return linkedLang; }
    TFrameLoopDeviceManagerQV736* Manager() const { return TheManager.get(); }

    // Builds the tabs and editors for the linked devices, once (the first call of CaricaLingua
    // or DataToForm does it for a host that linked the devices through LinkObject).
    void ComputeVisibility();
    void CaricaLingua() override;
    void DataToForm() override;
    void FormToData() override;

    // Whether real time runs on the panel (the host's answer); the editor is then read-only.
    std::function<bool()> realTimeRuns;

    // The player of the sounder rows' tone previews (not owned; may be null), stopped when
    // the editor hides.
    void SetAudioPlayer(IAudioPlayer* player) { audioPlayer_ = player; }
    IAudioPlayer* AudioPlayer() const { return audioPlayer_; }
    void FrameHide(TTavrinFrame* Sender) override;

    QGroupBox* gbGeneral;
    QLabel* pbxSmallDeviceImage;
    QLabel* lblAddress;
    QComboBox* cmbAddress;
    QCheckBox* chkEnabled;
    QLabel* lblName;
    QLineEdit* eName;
    QTabWidget* pcDevProg;
    // Tab pages in pcDevProg order (TabDevOptions, In1-In4, Out1-Out4, Base, RemoteLed), each
    // with a vertical layout for what it hosts.
    std::array<QWidget*, 11> tabPages;
    std::array<TFrameCanaleIngresso*, 4> inputChannel{};
    std::array<TFrameCanaleUscita*, 4> outputChannel{};
    TFrameCanaleUscita* BaseChannel = nullptr;
    TFrameCanaleUscita* RemoteLedChannel = nullptr;

    QVBoxLayout* TabLayout(int page) const;

signals:
    // The user typed into the label: its display form, for the list's Label column.
    void labelEdited(const QString& shown);
    // The device moved to another address; the host rebuilds its list and this editor.
    void addressMoved();
    // Settings the list shows changed (NAC fire, key-safe role): the host refreshes its list.
    void devicesChanged();
    // FormToData wrote the edits into the devices (also with none linked): the host
    // recalculates what depends on them, the loop loading.
    void editsStored();

private:
    void Prepare();

    TQVLogicLoop* logicLoop_ = nullptr;
    TQVPanel* panel_ = nullptr;
    bool prepared_ = false;
    IAudioPlayer* audioPlayer_ = nullptr;
    std::unique_ptr<TFrameLoopDeviceManagerQV736> TheManager;
};
