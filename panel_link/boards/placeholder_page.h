#pragma once
// The page of the network panels' events (ppPROGRAMMING_EVENTS_NETWORK_PANELS): the console
// programs no network events and writes 64 zero bytes, whose checksum is 0.
#include <QByteArray>
#include <QByteArrayView>

QByteArray ExportPlaceholderPage();
// True when the page's sum is 0; nothing is taken from it.
bool ImportPlaceholderPage(QByteArrayView page);
