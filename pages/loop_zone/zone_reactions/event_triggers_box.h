#pragma once
// The "Triggers" group of the zone reaction editors (IP and PSTN): the five zone states that
// make the communicator report the zone, and the warning marks beside Alarm, Delay to Alarm
// and Fault that tell the communicator itself does not report alarm or fault events.
#include "app/page_framework/multi_object_binding.h"

#include <QGroupBox>
#include <QList>

class QCheckBox;
class QLabel;
class TComm_Event;
class TPanelCommunicator;
class TlanguageMngr;

// Whether a trigger box's warning mark shows: the communicator does not report that kind of
// event and the box is ticked or grey.
bool WarningMarkShown(bool communicatorReports, Qt::CheckState box);

class TEventTriggersBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit TEventTriggersBox(QWidget* parent);

    void CaricaLingua(const TlanguageMngr* language);
    // Each box saves into its flag of the events' general trigger mask.
    void BindTo(TMultiObjectBinding<TComm_Event>& binding);
    // The marks for the communicator's alarm and fault reporting (none without one).
    void ShowWarningMarks(const TPanelCommunicator* communicator);
    // The five boxes: Alarm, Delay to Alarm, Warning, Fault, Test.
    QList<QCheckBox*> Boxes() const;

    QCheckBox* chkAlarm;
    QCheckBox* chkPreAlarm;
    QCheckBox* chkWarning;
    QCheckBox* chkFault;
    QCheckBox* chkTest;
    QLabel* pbxWrnAlm;
    QLabel* pbxWrnPreAlm;
    QLabel* pbxWrnFault;
};
