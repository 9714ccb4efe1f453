#pragma once
// The third reader of the second family's options page: only the panel ID, bytes 55 to 58,
// with bit 7 of each cleared. The brand is not taken from the page: the panel keeps its own.
#include <QByteArrayView>

class TTavrinPanel;

// False (the panel unchanged) for a page that is not 256 bytes or an ID the panel refuses.
bool ImportPanelIdPage(TTavrinPanel& panel, QByteArrayView page);
