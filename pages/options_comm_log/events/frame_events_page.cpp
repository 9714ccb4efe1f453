/*
 * Builds the panel events page and moves its values between the form and the linked panel. The
 * constructor lays out the command row with its legend, the grouped grid inside a scroll box, the
 * IP SIA customer code field and two tabs, and it routes grid clicks and commands through
 * GuardSlot. CaricaLingua translates the texts and then rebuilds the grid from the panel.
 * DataToForm loads the grid and the code field, and FormToData commits any open cell editor before
 * storing both back. Switching tabs stores and then reloads, so an unsaved edit is kept. While the
 * real-time poller runs, the commands and the visible tabs are disabled.
 */
#include "pages/options_comm_log/events/frame_events_page.h"

#include "app/dialogs/slot_guard.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/page_host.h"
#include "app/pictures/gui_shared.h"
#include "app/real_time/real_time_poller.h"
#include "app/widgets/key_filtered_field.h"
#include "app/widgets/page_command_row.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/events/events_cell_delegate.h"
#include "pages/options_comm_log/events/events_commands.h"
#include "pages/options_comm_log/events/events_group_header.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kSiaCustomerCodeLength = 4;

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    // The object name is also how CaricaLingua finds the labels again, using findChild.
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

QString SiaCustomerCodeText(const QString& text)
{
    // The text is cut to four characters of HexDigits output and padded on the left with zeros. If
    // HexDigits gives "123", the result is "0123", and a longer result keeps only its first four
    // characters.
    return HexDigits(text).left(kSiaCustomerCodeLength).rightJustified(kSiaCustomerCodeLength, u'0');
}

bool LeavesField(const QFocusEvent& event)
{
    // Losing focus to a pop-up menu or to another window does not count as leaving the field.
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

// The legend's entries: picture and caption.
struct SLegendEntry {
    int picture;
    const char* caption;
};
// The picture numbers match what TargetPicture gives for ticked cells, and each caption is also
// its label's object name.
constexpr SLegendEntry kLegend[] = {{21, "Voice Message"}, {39, "Telemonitoring"}, {41, "IP Message"}};
}  // namespace

TFrameEventsPage::TFrameEventsPage(QWidget* parent)
    : TFramePageSimple(parent), Beep([] { QApplication::beep(); }), tbtnUploadEvents(NewPageCommandButton("tbtnUploadEvents", kPageReadImage)),
      tbtnDownloadEvents(NewPageCommandButton("tbtnDownloadEvents", kPageSendImage)),
      tbtnResetCidSiaMsgToFactory(NewPageCommandButton("tbtnResetCidSiaMsgToFactory", kPageResetImage)),
      pcTabPages(Named(new QTabWidget, "pcTabPages")), sgPanelEvents(Named(new QTableView, "sgPanelEvents")),
      gbIpOptions(Named(new QGroupBox, "gbIpOptions")), eSiaCustomerCode(Named(new QLineEdit, "eSiaCustomerCode")),
      delegate_(new TEventsCellDelegate(grid_, this)), sgHeader_(new TEventsGroupHeader(*sgPanelEvents, nullptr)),
      commands_(std::make_unique<TEventsCommands>(*this)), gbLegend(Named(new QGroupBox, "gbLegend")),
      gbEventsTable(Named(new QGroupBox, "gbEventsTable")), gbNetworkEvents(Named(new QGroupBox, "gbNetworkEvents"))
{
    QHBoxLayout* toolbar = NewPageCommandRow({tbtnUploadEvents, tbtnDownloadEvents, tbtnResetCidSiaMsgToFactory});
    // The legend sits after the commands, before the row's closing stretch.
    toolbar->insertWidget(toolbar->count() - 1, BuildLegend());

    sgHeader_->setObjectName(QStringLiteral("sgHeader"));
    sgPanelEvents->setModel(&grid_);
    sgPanelEvents->setItemDelegate(delegate_);
    sgPanelEvents->verticalHeader()->hide();
    sgPanelEvents->setSelectionMode(QAbstractItemView::SingleSelection);
    // With no edit triggers, an editor only opens through sgPanelEventsClick, which checks the
    // model's flags first.
    sgPanelEvents->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The grid has no scroll bars of its own and sizes to its contents, so the surrounding scroll
    // area handles all the scrolling.
    sgPanelEvents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgPanelEvents->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgPanelEvents->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // Never smaller than its rows and columns: the scroll box, not the grid, scrolls them.
    sgPanelEvents->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    sgPanelEvents->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A minimum section size of 0 is what lets a hidden target column have width 0.
    sgPanelEvents->horizontalHeader()->setMinimumSectionSize(0);
    sgPanelEvents->installEventFilter(this);
    // The filter on the grid catches key presses, and the filter on its viewport catches the
    // wheel. Both are handled in eventFilter.
    sgPanelEvents->viewport()->installEventFilter(this);
    connect(sgPanelEvents, &QTableView::clicked, this, [this](const QModelIndex& cell) {
        GuardSlot(QStringLiteral("sgPanelEventsClick"), [&] { sgPanelEventsClick(cell); });
    });
    connect(sgPanelEvents->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        GuardSlot(QStringLiteral("sgPanelEventsFixedCellClick"), [&] { sgPanelEventsFixedCellClick(column); });
    });
    auto* gridBox = new QWidget;
    auto* gridLayout = new QVBoxLayout(gridBox);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    gridLayout->addWidget(sgHeader_);
    gridLayout->addWidget(sgPanelEvents);
    // The stretch keeps the strip and the grid at the top of the scroll box, with no gap between
    // them.
    gridLayout->addStretch(1);
    auto* sbEventsGrid = Named(new QScrollArea, "sbEventsGrid");
    sbEventsGrid->setWidget(gridBox);
    sbEventsGrid->setWidgetResizable(true);
    (new QVBoxLayout(gbEventsTable))->addWidget(sbEventsGrid);

    eSiaCustomerCode->setMaxLength(kSiaCustomerCodeLength);
    FilterFieldKeys(eSiaCustomerCode, HexDigitKey);
    // Beep is the callback handed over for edits that KeepHexDigitsOfEdits reacts to.
    KeepHexDigitsOfEdits(eSiaCustomerCode, [this] { Beep(); });
    eSiaCustomerCode->installEventFilter(this);
    auto* ipOptions = new QFormLayout(gbIpOptions);
    ipOptions->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    ipOptions->addRow(Named(new QLabel, "lblSiaCustomerCode"), eSiaCustomerCode);

    auto* panelTab = new QWidget;
    auto* panelLayout = new QVBoxLayout(panelTab);
    panelLayout->addWidget(gbEventsTable, 1);
    panelLayout->addWidget(gbIpOptions);
    auto* networkTab = new QWidget;
    (new QVBoxLayout(networkTab))->addWidget(gbNetworkEvents);
    pcTabPages->addTab(panelTab, QStringLiteral("Panel Events"));
    pcTabPages->addTab(networkTab, QStringLiteral("Network Events"));
    auto* layout = new QVBoxLayout(pnlClient);
    layout->addLayout(toolbar);
    layout->addWidget(pcTabPages);

    // The tab change stores the form and then reloads it, so an edit made on one tab is not lost
    // when the other tab's contents are shown.
    connect(pcTabPages, &QTabWidget::currentChanged, this, [this] {
        GuardSlot(QStringLiteral("pcTabPagesChange"), [this] {
            FormToData();
            DataToForm();
        });
    });
    const struct {
        QToolButton* button;
        const char* where;
        void (TEventsCommands::*command)();
    } commands[] = {{tbtnUploadEvents, "tbtnUploadEventsClick", &TEventsCommands::Read},
                    {tbtnDownloadEvents, "tbtnDownloadEventsClick", &TEventsCommands::Send},
                    {tbtnResetCidSiaMsgToFactory, "tbtnResetCidSiaMsgToFactoryClick", &TEventsCommands::ResetCodes}};
    for (const auto& c : commands) {
        // A command only runs while the page has a host and a linked panel. A click made before
        // linking, or after unlinking, does nothing.
        connect(c.button, &QToolButton::clicked, this, [this, where = c.where, command = c.command] {
            GuardSlot(QLatin1StringView(where), [this, command] {
                if (host_ != nullptr && linkedPanel != nullptr)
                    (commands_.get()->*command)();
            });
        });
    }
}

TFrameEventsPage::~TFrameEventsPage() = default;

QWidget* TFrameEventsPage::BuildLegend()
{
    auto* layout = new QHBoxLayout(gbLegend);
    for (const SLegendEntry& entry : kLegend) {
        auto* picture = new QLabel;
        if (guiShared() != nullptr)
            picture->setPixmap(guiShared()->img20x20.Pixmap(entry.picture));
        layout->addWidget(picture);
        layout->addWidget(Named(new QLabel(QLatin1StringView(entry.caption)), entry.caption));
    }
    return gbLegend;
}

void TFrameEventsPage::UnlinkModel()
{
    // Emptying the grid first drops its pointers to the panel's events and entries before the base
    // class unlinks the model.
    grid_.Rebuild({}, nullptr, nullptr);
    TFramePageSimple::UnlinkModel();
}

void TFrameEventsPage::CaricaLingua()
{
    SetTitle(Tr(linkedLang, "Panel Events").toUpper());
    if (guiShared() != nullptr)
        SetPageIcon(guiShared()->img20x20.Pixmap(kPageImage));
    gbLegend->setTitle(Tr(linkedLang, "Legend"));
    for (const SLegendEntry& entry : kLegend)
        findChild<QLabel*>(QLatin1StringView(entry.caption))->setText(Tr(linkedLang, entry.caption));
    pcTabPages->setTabText(tabPanelEvents, Tr(linkedLang, "Panel Events"));
    pcTabPages->setTabText(tabNetworkEvents, Tr(linkedLang, "Network Events"));
    gbEventsTable->setTitle(Tr(linkedLang, "Panel Events Table"));
    gbIpOptions->setTitle(Tr(linkedLang, "IP Communicator Options"));
    gbNetworkEvents->setTitle(Tr(linkedLang, "Network Events"));
    findChild<QLabel*>(QStringLiteral("lblSiaCustomerCode"))->setText(Tr(linkedLang, "SIA Customer Code"));
    const struct {
        QToolButton* button;
        const char* caption;
        const char* title;
        const char* text;
    } hints[] = {
        {tbtnUploadEvents, "Read", "Read Events from panel", "Reads the events table settings from the panel"},
        {tbtnDownloadEvents, "Send", "Send Events to panel", "Sends the events table settings to the panel"},
        {tbtnResetCidSiaMsgToFactory, "Defaults", "Reset codes to default", "Resets the C-ID and SIA codes to factory default values"},
    };
    for (const auto& hint : hints) {
        hint.button->setText(Tr(linkedLang, hint.caption));
        SetControlHint(hint.button, Tr(linkedLang, hint.title) + u'|' + Tr(linkedLang, hint.text) + QStringLiteral("|4"));
    }
    // The grid is rebuilt last because Rebuild translates the row captions. This also leaves every
    // cell empty until the next DataToForm.
    BuildEventsGrid();
}

void TFrameEventsPage::BuildEventsGrid()
{
    if (linkedPanel == nullptr)
        return;
    grid_.Rebuild(BuildEventMaps(*linkedPanel), linkedPanel->CommunicatorPSTN(), linkedLang);
    // Widths are set again after each rebuild, because the number of columns and which targets are
    // hidden depend on the panel.
    for (int column = 0; column < grid_.columnCount(); ++column)
        sgPanelEvents->setColumnWidth(column, grid_.ColumnWidth(column));
    QList<TEventsGroupHeader::SSpan> spans;
    const std::vector<STargetColumn>& targets = grid_.Map().targets;
    for (size_t first = 0; first < targets.size();) {
        size_t last = first;
        // Neighbouring columns of the same communicator index are merged into one span. For
        // example, 3 PSTN columns followed by 2 IP columns give spans over columns 1-3 and 4-5,
        // then "Options" over 6-8.
        while (last + 1 < targets.size() && targets[last + 1].communicator == targets[first].communicator)
            ++last;
        spans.append({CommunicatorTypeToText(targets[first].type), int(first) + 1, int(last) + 1});
        first = last + 1;
    }
    spans.append({Tr(linkedLang, "Options"), grid_.CidColumn(), grid_.MessageColumn()});
    sgHeader_->SetSpans(spans);
}

void TFrameEventsPage::ComputeVisibility()
{
    if (linkedPanel == nullptr)
        return;
    // The network tab only shows for an installation with a capacity above 1.
    pcTabPages->setTabVisible(tabNetworkEvents, linkedInstallation != nullptr && linkedInstallation->Capacity() > 1);
    const TQV733IP* ip = linkedPanel->CommunicatorIP();
    // The IP options show for any IP communicator except one marked not present, whether or not it
    // is enabled.
    gbIpOptions->setVisible(ip != nullptr && ip->Presence != Epresence_Type::prtNOT_PRESENT);
}

bool TFrameEventsPage::RealTimeRunning() const
{
    return host_ != nullptr && host_->Poller().ThreadStatus() == tsRUNNING;
}

void TFrameEventsPage::DataToForm()
{
    if (linkedPanel == nullptr)
        return;
    grid_.Load();
    const TQV733IP* ip = linkedPanel->CommunicatorIP();
    // The field shows receiver 0's code, and FormToData writes the field's code to every receiver.
    if (ip != nullptr)
        eSiaCustomerCode->setText(ip->Receiver(0)->SiaCustomerCode);
    const bool realTime = RealTimeRunning();
    for (QToolButton* button : {tbtnUploadEvents, tbtnDownloadEvents, tbtnResetCidSiaMsgToFactory})
        button->setEnabled(!realTime);
    // Only the visible tabs are enabled or disabled, so a hidden tab keeps whatever state it had
    // before.
    for (int tab = 0; tab < pcTabPages->count(); ++tab) {
        if (pcTabPages->isTabVisible(tab))
            pcTabPages->widget(tab)->setEnabled(!realTime);
    }
}

void TFrameEventsPage::CommitCellEditor()
{
    delegate_->CommitOpenEditor();
}

void TFrameEventsPage::FormToData()
{
    if (linkedPanel == nullptr)
        return;
    // An open cell editor must be committed first, or its text would miss Store and be overwritten
    // at the next Load.
    CommitCellEditor();
    grid_.Store();
    TQV733IP* ip = linkedPanel->CommunicatorIP();
    if (ip == nullptr)
        return;
    // A code typed or pasted and never left is stored as leaving the field would show it; a
    // code the user did not edit is stored as it is, so looking at the page changes nothing.
    const QString code = eSiaCustomerCode->isModified() ? SiaCustomerCodeText(eSiaCustomerCode->text()) : eSiaCustomerCode->text();
    for (int i = 0; i < TQV733IP::kReceivers; ++i)
        ip->Receiver(i)->SiaCustomerCode = code;
}

void TFrameEventsPage::sgPanelEventsClick(const QModelIndex& cell)
{
    if (!cell.isValid())
        return;
    // Clicking a target toggles it. Clicking an editable code or message cell opens its editor,
    // and any other cell ignores the click.
    if (grid_.IsTarget(cell.column()))
        grid_.ToggleCell(cell.row(), cell.column());
    else if (grid_.flags(cell) & Qt::ItemIsEditable)
        sgPanelEvents->edit(cell);
}

void TFrameEventsPage::sgPanelEventsFixedCellClick(int column)
{
    grid_.ToggleColumn(column);
}

bool TFrameEventsPage::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the code pads it; a pop-up menu over it or another window taking the focus does
    // not leave it (padding then would drop the selection a context-menu paste replaces).
    if (watched == eSiaCustomerCode && event->type() == QEvent::FocusOut && LeavesField(*static_cast<QFocusEvent*>(event)))
        eSiaCustomerCode->setText(SiaCustomerCodeText(eSiaCustomerCode->text()));
    // Targets change only by mouse, and the wheel does not move the grid.
    if (watched == sgPanelEvents && event->type() == QEvent::KeyPress && grid_.IsTarget(sgPanelEvents->currentIndex().column()))
        return true;
    // The null check protects against events that arrive before the grid pointer is set or after
    // it has gone.
    if (sgPanelEvents != nullptr && watched == sgPanelEvents->viewport() && event->type() == QEvent::Wheel)
        return true;
    return TFramePageSimple::eventFilter(watched, event);
}
