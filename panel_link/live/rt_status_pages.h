#pragma once
// The real-time replies turned into the model's live objects: the panel status word, a page of
// zone states and a logic loop's reply for one kind of device value. The readers write only
// through the live objects (which lock themselves) and the device, channel and zone enable
// flags, so the polling thread may call them.
#include "panel_link/frames/qv_link_enumerations.h"

#include <QByteArrayView>

class TQVLogicLoop;
class TQVPanel;

// Byte 0 of the reply is the low byte of the word. The panel's status is replaced.
bool ImportRtPanelStatusPage(TQVPanel& panel, quint16 status);
// Page p holds zone indexes 64 p to 64 p + 63; zones the panel lacks are skipped. Each zone's
// status is replaced; on the second family bit 2 is the zone's disablement. False for a page
// that is not 64 bytes.
bool ImportRtZoneStatusPage(TQVPanel& panel, quint8 pageNumber, QByteArrayView page);
// Byte 0 is the loop's state, byte i + 1 belongs to the device at address i + 1; only devices
// whose byte is in the reply are touched. False for an empty reply.
bool ImportRtLogicLoopStatusPage(EqvRtLoopStsParam_Type kind, TQVLogicLoop& loop, QByteArrayView reply);
