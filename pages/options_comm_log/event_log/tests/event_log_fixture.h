#pragma once
// Event-log records built field by field for the log page's tests, and a panel log filled
// with them as the panel read fills it (newest first, the newest with the highest index).
#include <QByteArray>
#include <QList>

class TQVPanel;

struct SLogRecordFields {
    int panel = 62;        // originator: 62 the master, 49 to 55 slaves 1 to 7
    int loop = 0;          // loop byte
    int address = 0;       // device address from 0
    int eventClass = 6;    // 1 to 10; byte 3 holds (class - 1) * 8
    int zone = 0;          // zone number, big-endian in bytes 13 and 14
    int phisicalLoop = 0;  // physical loop from 0 (second family)
};

// A second-family record (32 bytes, the last one closing the sum).
QByteArray LogRecord(const SLogRecordFields& fields);
// Replaces the panel's log with the records, the first the newest.
void SetPanelLog(TQVPanel& panel, const QList<QByteArray>& newestFirst);
