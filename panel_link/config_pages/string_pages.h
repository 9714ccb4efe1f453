#pragma once
// The panel-language string files go to the panel in slices cut from the prepared file: the
// main controller's and the second family's slices start with the slice number (its low
// byte), the display's carry none. Positions past the end of the file give 0x00; no slice has
// a checksum byte.
#include <QByteArray>
#include <QByteArrayView>

// 65 bytes: n, then bytes 64 n to 64 n + 63.
QByteArray SliceMainCtrlStringsPage(QByteArrayView strings, int n);
// 257 bytes: n, then bytes 256 n to 256 n + 255.
QByteArray SliceQv736StringsPage(QByteArrayView strings, int n);
// 64 bytes: bytes 64 n to 64 n + 63.
QByteArray SliceDisplayStringsPage(QByteArrayView strings, int n);
