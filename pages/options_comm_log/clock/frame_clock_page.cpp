/*
 * Builds the clock page as two tabs and moves values between the linked panel and the widgets.
 * DataToForm fills the pickers, checkbox and grid model, FormToData stores them back, and a tab
 * change does both in that order. Table cells are not edited in place: selecting a cell places a
 * date picker or hour list over it, a click fills and shows it, and the user's pick is written
 * into grid_ at once. Command buttons forward to TClockCommands, and while real time runs the
 * groups and all five buttons are disabled.
 */
#include "pages/options_comm_log/clock/frame_clock_page.h"

#include "app/dialogs/slot_guard.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/page_host.h"
#include "app/pictures/gui_shared.h"
#include "app/real_time/real_time_poller.h"
#include "app/widgets/grid_cell_editor.h"
#include "app/widgets/page_command_row.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/clock/clock_commands.h"
#include "panel_model/panel/panel_services.h"
#include "panel_model/panel/qv_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Row height of the grid, also used to set its minimum height to the entry count plus two rows.
constexpr int kRowHeight = 22;
constexpr int kYearColumnWidth = 50;

// Sets the object name and returns the widget, so a widget can be created and named in one
// expression.
template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}
}  // namespace

TFrameClockPage::TFrameClockPage(QWidget* parent)
    : TFramePageSimple(parent), pcTabPages(Named(new QTabWidget, "pcTabPages")),
      commands_(std::make_unique<TClockCommands>(*this))
{
    auto* dateTimeTab = new QWidget;
    auto* daylightTab = new QWidget;
    // The build functions create the buttons that are connected below, so they must run before
    // those connects.
    BuildDateTimeTab(dateTimeTab);
    BuildDaylightSavingTab(daylightTab);
    pcTabPages->addTab(dateTimeTab, QStringLiteral("Panel Date and Time"));
    pcTabPages->addTab(daylightTab, QStringLiteral("Daylight savings times"));
    (new QVBoxLayout(pnlClient))->addWidget(pcTabPages);
    // Stores the form of the tab being left, then refills the page; swapping the two calls would
    // overwrite unsaved edits with the model's values.
    connect(pcTabPages, &QTabWidget::currentChanged, this, [this] {
        GuardSlot(QStringLiteral("pcTabPagesChange"), [this] {
            FormToData();
            DataToForm();
        });
    });
    // Connects a button to a TClockCommands member through a pointer to member. Clicks do nothing
    // until both a host and a linked panel are set, since the commands use both.
    const auto guarded = [this](QToolButton* button, const char* where, void (TClockCommands::*command)()) {
        connect(button, &QToolButton::clicked, this,
                [this, where, command] {
                    GuardSlot(QLatin1StringView(where), [this, command] {
                        if (host_ != nullptr && linkedPanel != nullptr)
                            (commands_.get()->*command)();
                    });
                });
    };
    guarded(tbtnUpdateCurrentTime, "tbtnUpdateCurrentTimeClick", &TClockCommands::ReadDateTime);
    guarded(tbtnDownloadCurrentTime, "tbtnDownloadCurrentTimeClick", &TClockCommands::SendDateTime);
    guarded(tbtnUpdateTimeTable, "tbtnUpdateTimeTableClick", &TClockCommands::ReadTable);
    guarded(tbtnDownloadTimetable, "tbtnDownloadTimetableClick", &TClockCommands::SendTable);
    guarded(tbtnTimeTableDefaults, "tbtnTimeTableDefaultsClick", &TClockCommands::ResetTable);
}

// Defined here, where TClockCommands is a complete type, as the unique_ptr's deleter requires.
TFrameClockPage::~TFrameClockPage() = default;

void TFrameClockPage::BuildDateTimeTab(QWidget* tab)
{
    gbDateTime = Named(new QGroupBox, "gbDateTime");
    CurrentDate = Named(new QDateEdit, "CurrentDate");
    CurrentDate->setDisplayFormat(QLocale().dateFormat(QLocale::LongFormat));
    CurrentDate->setCalendarPopup(true);
    currentTime = Named(new QTimeEdit, "currentTime");
    currentTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    auto* fields = new QFormLayout(gbDateTime);
    fields->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    fields->addRow(QStringLiteral("Current Date"), CurrentDate);
    fields->addRow(QStringLiteral("Current Time"), currentTime);
    tbtnUpdateCurrentTime = NewPageCommandButton("tbtnUpdateCurrentTime", kPageReadImage);
    tbtnDownloadCurrentTime = NewPageCommandButton("tbtnDownloadCurrentTime", kPageSendImage);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(NewPageCommandRow({tbtnUpdateCurrentTime, tbtnDownloadCurrentTime}));
    layout->addWidget(gbDateTime);
    layout->addStretch(1);
}

void TFrameClockPage::BuildDaylightSavingTab(QWidget* tab)
{
    gbDaylightSaving = Named(new QGroupBox, "gbDaylightSaving");
    chkUsaOraLegale = Named(new QCheckBox, "chkUsaOraLegale");
    tbtnUpdateTimeTable = NewPageCommandButton("tbtnUpdateTimeTable", kPageReadImage);
    tbtnDownloadTimetable = NewPageCommandButton("tbtnDownloadTimetable", kPageSendImage);
    tbtnTimeTableDefaults = NewPageCommandButton("tbtnTimeTableDefaults", kPageResetImage);
    auto* top = new QHBoxLayout(gbDaylightSaving);
    top->addWidget(chkUsaOraLegale);
    top->addStretch(1);

    gbDaylightSavingTable = Named(new QGroupBox, "gbDaylightSavingTable");
    sgrdDaylightSavingTimes = Named(new QTableView(gbDaylightSavingTable), "sgrdDaylightSavingTimes");
    sgrdDaylightSavingTimes->setModel(&grid_);
    // No edit triggers: cells change only through the overlay editors created below.
    sgrdDaylightSavingTimes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgrdDaylightSavingTimes->setSelectionMode(QAbstractItemView::SingleSelection);
    sgrdDaylightSavingTimes->verticalHeader()->hide();
    sgrdDaylightSavingTimes->verticalHeader()->setDefaultSectionSize(kRowHeight);
    sgrdDaylightSavingTimes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgrdDaylightSavingTimes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgrdDaylightSavingTimes->setMinimumHeight(kRowHeight * (kDaylightSavingTimeEntries + 2));
    // The overlays are children of the viewport, so they share the cells' coordinates and are
    // clipped with them.
    dtpDateEdit = Named(new QDateEdit(sgrdDaylightSavingTimes->viewport()), "dtpDateEdit");
    dtpDateEdit->setDateRange(QDate(2009, 1, 1), QDate(2255, 12, 31));
    dtpDateEdit->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    cmbTimeEdit = Named(new QComboBox(sgrdDaylightSavingTimes->viewport()), "cmbTimeEdit");
    // Each item's index equals its hour, and its data holds the hour too; the click handler and
    // CaricaLingua rely on the index being the hour.
    for (int hour = 0; hour < 24; ++hour)
        cmbTimeEdit->addItem(QLocale().toString(QTime(hour, 0), QLocale::ShortFormat), hour);
    // Both overlays start hidden; CommitDate and CommitHour ignore a hidden one.
    HideOverlays();
    (new QVBoxLayout(gbDaylightSavingTable))->addWidget(sgrdDaylightSavingTimes);

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(NewPageCommandRow({tbtnUpdateTimeTable, tbtnDownloadTimetable, tbtnTimeTableDefaults}));
    layout->addWidget(gbDaylightSaving);
    layout->addWidget(gbDaylightSavingTable);
    layout->addStretch(1);

    // clicked comes only from the user, not from setChecked, so DataToForm sets the visibility
    // itself.
    connect(chkUsaOraLegale, &QCheckBox::clicked, this, [this](bool on) { gbDaylightSavingTable->setVisible(on); });
    connect(sgrdDaylightSavingTimes->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cell) { sgrdDaylightSavingTimesSelectCell(cell); });
    connect(sgrdDaylightSavingTimes, &QTableView::clicked, this, [this](const QModelIndex& cell) { sgrdDaylightSavingTimesClick(cell); });
    connect(sgrdDaylightSavingTimes->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { HideOverlays(); });
    // The picked date reaches its cell at once, and the row's year follows it.
    connect(dtpDateEdit, &QDateEdit::dateChanged, this, [this] { CommitDate(); });
    // activated is emitted only by a user choice, so setCurrentIndex in the click handler commits
    // nothing.
    connect(cmbTimeEdit, &QComboBox::activated, this, [this] { CommitHour(); });
}

void TFrameClockPage::CaricaLingua()
{
    SetTitle(Tr(linkedLang, "Panel Clock").toUpper());
    if (guiShared() != nullptr)
        SetPageIcon(guiShared()->img20x20.Pixmap(kPageImage));
    pcTabPages->setTabText(0, Tr(linkedLang, "Panel Date and Time"));
    pcTabPages->setTabText(1, Tr(linkedLang, "Daylight savings times"));
    gbDateTime->setTitle(Tr(linkedLang, "Date and Time"));
    // These casts hold only because BuildDateTimeTab made this a QFormLayout whose rows were added
    // with text, which creates QLabel labels.
    auto* fields = static_cast<QFormLayout*>(gbDateTime->layout());
    static_cast<QLabel*>(fields->labelForField(CurrentDate))->setText(Tr(linkedLang, "Current Date"));
    static_cast<QLabel*>(fields->labelForField(currentTime))->setText(Tr(linkedLang, "Current Time"));
    gbDaylightSaving->setTitle(Tr(linkedLang, "Daylight savings times"));
    chkUsaOraLegale->setText(Tr(linkedLang, "Enabled"));
    gbDaylightSavingTable->setTitle(Tr(linkedLang, "Daylight savings times table"));
    grid_.LinkLanguage(linkedLang);
    // Views read header text again only on this signal, so the new language reaches the grid's
    // headers.
    emit grid_.headerDataChanged(Qt::Horizontal, 0, TDaylightSavingGridModel::kColumns - 1);
    tbtnUpdateCurrentTime->setText(Tr(linkedLang, "Read"));
    tbtnDownloadCurrentTime->setText(Tr(linkedLang, "Send"));
    tbtnUpdateTimeTable->setText(Tr(linkedLang, "Read"));
    tbtnDownloadTimetable->setText(Tr(linkedLang, "Send"));
    tbtnTimeTableDefaults->setText(Tr(linkedLang, "Defaults"));
    SetControlHint(tbtnTimeTableDefaults, Tr(linkedLang, "Reset time table data to default") + u'|'
                                              + Tr(linkedLang, "Reset time table data to default values") + QStringLiteral("|4"));
    // Relabels the hour items in the current locale; each index still carries its hour as data.
    for (int hour = 0; hour < cmbTimeEdit->count(); ++hour)
        cmbTimeEdit->setItemText(hour, QLocale().toString(QTime(hour, 0), QLocale::ShortFormat));
}

void TFrameClockPage::ComputeVisibility()
{
    // Sets the model's clock from PanelServices().Now(), which DataToForm puts into the pickers.
    if (linkedPanel != nullptr)
        linkedPanel->PanelTime = PanelServices().Now();
}

bool TFrameClockPage::RealTimeRunning() const
{
    // False without a host, so a page with no host stays editable.
    return host_ != nullptr && host_->Poller().ThreadStatus() == tsRUNNING;
}

void TFrameClockPage::DataToForm()
{
    if (linkedPanel == nullptr)
        return;
    const TQVPanel& panel = *linkedPanel;
    // Overlays are hidden first, so none shows an old value over a reloaded cell or commits to it
    // later.
    HideOverlays();
    CurrentDate->setDate(panel.PanelTime.date());
    currentTime->setTime(panel.PanelTime.time());
    SizeColumns();
    // setChecked does not emit clicked, so the table's visibility is set here as well.
    chkUsaOraLegale->setChecked(panel.DaylightSavingTimeTableValid);
    gbDaylightSavingTable->setVisible(panel.DaylightSavingTimeTableValid);
    // Load copies the table; edits stay in grid_ until FormToData stores them.
    grid_.Load(panel.DaylightSavingTimeTable);
    ShowToolbarHints();
    const bool editable = !RealTimeRunning();
    for (QGroupBox* group : {gbDateTime, gbDaylightSaving, gbDaylightSavingTable})
        group->setEnabled(editable);
    // The read and send buttons follow real time with their hints; the reset goes with the table.
    tbtnTimeTableDefaults->setEnabled(editable);
}

void TFrameClockPage::FormToData()
{
    if (linkedPanel == nullptr)
        return;
    TQVPanel& panel = *linkedPanel;
    // Date and time come from the pickers and are stored with UTC as the time spec, as SetDate and
    // SetHour also do.
    panel.PanelTime = QDateTime(CurrentDate->date(), currentTime->time(), Qt::UTC);
    panel.DaylightSavingTimeTableValid = chkUsaOraLegale->isChecked();
    // An unchecked box hides the table, and then only the flag is stored.
    if (!gbDaylightSavingTable->isHidden()) {
        // isHidden reads the group's own flag, unlike isVisible, so the table is stored even while
        // the date tab is showing. A value still open in an overlay is committed first.
        CommitOverlays();
        panel.DaylightSavingTimeTable = grid_.Table();
    }
}

void TFrameClockPage::ShowToolbarHints()
{
    const bool realTime = RealTimeRunning();
    // Refusal text that replaces each button's normal description while real time runs.
    const QString refused = u'|' + Tr(linkedLang, "Operation not possible during Real Time") + QStringLiteral("|12");
    const struct {
        QToolButton* button;
        const char* title;
        const char* text;
    } commands[] = {
        {tbtnUpdateCurrentTime, "Read panel Date and Time", "Reads the panel date and time"},
        {tbtnDownloadCurrentTime, "Send Date and Time to panel", "Sends the date and time to the panel"},
        {tbtnUpdateTimeTable, "Read time table from panel", "Reads the  solar/daylight time table from the panel"},
        {tbtnDownloadTimetable, "Send time table to panel", "Sends the solar/daylight time table to the panel"},
    };
    // The reset button is not in this list; DataToForm enables or disables it with the table.
    for (const auto& command : commands) {
        command.button->setEnabled(!realTime);
        SetControlHint(command.button, Tr(linkedLang, command.title)
                                           + (realTime ? refused : u'|' + Tr(linkedLang, command.text) + QStringLiteral("|4")));
    }
}

void TFrameClockPage::SizeColumns()
{
    // Four equal columns share what is left of the viewport. For example, a 455-pixel viewport
    // gives (455 - 55) / 4 = 100 each, and a viewport narrower than 55 pixels gives 0.
    const int width = std::max(0, (sgrdDaylightSavingTimes->viewport()->width() - 55) / 4);
    for (int column = 1; column < TDaylightSavingGridModel::kColumns; ++column)
        sgrdDaylightSavingTimes->setColumnWidth(column, width);
    sgrdDaylightSavingTimes->setColumnWidth(TDaylightSavingGridModel::colYear, kYearColumnWidth);
}

void TFrameClockPage::resizeEvent(QResizeEvent* event)
{
    // Overlays are hidden because their position was taken from the old geometry.
    TFramePageSimple::resizeEvent(event);
    SizeColumns();
    HideOverlays();
}

void TFrameClockPage::HideOverlays()
{
    dtpDateEdit->hide();
    cmbTimeEdit->hide();
}

void TFrameClockPage::sgrdDaylightSavingTimesSelectCell(const QModelIndex& cell)
{
    // Moving the current cell hides both overlays and lets PlaceEditOnGridCell place only the one
    // that matches the column; year cells get none.
    HideOverlays();
    if (TDaylightSavingGridModel::IsDateColumn(cell.column()))
        PlaceEditOnGridCell(sgrdDaylightSavingTimes, dtpDateEdit);
    else if (TDaylightSavingGridModel::IsHourColumn(cell.column()))
        PlaceEditOnGridCell(sgrdDaylightSavingTimes, cmbTimeEdit);
}

void TFrameClockPage::sgrdDaylightSavingTimesClick(const QModelIndex& cell)
{
    // Uses the raw value, not the shown text, so locale formatting never has to be parsed.
    const QVariant value = cell.data(TDaylightSavingGridModel::kValueRole);
    if (TDaylightSavingGridModel::IsDateColumn(cell.column())) {
        dateCell_ = cell;
        // Blocks dateChanged while the picker is filled, so filling it does not count as an edit
        // and reach CommitDate.
        const QSignalBlocker blocker(dtpDateEdit);
        dtpDateEdit->setDate(value.toDate());
        PlaceEditOnGridCell(sgrdDaylightSavingTimes, dtpDateEdit);
        dtpDateEdit->show();
        dtpDateEdit->setFocus();
    } else if (TDaylightSavingGridModel::IsHourColumn(cell.column())) {
        hourCell_ = cell;
        // The index equals the hour, so 03:00 selects item 3. An invalid time gives hour -1, which
        // clears the selection, and CommitHour then skips it.
        cmbTimeEdit->setCurrentIndex(value.toTime().hour());
        PlaceEditOnGridCell(sgrdDaylightSavingTimes, cmbTimeEdit);
        cmbTimeEdit->show();
        cmbTimeEdit->setFocus();
    }
}

void TFrameClockPage::CommitDate()
{
    // Commits only to a date cell that was clicked and whose picker is still open; SetDate checks
    // the row, column and date again.
    if (dateCell_.isValid() && !dtpDateEdit->isHidden())
        grid_.SetDate(dateCell_.row(), dateCell_.column(), dtpDateEdit->date());
}

void TFrameClockPage::CommitHour()
{
    // Commits only to an hour cell that was clicked, with its list open and an item chosen. The
    // item's data is the hour, so item 5 stores 05:00.
    if (hourCell_.isValid() && !cmbTimeEdit->isHidden() && cmbTimeEdit->currentIndex() >= 0)
        grid_.SetHour(hourCell_.row(), hourCell_.column(), cmbTimeEdit->currentData().toInt());
}

void TFrameClockPage::CommitOverlays()
{
    // Each commit checks its own overlay, so only an open one writes into grid_.
    CommitDate();
    CommitHour();
}
