#pragma once
// The panel options page (ppPANEL_OPTIONS) of each family: the general options with the users'
// codes, the network parts' presence, the communicators' switches and the physical loops'
// wiring; the second family's page adds the users 1 to 7, the alarm delays' names, the
// supply, the battery, the reminder times and the panel's sounder settings.
//
// Each reader checks the page's size and sum first and then changes nothing for a bad page;
// a byte whose value means nothing for its field leaves that field as it was.
#include <QByteArray>
#include <QByteArrayView>

class TQVPanel;

QByteArray ExportOptionsPageQv733(const TQVPanel& panel);
bool ImportOptionsPageQv733(TQVPanel& panel, QByteArrayView page);
// The supply and battery bytes are 0xFF in the production-test software mode.
QByteArray ExportOptionsPageQv736(const TQVPanel& panel);
bool ImportOptionsPageQv736(TQVPanel& panel, QByteArrayView page);
