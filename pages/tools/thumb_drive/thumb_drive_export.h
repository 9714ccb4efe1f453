#pragma once
// The three files an export writes to the drive, each through a temporary file renamed into
// place and flushed to the drive before its result message is shown.
#include <QString>

class TQV736P;
class TlanguageMngr;

// The programming file under `exportCode` ("XXXX": any panel) in "F_prog", enciphered with the
// thumb-drive key. The panel's own ID is lent to the build and always given back.
void ExportProgrammingFile(TQV736P& panel, const QString& driveRoot, const QString& exportCode,
                           const TlanguageMngr* language);
// A copy of the firmware package in "F_fw" under its own name; an existing file there is
// replaced only when the user agrees, and only once the copy is whole.
void ExportFirmwarePackage(const QString& package, const QString& driveRoot, const TlanguageMngr* language);
// The voice-message file in "F_audio" under the panel's own code (never the override).
// Returns false, without a step, when no message holds audio (the user was told).
bool HasVoiceToExport(const TQV736P& panel, const TlanguageMngr* language);
void ExportVoiceFile(const TQV736P& panel, const QString& driveRoot, const TlanguageMngr* language);
