#pragma once
// Byte stuffing of a panel-link frame body (everything between the 0x7E start byte and the
// 0x7F end byte). Serial and USB links, and TCP to the IP board's port, carry the body stuffed
// so that 0x7E and 0x7F can only mean start and end.
#include <QByteArray>

// Each 0x7D, 0x7E, 0x7F becomes 0x7D followed by the byte minus 0x7D (7D 00, 7D 01, 7D 02).
QByteArray PlexaStuff(const QByteArray& body);

// 0x7D plus the next byte gives one byte equal to their sum modulo 256. The panel's firmware
// does not validate the escaped byte, so neither do we; a trailing lone 0x7D stays 0x7D.
QByteArray PlexaUnstuff(const QByteArray& body);
