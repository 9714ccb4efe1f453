/*
 * Reads programming, voice and log files from a path into a TQV736P, each through its container
 * class and the shared LoadAndImport. LoadAndImport runs the container's load step, then its
 * import step, and reports in untranslated message boxes with no language manager. The container's
 * ErrorInfo supplies both the failure text and the warning log shown after a success. Only
 * ImportProgrammingFile passes its outcome back to the caller.
 */
#include "pages/tools/thumb_drive/thumb_drive_import.h"

#include "common/presentation/translated_message_dlg.h"
#include "common/settings/qv_exception.h"
#include "panel_link/files/panel_files_key.h"
#include "panel_link/files/qv736_audio_file.h"
#include "panel_link/files/qv736_log_file.h"
#include "panel_link/files/qv736_prog_file.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv736p.h"

#include <functional>

namespace {
// The texts of one kind of file, shown as written (not translated).
struct SImportTexts {
    const char* file;       // "Programming File [": the path and "]" follow
    const char* logCaption; // of the warning that shows the container's report
};

constexpr SImportTexts kProgrammingTexts{"Programming File [", "Programming file import Log"};
constexpr SImportTexts kAudioTexts{"Audio File [", "Audio file import Log"};
constexpr SImportTexts kLogTexts{"Panel Log File [", "Panel Log file import Log"};

void ShowPlain(const QString& text)
{
    TranslatedMessageDlg(MsgDlgType::Custom, QString(), text, {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
}

// Loads, then imports, and reports as the texts say. `report` gives the container's
// ErrorInfo after either step. A raised error counts as a load failure with its text.
bool LoadAndImport(const SImportTexts& texts, const QString& path, const std::function<bool()>& load,
                   const std::function<bool()>& import, const std::function<QString()>& report)
{
    // For example "Programming File [" + path + "]" gives "Programming File [/x/P1234A00.bin]".
    const QString named = QLatin1StringView(texts.file) + path + u']';
    // The try covers both steps, so an exception raised while importing is also reported as
    // "Loading Failed".
    try {
        if (!load()) {
            ShowPlain(named + QStringLiteral(" Loading Failed\n") + report());
            return false;
        }
        if (!import()) {
            ShowPlain(named + QStringLiteral(" Importing Failed\n") + report());
            return false;
        }
    } catch (const QvException& error) {
        ShowPlain(named + QStringLiteral(" Loading Failed\n") + error.text());
        return false;
    }
    // After a success, a non-empty report is shown as a warning before the OK message; report() is
    // called once to test and once to show.
    if (!report().isEmpty())
        TranslatedMessageDlg(MsgDlgType::Warning, QLatin1StringView(texts.logCaption), report(), {MsgDlgBtn::OK},
                             MsgDlgBtn::OK, nullptr);
    ShowPlain(named + QStringLiteral(" Imported OK"));
    return true;
}
} // namespace

bool ImportProgrammingFile(TQV736P& panel, const QString& path, bool overridePanelId)
{
    TQV736ProgFile file;
    return LoadAndImport(
        kProgrammingTexts, path, [&] { return file.LoadFile(path, PanelFilesKey()); },
        [&] { return file.ImportToPanel(&panel, overridePanelId); }, [&] { return file.ErrorInfo(); });
}

void ImportVoiceFile(TQV736P& panel, const QString& path)
{
    const TQV733Pstn* pstn = panel.CommunicatorPSTN();
    // The audio container is sized to the PSTN's current message count, or zero when the panel has
    // no PSTN.
    TQV736AudioFile file(static_cast<std::uint8_t>(pstn != nullptr ? pstn->VoiceMessages().size() : 0));
    LoadAndImport(
        kAudioTexts, path, [&] { return file.LoadFile(path); }, [&] { return file.ImportToPanel(&panel); },
        [&] { return file.ErrorInfo(); });
}

void ImportLogFile(TQV736P& panel, const QString& path)
{
    TQV736LogFile file;
    LoadAndImport(
        kLogTexts, path, [&] { return file.LoadFile(path, PanelFilesKey()); }, [&] { return file.ImportToPanel(&panel, false); },
        [&] { return file.ErrorInfo(); });
}
