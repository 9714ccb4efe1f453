#pragma once
// The sounder and beacon event rows of the loop-device editor's sounder group: the alarm row
// ("dynamicSndAlarm") and, on variants E and G from main firmware 1.12, the delay-to-alarm
// and warning rows ("dynamicSndPreAlarm", "dynamicSndWarning"), stacked in the group's events
// panel. Each row edits its event's sound record of every linked sounder: the output devices
// with a sounder output, except the KEW322. The rows and the sound events they edit live as
// long as this object.
//
// Host order: construct (the rows), Link (after the editor's other links), then DataToForm to
// show and FormToData to save.
#include <QList>
#include <QPointer>
#include <memory>
#include <vector>

class IAudioPlayer;
class QWidget;
class TFrameSounderEvent;
class TQVLoopDevice;
class TQVPanel;
class TSoundEvent;
class TlanguageMngr;

class TDeviceSounderRows
{
public:
    // `parent`: the sounder group's events panel; `audioPlayer`: the editor's, may be null.
    TDeviceSounderRows(QList<TQVLoopDevice*> devices, const TQVPanel& panel, const TlanguageMngr* language, QWidget* parent,
                       IAudioPlayer* audioPlayer);
    ~TDeviceSounderRows();
    TDeviceSounderRows(const TDeviceSounderRows&) = delete;
    TDeviceSounderRows& operator=(const TDeviceSounderRows&) = delete;

    // Builds a sound event over every linked sounder's record for each row, links it, then
    // names the rows and sets what they show.
    void Link();
    void DataToForm();
    void FormToData();
    void SetEnabled(bool enabled);
    // The space the shown rows take in the group: the height of each and 3 between them.
    int Height() const;

    QList<TFrameSounderEvent*> Rows() const;

private:
    QList<TQVLoopDevice*> devices_;
    // Declared before the rows, which edit them, so the rows go first.
    std::vector<std::unique_ptr<TSoundEvent>> LinkedSounderBeaconEvents;
    std::vector<QPointer<TFrameSounderEvent>> SounderBeaconEventsFrames;
};
