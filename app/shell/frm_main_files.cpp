// The main window's installation files: New, Open, Save, Save as, Close and the closing of the
// window with the save question, the reading and writing of ".qvi" and ".xml" files and the
// development menu's conversions.
#include "app/dialogs/dialog_service.h"
#include "app/page_framework/panel_operation.h"
#include "app/shell/background_work.h"
#include "app/shell/frm_main.h"
#include "app/shell/frm_new_panel.h"
#include "app/shell/installation_file.h"
#include "app/shell/new_panel_presenter.h"
#include "app/shell/qon_core.h"
#include "common/codecs/file_compression.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/application_configuration.h"
#include "common/settings/qv_exception.h"
#include "common/settings/version_number.h"
#include "common/text/language_mngr.h"
#include "common/xml/xml_attr.h"
#include "common/xml/xml_document_bytes.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/installation/qv_installation.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QThread>
#include <utility>

namespace {
QString Translated(const TQONCore& core, const char* english)
{
    return core.langMngr().CaricaStringa(QLatin1String(english));
}

// A translated message box that defaults to a single OK button and returns the button the user
// pressed.
ModalResult Box(const TQONCore& core, MsgDlgType kind, const QString& caption, const QString& text,
                MsgDlgButtons buttons = {MsgDlgBtn::OK}, MsgDlgBtn defaultButton = MsgDlgBtn::OK)
{
    return TranslatedMessageDlg(kind, caption, text, buttons, defaultButton, &core.langMngr());
}

// The .qvi filter is always present, the .xml filter is added unless compressedOnly, and the
// dialog starts in the configured save folder. Save as passes compressedOnly for user-mode
// installations, so only .qvi is offered then.
FileDialogRequest InstallationFileDialog(const TQONCore& core, const char* title, bool compressedOnly)
{
    FileDialogRequest request;
    request.caption = Translated(core, title);
    request.filters.append(Translated(core, "Installation File") + QStringLiteral(" (*.qvi *.QVI)"));
    if (!compressedOnly)
        request.filters.append(Translated(core, "Installation Plain File") + QStringLiteral(" (*.xml *.XML)"));
    request.directory = core.AppData().config.UserSaveDataPath;
    return request;
}

// Restores the cursor and hides the progress whatever way the file step ends.
class FileStepScope
{
public:
    // The wait cursor is set here and restored in the destructor, so every early return or
    // exception in LoadFromXml and SaveToXml still undoes it. Copying is deleted so the cursor is
    // restored only once.
    explicit FileStepScope(TfrmMain& window) : window_(window) { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~FileStepScope()
    {
        window_.HidePb();
        QGuiApplication::restoreOverrideCursor();
    }
    FileStepScope(const FileStepScope&) = delete;
    FileStepScope& operator=(const FileStepScope&) = delete;

private:
    TfrmMain& window_;
};
} // namespace

// These wrappers drop the bool result so they fit the void member pointer that BuildMenus runs
// under a TPanelOperation.
void TfrmMain::SaveCommand()
{
    SaveInstallation();
}

void TfrmMain::SaveAsCommand()
{
    SaveInstallationAs();
}

void TfrmMain::CloseCommand()
{
    CloseInstallation(true);
}

void TfrmMain::NewInstallation()
{
    // Checked before the dialog opens, so no dialog appears while the core is busy.
    if (core_.FlagBusy())
        return;
    TfrmNewPanel form(this);
    TNewPanelPresenter presenter(&form, core_.langMngr());
    // Cancel, or an accepted dialog with no configuration chosen, creates nothing.
    if (DialogService().ExecModal(form) != QDialog::Accepted || presenter.ChosenConfiguration() == nullptr)
        return;
    {
        // Six steps, one for each IncrementPb in CreateInstallation. The operation ends at the
        // closing brace, before ShowStartPage runs.
        const TPanelOperation operation(operations_, 6);
        if (!operation.Acquired())
            return;
        CreateInstallation(presenter);
    }
    // The tree takes a selection only once the command gave back the busy flag.
    if (IInstallationView* view = CurrentView())
        view->ShowStartPage(false);
}

void TfrmMain::CreateInstallation(const TNewPanelPresenter& presenter)
{
    const QString prefix = Translated(core_, "New Installation") + QStringLiteral(": ");
    IncrementPb(1, prefix + Translated(core_, "Creating Installation data structure") + QStringLiteral("..."));
    auto& installations = core_.Installations();
    // The new installation's index is the list size before it is appended, which is the position
    // it is then pushed to.
    std::unique_ptr<TQVInstallation> installation = TQVStuffFactory::CreateInstallation(
        nullptr, static_cast<int>(installations.size()), presenter.ChosenVariant(), *presenter.ChosenConfiguration());
    IncrementPb(1, prefix + QStringLiteral("Adding Installation to open files..."));
    // An empty file name marks the installation as never saved, so Save falls through to Save as
    // and the File menu offers only Save as.
    installation->SetFilename(QString());
    const QString caption = installation->name();
    installations.push_back(std::move(installation));
    IncrementPb(1, prefix + QStringLiteral("Creating Installation Tab Sheet..."));
    IncrementPb(1, prefix + QStringLiteral("Creating Installation Frame..."));
    // Index size minus 1 is the installation just pushed.
    AddInstallationTab(static_cast<int>(installations.size()) - 1, caption);
    IncrementPb(1, prefix + QStringLiteral("Updating Graphical User Interface..."));
    IncrementPb(1, prefix + Translated(core_, "Done"));
}

void TfrmMain::ActOpenInstallationFile()
{
    // Taken first: a file dropped while busy is not opened later by the next Open.
    const QString dropped = std::exchange(FDroppedFileName, QString());
    std::optional<EWorkingMode> opened;
    {
        // -1 means no fixed step count. OpenInstallationFile and LoadFromXml set their own ranges.
        TPanelOperation operation(operations_, -1);
        if (!operation.Acquired())
            return;
        operation.HideProgressOnExit();
        opened = OpenInstallationFile(dropped);
    }
    // The tree takes a selection only once the command gave back the busy flag.
    IInstallationView* view = CurrentView();
    // Nothing is shown when nothing was opened. Only a user-mode installation passes true to
    // ShowStartPage.
    if (opened && view != nullptr)
        view->ShowStartPage(*opened == EWorkingMode::wmUSER_MODE);
}

std::optional<EWorkingMode> TfrmMain::OpenInstallationFile(QString fileName)
{
    // An empty name means no pending file, so the user picks one. Cancelling that dialog returns
    // no mode.
    if (fileName.isEmpty()) {
        fileName = DialogService().GetOpenFileName(InstallationFileDialog(core_, "Open Installation File", false));
        if (fileName.isEmpty())
            return std::nullopt;
    }
    // The extension is checked before loading. InstallationFileFormOf gives no value for any
    // extension it does not recognise.
    if (!InstallationFileFormOf(fileName)) {
        Box(core_, MsgDlgType::Error, Translated(core_, "Error"), Translated(core_, "Unknown file extension."));
        return std::nullopt;
    }
    // Stays -1 until LoadFromXml succeeds and sets it to the appended position.
    int InstIdx = -1;
    QString failure;
    if (!LoadFromXml(fileName, InstIdx, failure)) {
        Box(core_, MsgDlgType::Error, Translated(core_, "Error"),
            Translated(core_, "File Open failed") + (failure.isEmpty() ? QString() : QStringLiteral(": \n") + failure));
        return std::nullopt;
    }
    const QString prefix = Translated(core_, "New Installation") + QStringLiteral(": ");
    // Four steps, one per IncrementPb below. LoadFromXml's scope has already hidden the bar, so
    // ShowPb shows it again.
    ResetPb(4);
    ShowPb();
    IncrementPb(1, prefix + QStringLiteral("Creating Installation Tab Sheet..."));
    IncrementPb(1, prefix + QStringLiteral("Creating Installation Frame..."));
    const TQVInstallation& installation = *core_.Installations()[static_cast<std::size_t>(InstIdx)];
    AddInstallationTab(InstIdx, installation.CustomerData().name());
    IncrementPb(1, prefix + QStringLiteral("Updating Graphical User Interface..."));
    IncrementPb(1, prefix + Translated(core_, "Done"));
    // The mode is read from the installation now held in the core's list, after its tab was added.
    return installation.WorkingMode();
}

bool TfrmMain::LoadFromXml(const QString& fileName, int& InstIdx, QString& failure)
{
    auto& installations = core_.Installations();
    for (const auto& open : installations) {
        // Exact string comparison, so the same file reached through a different path spelling is
        // not treated as already open.
        if (open->filename() == fileName) {
            Box(core_, MsgDlgType::Error, Translated(core_, "Error"), Translated(core_, "File already open"));
            return false;
        }
    }
    // Declared after the duplicate check, so that refusal shows no wait cursor. From here every
    // return hides the progress and restores the cursor.
    const FileStepScope step(*this);
    const QString bold = Translated(core_, "Loading Installation") + QStringLiteral(": ");
    ResetPb(4);
    ShowPb();
    IncrementPb(1, bold, Translated(core_, "Creating Installation data structure") + QStringLiteral("..."));
    pugi::xml_document document;
    try {
        // Only QvException is caught here, and its text becomes failure.
        ReadInstallationDocument(fileName, document);
    } catch (const QvException& error) {
        failure = error.text();
        return false;
    }
    IncrementPb(1, bold, Translated(core_, "File Loaded correctly"));
    const pugi::xml_node root = document.document_element();
    QString fileVersion;
    // A file whose SwVersion is newer than this program's version triggers a question. A missing
    // or empty attribute skips the check. No is the default, and any answer other than Yes returns
    // false with an empty failure.
    if (ReadXmlAttrStr(root, "SwVersion", fileVersion) && !fileVersion.isEmpty()
        && TVersionNumber(core_.AppData().config.Ver).compareTo(fileVersion) < 0) {
        const ModalResult answer = Box(core_, MsgDlgType::Warning, Translated(core_, "Warning"),
                                       QStringLiteral("Selected file was cretaed by a higher version of the console application. [")
                                           + fileVersion + QStringLiteral("]\nInstallation could be partly or wrongly loaded.\nContinue anyway?"),
                                       {MsgDlgBtn::Yes, MsgDlgBtn::No}, MsgDlgBtn::No);
        if (answer != ModalResult::Yes)
            return false;
    }
    // A range of 100 gives SwingPb room to move back and forth while the factory runs.
    ResetPb(100);
    IncrementPb(1, bold, Translated(core_, "Reading Data") + QStringLiteral("..."));
    std::unique_ptr<TQVInstallation> installation;
    // The factory runs through RunInBackground while SwingPb moves the bar. The returned text
    // becomes failure, and a null installation means nothing is added.
    failure = RunInBackground([&] { installation = TQVStuffFactory::CreateInstallationFromXml(root); }, [this] { SwingPb(); });
    if (!installation)
        return false;
    // Its index is the list size before the push, matching the position it is appended to.
    installation->SetIdx(static_cast<int>(installations.size()));
    // A market area that differs from the configured country code only warns; loading continues.
    if (installation->MarketAreaCode != core_.AppData().config.Iso3166CountryCode)
        Box(core_, MsgDlgType::Warning, Translated(core_, "Warning"),
            QStringLiteral("Selected file was cretaed by a differently localized console application. [")
                + QString::number(installation->MarketAreaCode) + QStringLiteral("]\nInstallation could be visualized differently"));
    installation->SetFilename(fileName);
    installations.push_back(std::move(installation));
    InstIdx = static_cast<int>(installations.size()) - 1;
    // The empty bold text leaves just "Done" in the status label, just before the scope hides it.
    IncrementPb(1, QString(), Translated(core_, "Done"));
    return true;
}

bool TfrmMain::SaveInstallation()
{
    TQVInstallation* current = core_.CurrentInstallation();
    // With no current installation nothing is written, and false is returned.
    if (current == nullptr)
        return false;
    // With no file name yet, Save becomes Save as, including its dialog and overwrite question.
    if (current->filename().isEmpty())
        return SaveInstallationAs();
    IInstallationView* view = CurrentView();
    // ChiudiPaginaCorrente runs on the current view before writing. CaricaLingua runs afterwards
    // whether or not the save succeeded.
    if (view != nullptr)
        view->ChiudiPaginaCorrente();
    const bool saved = SaveToXml(core_.CurrentInstallIdx(), current->filename());
    if (view != nullptr)
        view->CaricaLingua();
    return saved;
}

bool TfrmMain::SaveInstallationAs()
{
    TQVInstallation* current = core_.CurrentInstallation();
    if (current == nullptr)
        return false;
    IInstallationView* view = CurrentView();
    // FormToData runs before the dialog, so it has already run even if the user then cancels.
    if (view != nullptr)
        view->FormToData();
    FileDialogRequest request =
        InstallationFileDialog(core_, "Save Installation As", current->WorkingMode() == EWorkingMode::wmUSER_MODE);
    request.defaultSuffix = QStringLiteral("qvi");
    const QString fileName = DialogService().GetSaveFileName(request);
    if (fileName.isEmpty())
        return false;
    // An existing file is overwritten only on an explicit Yes. No is the default button.
    if (QFileInfo::exists(fileName)
        && Box(core_, MsgDlgType::Warning, Translated(core_, "Overwrite File?"),
               fileName + u'\n' + Translated(core_, "Selected file already exists. Overwrite?"), {MsgDlgBtn::Yes, MsgDlgBtn::No},
               MsgDlgBtn::No)
               != ModalResult::Yes)
        return false;
    const bool saved = SaveToXml(core_.CurrentInstallIdx(), fileName);
    if (view != nullptr)
        view->CaricaLingua();
    return saved;
}

bool TfrmMain::SaveToXml(int InstIdx, const QString& fileName)
{
    // The extension decides the format, and an unknown extension writes nothing.
    const std::optional<InstallationFileForm> form = InstallationFileFormOf(fileName);
    if (!form) {
        Box(core_, MsgDlgType::Error, Translated(core_, "Error"), Translated(core_, "Unknown file extension."));
        return false;
    }
    // at() throws std::out_of_range for a bad index before the cursor or progress change. That
    // exception is not caught in this method.
    const TQVInstallation& installation = *core_.Installations().at(static_cast<std::size_t>(InstIdx));
    const FileStepScope step(*this);
    const QString bold = Translated(core_, "Saving Data") + u':';
    ResetPb(4);
    ShowPb();
    IncrementPb(1, bold, QStringLiteral("..."));
    pugi::xml_document document;
    // The root element is QONI, and the installation writes its tree beneath it.
    pugi::xml_node root = document.append_child("QONI");
    ResetPb(100);
    IncrementPb(1, bold, Translated(core_, "Creating Tree structure"));
    // A tree that could not be built is never written: the file on disk stays as it was.
    const QString failure = RunInBackground([&] { installation.ToXmlNode(root); }, [this] { SwingPb(); });
    try {
        // A failure from the tree step becomes an exception, so the catch below reports it like
        // any write failure.
        if (!failure.isEmpty())
            throw QvException(QStringLiteral("Exception occurred during SaveToXml.QONCore.Installations[InstIdx].ToXmlNode: ") + failure);
        ResetPb(3);
        IncrementPb(1, bold, QStringLiteral("..."));
        // SwVersion and SwLocalization are written on the root. LoadFromXml reads SwVersion back
        // to warn about files from newer versions.
        WriteXmlAttrStr(root, "SwVersion", core_.AppData().config.Ver);
        WriteXmlAttrInt(root, "SwLocalization", core_.AppData().config.Iso3166CountryCode);
        if (*form == InstallationFileForm::Compressed) {
            IncrementPb(1, bold, Translated(core_, "Saving data to Memory"));
            const QByteArray text = XmlDocumentToBytes(document);
            IncrementPb(1, bold, Translated(core_, "Creating File"));
            // One step per chunk of text; a closing partial chunk ends with "Done".
            ResetPb(static_cast<int>(text.size() / kCompressionChunk) + 1);
            // The callback runs once per chunk. partial is true for the closing partial chunk,
            // whose step shows "Done".
            const QByteArray bytes = InstallationFileBytes(text, *form, [this, &bold](bool partial) {
                IncrementPb(1, bold, Translated(core_, partial ? "Done" : "Compressing and saving data"));
            });
            // The whole file is built in memory first and then written in one call.
            WriteInstallationFile(fileName, bytes);
        } else {
            IncrementPb(1, bold, Translated(core_, "Saving uncompressed file"));
            WriteInstallationFile(fileName, XmlDocumentToBytes(document));
            IncrementPb(1, bold, Translated(core_, "Done"));
        }
    } catch (const std::exception& error) {
        Box(core_, MsgDlgType::Error, Translated(core_, "Error"),
            Translated(core_, "File Save failed") + QStringLiteral(": \n") + Translated(core_, "Message") + QStringLiteral(": ")
                + QString::fromUtf8(error.what()));
        return false;
    }
    // The file name is recorded only after a successful write, so later Saves go to this file.
    // After Save as it replaces the previous name.
    core_.Installations().at(static_cast<std::size_t>(InstIdx))->SetFilename(fileName);
    Box(core_, MsgDlgType::Information, Translated(core_, "Information"), Translated(core_, "File Saved correctly") + QStringLiteral(": \n") + fileName);
    return true;
}

bool TfrmMain::AskSaveBeforeClosing(MsgDlgBtn defaultButton)
{
    // Dereferenced without a check. Both callers make sure an installation is current before
    // calling.
    TQVInstallation& current = *core_.CurrentInstallation();
    if (IInstallationView* view = CurrentView())
        view->FormToData();
    const ModalResult answer =
        Box(core_, MsgDlgType::Confirmation, Translated(core_, "Confirm"),
            Translated(core_, "Do you want to save the installation") + QStringLiteral(" \"") + current.CustomerData().name()
                + QStringLiteral("\" ") + Translated(core_, "before closing") + u'?',
            {MsgDlgBtn::Yes, MsgDlgBtn::No, MsgDlgBtn::Cancel}, defaultButton);
    // Yes returns whether the save succeeded. No returns true without saving. Cancel, or any other
    // result, returns false.
    if (answer == ModalResult::Yes)
        return SaveInstallation();
    return answer == ModalResult::No;
}

bool TfrmMain::CloseInstallation(bool ask)
{
    const int tab = pcInstallations->currentIndex();
    TQVInstallation* current = core_.CurrentInstallation();
    // Nothing to close when the logo page shows, no tab is current or no installation is current.
    // That counts as success.
    if (clientArea->currentWidget() != pcInstallations || tab < 0 || current == nullptr)
        return true;
    // Only installer-mode installations are asked about or have FormToData run. Other modes close
    // without a question.
    if (current->WorkingMode() == EWorkingMode::wmINSTALLER_MODE) {
        if (ask && !AskSaveBeforeClosing(MsgDlgBtn::No))
            return false;
        // Without asking (the close-window path), the form data is still stored before the
        // installation is removed.
        if (!ask && CurrentView() != nullptr)
            CurrentView()->FormToData();
    }
    // A failed real-time stop only warns, and the tab is removed anyway.
    if (!current->rtStop())
        Box(core_, MsgDlgType::Warning, Translated(core_, "Warning"),
            Translated(core_, "Unable to stop real time mode on installation") + QStringLiteral(" \"") + current->CustomerData().name() + u'"');
    // This also erases the installation from the core's list and makes the last remaining tab
    // current.
    RemoveInstallationTab(tab);
    return true;
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    // The saves below run under the busy flag, as every save: a second close or any command
    // meanwhile is refused.
    const TPanelOperation operation(operations_, -1);
    // While another operation holds the busy flag, the close is ignored and the window stays open.
    if (!operation.Acquired()) {
        event->ignore();
        return;
    }
    try {
        // RemoveInstallationTab makes the last tab current, so after the first pass each pass
        // closes the last remaining installation until none is left.
        while (pcInstallations->currentIndex() >= 0 && core_.CurrentInstallation() != nullptr) {
            const bool userMode = core_.CurrentInstallation()->WorkingMode() == EWorkingMode::wmUSER_MODE;
            // User-mode installations close without the question. Cancel, or a save that did not
            // succeed after Yes, keeps the window open, but installations closed on earlier passes
            // stay closed.
            if (!userMode && !AskSaveBeforeClosing(MsgDlgBtn::Cancel)) {
                event->ignore();
                return;
            }
            // ask is false because the question, if any, was already asked above.
            CloseInstallation(false);
            // Events are pumped between closes so the window updates after each tab goes.
            QCoreApplication::processEvents();
        }
    } catch (const std::exception& error) {
        // After an exception is reported, execution falls through to the base closeEvent, which
        // accepts the event, so the window still closes with the remaining installations open.
        TranslatedMessageDlg(MsgDlgType::Custom, QString(),
                             QStringLiteral("Exception occurred in TfrmMain.FormCloseQuery: ") + QString::fromUtf8(error.what()),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
    } catch (...) {
        // Anything not derived from std::exception is reported without further text.
        TranslatedMessageDlg(MsgDlgType::Custom, QString(), QStringLiteral("Exception occurred in TfrmMain.FormCloseQuery: "),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
    }
    QMainWindow::closeEvent(event);
}

void TfrmMain::ConvertFile(bool toXml)
{
    FileDialogRequest request = InstallationFileDialog(core_, "Open Installation File", false);
    // Only the source format is offered: .qvi when converting to XML, .xml otherwise.
    request.filters = {toXml ? QStringLiteral("QVI (*.qvi *.QVI)") : QStringLiteral("XML (*.xml *.XML)")};
    const QString source = DialogService().GetOpenFileName(request);
    if (source.isEmpty())
        return;
    try {
        // The output goes next to the source, with the new extension appended after the old one:
        // a.qvi becomes a.qvi.xml and b.xml becomes b.xml.qvi.
        if (toXml)
            WriteInstallationFile(source + QStringLiteral(".xml"), DecompressFileToStream(source));
        else
            CompressFile(source, source + QStringLiteral(".qvi"));
        Box(core_, MsgDlgType::Information, Translated(core_, "Information"), Translated(core_, "File converted successfully"));
    } catch (const QvException&) {
        Box(core_, MsgDlgType::Error, Translated(core_, "Error"), Translated(core_, "Unable to convert the file"));
    }
}
