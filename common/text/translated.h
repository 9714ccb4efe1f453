#pragma once
// The one way to put an English text on the screen: its wording in the active language of
// the given manager, or the English text itself where no manager is linked (a page before
// the host links it, a test without language files).
#include <QString>

class TlanguageMngr;

QString Tr(const TlanguageMngr* language, const QString& english);
QString Tr(const TlanguageMngr* language, const char* english);
