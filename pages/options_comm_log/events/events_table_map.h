#pragma once
// Which column of the events table reports to which address-book entry and which row holds
// which events: one target column per address-book entry of every communicator of the panel
// (shown only for a valid entry of a communicator present and enabled; an IP communicator
// shows one column for its receivers), one row per panel event kind with the panel's own events
// of that kind and the communicators' internal events of that kind (the network events of the
// panel's list are in no row, nor are the panel's own events of the kinds 1-3, auto alarm, auto
// fault and auto logic fault, which no page carries: rows 01-03 hold the communicators' own).
#include "common/generic_model/generic_panel_types.h"
#include "panel_model/enumerations/panel_types.h"

#include <QList>
#include <QString>
#include <vector>

class TPnlCmmAddBkEntry;
class TQVComm_Event;
class TQVPanel;

struct STargetColumn {
    EPanelCommunicator_Type type = EPanelCommunicator_Type::pcNONE;
    int communicator = 0;                  // the communicator's index on the panel
    TPnlCmmAddBkEntry* entry = nullptr;    // none: the column is hidden
    QString header;                        // the PSTN entry's number from 1; empty for IP
};

struct SEventRow {
    EPanelEvent_Type kind = EPanelEvent_Type::peNONE;
    QList<TQVComm_Event*> events;  // not owned
};

// Whether the events of a row let the entry of a column report them.
enum class ETargetState {
    NoEvent,  // the row has no event of the column's communicator
    Refused,  // an event of the row is refused by the entry
    Allowed,
};

struct SEventsTableMap {
    std::vector<STargetColumn> targets;  // column 1 + i of the grid
    std::vector<SEventRow> rows;         // row i of the grid (the header is the view's)
};

SEventsTableMap BuildEventMaps(const TQVPanel& panel);

// The English name of the kind ("Auto Alarm"); nullptr for a kind without one.
const char* EventKindName(EPanelEvent_Type kind);
ETargetState TargetState(const SEventRow& row, const STargetColumn& column);
// Whether the entry takes the event (the PSTN and IP entries' own filters).
bool EntryAccepts(const TPnlCmmAddBkEntry& entry, const TQVComm_Event& event);
// The row's first event of the column's communicator (nullptr when none).
TQVComm_Event* FirstEventOf(const SEventRow& row, EPanelCommunicator_Type type);
// The row's first event of the column's communicator that the entry accepts.
TQVComm_Event* FirstAcceptedEvent(const SEventRow& row, const STargetColumn& column);
