#pragma once
// The six sounder event rows of the "General Outputs Settings" tab, over the panel-wide sound
// records of the options: the wall sounders' alarm, pre-alarm and warning rows in the wall
// group, the base sounders' in the base group, each under the group's header row. Each row
// writes back only what the user changed (see the sounder event row); the rows and their
// sound events live as long as this object, which must not outlive the panel.
#include "pages/options_comm_log/general_options/panel_wide_sound_events.h"

#include <QList>
#include <QPointer>
#include <memory>
#include <vector>

class IAudioPlayer;
class QWidget;
class TFrameSounderEvent;
class TQVPanel;
class TSoundEvent;
class TlanguageMngr;

class TPanelWideSounderRows
{
public:
    // `wallGroup`, `baseGroup`: the groups whose vertical layout receives the rows;
    // `audioPlayer`: plays the tone previews, may be null.
    TPanelWideSounderRows(TQVPanel& panel, QWidget* wallGroup, QWidget* baseGroup, IAudioPlayer* audioPlayer);
    ~TPanelWideSounderRows();
    TPanelWideSounderRows(const TPanelWideSounderRows&) = delete;
    TPanelWideSounderRows& operator=(const TPanelWideSounderRows&) = delete;

    void LinkLangMngr(const TlanguageMngr* language);
    void CaricaLingua();
    void ComputeVisibility();
    void DataToForm();
    void FormToData();

    const std::vector<SPanelWideSoundEvent>& Events() const { return events_; }
    // Wall rows first, then base rows, each in the order alarm, pre-alarm, warning.
    QList<TFrameSounderEvent*> Rows() const;

private:
    std::vector<SPanelWideSoundEvent> events_;
    // Declared before the rows, which edit them, so the rows go first.
    std::vector<std::unique_ptr<TSoundEvent>> SoundersSettings;
    std::vector<QPointer<TFrameSounderEvent>> SounderEventsFrames;
};
