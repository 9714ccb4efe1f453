/*
 * Builds the main window's widgets and menus and reacts to them. A stacked client area shows a
 * logo label until the first installation tab exists, then a tab widget whose tabs line up by
 * index with views_ and with the core's installation list. Every menu slot is wrapped by Guarded,
 * and the file commands also take a TPanelOperation, so they do nothing while the core is busy.
 * The progress bar and status label act as the progress area for long file steps, and each update
 * pumps events so they repaint. A 100 ms timer waits until the window is visible and then handles
 * the command line once.
 */
#include "app/shell/frm_main.h"

#include "app/dialogs/dialog_service.h"
#include "app/dialogs/slot_guard.h"
#include "app/page_framework/panel_operation.h"
#include "app/pictures/gui_shared.h"
#include "app/shell/form_sw_options.h"
#include "app/shell/frm_about.h"
#include "app/shell/frm_splash.h"
#include "app/shell/qon_core.h"
#include "app/shell/visual_style.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/application_configuration.h"
#include "common/text/language_mngr.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QUrl>

namespace {
// Longest local path accepted from a drop. dropEvent skips a longer name instead of opening it.
constexpr int kMaxDroppedNameLength = 255;

// The English caption is the lookup key; the language manager returns its text in the active
// language.
QString Translated(const TQONCore& core, const char* english)
{
    return core.langMngr().CaricaStringa(QLatin1String(english));
}

// The user's guide, when one has been put beside the program.
QString GuideFile(const TQONCore& core)
{
    // Plain concatenation with no separator added, so exeFolderPath must already end with one for
    // this to name a file inside that folder.
    return core.AppData().config.exeFolderPath + QStringLiteral("Help/QONHelp-Eng.chm");
}
} // namespace

// Image1 and pcInstallations take clientArea as their parent. This works because clientArea is
// declared before them in the header, so it is initialised first.
TfrmMain::TfrmMain(TQONCore& core, QStringList arguments, QWidget* parent)
    : QMainWindow(parent),
      clientArea(new QStackedWidget(this)),
      Image1(new QLabel(clientArea)),
      pcInstallations(new QTabWidget(clientArea)),
      FpbMainProgressBar(new QProgressBar(this)),
      stsStatusData(new QLabel(this)),
      tmrCmdLineParse(new QTimer(this)),
      core_(core),
      arguments_(std::move(arguments)),
      languageGroup_(new QActionGroup(this)),
      skinGroup_(new QActionGroup(this))
{
    Image1->setAlignment(Qt::AlignCenter);
    pcInstallations->setTabPosition(QTabWidget::West);
    pcInstallations->setDocumentMode(true);
    pcInstallations->setIconSize(QSize(20, 20));
    // Stack page 0 is the logo and page 1 is the tabs. AddInstallationTab and
    // RemoveInstallationTab switch between them by widget, not by index.
    clientArea->addWidget(Image1);
    clientArea->addWidget(pcInstallations);
    setCentralWidget(clientArea);
    connect(pcInstallations, &QTabWidget::currentChanged, this, &TfrmMain::tabChanged);

    FpbMainProgressBar->setTextVisible(false);
    // With stretch 1 against 3, the status text gets three times the bar's share of spare width,
    // although resizeEvent fixes the bar's width anyway.
    statusBar()->addWidget(FpbMainProgressBar, 1);
    statusBar()->addWidget(stsStatusData, 3);
    setAcceptDrops(true);
    setMinimumSize(320, 200);
    resize(1024, 720);

    // The menus must exist before CaricaLingua runs, because it sets every caption through these
    // action pointers.
    BuildMenus();
    setWindowTitle(core_.AppData().config.Name + QStringLiteral(" v") + core_.AppData().config.Ver);
    CaricaLingua();
    // The bar stays hidden until a file step calls ShowPb.
    HidePb();

    // The timer polls every 100 ms. tmrCmdLineParseTimer ignores ticks until the window is
    // visible, so the command line is handled after the window appears, not during construction.
    tmrCmdLineParse->setInterval(100);
    connect(tmrCmdLineParse, &QTimer::timeout, this, Guarded("tmrCmdLineParseTimer", [this] { tmrCmdLineParseTimer(); }));
    tmrCmdLineParse->start();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::BuildMenus()
{
    // Wraps a file command. It acquires a TPanelOperation with no fixed step count (-1). If that
    // fails because the core is busy, the click does nothing. Otherwise it requests
    // HideProgressOnExit and runs the handler while the operation is held.
    const auto command = [this](const char* name, void (TfrmMain::*handler)()) {
        return Guarded(name, [this, handler] {
            TPanelOperation operation(operations_, -1);
            if (!operation.Acquired())
                return;
            operation.HideProgressOnExit();
            (this->*handler)();
        });
    };
    Filr1 = menuBar()->addMenu(QString());
    // New and Open use plain Guarded because they handle the busy state themselves:
    // NewInstallation checks the flag and ActOpenInstallationFile acquires its own operation.
    Ne1 = Filr1->addAction(QString(), this, Guarded("NewInstallation", [this] { NewInstallation(); }));
    Open1 = Filr1->addAction(QString(), this, Guarded("ActOpenInstallationFile", [this] { ActOpenInstallationFile(); }));
    Save1 = Filr1->addAction(QString(), this, command("SaveInstallation", &TfrmMain::SaveCommand));
    SaveAs1 = Filr1->addAction(QString(), this, command("SaveInstallationAs", &TfrmMain::SaveAsCommand));
    Close1 = Filr1->addAction(QString(), this, command("Close1Click", &TfrmMain::CloseCommand));
    Filr1->addSeparator();
    // Exit only closes the window. The save questions and the closing of installations come from
    // closeEvent.
    Exit1 = Filr1->addAction(QString(), this, &QWidget::close);
    Open1->setShortcut(QKeySequence::Open);
    Save1->setShortcut(QKeySequence::Save);
    // The File items' enabled state is recomputed each time the menu opens, from the busy flag and
    // the current installation.
    connect(Filr1, &QMenu::aboutToShow, this, &TfrmMain::UpdateFileMenu);

    Tools1 = menuBar()->addMenu(QString());
    Language1 = Tools1->addMenu(QString());
    Import1 = Tools1->addAction(QString());
    Import1->setEnabled(false);
    Skin1 = Tools1->addMenu(QString());
    Settings1 = Tools1->addAction(QString(), this, Guarded("Settings1Click", [this] { ShowSettings(); }));
    BuildLanguageMenu();
    BuildSkinMenu();

    mniDevelop = menuBar()->addMenu(QString());
    mniConvertQVItoXML = mniDevelop->addAction(QString(), this, Guarded("mniConvertQVItoXMLClick", [this] { ConvertFile(true); }));
    mniConvertXMLtoQVI = mniDevelop->addAction(QString(), this, Guarded("mniConvertXMLtoQVIClick", [this] { ConvertFile(false); }));
    mniDevelop->menuAction()->setVisible(false);

    Help1 = menuBar()->addMenu(QString());
    mniGuide1 = Help1->addAction(QString(), this, Guarded("ActHelpExecute", [this] { GetHelp(); }));
    mniGuide1->setShortcut(QKeySequence::HelpContents);
    // No guide is shipped with the console: the command (and F1) is offered only when a guide
    // file has been put beside the program.
    mniGuide1->setEnabled(QFileInfo::exists(GuideFile(core_)));
    Help1->addSeparator();
    About1 = Help1->addAction(QString(), this, Guarded("About1Click", [this] { ShowAbout(); }));
}

void TfrmMain::BuildLanguageMenu()
{
    const TlanguageMngr& language = core_.langMngr();
    for (const QString& name : language.LanguageList()) {
        QAction* item = Language1->addAction(name);
        item->setCheckable(true);
        // The configured language, compared case-insensitively, starts checked. The action group
        // is exclusive by default, so at most one item stays checked.
        item->setChecked(name.compare(core_.AppData().config.Language, Qt::CaseInsensitive) == 0);
        languageGroup_->addAction(item);
        // The lambda captures the item pointer, so SetLanguageClick receives the chosen item and
        // reads the language name from its text.
        connect(item, &QAction::triggered, this, Guarded("SetLanguageClick", [this, item] { SetLanguageClick(item); }));
    }
}

void TfrmMain::BuildSkinMenu()
{
    int number = 0;
    for (const QString& name : AvailableStyleNames()) {
        QAction* item = Skin1->addAction(name);
        // Object names run SkinElement0, SkinElement1 and so on, in menu order.
        item->setObjectName(QStringLiteral("SkinElement%1").arg(number++));
        item->setCheckable(true);
        // Only the style that ActiveStyleName reports starts checked.
        item->setChecked(name == ActiveStyleName());
        skinGroup_->addAction(item);
        connect(item, &QAction::triggered, this, Guarded("SetStyleClick", [this, item] { SetStyleClick(item); }));
    }
}

void TfrmMain::CaricaLingua()
{
    Filr1->setTitle(Translated(core_, "File"));
    Ne1->setText(Translated(core_, "New"));
    Save1->setText(Translated(core_, "Save"));
    SaveAs1->setText(Translated(core_, "Save as"));
    Open1->setText(Translated(core_, "Open"));
    Exit1->setText(Translated(core_, "Exit"));
    Close1->setText(Translated(core_, "Close"));
    Tools1->setTitle(Translated(core_, "Tools"));
    Language1->setTitle(Translated(core_, "Language"));
    Import1->setText(Translated(core_, "Import"));
    Settings1->setText(Translated(core_, "Advanced"));
    About1->setText(Translated(core_, "About"));
    Skin1->setTitle(Translated(core_, "Skin"));
    Help1->setTitle(Translated(core_, "Help"));
    mniGuide1->setText(Translated(core_, "Guide"));
    mniDevelop->setTitle(Translated(core_, "Develop"));
    mniConvertQVItoXML->setText(Translated(core_, "Convert QVI to XML"));
    mniConvertXMLtoQVI->setText(Translated(core_, "Convert XML to QVI"));
    // Views are retranslated after the menus, so a language change reaches every open tab.
    for (const auto& view : views_)
        view->CaricaLingua();
}

void TfrmMain::RefreshBusyState()
{
    const bool idle = !core_.FlagBusy();
    // Disabling each top-level menu action closes off its items while busy. Open and Save, which
    // carry shortcuts, are also set directly.
    for (QAction* menu : menuBar()->actions())
        menu->setEnabled(idle);
    Open1->setEnabled(idle);
    // Save is enabled whenever idle here, even without a current installation. UpdateFileMenu
    // narrows it again when the File menu opens.
    Save1->setEnabled(idle);
    for (const auto& view : views_) {
        view->ComputeVisibility();
        view->AggiornaPulsanti();
    }
}

void TfrmMain::UpdateFileMenu()
{
    const bool idle = !core_.FlagBusy();
    const TQVInstallation* current = core_.CurrentInstallation();
    Ne1->setEnabled(idle);
    Open1->setEnabled(idle);
    // Save needs an existing file name. A new installation has an empty name (CreateInstallation
    // clears it), so only Save as is offered for it.
    Save1->setEnabled(idle && current != nullptr && !current->filename().isEmpty());
    SaveAs1->setEnabled(idle && current != nullptr);
    Close1->setEnabled(idle && current != nullptr);
}

void TfrmMain::ResetPb(int maximum)
{
    // Also clears the status text, so the next IncrementPb starts a fresh line.
    FpbMainProgressBar->setRange(0, maximum);
    FpbMainProgressBar->setValue(0);
    stsStatusData->clear();
}

void TfrmMain::IncrementPb(int val, const QString& BoldInfo, const QString& NormalInfo)
{
    // Both parts are HTML-escaped, so names containing < or & show literally. The <b> tags make
    // the label render rich text.
    QString text = QStringLiteral("<b>%1</b>").arg(BoldInfo.toHtmlEscaped());
    if (!NormalInfo.isEmpty())
        text += u' ' + NormalInfo.toHtmlEscaped();
    stsStatusData->setText(text);
    // A zero or negative step only updates the text. A positive step is clamped at the maximum:
    // value 98, maximum 100 and val 5 give 100, not 103.
    if (val > 0)
        FpbMainProgressBar->setValue(std::min(FpbMainProgressBar->value() + val, FpbMainProgressBar->maximum()));
    // Events are pumped so the label and bar repaint during work on this thread. Other pending
    // events, including user input, also run here.
    QCoreApplication::processEvents();
}

void TfrmMain::ShowPb()
{
    FpbMainProgressBar->show();
    QCoreApplication::processEvents();
}

void TfrmMain::HidePb()
{
    FpbMainProgressBar->hide();
    stsStatusData->clear();
    QCoreApplication::processEvents();
}

void TfrmMain::SwingPb()
{
    // The direction flips only at the ends. With range 0..100 the value climbs by 1 to 100,
    // swingStep_ becomes -1, it falls back to 0, then it climbs again.
    if (FpbMainProgressBar->value() >= FpbMainProgressBar->maximum())
        swingStep_ = -1;
    else if (FpbMainProgressBar->value() <= FpbMainProgressBar->minimum())
        swingStep_ = 1;
    FpbMainProgressBar->setValue(FpbMainProgressBar->value() + swingStep_);
}

IInstallationView* TfrmMain::ViewAt(int tab) const
{
    // Any out-of-range index, including -1 from an empty tab widget, gives nullptr instead of
    // indexing past the vector.
    return tab >= 0 && tab < static_cast<int>(views_.size()) ? views_[static_cast<std::size_t>(tab)].get() : nullptr;
}

IInstallationView* TfrmMain::CurrentView() const
{
    return ViewAt(pcInstallations->currentIndex());
}

void TfrmMain::tabChanged(int index)
{
    // The tab index is passed directly as the core's installation index. This relies on the tabs,
    // views_ and the installation list keeping the same order.
    core_.SetCurrentInstallIdx(index);
}

void TfrmMain::AddInstallationTab(int InstIdx, const QString& caption)
{
    // InstIdx must be a valid index into the core's list, because operator[] does not check it.
    TQVInstallation& installation = *core_.Installations()[static_cast<std::size_t>(InstIdx)];
    std::unique_ptr<IInstallationView> view = CreateInstallationView(installation, core_.langMngr());
    int image = 0;
    // The icon follows the master panel's variant: E and G use image 35, NE uses 83, and any other
    // variant, or no master panel, keeps image 0.
    if (const TQVPanel* master = installation.GetPanel(EpanelNet_Type::pntMASTER)) {
        switch (master->PanelVariant()) {
        case Epanel_Variant::pvQV736E:
        case Epanel_Variant::pvQV736G:
            image = 35;
            break;
        case Epanel_Variant::pvQV736NE:
            image = 83;
            break;
        default:
            break;
        }
    }
    // Without shared GUI resources the tab gets an empty icon.
    const QIcon icon = guiShared() != nullptr ? guiShared()->img20x20.Icon(image) : QIcon();
    // The page widget is taken before the view is moved into views_, because the local unique_ptr
    // is empty after the move.
    QWidget* page = view->Widget();
    views_.push_back(std::move(view));
    // The view is appended before addTab, so with tabs only ever appended, the returned index
    // equals the view's position in views_.
    const int tab = pcInstallations->addTab(page, icon, caption);
    IInstallationView& added = *views_.back();
    added.CaricaLingua();
    added.ComputeVisibility();
    added.AggiornaPulsanti();
    // The new tab becomes current in the widget and in the core, and then the stack switches from
    // the logo to the tabs.
    pcInstallations->setCurrentIndex(tab);
    core_.SetCurrentInstallIdx(tab);
    clientArea->setCurrentWidget(pcInstallations);
}

void TfrmMain::RemoveInstallationTab(int tab)
{
    // The tab, its view and the installation at the same index are removed together, so all three
    // lists stay aligned.
    pcInstallations->removeTab(tab);
    views_.erase(views_.begin() + tab);
    auto& installations = core_.Installations();
    installations.erase(installations.begin() + tab);
    // The selection moves to the last remaining tab, not to a neighbour. With none left, last is
    // -1, the core gets -1 and the logo page shows again.
    const int last = pcInstallations->count() - 1;
    pcInstallations->setCurrentIndex(last);
    core_.SetCurrentInstallIdx(last);
    if (last < 0)
        clientArea->setCurrentWidget(Image1);
}

void TfrmMain::SetLanguageClick(QAction* item)
{
    const QString language = item->text();
    // If the manager refuses the language, an error is shown and neither the configuration nor any
    // installation changes.
    if (!core_.langMngrRw().SetActiveLanguage(language)) {
        TranslatedMessageDlg(MsgDlgType::Error, Translated(core_, "Error"), QStringLiteral("Unable to set ") + language + QStringLiteral(" language"),
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, &core_.langMngr());
        return;
    }
    item->setChecked(true);
    // The configuration stores the manager's own name for the active language, not the menu text.
    core_.AppDataRw().config.Language = core_.langMngr().GetActiveLanguageName();
    if (IInstallationView* view = CurrentView())
        view->ShowLogoPage();
    // Each installation is switched separately. A failure is reported for that installation and
    // does not stop the others.
    for (const auto& installation : core_.Installations()) {
        if (!installation->SwitchToLanguage(language))
            TranslatedMessageDlg(MsgDlgType::Error, Translated(core_, "Error"),
                                 Translated(core_, "Unable to change the language to ") + language
                                     + QStringLiteral(" ") + Translated(core_, "for installation: ") + installation->name(),
                                 {MsgDlgBtn::OK}, MsgDlgBtn::OK, &core_.langMngr());
    }
    // Captions are reloaded only after every installation has been switched.
    CaricaLingua();
}

void TfrmMain::SetStyleClick(QAction* item)
{
    // Any & mnemonic markers in the action text are removed before the text is used as a style
    // name.
    const QString name = item->text().remove(u'&');
    if (IInstallationView* view = CurrentView())
        view->ShowLogoPage();
    // On success the configuration records the style. On failure the check marks are reset to
    // whichever style is still active, which undoes the check placed on the clicked item.
    if (TrySetStyle(name)) {
        item->setChecked(true);
        core_.AppDataRw().config.StyleActive = name;
    } else {
        for (QAction* skin : skinGroup_->actions())
            skin->setChecked(skin->text() == ActiveStyleName());
    }
}

void TfrmMain::ShowSettings()
{
    // Without shared GUI resources there is no hint object to pass to the dialog, so nothing
    // opens.
    if (guiShared() == nullptr)
        return;
    TFormSwOptions options(core_.AppDataRw(), core_.langMngr(), guiShared()->bhBaloonHint, this);
    DialogService().ExecModal(options);
}

void TfrmMain::ShowAbout()
{
    TfrmAbout about(this);
    QImage logo;
    // The resource name is LOGO_ABOUT_ followed by the upper-cased company name. Without shared
    // resources the image stays null.
    if (const TguiShared* shared = guiShared())
        logo = shared->PicturesManager().CreatePictureFromResources(QStringLiteral("LOGO_ABOUT_") + core_.AppData().config.CompanyName.toUpper());
    about.Initialize(&core_.AppData(), &core_.langMngr(), logo);
    DialogService().ExecModal(about);
}

void TfrmMain::GetHelp()
{
    const QString helpFile = GuideFile(core_);
    // The file's existence is checked again at click time, because the menu item's enabled state
    // was decided only when the menus were built.
    if (QFileInfo::exists(helpFile))
        QDesktopServices::openUrl(QUrl::fromLocalFile(helpFile));
    else
        TranslatedMessageDlg(MsgDlgType::Warning, Translated(core_, "Warning"), Translated(core_, "File not found") + u'\n' + helpFile,
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, &core_.langMngr());
}

void TfrmMain::showEvent(QShowEvent* event)
{
    // The logo is loaded on the first show only. Later shows find a pixmap already set and skip
    // the lookup.
    if (Image1->pixmap().isNull()) {
        if (const TguiShared* shared = guiShared())
            Image1->setPixmap(QPixmap::fromImage(shared->PicturesManager().CreatePictureFromResources(ConsoleLogoPictureName(core_.AppData()))));
    }
    QMainWindow::showEvent(event);
}

void TfrmMain::resizeEvent(QResizeEvent* event)
{
    // The bar is pinned to a quarter of the window width, with a minimum of 1 pixel: a window 1024
    // wide gives 256.
    FpbMainProgressBar->setFixedWidth(std::max(width() / 4, 1));
    QMainWindow::resizeEvent(event);
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    // Any drag carrying URLs is accepted here. dropEvent filters the individual files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event)
{
    for (const QUrl& url : event->mimeData()->urls()) {
        // toLocalFile gives an empty string for non-file URLs, so those are skipped along with
        // names over the length limit.
        const QString file = url.toLocalFile();
        if (file.isEmpty() || file.size() > kMaxDroppedNameLength)
            continue;
        // Set just before each open, because ActOpenInstallationFile takes the name and clears it.
        // Several dropped files are therefore opened one after another.
        FDroppedFileName = file;
        GuardSlot(QStringLiteral("TfrmMain.FormDropFiles"), [this] { ActOpenInstallationFile(); });
    }
    // The drop is accepted even when every URL was skipped.
    event->acceptProposedAction();
}

std::function<void()> TfrmMain::Guarded(const char* name, std::function<void()> work)
{
    // name must outlive the returned slot, which the string literals passed to it do. Each call
    // hands the work to GuardSlot with the name prefixed by TfrmMain.
    return [name, work = std::move(work)] { GuardSlot(QStringLiteral("TfrmMain.") + QLatin1StringView(name), work); };
}

void TfrmMain::tmrCmdLineParseTimer()
{
    // Ticks before the window is visible are ignored. The first visible tick stops the timer, and
    // FFirstRun keeps the arguments from being parsed a second time.
    if (!isVisible())
        return;
    tmrCmdLineParse->stop();
    if (FFirstRun && !arguments_.isEmpty())
        ParseCommandLine();
    FFirstRun = false;
}

void TfrmMain::ParseCommandLine()
{
    // Starts with no pending file, so only a -usr value found below can be opened.
    FDroppedFileName.clear();
    if (arguments_.isEmpty())
        return;
    // Finds the first argument that is '-' or '/' followed by the name, compared
    // case-insensitively, and returns the argument after it. A switch in last position has no
    // value and is not matched. Example: {"/USR","a.qvi","-pnl","2"} gives a.qvi for usr and 2 for
    // pnl.
    const auto switchValue = [this](const QString& name) -> std::optional<QString> {
        for (qsizetype i = 0; i + 1 < arguments_.size(); ++i) {
            const QString& argument = arguments_[i];
            if ((argument.startsWith(u'-') || argument.startsWith(u'/')) && argument.mid(1).compare(name, Qt::CaseInsensitive) == 0)
                return arguments_[i + 1];
        }
        return std::nullopt;
    };
    const std::optional<QString> userFile = switchValue(QStringLiteral("usr"));
    if (!userFile)
        return;
    // A missing file only shows a warning, and -pnl is then ignored.
    if (!QFileInfo::exists(*userFile)) {
        TranslatedMessageDlg(MsgDlgType::Warning, Translated(core_, "Warning"), Translated(core_, "File not found") + u'\n' + *userFile,
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, &core_.langMngr());
        return;
    }
    FDroppedFileName = *userFile;
    // Because FDroppedFileName is set, this opens the file through the same path as a drop,
    // without the file dialog.
    ActOpenInstallationFile();
    const std::optional<QString> panel = switchValue(QStringLiteral("pnl"));
    if (!panel)
        return;
    bool isNumber = false;
    int position = panel->toInt(&isNumber);
    // A -pnl value that is not a number selects panel 1.
    if (!isNumber)
        position = 1;
    // Polls every 20 ms, pumping events, until the core is no longer busy, so GoLive runs only
    // after any busy operation has ended.
    while (core_.FlagBusy()) {
        QThread::msleep(20);
        QCoreApplication::processEvents();
    }
    const TQVInstallation* current = core_.CurrentInstallation();
    // Positions 1 to 8 map to panel types 0 to 7, and that panel must exist in the current
    // installation. Example: -pnl 3 looks up type 2 and goes live on it.
    if (current == nullptr || position < 1 || position > 8
        || current->GetPanel(static_cast<EpanelNet_Type>(position - 1)) == nullptr)
        return;
    if (IInstallationView* view = CurrentView())
        view->GoLive(position - 1);
}
