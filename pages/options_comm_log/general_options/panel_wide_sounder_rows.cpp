/*
 * Creates one sound event and one row widget per panel-wide event, in the events' order, and adds
 * each row to the layout of the wall or the base group. The sound events are owned here. The rows
 * are parented to their groups and tracked through QPointer, so the destructor deletes only those
 * Qt has not already destroyed with their group. Every forwarding method goes through Rows(),
 * which leaves out rows already gone.
 */
#include "pages/options_comm_log/general_options/panel_wide_sounder_rows.h"

#include "app/sounder_event/frame_sounder_event.h"
#include "app/sounder_event/sound_event.h"

#include <QLayout>
#include <QWidget>

TPanelWideSounderRows::TPanelWideSounderRows(TQVPanel& panel, QWidget* wallGroup, QWidget* baseGroup, IAudioPlayer* audioPlayer)
    : events_(PanelWideSoundEvents(panel))
{
    for (const SPanelWideSoundEvent& event : events_) {
        // The event is created before its row so the row can be linked to it through the last
        // element of the vector.
        SoundersSettings.push_back(std::make_unique<TSoundEvent>(event.sound, event.eventType, event.beaconLevels,
                                                                 event.availableTones, event.availableVolumes_dB));
        QWidget* group = event.baseSounder ? baseGroup : wallGroup;
        auto* row = new TFrameSounderEvent(group, audioPlayer);
        row->LinkPanel(&panel);
        row->linkSoundEvent(SoundersSettings.back().get());
        // The group must already have a layout to receive the row.
        group->layout()->addWidget(row);
        SounderEventsFrames.emplace_back(row);
    }
}

TPanelWideSounderRows::~TPanelWideSounderRows()
{
    for (const QPointer<TFrameSounderEvent>& row : SounderEventsFrames)
        delete row.data();
}

void TPanelWideSounderRows::LinkLangMngr(const TlanguageMngr* language)
{
    for (TFrameSounderEvent* row : Rows())
        row->LinkLangMngr(language);
}

void TPanelWideSounderRows::CaricaLingua()
{
    for (TFrameSounderEvent* row : Rows())
        row->CaricaLingua();
}

void TPanelWideSounderRows::ComputeVisibility()
{
    for (TFrameSounderEvent* row : Rows())
        row->ComputeVisibility();
}

void TPanelWideSounderRows::DataToForm()
{
    for (TFrameSounderEvent* row : Rows())
        row->DataToForm();
}

void TPanelWideSounderRows::FormToData()
{
    for (TFrameSounderEvent* row : Rows())
        row->FormToData();
}

QList<TFrameSounderEvent*> TPanelWideSounderRows::Rows() const
{
    QList<TFrameSounderEvent*> rows;
    for (const QPointer<TFrameSounderEvent>& row : SounderEventsFrames) {
        if (row != nullptr)
            rows << row.data();
    }
    return rows;
}
