/*
 * Builds and runs the installation view. A left column holds the installation and panel names,
 * panel tabs, tool bars and the panel tree; a body holds the logo, the page opened from the tree
 * and the real-time log. Changing tab saves and closes the page, rebuilds the tree for that tab's
 * panel, remakes the remote-control page and relinks the real-time monitor and whole-panel
 * commands through the core. Choosing a node replaces the page through CreatePage. Handlers run
 * inside Guarded, which shows any failure instead of letting it leave the slot. The busy flag kept
 * by the core vetoes node changes and disables the tool buttons.
 */
#include "app/installation_view/frame_installation.h"

#include "app/dialogs/dialog_service.h"
#include "app/dialogs/slot_guard.h"
#include "app/installation_view/installation_page_factories.h"
#include "app/installation_view/installation_progress.h"
#include "app/installation_view/installation_view_core.h"
#include "app/installation_view/panel_tree_view.h"
#include "app/installation_view/panel_view_link.h"
#include "app/installation_view/viewed_qv_installation.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/frame_empty_page.h"
#include "app/page_framework/frame_page.h"
#include "app/page_framework/frame_user_mode_settings_page.h"
#include "app/page_framework/frame_utils_page.h"
#include "app/page_framework/panel_operation.h"
#include "app/panel_commands/whole_panel_link.h"
#include "app/pictures/gui_shared.h"
#include "app/real_time/audio_player.h"
#include "app/real_time/level2_command.h"
#include "app/real_time/real_time_grid_page.h"
#include "app/real_time/real_time_log_grid.h"
#include "app/real_time/real_time_poller.h"
#include "app/widgets/drawable_text.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"
#include "common/text/translated.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>
#include <algorithm>

namespace {
// The logo of the body: "LOGO_CONSOLE_" and the product name in upper case.
const QString kLogoPicture = QStringLiteral("LOGO_CONSOLE_QUORVANTA");
// Height of the unfolded remote-control and real-time-log areas; folded, each shrinks to its
// title's height.
constexpr int kRealTimeAreaHeight = 200;

// How the view lays out the list pages: the action toolbar's buttons and the side panels.
struct PageLayout {
    EswPage_Type kind;
    ActionToolbarButtons buttons;
    SidePanels panels;
};

// Only loop, zone and outputs pages get a layout here; other kinds keep their defaults. Fields
// left out take their defaults, so outputs gets a default bottom panel, and only the loop page may
// hide its right panel.
constexpr PageLayout kPageLayouts[] = {
    {EswPage_Type::ptLOOP,
     {.add = true, .remove = true, .copy = true, .paste = true, .upload = true, .download = true, .select = true,
      .details = true, .print = true},
     {.right = {.visible = true, .size = 445, .canHide = true}, .bottom = {.visible = true, .size = 200, .canHide = true}}},
    {EswPage_Type::ptZONE,
     {.copy = true, .paste = true, .upload = true, .download = true, .select = true, .print = true},
     {.right = {.visible = true, .size = 400}, .bottom = {.visible = true, .size = 200, .canHide = true}}},
    {EswPage_Type::ptOUTPUTS,
     {.copy = true, .paste = true, .upload = true, .download = true, .select = true},
     {.right = {.visible = true, .size = 400}, .bottom = {}}},
};

// Pages that are not list pages are left alone; the whole table is scanned, so a kind listed twice
// would be applied twice.
void ApplyPageLayout(TFramePageSimple& page, EswPage_Type kind)
{
    auto* listPage = qobject_cast<TFramePage*>(&page);
    if (listPage == nullptr)
        return;
    for (const PageLayout& layout : kPageLayouts) {
        if (layout.kind != kind)
            continue;
        listPage->InitActionToolbar(layout.buttons);
        listPage->InitSidePanels(layout.panels);
    }
}

// Pages that keep their own tabs, which SelectTabOnChildPage can bring forward.
bool HasChildTabs(EswPage_Type kind)
{
    switch (kind) {
    case EswPage_Type::ptOPTIONS:
    case EswPage_Type::ptPSTN:
    case EswPage_Type::ptIP:
    case EswPage_Type::ptEVENTS:
    case EswPage_Type::ptCLOCK:
    case EswPage_Type::ptUTILS:
    case EswPage_Type::ptPANEL_DETAILS:
        return true;
    default:
        return false;
    }
}

// Added as a widget, the button gets an action from the bar, and that action is what the
// constructor and SetToolVisible later hide.
QToolButton* NewToolButton(QToolBar* bar, const char* name)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1StringView(name));
    button->setIconSize(QSize(20, 20));
    bar->addWidget(button);
    return button;
}

QLabel* NewPanelLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    label->setFrameShape(QFrame::StyledPanel);
    // A long name or file is cut at the column's edge instead of widening the column.
    label->setMinimumWidth(1);
    return label;
}

// A tool bar shows and hides its buttons through their actions.
void SetToolVisible(const QToolBar& bar, const QWidget* button, bool visible)
{
    // Buttons that are not on the bar match no action and are ignored.
    for (QAction* action : bar.actions()) {
        if (bar.widgetForAction(action) == button)
            action->setVisible(visible);
    }
}

// How a handler's failure reads: the class of what was raised, the handler's own words, the
// text, for some a (here empty) stack trace, and the handler's name.
struct FailureLayout {
    const char* where;
    const char* afterClass;
    bool trace;
};

// ApriPagina puts the frame's class and a line break before the standard words.
// ChiudiPaginaCorrente and tvPanelChange add an empty stack-trace line.
constexpr FailureLayout kFailureLayouts[] = {
    {"ApriPagina", " TFrameInstallation\nException Occurred: with message: ", false},
    {"ChiudiPaginaCorrente", "Exception Occurred: with message: ", true},
    {"tvPanelChange", "Exception Occurred: with message: ", true},
    {"tabPanelChange", "Exception Occurred: with message: ", false},
};
// Used for every handler name not in the table: a space, then the standard words.
constexpr FailureLayout kOtherFailures = {"", " Exception Occurred: with message: ", false};

// E.g. a QvException with text "x" raised in tbtnSndsClick reads "QvException Exception Occurred:
// with message: x", a line break, then "TFrameInstallation.tbtnSndsClick".
QString FailureMessage(const std::exception_ptr& failure, const char* where)
{
    const SRaised raised = DescribeRaised(failure);
    const FailureLayout* layout = &kOtherFailures;
    for (const FailureLayout& candidate : kFailureLayouts) {
        // qstrcmp compares the names by content, so the lookup does not rely on the literals
        // sharing an address; if names repeated, the last match would win.
        if (qstrcmp(candidate.where, where) == 0)
            layout = &candidate;
    }
    return raised.className + QLatin1StringView(layout->afterClass) + raised.text +
           (layout->trace ? QStringLiteral("\nStack Trace:") : QString()) + QStringLiteral("\nTFrameInstallation.") +
           QLatin1StringView(where);
}

// A hint is the title, the text and a final field of 4, joined by "|", the form SetControlHint is
// given.
QString Hint(const QString& title, const QString& text)
{
    return title + u'|' + text + QStringLiteral("|4");
}
} // namespace

// Every child is made in the initializer list, so the members' declaration order decides creation
// order: each tool bar and panel must come before the widgets placed in it. Only a reference to
// core is kept, so core must outlive the frame.
TFrameInstallation::TFrameInstallation(TInstallationViewCore& core, QWidget* parent)
    : TTavrinFrame(parent), tbMain(new QToolBar(this)), tbtnAccount(NewToolButton(tbMain, "tbtnAccount")),
      tbtnAddSlave(NewToolButton(tbMain, "tbtnAddSlave")), tbtnRemoveSlave(NewToolButton(tbMain, "tbtnRemoveSlave")),
      pnlInstallationName(NewPanelLabel(this, "pnlInstallationName")), pnlInstFilePath(NewPanelLabel(this, "pnlInstFilePath")),
      tabPanel(new QTabBar(this)), pnlName(NewPanelLabel(this, "pnlName")), ToolBar1(new QToolBar(this)),
      tbtnRealTime(NewToolButton(ToolBar1, "tbtnRealTime")), tbtnUplloadAll(NewToolButton(ToolBar1, "tbtnUplloadAll")),
      tbtnDownloadAll(NewToolButton(ToolBar1, "tbtnDownloadAll")), tbtnSnds(NewToolButton(ToolBar1, "tbtnSnds")),
      tvPanel(new TPanelTreeView(this)), pnlRealTimeUi(new QWidget(this)), pnlRemUITitle(new QLabel(pnlRealTimeUi)),
      pbxConnSts(new QLabel(pnlRealTimeUi)), pbxRemUiTitle(new QLabel(pnlRealTimeUi)), pnlRemoteUiBody(new QWidget(pnlRealTimeUi)), pnlBody(new QWidget(this)),
      imgLogo(new QLabel(pnlBody)), pnlRealTimeLog(new QWidget(pnlBody)), pbxRealTimeLogTitle(new QLabel(pnlRealTimeLog)),
      pnlRealTimeLogTitle(new QLabel(pnlRealTimeLog)), pbxRealTimeLogSts(new QLabel(pnlRealTimeLog)),
      sgRealTimeLog(new TRealTimeLogGrid(pnlRealTimeLog)), gPnlProgress(new TInstallationProgress(this)), core_(core),
      player_(core.CreateAudioPlayer())
{
    BuildLayout();
    // A tool bar shows its widgets by their actions: hiding the button alone does not last.
    tbMain->actions().at(0)->setVisible(false);
    // Shared picture lists may be absent, so each use of guiShared checks for null and falls back
    // to no picture.
    if (guiShared() != nullptr) {
        tbtnAddSlave->setIcon(guiShared()->img32x32.Icon(kAddPanelImage));
        tbtnRemoveSlave->setIcon(guiShared()->img32x32.Icon(kRemovePanelImage));
    }
    tbtnRealTime->setCheckable(true);
    // The master tab exists from the start so tab index 0 maps to the master role.
    tabPanel->addTab(QStringLiteral("MS"));
    if (guiShared() != nullptr)
        imgLogo->setPixmap(QPixmap::fromImage(guiShared()->PicturesManager().CreatePictureFromResources(kLogoPicture)));
    // The logo and both real-time areas start hidden; ShowLogo and RealTimeSwitched show them
    // later.
    imgLogo->hide();
    pnlRealTimeUi->hide();
    pnlRealTimeLog->hide();

    // Tree node icons come from Image20, so they stay empty when there are no shared pictures.
    treeModel_.SetIconLookup([this](int imageIndex) { return Image20(imageIndex); });
    tvPanel->SetTreeModel(&treeModel_);
    // The veto runs before a node change and refuses it through tvPanelChanging.
    tvPanel->SetChangingVeto([this](const QModelIndex& index) { return tvPanelChanging(index); });
    connect(tvPanel, &TPanelTreeView::NodeChanged, this, &TFrameInstallation::tvPanelChange);
    // A lambda because tabPanelChange takes no index; it reads the current tab itself.
    connect(tabPanel, &QTabBar::currentChanged, this, [this] { tabPanelChange(); });
    connect(tbtnRealTime, &QToolButton::clicked, this, &TFrameInstallation::tbtnRealTimeClick);
    connect(tbtnUplloadAll, &QToolButton::clicked, this, &TFrameInstallation::actReadAllExecute);
    connect(tbtnDownloadAll, &QToolButton::clicked, this, &TFrameInstallation::tbtnDownloadAllClick);
    connect(tbtnSnds, &QToolButton::clicked, this, &TFrameInstallation::tbtnSndsClick);
}

TFrameInstallation::~TFrameInstallation()
{
    // The tree and the page go first, while everything they may call still exists.
    delete tvPanel;
    delete frameShown;
    delete frameRemUi;
    // Graph windows go before the panel link they may poll through; unlinking drops commands and
    // monitor first, then takes the poller out of the core.
    FreeRtGraphs();
    UnlinkSelectedPanel();
}

void TFrameInstallation::BuildLayout()
{
    tbMain->setObjectName(QStringLiteral("tbMain"));
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    tabPanel->setObjectName(QStringLiteral("tabPanel"));
    tvPanel->setObjectName(QStringLiteral("tvPanel"));
    pnlRealTimeUi->setObjectName(QStringLiteral("pnlRealTimeUi"));
    pbxConnSts->setObjectName(QStringLiteral("pbxConnSts"));
    // The icon's height of 20 is also the least title height ToggleFold folds an area to.
    pbxConnSts->setFixedSize(20, 20);
    pnlRemoteUiBody->setObjectName(QStringLiteral("pnlRemoteUiBody"));
    pnlBody->setObjectName(QStringLiteral("pnlBody"));
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setAlignment(Qt::AlignCenter);
    pnlRealTimeLog->setObjectName(QStringLiteral("pnlRealTimeLog"));
    sgRealTimeLog->setObjectName(QStringLiteral("sgRealTimeLog"));
    gPnlProgress->setObjectName(QStringLiteral("gPnlProgress"));

    auto* remoteTitle = new QHBoxLayout;
    remoteTitle->addWidget(pbxConnSts);
    remoteTitle->addWidget(pnlRemUITitle, 1);
    remoteTitle->addWidget(pbxRemUiTitle);
    auto* remoteLayout = new QVBoxLayout(pnlRealTimeUi);
    remoteLayout->setContentsMargins(0, 0, 0, 0);
    remoteLayout->addLayout(remoteTitle);
    remoteLayout->addWidget(pnlRemoteUiBody, 1);
    // Starts unfolded; ToggleFold reads this fixed height back to tell folded from unfolded.
    pnlRealTimeUi->setFixedHeight(kRealTimeAreaHeight);

    auto* left = new QWidget(this);
    left->setObjectName(QStringLiteral("pnlLeft"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(2, 2, 2, 2);
    // Fixed parts in top-down order; the tree then takes the spare height with stretch 1.
    for (QWidget* part : std::initializer_list<QWidget*>{tbMain, pnlInstallationName, pnlInstFilePath, tabPanel, pnlName, ToolBar1})
        leftLayout->addWidget(part);
    leftLayout->addWidget(tvPanel, 1);
    leftLayout->addWidget(pnlRealTimeUi);

    auto* logLayout = new QVBoxLayout(pnlRealTimeLog);
    logLayout->setContentsMargins(0, 0, 0, 0);
    auto* logTitle = new QHBoxLayout;
    logTitle->addWidget(pbxRealTimeLogTitle);
    logTitle->addWidget(pnlRealTimeLogTitle, 1);
    logTitle->addWidget(pbxRealTimeLogSts);
    logLayout->addLayout(logTitle);
    logLayout->addWidget(sgRealTimeLog, 1);
    pnlRealTimeLog->setFixedHeight(kRealTimeAreaHeight);

    // The shown page goes between the logo and the real-time log.
    auto* bodyLayout = new QVBoxLayout(pnlBody);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    // The logo sits at index 0 and the log at index 1 until ApriPagina inserts a page at index 1,
    // between them.
    bodyLayout->addWidget(imgLogo, 1);
    bodyLayout->addWidget(pnlRealTimeLog);

    pnlRemUITitle->setObjectName(QStringLiteral("pnlRemUITitle"));
    pnlRealTimeLogTitle->setObjectName(QStringLiteral("pnlRealTimeLogTitle"));
    // The frame filters these labels so a click on any of them folds or unfolds its area.
    for (QLabel* clickable : {pbxConnSts, pnlRemUITitle, pbxRemUiTitle, pbxRealTimeLogTitle, pnlRealTimeLogTitle, pbxRealTimeLogSts})
        clickable->installEventFilter(this);
    for (QLabel* arrow : {pbxRemUiTitle, pbxRealTimeLogTitle, pbxRealTimeLogSts}) {
        arrow->setFixedSize(11, 11);
        arrow->setAlignment(Qt::AlignCenter);
        // Arrows start in the expanded picture because both areas start at full height.
        ShowFoldArrow(arrow, true);
    }

    // The left column starts at its natural width; the user may widen it.
    auto* top = new QSplitter(Qt::Horizontal, this);
    top->setObjectName(QStringLiteral("splLeft"));
    // Neither column can be dragged down to nothing.
    top->setChildrenCollapsible(false);
    top->addWidget(left);
    top->addWidget(pnlBody);
    top->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(top, 1);
    layout->addWidget(gPnlProgress);
}

bool TFrameInstallation::eventFilter(QObject* watched, QEvent* event)
{
    // Only mouse presses are handled; every other event goes to the base filter.
    if (event->type() != QEvent::MouseButtonPress)
        return TTavrinFrame::eventFilter(watched, event);
    // The three remote-control labels fold that area; every other filtered label belongs to the
    // log.
    if (watched == pbxConnSts || watched == pnlRemUITitle || watched == pbxRemUiTitle)
        ToggleFold(pnlRealTimeUi, pnlRemUITitle, pbxRemUiTitle);
    else
        ToggleFold(pnlRealTimeLog, pnlRealTimeLogTitle, pbxRealTimeLogTitle);
    // The press is consumed so the label does nothing else with it.
    return true;
}

// An area at or below the title height counts as folded and unfolds to 200; otherwise it folds to
// the title height. E.g. a title hint of 16 beside the 20-pixel icon gives 20, so a 200-high area
// folds to 20 and the next click restores 200.
void TFrameInstallation::ToggleFold(QWidget* area, QWidget* title, QLabel* arrow)
{
    const int titleHeight = std::max(title->sizeHint().height(), pbxConnSts->height());
    const bool expand = area->maximumHeight() <= titleHeight;
    area->setFixedHeight(expand ? kRealTimeAreaHeight : titleHeight);
    ShowFoldArrow(arrow, expand);
    // The log's status arrow mirrors its title arrow; the remote area has no second arrow.
    if (arrow == pbxRealTimeLogTitle)
        ShowFoldArrow(pbxRealTimeLogSts, expand);
}

void TFrameInstallation::ShowFoldArrow(QLabel* arrow, bool expanded)
{
    // Pictures of the shared 11 x 11 list.
    const int image = expanded ? 3 : 2;
    // The picture index is also stored as a property, so the fold state can be read even when the
    // pixmap is empty.
    arrow->setProperty("imageIndex", image);
    arrow->setPixmap(guiShared() != nullptr ? guiShared()->img11x11.Pixmap(image) : QPixmap());
}

QString TFrameInstallation::Tr(const char* english) const
{
    return ::Tr(linkedLang, english);
}

// Catches anything, std or not, and shows it as a Custom message with a single OK. The handler's
// name picks the message layout in FailureMessage.
template <class Handler>
void TFrameInstallation::Guarded(const char* where, Handler&& handler)
{
    try {
        handler();
    } catch (...) {
        TranslatedMessageDlg(MsgDlgType::Custom, QString(), FailureMessage(std::current_exception(), where), {MsgDlgBtn::OK},
                             MsgDlgBtn::OK, nullptr);
    }
}

void TFrameInstallation::LinkInstall(TQVInstallation* InstTolink)
{
    // Links only once: a second call, or a null installation, is ignored.
    if (linkedInstallation != nullptr || InstTolink == nullptr)
        return;
    linkedInstallation = InstTolink;
    // The viewed wrapper serves the tree model now and the real-time monitor later, and lives as
    // long as the frame.
    viewed_ = std::make_unique<TViewedQVInstallation>(*InstTolink);
    treeModel_.LinkInstallation(viewed_.get());
    pnlInstallationName->setText(DrawableText(InstTolink->name(), pnlInstallationName->font()));
    tabPanel->setCurrentIndex(0);
    // Only the master tab is mapped; BuildPanelTree reads any other index as master.
    tabToPanelNetTypeMap = {EpanelNet_Type::pntMASTER};
    tbtnRemoveSlave->setEnabled(false);
    // Add is disabled when every place of the installation is already taken.
    if (InstTolink->PanelsCount() == InstTolink->Capacity())
        tbtnAddSlave->setEnabled(false);
    // A single-panel installation needs neither tabs nor the add and remove bar. Signals are
    // blocked so removing tabs does not run tabPanelChange halfway through linking.
    if (InstTolink->Capacity() == 1) {
        const QSignalBlocker noTabChange(tabPanel);
        while (tabPanel->count() > 0)
            tabPanel->removeTab(0);
        tbMain->hide();
    }
}

void TFrameInstallation::LinkLangMngr(const TlanguageMngr* LangToLink)
{
    linkedLang = LangToLink;
    treeModel_.LinkLangMngr(LangToLink);
    sgRealTimeLog->LogModel().LinkLangMngr(LangToLink);
}

void TFrameInstallation::CaricaLingua()
{
    if (linkedInstallation != nullptr) {
        const QString file = linkedInstallation->filename();
        // Unsaved shows "(Unsaved)" in the current language; a saved file shows just its name in
        // brackets, with the full path as tooltip.
        if (file.isEmpty()) {
            pnlInstFilePath->setText(u'(' + Tr("Unsaved") + u')');
            pnlInstFilePath->setToolTip(Tr("Unsaved"));
        } else {
            pnlInstFilePath->setText(u'(' + QFileInfo(file).fileName() + u')');
            pnlInstFilePath->setToolTip(file);
        }
    }
    pnlRemUITitle->setText(Tr("Remote Control"));
    pnlRealTimeLogTitle->setText(Tr("Real Time Log"));
    sgRealTimeLog->LogModel().CaricaLingua();
    if (frameRemUi != nullptr)
        frameRemUi->CaricaLingua();
    SetControlHint(tbtnAddSlave, Hint(Tr("Add"), Tr("Add Panel to the installation")));
    SetControlHint(tbtnRemoveSlave, Hint(Tr("Remove"), Tr("Removes selected Panel from the installation")));
    tbtnRealTime->setText(Tr("Real Time"));
    tbtnUplloadAll->setText(Tr("Global Read"));
    tbtnDownloadAll->setText(Tr("Global Send"));
    SetControlHint(tbtnRealTime, Hint(Tr("Real Time"), Tr("Switches Real Time Mode On/Off")));
    SetControlHint(tbtnDownloadAll, Hint(Tr("Global Send"), Tr("Send All Configuration to Panel")));
    SetControlHint(tbtnUplloadAll, Hint(Tr("Global Read"), Tr("Read All Configuration from Panel")));
    SetControlHint(tbtnSnds, Hint(Tr("Toggle Sounds"), Tr("Toggles ON/OFF User Mode Sounds")));
    tbtnSnds->setAccessibleName(Tr("Toggle Sounds"));
    // Captions have just changed width, so the bar's minimum width is taken again.
    KeepCommandsShown();
    BuildPanelTree();
}

void TFrameInstallation::BuildPanelTree()
{
    if (linkedInstallation == nullptr)
        return;
    const int tab = tabPanel->currentIndex();
    // An index outside the map, including -1 when every tab was removed, selects the master panel.
    const EpanelNet_Type role = tab >= 0 && tab < static_cast<int>(tabToPanelNetTypeMap.size())
                                    ? tabToPanelNetTypeMap[static_cast<std::size_t>(tab)]
                                    : EpanelNet_Type::pntMASTER;
    // Remove is disabled whenever the master panel is selected.
    tbtnRemoveSlave->setEnabled(role != EpanelNet_Type::pntMASTER);
    selPanel = linkedInstallation->GetPanel(role);
    // Without a panel for that role, the name label and tree are left as they were, though
    // selPanel is now null.
    if (selPanel == nullptr)
        return;
    AggiornaTestoNomePannello();
    treeModel_.BuildPanelTree(role);
}

void TFrameInstallation::AggiornaTestoNomePannello()
{
    pnlName->setText(DrawableText(selPanel != nullptr ? selPanel->name() : QString(), pnlName->font()));
}

// Walks up to the first ancestor tab widget that holds this frame as a page and renames that tab;
// if none holds it, only the label changes.
void TFrameInstallation::ShowInstallationName(const QString& name)
{
    pnlInstallationName->setText(DrawableText(name, pnlInstallationName->font()));
    // The main window shows the view as a page of its tab widget.
    for (QWidget* ancestor = parentWidget(); ancestor != nullptr; ancestor = ancestor->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(ancestor); tabs != nullptr && tabs->indexOf(this) >= 0) {
            tabs->setTabText(tabs->indexOf(this), DrawableText(name, tabs->font()));
            return;
        }
    }
}

void TFrameInstallation::AggiornaTestoLoopSuAlbero()
{
    treeModel_.AggiornaTestoLoopSuAlbero();
}

void TFrameInstallation::RemoveSelectedNodePicture()
{
    treeModel_.RemoveSelectedNodePicture();
}

void TFrameInstallation::FormToData()
{
    if (frameShown != nullptr)
        frameShown->FormToData();
}

void TFrameInstallation::ComputeVisibility()
{
    // Without an installation the view counts as not in user mode. In user mode Sounds is shown
    // and Global Send hidden; otherwise the reverse.
    const bool userMode = linkedInstallation != nullptr && linkedInstallation->WorkingMode() == EWorkingMode::wmUSER_MODE;
    SetToolVisible(*ToolBar1, tbtnSnds, userMode);
    SetToolVisible(*ToolBar1, tbtnDownloadAll, !userMode);
    KeepCommandsShown();
}

void TFrameInstallation::AggiornaPulsanti()
{
    const bool idle = !Busy();
    const bool linked = panelLink_ != nullptr;
    tbtnRealTime->setEnabled(idle && linked);
    tbtnUplloadAll->setEnabled(idle && linked);
    // Global Send also waits while the poller thread runs; the && chain reads panelLink_ only once
    // it is known to be set.
    tbtnDownloadAll->setEnabled(idle && linked && panelLink_->Poller().ThreadStatus() != tsRUNNING);
    const bool muted = monitor_ != nullptr && monitor_->SoundsMuted();
    tbtnSnds->setIcon(Image20(muted ? kSoundsOffImage : kSoundsOnImage));
    // The picture index is kept as a property so the sound state can be read from the button.
    tbtnSnds->setProperty("imageIndex", muted ? kSoundsOffImage : kSoundsOnImage);
    KeepCommandsShown();
}

void TFrameInstallation::KeepCommandsShown()
{
    // A tool bar narrower than its buttons folds the last ones into a menu: it is held at
    // the width of the buttons on show, whatever their captions, pictures and font.
    ToolBar1->setMinimumWidth(ToolBar1->sizeHint().width());
}

void TFrameInstallation::tabPanelChange()
{
    // The order matters: the old page saves its data while selPanel still names the old panel,
    // then the tree switches panels, and the remote page and links are made for the new one.
    Guarded("tabPanelChange", [this] {
        ChiudiPaginaCorrente();
        BuildPanelTree();
        CreateRemoteUi();
        LinkSelectedPanel();
        AggiornaPulsanti();
    });
}

void TFrameInstallation::CreateRemoteUi()
{
    // The old remote page is deleted first, so none remains when there is no panel or no factory.
    delete frameRemUi;
    frameRemUi = nullptr;
    const InstallationPageFactory& factory = RemoteUiFactory();
    if (selPanel == nullptr || !factory)
        return;
    // Parameter 0. Host, language and panel are linked before ComputeVisibility and CaricaLingua,
    // the same order ApriPagina uses.
    frameRemUi = factory(pnlRemoteUiBody, 0);
    frameRemUi->LinkHost(this);
    frameRemUi->LinkLangMngr(linkedLang);
    frameRemUi->LinkPanel(selPanel, linkedInstallation);
    frameRemUi->parentFrame = this;
    frameRemUi->ComputeVisibility();
    frameRemUi->CaricaLingua();
    // The body gets a layout on first use and keeps it for later remote pages.
    if (pnlRemoteUiBody->layout() == nullptr)
        new QVBoxLayout(pnlRemoteUiBody);
    pnlRemoteUiBody->layout()->setContentsMargins(0, 0, 0, 0);
    pnlRemoteUiBody->layout()->addWidget(frameRemUi);
}

void TFrameInstallation::LinkSelectedPanel()
{
    // Always unlinks first, so at most one link, monitor and command set exist, and the old poller
    // leaves the core before a new one joins.
    UnlinkSelectedPanel();
    if (selPanel == nullptr)
        return;
    panelLink_ = core_.CreatePanelViewLink(*selPanel);
    // When the core gives no link, monitor_ and commands_ stay null. Real Time then unchecks
    // itself on click, and Global Read and Send do nothing.
    if (panelLink_ == nullptr)
        return;
    core_.AddPoller(panelLink_->Poller());
    // The monitor holds references to the panel, poller, viewed installation, log grid, player and
    // progress panel, so it is reset before the link in UnlinkSelectedPanel.
    monitor_ = std::make_unique<TRealTimeMonitor>(*selPanel, panelLink_->Poller(), *viewed_, *this, *sgRealTimeLog, *player_,
                                                  *gPnlProgress, linkedLang);
    connect(monitor_.get(), &TRealTimeMonitor::Refreshed, this, &TFrameInstallation::RealTimeRefreshed);
    commands_ = std::make_unique<TWholePanelCommands>(*selPanel, panelLink_->WholePanelLink(), *this, linkedLang);
    RefreshConnectionIcon();
}

void TFrameInstallation::UnlinkSelectedPanel()
{
    // Commands and monitor go before the link they reference.
    commands_.reset();
    monitor_.reset();
    if (panelLink_ != nullptr)
        core_.RemovePoller(panelLink_->Poller());
    panelLink_.reset();
}

bool TFrameInstallation::tvPanelChanging(const QModelIndex& index) const
{
    // Returning false vetoes the change; no node can be chosen while the core is busy.
    if (Busy())
        return false;
    // The model also learns whether the current link reaches the panel over TCP.
    return treeModel_.CanSelect(index, panelLink_ != nullptr && panelLink_->ReachedOverTcp());
}

bool TFrameInstallation::SelectNode(int position)
{
    return tvPanel->SelectNode(treeModel_.IndexAtPosition(position));
}

void TFrameInstallation::tvPanelChange(const QModelIndex& index)
{
    Guarded("tvPanelChange", [&] {
        // A panel operation with -1 claims the host for the change; when it cannot be acquired,
        // the node change opens nothing.
        const TPanelOperation operation(static_cast<IPageHost&>(*this), -1);
        if (!operation.Acquired())
            return;
        treeModel_.MarkSelectedNode(index);
        ApriPagina(treeModel_.PageOf(index), treeModel_.ParameterOf(index));
    });
}

void TFrameInstallation::ApriPagina(EswPage_Type pageToShow, quint8 parameter)
{
    Guarded("ApriPagina", [&] {
        // The open page is saved and dropped first, so the body never holds two pages.
        if (frameShown != nullptr)
            ChiudiPaginaCorrente();
        imgLogo->hide();
        switch (pageToShow) {
        // No page, or the logo: clear the node selection and its picture, then show the logo.
        case EswPage_Type::ptNONE:
        case EswPage_Type::ptLOGO:
            tvPanel->ClearNodeSelection();
            RemoveSelectedNodePicture();
            ShowLogo();
            return;
        // These show the logo but keep the node selected.
        case EswPage_Type::ptCOMMUNICATORS:
        case EswPage_Type::ptDISABLE:
            ShowLogo();
            return;
        // Account opens no page here; the body is left empty, with the logo already hidden.
        case EswPage_Type::ptACCOUNT:
            return;
        default:
            break;
        }
        TFramePageSimple* page = CreatePage(pageToShow, parameter);
        page->setObjectName(QString());
        page->LinkHost(this);
        page->LinkPanel(selPanel, linkedInstallation);
        page->LinkLangMngr(linkedLang);
        pageShown = pageToShow;
        page->parentFrame = this;
        ApplyPageLayout(*page, pageToShow);
        static_cast<QVBoxLayout*>(pnlBody->layout())->insertWidget(1, page, 1);
        // frameShown is set before the page's own setup, so a failure in ComputeVisibility,
        // CaricaLingua or DataToForm still leaves it as the page the next change closes.
        frameShown = page;
        page->ComputeVisibility();
        page->CaricaLingua();
        page->DataToForm();
        page->show();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
}

TFramePageSimple* TFrameInstallation::CreatePage(EswPage_Type kind, quint8 parameter)
{
    // Never returns null: user-mode settings and utilities are built here, other kinds come from
    // their registered factory, and a kind without one gets an empty page.
    switch (kind) {
    case EswPage_Type::ptUSER_MODE: {
        auto* page = new TFrameUserModeSettingsPage(pnlBody);
        page->LinkUserModeHost(this);
        return page;
    }
    case EswPage_Type::ptUTILS:
        return new TFrameUtilsPage(pnlBody);
    default:
        if (const InstallationPageFactory& factory = PageFactoryOf(kind))
            return factory(pnlBody, parameter);
        return new TFrameEmptyPage(pnlBody);
    }
}

void TFrameInstallation::ChiudiPaginaCorrente()
{
    if (frameShown == nullptr)
        return;
    // Kept in a local because frameShown is cleared before the page is let go.
    TFramePageSimple* page = frameShown;
    // A failure while saving is shown but does not stop the close.
    Guarded("ChiudiPaginaCorrente", [&] {
        page->FormToData();
        page->hide();
    });
    // The page is forgotten whatever its FormToData did; it is freed once control is back
    // in the event loop, as it may be the one asking to be closed. Until then it reaches no
    // model object: a run that starts now (Global Read) replaces them in nested event loops,
    // which run no deferred deletion.
    const EswPage_Type closed = pageShown;
    frameShown = nullptr;
    pageShown = EswPage_Type::ptNONE;
    pnlBody->layout()->removeWidget(page);
    // Inner pages are unlinked too, since deleteLater frees them only with their parent, later.
    for (TFramePageSimple* inner : page->findChildren<TFramePageSimple*>())
        inner->UnlinkModel();
    page->UnlinkModel();
    page->deleteLater();
    // Closing the account page unchecks its button.
    if (closed == EswPage_Type::ptACCOUNT)
        tbtnAccount->setChecked(false);
    // Repaints without user input: a click must not reach the view half way through.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFrameInstallation::SelectTabOnChildPage(quint8 TabIdx)
{
    // Only page kinds that keep their own tabs are searched; the first QTabWidget found inside the
    // page is switched.
    if (frameShown == nullptr || !HasChildTabs(pageShown))
        return;
    if (auto* tabs = frameShown->findChild<QTabWidget*>())
        tabs->setCurrentIndex(TabIdx);
}

void TFrameInstallation::ShowLogo()
{
    imgLogo->show();
}

void TFrameInstallation::ShowLogoPage()
{
    ApriPagina(EswPage_Type::ptLOGO);
}

void TFrameInstallation::ResetPb(int max)
{
    gPnlProgress->ResetPb(max);
}

void TFrameInstallation::IncrementPb(int val, const QString& BoldInfo, const QString& NormalInfo)
{
    gPnlProgress->IncrementPb(val, BoldInfo, NormalInfo);
}

void TFrameInstallation::ShowPb()
{
    gPnlProgress->ShowPb();
}

void TFrameInstallation::HidePb()
{
    gPnlProgress->HidePb();
}

TProgressEvent TFrameInstallation::ProgressEvent()
{
    return gPnlProgress->ProgressEvent();
}

void TFrameInstallation::tbtnRealTimeClick()
{
    // After the click the check state is what the user asked for; without a monitor the button is
    // unchecked at once.
    const bool asked = tbtnRealTime->isChecked();
    if (monitor_ == nullptr) {
        tbtnRealTime->setChecked(false);
        return;
    }
    // Holds the state before the click, so if Switch throws, the button goes back to it.
    bool on = monitor_->IsOn();
    Guarded("tbtnRealTimeClick", [&] { on = monitor_->Switch(asked); });
    tbtnRealTime->setChecked(on);
}

void TFrameInstallation::EnableDisableLoopElement(bool Enable, quint8 loopIdx, quint8 Address, quint8 channel)
{
    if (panelLink_ == nullptr)
        return;
    // Channel 255 stands for the whole device; Enable and that flag pick one of four captions.
    const bool wholeDevice = channel == 255;
    const char* action = Enable ? (wholeDevice ? "Enable Device" : "Enable Device Channel")
                                : (wholeDevice ? "Disable Device" : "Disable Device Channel");
    Guarded("EnableDisableLoopElement", [&] {
        // Asks for a level-2 password. The sender runs with the typed code and fills errorCode,
        // and the error handler shows the panel link's message for that code.
        RunLevel2Command(static_cast<IPageHost&>(*this), this,
                         {Tr(action), Tr("Enter L2 Password"), Tr("Press ESC Key to abort"),
                          [&](const QString& code, EmmErrorCode& errorCode) {
                              return panelLink_->SendEnaDisabLoopDeviceCommand(Enable, code, loopIdx, Address, channel, errorCode);
                          },
                          [this](EmmErrorCode errorCode) { panelLink_->WholePanelLink().ShowErrorMessageDialog(errorCode); }});
    });
}

bool TFrameInstallation::PanelPolling(const TQVPanel& panel) const
{
    // The selected panel is judged by its own link's poller; any other panel by the poller thread
    // of its link parts, false when those are not TQVPanelLinkParts.
    if (&panel == selPanel && panelLink_ != nullptr)
        return panelLink_->Poller().ThreadStatus() == tsRUNNING;
    const auto* parts = dynamic_cast<const TQVPanelLinkParts*>(&panel.LinkParts());
    return parts != nullptr && parts->PollerThread().ThreadStatus() == tsRUNNING;
}

SScopeWindowLinks TFrameInstallation::ScopeLinks(const SDeviceKey& device)
{
    // Only a device on the selected panel, while it has a link, gets a poller; any other device
    // gets null.
    const bool selected = selPanel != nullptr && linkedInstallation->GetPanel(device.panel) == selPanel;
    return {this, linkedInstallation, device, linkedLang, selected && panelLink_ != nullptr ? &panelLink_->Poller() : nullptr};
}

bool TFrameInstallation::OpenRtGraph(EpanelNet_Type panel, quint8 lloop, quint8 addr)
{
    const SDeviceKey key{panel, lloop, addr};
    for (TScopeWindow* window : FRealTimeGraphs) {
        // A window already open for the device is brought forward on its graph page, and no new
        // one is made, so false is returned.
        if (window->DeviceKey() == key) {
            window->SetActivePageIdx(TScopeWindow::kGraphPage);
            window->show();
            window->raise();
            window->activateWindow();
            return false;
        }
    }
    // At kMaxRtGraphs open windows, the user is told to close one, and nothing opens.
    if (static_cast<int>(FRealTimeGraphs.size()) >= kMaxRtGraphs) {
        TranslatedMessageDlg(MsgDlgType::Information, Tr("Information"),
                             Tr("Max Number of active graphs reached") + QStringLiteral(".\n") +
                                 Tr("Close a graph to open another one") + u'.',
                             {MsgDlgBtn::OK}, MsgDlgBtn::OK, linkedLang);
        return false;
    }
    if (!ScopeWindowFactory() || FindLoopDevice(linkedInstallation, key) == nullptr)
        return false;
    bool opened = false;
    Guarded("OpenRtGraph", [&] {
        std::unique_ptr<TScopeWindow> window = ScopeWindowFactory()(this, ScopeLinks(key));
        // A closed window frees itself, so it has to leave FRealTimeGraphs through CloseRtGraph
        // before FreeRtGraphs could delete it again.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->SetActivePageIdx(TScopeWindow::kGraphPage);
        // Released into the raw list only after setup; a throw before this frees the window
        // through unique_ptr.
        FRealTimeGraphs.push_back(window.release());
        FRealTimeGraphs.back()->show();
        opened = true;
    });
    return opened;
}

bool TFrameInstallation::CloseRtGraph(TScopeWindow* window)
{
    // Removes every copy of the pointer, and gives true when there was at least one; the window
    // itself is not deleted here.
    return std::erase(FRealTimeGraphs, window) > 0;
}

void TFrameInstallation::OpenDeviceDetailsModalPage(TLoopDevice* device)
{
    // A null device, one without a key, or no factory opens nothing.
    const std::optional<SDeviceKey> key = device != nullptr ? DeviceKeyOf(*device) : std::nullopt;
    if (!key || !ScopeWindowFactory())
        return;
    Guarded("OpenDeviceDetailsModalPage", [&] {
        const std::unique_ptr<TScopeWindow> window = ScopeWindowFactory()(this, ScopeLinks(*key));
        window->SetActivePageIdx(TScopeWindow::kDetailsPage);
        // Runs modal through the dialog service, so scripted tests can answer it; unique_ptr frees
        // the window on return.
        DialogService().ExecModal(*window);
    });
}

void TFrameInstallation::FreeRtGraphs()
{
    // Taken out first: a window freed here must not find itself in the list again.
    const std::vector<TScopeWindow*> windows = std::exchange(FRealTimeGraphs, {});
    for (TScopeWindow* window : windows)
        delete window;
}

void TFrameInstallation::GoLive()
{
    // Turns real time on with the second argument false; a failure is shown under the Real Time
    // click's name, and the tree still expands and the graphic maps page still opens.
    if (monitor_ != nullptr)
        Guarded("tbtnRealTimeClick", [this] { tbtnRealTime->setChecked(monitor_->Switch(true, false)); });
    tvPanel->expandAll();
    ApriPagina(EswPage_Type::ptGRAPHIC_MAPS);
}

void TFrameInstallation::actReadAllExecute()
{
    if (commands_ != nullptr)
        Guarded("actReadAllExecute", [this] { commands_->actReadAllExecute(); });
}

void TFrameInstallation::tbtnDownloadAllClick()
{
    if (commands_ != nullptr)
        Guarded("tbtnDownloadAllClick", [this] { commands_->tbtnDownloadAllClick(); });
}

void TFrameInstallation::tbtnSndsClick()
{
    Guarded("tbtnSndsClick", [this] {
        if (monitor_ != nullptr)
            monitor_->SetSoundsMuted(!monitor_->SoundsMuted());
        AggiornaPulsanti();
    });
}

bool TFrameInstallation::Busy() const
{
    return core_.FlagBusy();
}

void TFrameInstallation::SetBusy(bool busy)
{
    core_.SetFlagBusy(busy);
}

IRealTimePoller& TFrameInstallation::Poller()
{
    // Throws instead of returning null, so callers need no check of their own.
    if (panelLink_ == nullptr)
        throw QvException(QStringLiteral("The selected panel has no link"));
    return panelLink_->Poller();
}

TQVMessageManager& TFrameInstallation::Manager()
{
    if (selPanel == nullptr)
        throw QvException(QStringLiteral("No panel is selected"));
    return PanelLinkParts(*selPanel).MessageMngr();
}

int TFrameInstallation::ActiveRealTimeConnections() const
{
    return core_.GetNumberOfActiveTealTimeConnections();
}

bool TFrameInstallation::CheckPanelAndVersion(EmmErrorCode& errorCode)
{
    // Needs a linked panel: panelLink_ is used without a check here, in ShowErrorMessageDialog and
    // in CloseChannel.
    return panelLink_->WholePanelLink().CheckPanelAndVersion(errorCode);
}

void TFrameInstallation::ShowErrorMessageDialog(EmmErrorCode errorCode)
{
    panelLink_->WholePanelLink().ShowErrorMessageDialog(errorCode);
}

void TFrameInstallation::RealTimeSwitched(bool on)
{
    // Both real-time areas follow the state, and the body goes back to the logo.
    tbtnRealTime->setChecked(on);
    pnlRealTimeUi->setVisible(on);
    pnlRealTimeLog->setVisible(on);
    // Going off closes every graph window.
    if (!on)
        FreeRtGraphs();
    ApriPagina(EswPage_Type::ptLOGO);
    AggiornaPulsanti();
    RefreshConnectionIcon();
}

void TFrameInstallation::RealTimeRefreshed(bool live)
{
    // Runs under the timer handler's name. A live refresh reloads the remote page and the grid of
    // a shown loop or zone page; the connection picture is refreshed either way.
    Guarded("tmrRealTimeUpdateTimer", [&] {
        if (live && frameRemUi != nullptr)
            frameRemUi->DataToForm();
        if (live && (pageShown == EswPage_Type::ptLOOP || pageShown == EswPage_Type::ptZONE)) {
            if (auto* gridPage = dynamic_cast<IRealTimeGridPage*>(frameShown))
                gridPage->CaricaGriglia();
        }
        RefreshConnectionIcon();
    });
}

void TFrameInstallation::RefreshConnectionIcon()
{
    if (monitor_ == nullptr)
        return;
    connectionImage_ = monitor_->ConnectionImage();
    // A negative picture index shows no picture.
    pbxConnSts->setPixmap(connectionImage_ >= 0 && guiShared() != nullptr ? guiShared()->img20x20.Pixmap(connectionImage_)
                                                                            : QPixmap());
}

void TFrameInstallation::CloseChannel()
{
    panelLink_->CloseChannel();
}

QIcon TFrameInstallation::Image20(int index) const
{
    return guiShared() != nullptr ? guiShared()->img20x20.Icon(index) : QIcon();
}

void TFrameInstallation::WorkingModeChanged()
{
    // Visibility first, then texts, which also refit the tool bar width, then the button states.
    ComputeVisibility();
    CaricaLingua();
    AggiornaPulsanti();
}
