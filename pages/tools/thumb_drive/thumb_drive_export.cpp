/*
 * Writes panel data and firmware to a mounted drive root and reports every outcome in message
 * boxes instead of returning errors. Each export creates its folder under the root when missing,
 * picks the next numbered name through the thumb_drive_names functions, writes the file, flushes
 * the drive and shows a success text with the path. Each QvException raised on the way, by folder
 * creation, naming, flushing, reading or writing, is caught in the same function and shown as a
 * failure text with the reason on a second line. The programming export changes the panel's ID for
 * the build, and a scope guard restores it on every exit.
 */
#include "pages/tools/thumb_drive/thumb_drive_export.h"

#include "common/presentation/translated_message_dlg.h"
#include "common/settings/qv_exception.h"
#include "common/text/translated.h"
#include "pages/tools/thumb_drive/drive_flush.h"
#include "pages/tools/thumb_drive/thumb_drive_names.h"
#include "panel_link/files/panel_files_key.h"
#include "panel_link/files/qv736_audio_file.h"
#include "panel_link/files/qv736_prog_file.h"
#include "panel_link/files/whole_file.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_vox_mex.h"
#include "panel_model/panel/qv736p.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>

namespace {
// The number of message slots handed to TQV736AudioFile on export, whatever the panel itself
// holds.
constexpr int kAudioFileMessages = 32;

void ShowPlain(const QString& text, const TlanguageMngr* language)
{
    TranslatedMessageDlg(MsgDlgType::Custom, QString(), text, {MsgDlgBtn::OK}, MsgDlgBtn::OK, language);
}

void ShowWarning(const QString& caption, const QString& text, const TlanguageMngr* language)
{
    TranslatedMessageDlg(MsgDlgType::Warning, caption, text, {MsgDlgBtn::OK}, MsgDlgBtn::OK, language);
}

// The drive's folder of that name, made when missing; raises when it cannot be made.
QDir DriveFolder(const QString& driveRoot, const QString& name)
{
    // mkpath also succeeds when the folder already exists, so repeated exports into the same
    // folder go on; only a failure to create raises.
    QDir root(driveRoot);
    if (!root.mkpath(name))
        throw QvException(QStringLiteral("Unable to create folder ") + root.filePath(name));
    return QDir(root.filePath(name));
}

// Raising instead of returning false lets each caller's catch block report a failed flush like any
// other error.
void Flush(const QString& path)
{
    if (!FlushDrive(path))
        throw QvException(QStringLiteral("Unable to flush the drive holding ") + path);
}

// The success text, ": ", a line break and the path.
QString Done(const TlanguageMngr* language, const char* text, const QString& path)
{
    // For example "Programming File Created Correctly: ", a line break, then
    // "/media/x/F_prog/P1234A00.bin".
    return Tr(language, text) + QStringLiteral(": \n") + path;
}

// The failure text and, on the next line, what went wrong.
QString Failed(const TlanguageMngr* language, const char* text, const QString& reason)
{
    // An empty reason gives the translated text alone, with no trailing empty line.
    return reason.isEmpty() ? Tr(language, text) : Tr(language, text) + u'\n' + reason;
}
} // namespace

void ExportProgrammingFile(TQV736P& panel, const QString& driveRoot, const QString& exportCode,
                           const TlanguageMngr* language)
{
    // The raw ID is copied before anything changes, so the guard can restore brand and code on a
    // normal return, an early return or an exception.
    const QByteArray ownId = panel.RawPanelId();
    const auto giveBack = qScopeGuard([&panel, &ownId] {
        panel.SetRawPanelId(TTavrinPanel::ExtractBrandFromRawPanelId(ownId), TTavrinPanel::ExtractCodeFromRawPanelId(ownId));
    });
    try {
        // The export code, for example "XXXX", replaces the panel ID only when it differs; the
        // guard puts the original back afterwards.
        if (exportCode.toLatin1() != panel.PanelId())
            panel.SetPanelId(exportCode.toLatin1());
        TQV736ProgFile file;
        if (!file.BuildFromPanel(&panel)) {
            ShowPlain(Failed(language, "Programming File Creation Failed", file.ErrorInfo()), language);
            return;
        }
        // The identity's panel ID is made from the panel's brand and code, so the console itself
        // accepts the file again whatever the stored bytes hold.
        file.SetRawPanelId(TTavrinPanel::CreateRawPanelId(panel.PanelBrand(), panel.PanelId()));
        // Messages left after a successful build are shown as a warning log but do not stop the
        // export.
        if (!file.ErrorInfo().isEmpty())
            ShowWarning(Tr(language, "Programming file creation Log"), file.ErrorInfo(), language);
        const QDir folder = DriveFolder(driveRoot, DriveFolderName(EDriveFile::Programming));
        // The code in the file name is read back from the file's own raw ID, so it is the export
        // code rather than the panel's stored one.
        const QString code = QString::fromLatin1(TTavrinPanel::ExtractCodeFromRawPanelId(file.RawPanelId()));
        const QString path =
            folder.filePath(NewNumberedFile(folder, DriveFilePrefix(EDriveFile::Programming, code, VariantLetter(panel))));
        file.SaveFile(path, PanelFilesKey());
        Flush(path);
        ShowPlain(Done(language, "Programming File Created Correctly", path), language);
    } catch (const QvException& error) {
        ShowPlain(Failed(language, "Programming File Creation Failed", error.text()), language);
    }
}

void ExportFirmwarePackage(const QString& package, const QString& driveRoot, const TlanguageMngr* language)
{
    try {
        const QDir folder = DriveFolder(driveRoot, FirmwareFolderName());
        const QString target = folder.filePath(QFileInfo(package).fileName());
        if (QFileInfo::exists(target)) {
            // An equal canonical path means package and target are the same file on disk, so the
            // copy is refused rather than reading and writing one file.
            if (QFileInfo(target).canonicalFilePath() == QFileInfo(package).canonicalFilePath()) {
                ShowPlain(Tr(language, "Fail to copy Firmwares pack File") + u'\n'
                              + Tr(language, "Source file is the same as target file"),
                          language);
                return;
            }
            // No is the default button; any answer other than Yes abandons the copy and keeps the
            // existing file.
            if (TranslatedMessageDlg(MsgDlgType::Warning, Tr(language, "File already exists"),
                                     Tr(language, "Selected file already exists. Overwrite?"), {MsgDlgBtn::Yes, MsgDlgBtn::No},
                                     MsgDlgBtn::No, language)
                != ModalResult::Yes) {
                ShowPlain(Tr(language, "Copy of Firmwares pack file abandoned"), language);
                return;
            }
        }
        QByteArray bytes;
        // The whole package is read into memory before the target is written, so a read failure
        // leaves an existing target untouched.
        if (!ReadWholeFile(package, bytes))
            throw QvException(QStringLiteral("Unable to read file ") + package);
        if (!WriteWholeFile(target, bytes))
            throw QvException(QStringLiteral("Unable to write file ") + target);
        Flush(target);
        ShowPlain(Done(language, "Firmwares pack File Transferred Correctly", target), language);
    } catch (const QvException& error) {
        ShowPlain(Failed(language, "Fail to copy Firmwares pack File", error.text()), language);
    }
}

bool HasVoiceToExport(const TQV736P& panel, const TlanguageMngr* language)
{
    const TQV733Pstn* pstn = panel.CommunicatorPSTN();
    // A missing PSTN, or a PSTN whose messages all have empty wavData, both count as nothing to
    // export.
    const bool any = pstn != nullptr && std::ranges::any_of(pstn->VoiceMessages(), [](const auto& message) {
                         return !message->wavData.isEmpty();
                     });
    if (!any) {
        ShowWarning(Tr(language, "No Messages"),
                    Tr(language, "No Audio Messages in configuration") + QStringLiteral(".\n")
                        + Tr(language, "Audio exporting Abandoned"),
                    language);
    }
    return any;
}

void ExportVoiceFile(const TQV736P& panel, const QString& driveRoot, const TlanguageMngr* language)
{
    try {
        TQV736AudioFile file(kAudioFileMessages);
        if (!file.BuildFromPanel(&panel)) {
            ShowPlain(Failed(language, "Audio File Creation Failed", file.ErrorInfo()), language);
            return;
        }
        const QDir folder = DriveFolder(driveRoot, DriveFolderName(EDriveFile::Audio));
        // The name uses the panel's stored ID; the programming export's override code plays no
        // part here.
        const QString code = QString::fromLatin1(panel.PanelId());
        const QString path =
            folder.filePath(NewNumberedFile(folder, DriveFilePrefix(EDriveFile::Audio, code, VariantLetter(panel))));
        // A failed save becomes a QvException carrying the container's ErrorInfo, so the catch
        // reports it as a failure.
        if (!file.SaveFile(path))
            throw QvException(file.ErrorInfo());
        Flush(path);
        ShowPlain(Done(language, "Audio File Created Correctly", path), language);
    } catch (const QvException& error) {
        ShowPlain(Failed(language, "Audio File Creation Failed", error.text()), language);
    }
}
