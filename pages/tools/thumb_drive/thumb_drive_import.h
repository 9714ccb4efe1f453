#pragma once
// The three files an import reads from the drive into the panel. Each reports its own result
// in a plain message box; a file that fails to load or import changes nothing in the panel.
#include <QString>

class TQV736P;
class TlanguageMngr;

// True when the programming file was imported (the tree captions then need refreshing).
bool ImportProgrammingFile(TQV736P& panel, const QString& path, bool overridePanelId);
void ImportVoiceFile(TQV736P& panel, const QString& path);
// The panel's log is replaced only when the whole file was read and is the panel's.
void ImportLogFile(TQV736P& panel, const QString& path);
