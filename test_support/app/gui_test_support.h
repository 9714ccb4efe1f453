#pragma once
// Helpers shared by the GUI tests.
#include <QString>

class TlanguageMngr;

// The English language shipped beside the program (QV_RUNTIME_DIR/language).
const TlanguageMngr& EnglishLanguage();
QString RuntimeDir();
QString SourceDir();
