/*
 * The PSTN communicator page, with three tabs for options, address book and voice messages,
 * copying values between its widgets and the linked TQV733Pstn. LinkPanel fixes pstn_, links both
 * list models and sizes the selection flags; DataToForm fills only the visible tabs, and
 * FormToData stores the options and then stores and closes any open side editor. A mouse release
 * on a list's viewport, or the release of a navigation key, passes through eventFilter and
 * RunSelection to ShowAddressBookEditor or ShowMessageEditor. Each of these stores the form first,
 * rebuilds its selection flags and places a fresh editor in the scroll area beside the list.
 * Switching tabs runs FormToData and then DataToForm, and the Read and Send buttons hand over to
 * commands_.
 */
#include "pages/options_comm_log/pstn/frame_pstn_page.h"

#include "app/dialogs/slot_guard.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "app/pictures/gui_shared.h"
#include "app/real_time/real_time_poller.h"
#include "app/widgets/drawable_text.h"
#include "app/widgets/page_command_row.h"
#include "app/widgets/tspin_edit.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/pstn/frame_pstn_address_book_entry.h"
#include "pages/options_comm_log/pstn/pstn_commands.h"
#include "pages/options_comm_log/comm_page_rules.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv_panel.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Width used for both side editors' scroll areas, which are made 24 pixels wider than this.
constexpr int kEditorWidth = 400;
// Width in pixels of the coloured band that BandDelegate paints at the left edge of a row.
constexpr int kBandWidth = 4;
// The period spin box shows whole hours from kMinPeriodHours to kMaxPeriodHours, while the panel
// stores the period in seconds.
constexpr int kSecondsPerHour = 3600;
constexpr int kMinPeriodHours = 1;
constexpr int kMaxPeriodHours = 25;

// Integer division drops partial hours before clamping, so 5400 s shows 1 h, 0 s shows 1 h and
// 100000 s (27 h) shows 25 h.
int ShownPeriodHours(qint32 period_s)
{
    return std::clamp(period_s / kSecondsPerHour, kMinPeriodHours, kMaxPeriodHours);
}

// A single function-local maker shared by every page; it stays empty until
// SetVoiceMessageEditorMaker runs, and ShowMessageEditor opens no message editor while it is
// empty.
TFramePSTNPage::VoiceMessageEditorMaker& MessageEditorMaker()
{
    static TFramePSTNPage::VoiceMessageEditorMaker maker;
    return maker;
}

// Sets the object name and returns the same pointer, so a widget can be created, named and stored
// in one expression.
template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

// Builds a spin box that shows integers within [min, max].
TTspinEdit* SpinEdit(const char* name, int min, int max)
{
    auto* spin = Named(new TTspinEdit, name);
    spin->SetFormat(QStringLiteral("0"));
    spin->SetMinValue(min);
    spin->SetMaxValue(max);
    spin->SetCanEdit(false);  // changed through the arrows only
    return spin;
}

// Paints the entry's band of colour at the left of its row.
class BandDelegate : public TDrawableTextDelegate
{
public:
    using TDrawableTextDelegate::TDrawableTextDelegate;

    // The base delegate draws the text first and the band is drawn over it afterwards; rows whose
    // model gives no valid kBandRole value get no band.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        TDrawableTextDelegate::paint(painter, option, index);
        const QVariant band = index.data(TAddressBookModel::kBandRole);
        if (band.isValid())
            painter->fillRect(QRect(option.rect.left(), option.rect.top(), kBandWidth, option.rect.height()), band.value<QColor>());
    }
};

// Keys that move the current row in a list; eventFilter treats their release like a click so the
// editor follows the selection.
bool IsNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: return true;
    }
    return false;
}
}  // namespace

// Replaces the maker used by every page; it is only called when a message editor is opened, so
// editors already open keep running.
void TFramePSTNPage::SetVoiceMessageEditorMaker(VoiceMessageEditorMaker maker)
{
    MessageEditorMaker() = std::move(maker);
}

// setTabText and setTabVisible later address the tabs through tabOptions, tabAddressBook and
// tabMessages, so those indexes refer to the order of the addTab calls below.
TFramePSTNPage::TFramePSTNPage(QWidget* parent)
    : TFramePageSimple(parent), tbtnUploadFromPstn(NewPageCommandButton("tbtnUploadFromPstn", kPageReadImage)),
      tbtnDownloadToPstn(NewPageCommandButton("tbtnDownloadToPstn", kPageSendImage)), pcTabPages(Named(new QTabWidget, "pcTabPages")),
      commands_(std::make_unique<TPstnCommands>(*this))
{
    pcTabPages->addTab(BuildOptionsTab(), QStringLiteral("Options"));
    pcTabPages->addTab(BuildAddressBookTab(), QStringLiteral("Address Book"));
    pcTabPages->addTab(BuildMessagesTab(), QStringLiteral("Voice Messages"));
    auto* layout = new QVBoxLayout(pnlClient);
    layout->addLayout(NewPageCommandRow({tbtnUploadFromPstn, tbtnDownloadToPstn}));
    layout->addWidget(pcTabPages);

    // Storing before reloading keeps edits made on the tab being left and closes any open editor;
    // the tab that is then shown is filled from the model.
    connect(pcTabPages, &QTabWidget::currentChanged, this, [this] {
        GuardSlot(QStringLiteral("pcTabPagesChange"), [this] {
            FormToData();
            DataToForm();
        });
    });
    // Commands run only with both a host and a linked communicator; otherwise the click does
    // nothing.
    connect(tbtnUploadFromPstn, &QToolButton::clicked, this, [this] {
        GuardSlot(QStringLiteral("tbtnUploadFromPstnClick"), [this] {
            if (host_ != nullptr && pstn_ != nullptr)
                commands_->Read();
        });
    });
    connect(tbtnDownloadToPstn, &QToolButton::clicked, this, [this] {
        GuardSlot(QStringLiteral("tbtnDownloadToPstnClick"), [this] {
            if (host_ != nullptr && pstn_ != nullptr)
                commands_->Send();
        });
    });
}

// Defined here, where TPstnCommands is a complete type, as std::unique_ptr needs in order to
// destroy commands_.
TFramePSTNPage::~TFramePSTNPage() = default;

QWidget* TFramePSTNPage::BuildOptionsTab()
{
    gbOptions = Named(new QGroupBox, "gbOptions");
    // Numeric limits for each option: rings 1–3, call attempts and iterations 1–9.
    seNumRings = SpinEdit("seNumRings", 1, 3);
    lblNumRings = Named(new QLabel, "lblNumRings");
    seCallAttempts = SpinEdit("seCallAttempts", 1, 9);
    seIterations = SpinEdit("seIterations", 1, 9);
    chkTonesCheck = Named(new QCheckBox, "chkTonesCheck");
    chkBypassAnsweringMachine = Named(new QCheckBox, "chkBypassAnsweringMachine");
    chkCallAllTelemonitorings = Named(new QCheckBox, "chkCallAllTelemonitorings");
    chkCallAllVoiceMessages = Named(new QCheckBox, "chkCallAllVoiceMessages");
    auto* options = new QFormLayout(gbOptions);
    options->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    options->addRow(lblNumRings, seNumRings);
    options->addRow(QStringLiteral("Call Attempts"), seCallAttempts);
    options->addRow(QStringLiteral("Iterations"), seIterations);
    for (QCheckBox* box : {chkTonesCheck, chkBypassAnsweringMachine, chkCallAllTelemonitorings, chkCallAllVoiceMessages})
        options->addRow(box);

    gbPlayMexAfter = Named(new QGroupBox, "gbPlayMexAfter");
    rdbDialing = Named(new QRadioButton, "rdbDialing");
    rdbVoice = Named(new QRadioButton, "rdbVoice");
    rdbDelay = Named(new QRadioButton, "rdbDelay");
    // The delay after which a message plays, 0–254, in the seconds that lblDelayValue shows.
    seDelayValue = SpinEdit("seDelayValue", 0, 254);
    lblDelayValue = Named(new QLabel(QStringLiteral("s")), "lblDelayValue");
    auto* play = new QVBoxLayout(gbPlayMexAfter);
    play->addWidget(rdbDialing);
    play->addWidget(rdbVoice);
    auto* delay = new QHBoxLayout;
    delay->addWidget(rdbDelay);
    delay->addWidget(seDelayValue);
    delay->addWidget(lblDelayValue);
    delay->addStretch(1);
    play->addLayout(delay);
    // Any of the three buttons re-runs the visibility rule, so the delay field appears only while
    // Delay is chosen.
    for (QRadioButton* button : {rdbDialing, rdbVoice, rdbDelay})
        connect(button, &QRadioButton::clicked, this, [this] { rdbPlayMexAfterClick(); });

    gbSupervision = Named(new QGroupBox, "gbSupervision");
    // Uses the same range as ShownPeriodHours, so any value that function gives fits in the spin
    // box.
    sePeriodicTestPeriod = SpinEdit("sePeriodicTestPeriod", kMinPeriodHours, kMaxPeriodHours);
    dtPeriodicTestStartDate = Named(new QDateEdit, "dtPeriodicTestStartDate");
    dtPeriodicTestStartDate->setCalendarPopup(true);
    dtPeriodicTestStartDate->setMinimumDate(QDate(1899, 12, 30));
    dtPeriodicTestStartTime = Named(new QTimeEdit, "dtPeriodicTestStartTime");
    // The picker shows only hours and minutes; OptionsToData depends on this when it decides
    // whether to keep the stored seconds.
    dtPeriodicTestStartTime->setDisplayFormat(QStringLiteral("HH:mm"));
    auto* supervision = new QFormLayout(gbSupervision);
    supervision->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    auto* start = new QHBoxLayout;
    start->addWidget(dtPeriodicTestStartDate);
    start->addWidget(dtPeriodicTestStartTime);
    supervision->addRow(QStringLiteral("Date and Time of first test"), start);
    supervision->addRow(QStringLiteral("Period [h]"), sePeriodicTestPeriod);

    // The returned page has no parent until the constructor hands it to addTab.
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(gbOptions);
    layout->addWidget(gbPlayMexAfter);
    layout->addWidget(gbSupervision);
    layout->addStretch(1);
    return tab;
}

QWidget* TFramePSTNPage::BuildAddressBookTab()
{
    gbAddressBook = Named(new QGroupBox, "gbAddressBook");
    lvAddressBook = Named(new QTreeView, "lvAddressBook");
    // The model is a member of the page, so the view only points at it.
    lvAddressBook->setModel(&addressBook_);
    lvAddressBook->setItemDelegate(new BandDelegate(lvAddressBook));
    lvAddressBook->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvAddressBook->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Rows are never edited in place; values change only through the side editor.
    lvAddressBook->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // No indentation: the Id column stays readable; a group folds on a double click.
    lvAddressBook->setRootIsDecorated(false);
    lvAddressBook->setIndentation(0);
    lvAddressBook->setUniformRowHeights(true);
    lvAddressBook->header()->setStretchLastSection(false);
    lvAddressBook->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The filter is installed on the view, which gets the key events, and on its viewport, which
    // gets the mouse events; eventFilter tells the two apart.
    lvAddressBook->installEventFilter(this);
    lvAddressBook->viewport()->installEventFilter(this);
    sbRightScrollArea = Named(new QScrollArea, "sbRightScrollArea");
    // The contained widget is not resized to the area; ShowEditor calls adjustSize so the editor
    // keeps its own size and scrolls if it is taller.
    sbRightScrollArea->setFixedWidth(kEditorWidth + 24);
    sbRightScrollArea->setWidgetResizable(false);
    auto* layout = new QHBoxLayout(gbAddressBook);
    layout->addWidget(lvAddressBook, 1);
    layout->addWidget(sbRightScrollArea);
    auto* tab = new QWidget;
    (new QVBoxLayout(tab))->addWidget(gbAddressBook);
    return tab;
}

QWidget* TFramePSTNPage::BuildMessagesTab()
{
    gbMessages = Named(new QGroupBox, "gbMessages");
    // With single selection ShowMessageEditor finds at most one selected row, and the one message
    // editor matches it.
    lvMessages = Named(new QTableView, "lvMessages");
    lvMessages->setModel(&messages_);
    lvMessages->setItemDelegate(new TDrawableTextDelegate(lvMessages));
    lvMessages->setSelectionMode(QAbstractItemView::SingleSelection);
    lvMessages->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvMessages->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvMessages->verticalHeader()->hide();
    lvMessages->horizontalHeader()->setStretchLastSection(false);
    lvMessages->installEventFilter(this);
    lvMessages->viewport()->installEventFilter(this);
    sbSelMessage = Named(new QScrollArea, "sbSelMessage");
    sbSelMessage->setFixedWidth(kEditorWidth + 24);
    sbSelMessage->setWidgetResizable(false);
    auto* layout = new QHBoxLayout(gbMessages);
    layout->addWidget(lvMessages, 1);
    layout->addWidget(sbSelMessage);
    auto* tab = new QWidget;
    (new QVBoxLayout(tab))->addWidget(gbMessages);
    return tab;
}

// ShowAddressBookEditor stores only a TFramePSTNAddressBookEntry in abEntry_, and this cast relies
// on that.
TFramePSTNAddressBookEntry* TFramePSTNPage::TheFrameAbEntry() const
{
    return static_cast<TFramePSTNAddressBookEntry*>(abEntry_);
}

// Selection flags are resized to the communicator's address book and message counts and all
// cleared; without a panel or communicator both vectors become empty.
void TFramePSTNPage::LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner)
{
    TFramePageSimple::LinkPanel(PnlTolink, owner);
    pstn_ = PnlTolink != nullptr ? PnlTolink->CommunicatorPSTN() : nullptr;
    addressBook_.Link(pstn_, linkedLang);
    messages_.Link(pstn_, linkedLang);
    FabeIsSelected.assign(pstn_ != nullptr ? pstn_->NUM_ENTRIES_ADDRESS_BOOK() : 0, false);
    FmexIsSelected.assign(pstn_ != nullptr ? pstn_->VoiceMessages().size() : 0, false);
    FabeSelCount = FmexSelCount = 0;
}

// Editors are closed without storing their values and before pstn_ is cleared; the models are
// unlinked and the base class runs last.
void TFramePSTNPage::UnlinkModel()
{
    DiscardEditors();
    pstn_ = nullptr;
    addressBook_.Link(nullptr, nullptr);
    messages_.Link(nullptr, nullptr);
    TFramePageSimple::UnlinkModel();
}

// Linking the models again with the current language lets their texts follow a language change.
void TFramePSTNPage::CaricaLingua()
{
    SetTitle(Tr(linkedLang, "PSTN Communicator").toUpper());
    if (guiShared() != nullptr)
        SetPageIcon(guiShared()->img20x20.Pixmap(kPageImage));
    addressBook_.Link(pstn_, linkedLang);
    messages_.Link(pstn_, linkedLang);
    pcTabPages->setTabText(tabOptions, Tr(linkedLang, "Options"));
    pcTabPages->setTabText(tabAddressBook, Tr(linkedLang, "Address Book"));
    pcTabPages->setTabText(tabMessages, Tr(linkedLang, "Voice Messages"));
    gbOptions->setTitle(Tr(linkedLang, "Options"));
    gbPlayMexAfter->setTitle(Tr(linkedLang, "Play message after"));
    gbSupervision->setTitle(Tr(linkedLang, "Periodic Report"));
    gbAddressBook->setTitle(Tr(linkedLang, "Address Book"));
    gbMessages->setTitle(Tr(linkedLang, "Voice Messages"));
    lblNumRings->setText(Tr(linkedLang, "Num. Rings"));
    // Rows added with a text get a QLabel that the form layout creates, so these casts find the
    // row labels made in BuildOptionsTab.
    auto* options = static_cast<QFormLayout*>(gbOptions->layout());
    static_cast<QLabel*>(options->labelForField(seCallAttempts))->setText(Tr(linkedLang, "Call Attempts"));
    static_cast<QLabel*>(options->labelForField(seIterations))->setText(Tr(linkedLang, "Iterations"));
    auto* supervision = static_cast<QFormLayout*>(gbSupervision->layout());
    // The first-test row holds a layout instead of a single widget, so its label is taken as row
    // 0; this holds only while that row is the first one added to gbSupervision.
    static_cast<QLabel*>(supervision->itemAt(0, QFormLayout::LabelRole)->widget())->setText(Tr(linkedLang, "Date and Time of first test"));
    static_cast<QLabel*>(supervision->labelForField(sePeriodicTestPeriod))->setText(Tr(linkedLang, "Period [h]"));
    chkTonesCheck->setText(Tr(linkedLang, "Tone Check"));
    chkBypassAnsweringMachine->setText(Tr(linkedLang, "Bypass answering machine"));
    chkCallAllTelemonitorings->setText(Tr(linkedLang, "Call all telemonitoring numbers"));
    chkCallAllVoiceMessages->setText(Tr(linkedLang, "Call all voice message numbers"));
    rdbDialing->setText(Tr(linkedLang, "Dialing"));
    rdbVoice->setText(Tr(linkedLang, "Voice on line"));
    rdbDelay->setText(Tr(linkedLang, "Delay"));
    tbtnUploadFromPstn->setText(Tr(linkedLang, "Read"));
    tbtnDownloadToPstn->setText(Tr(linkedLang, "Send"));
    ShowToolbarHints();
}

// True only while a host exists and its real-time poller's thread is running.
bool TFramePSTNPage::RealTimeRunning() const
{
    return host_ != nullptr && host_->Poller().ThreadStatus() == tsRUNNING;
}

bool TFramePSTNPage::CommunicatorEnabled() const
{
    return pstn_ != nullptr && pstn_->Presence == Epresence_Type::prtPRESENT_AND_ENABLED;
}

// Nothing changes without a linked panel; the bypass box and the ring controls are hidden whatever
// the visibility rules say.
void TFramePSTNPage::ComputeVisibility()
{
    if (linkedPanel == nullptr)
        return;
    const SPstnPageVisibility visibility = PstnPageVisibility(*linkedPanel);
    gbAddressBook->setVisible(visibility.tabs);
    for (int tab : {tabOptions, tabAddressBook, tabMessages})
        pcTabPages->setTabVisible(tab, visibility.tabs);
    lvMessages->setColumnHidden(TVoiceMessagesModel::colAudio, !visibility.audioColumn);
    for (QWidget* hidden : std::initializer_list<QWidget*>{chkBypassAnsweringMachine, seNumRings, lblNumRings})
        hidden->hide();
    ShowToolbarHints();
}

// Each command button is enabled only when the communicator is present and enabled and real time
// is not running; its hint then shows the translated command text, and otherwise the warning.
void TFramePSTNPage::ShowToolbarHints()
{
    const bool enabled = CommunicatorEnabled();
    const QString warning = Tr(linkedLang, "Warning").toUpper() + QStringLiteral(":| ")
                            + Tr(linkedLang, "Page settings can be read/sent to the PSTN ONLY if it is enabled in the General Options page");
    const struct {
        QToolButton* button;
        const char* text;
    } commands[] = {{tbtnUploadFromPstn, "Upload PSTN Data from Panel"}, {tbtnDownloadToPstn, "Download PSTN Data to Panel"}};
    for (const auto& command : commands) {
        command.button->setEnabled(enabled && !RealTimeRunning());
        SetControlHint(command.button, enabled ? Tr(linkedLang, command.text) + u'|' + Tr(linkedLang, command.text)
                                               : warning + QStringLiteral("|12"));
    }
}

// Does nothing without a communicator, and fills only the tabs that are visible.
void TFramePSTNPage::DataToForm()
{
    if (pstn_ == nullptr)
        return;
    if (pcTabPages->isTabVisible(tabOptions))
        OptionsToForm();
    if (pcTabPages->isTabVisible(tabAddressBook)) {
        // Between reload and show the groups are expanded, and for each top-level group row
        // 0..kGroups-1 the first column spans the whole row.
        lvAddressBook->hide();
        addressBook_.Reload();
        lvAddressBook->expandAll();
        for (int group = 0; group < TAddressBookModel::kGroups; ++group)
            lvAddressBook->setFirstColumnSpanned(group, {}, true);
        lvAddressBook->show();
    }
    if (pcTabPages->isTabVisible(tabMessages))
        messages_.Reload();
    SizeColumns();
    // While real time runs, every tab's content is disabled, and ShowToolbarHints also disables
    // Read and Send.
    const bool realTime = RealTimeRunning();
    for (int tab : {tabOptions, tabAddressBook, tabMessages})
        pcTabPages->widget(tab)->setEnabled(!realTime);
    ShowToolbarHints();
}

// Requires pstn_ to be non-null; only DataToForm calls it, after that check.
void TFramePSTNPage::OptionsToForm()
{
    const TQV733Pstn& pstn = *pstn_;
    seNumRings->SetValue(pstn.NumberOfRings);
    seCallAttempts->SetValue(pstn.CallAttempts);
    seIterations->SetValue(pstn.Iterations);
    chkTonesCheck->setChecked(pstn.CheckTonePresence);
    chkBypassAnsweringMachine->setChecked(pstn.BypassAnsweringMachine);
    chkCallAllTelemonitorings->setChecked(pstn.CallAllTelemonitorings);
    chkCallAllVoiceMessages->setChecked(pstn.CallAllVoiceMessages);
    const int playAfter = EnumOrdinal(pstn.PlayAfter);
    (playAfter >= 3 ? rdbDelay : playAfter == 2 ? rdbVoice : rdbDialing)->setChecked(true);
    seDelayValue->SetValue(pstn.PlayDelay);
    // setChecked does not emit clicked, so the delay field's visibility is synced here by hand.
    rdbPlayMexAfterClick();
    sePeriodicTestPeriod->SetValue(ShownPeriodHours(pstn.SupervisionPeriod_s));
    dtPeriodicTestStartDate->setDate(pstn.SupervisionStartTime.date());
    dtPeriodicTestStartTime->setTime(pstn.SupervisionStartTime.time());
}

void TFramePSTNPage::rdbPlayMexAfterClick()
{
    seDelayValue->setVisible(rdbDelay->isChecked());
    lblDelayValue->setVisible(rdbDelay->isChecked());
}

// Options are stored only from a visible tab, while open editors are stored and closed every time.
void TFramePSTNPage::FormToData()
{
    if (pstn_ == nullptr)
        return;
    if (pcTabPages->isTabVisible(tabOptions))
        OptionsToData();
    StoreAndCloseEditors();
}

// Requires pstn_ to be non-null; only FormToData calls it, after that check.
void TFramePSTNPage::OptionsToData()
{
    TQV733Pstn& pstn = *pstn_;
    pstn.NumberOfRings = quint8(seNumRings->Value());
    pstn.CallAttempts = quint8(seCallAttempts->Value());
    pstn.Iterations = quint8(seIterations->Value());
    pstn.CheckTonePresence = chkTonesCheck->isChecked();
    pstn.BypassAnsweringMachine = chkBypassAnsweringMachine->isChecked();
    pstn.CallAllTelemonitorings = chkCallAllTelemonitorings->isChecked();
    pstn.CallAllVoiceMessages = chkCallAllVoiceMessages->isChecked();
    using enum E_MessagePlayTrigger_Type;
    pstn.PlayAfter = rdbDelay->isChecked() ? mptDELAY : rdbVoice->isChecked() ? mptVOICE_ON_LINE : mptSELECTION;
    // With another trigger, or with the delay field hidden, the stored delay stays as it was.
    if (rdbDelay->isChecked() && !seDelayValue->isHidden())
        pstn.PlayDelay = quint8(seDelayValue->Value());
    // A period the hours cannot show (not whole hours, above the range) stays while the hours
    // shown for it are kept; one under an hour is stored as the hour shown for it.
    const int hours = int(sePeriodicTestPeriod->Value());
    // For example, a stored 5400 s shows 1 h; left at 1 it stays 5400 s, and changed to 2 it
    // becomes 7200 s. A stored 1800 s also shows 1 h but is rewritten as 3600 s.
    if (hours != ShownPeriodHours(pstn.SupervisionPeriod_s) || pstn.SupervisionPeriod_s < kSecondsPerHour)
        pstn.SupervisionPeriod_s = hours * kSecondsPerHour;
    // The time picker shows minutes: seconds of the stored time stay while the minute is kept.
    const QDateTime shown(dtPeriodicTestStartDate->date(), dtPeriodicTestStartTime->time(), Qt::UTC);
    const QTime stored = pstn.SupervisionStartTime.time();
    // For example, a stored 08:15:30 stays when the picker still shows 08:15; moving the picker to
    // 08:16 replaces the whole value with the picker's date and time, read as UTC.
    if (shown.date() != pstn.SupervisionStartTime.date() || shown.time().hour() != stored.hour()
        || shown.time().minute() != stored.minute())
        pstn.SupervisionStartTime = shown;
}

// The name and label columns fill the viewport width left after 172 pixels, never less than 100; a
// 600-pixel viewport gives 428.
void TFramePSTNPage::SizeColumns()
{
    const int width = lvAddressBook->viewport()->width();
    lvAddressBook->setColumnWidth(TAddressBookModel::colId, 40);
    lvAddressBook->setColumnWidth(TAddressBookModel::colNumber, 110);
    lvAddressBook->setColumnWidth(TAddressBookModel::colName, std::max(100, width - 172));
    lvMessages->setColumnWidth(TVoiceMessagesModel::colId, 100);
    lvMessages->setColumnWidth(TVoiceMessagesModel::colAudio, 50);
    lvMessages->setColumnWidth(TVoiceMessagesModel::colLabel, std::max(100, lvMessages->viewport()->width() - 172));
}

// Column widths depend on the viewport width, so they are recomputed on every resize.
void TFramePSTNPage::resizeEvent(QResizeEvent* event)
{
    TFramePageSimple::resizeEvent(event);
    SizeColumns();
}

// Called back by the address book editor after a save changed a name or a number.
void TFramePSTNPage::AggiornaListaRubrica()
{
    addressBook_.Refresh();
}

void TFramePSTNPage::AggiornaListaMessaggi()
{
    messages_.Refresh();
}

// Does nothing without an editor. Otherwise it unlinks the editor's objects, takes it out of the
// scroll area without deleting it, and clears the caller's pointer so no later call reaches the
// editor that is about to be deleted.
void TFramePSTNPage::CloseEditor(QScrollArea* area, TFrameSelectedObject*& editor)
{
    if (editor == nullptr)
        return;
    editor->UnlinkAll();
    area->takeWidget();
    editor->hide();
    // The editor may be the one asking (a save from one of its own signals).
    editor->deleteLater();
    editor = nullptr;
}

// An editor's values are stored only while something is selected in its list; each editor is
// closed either way.
void TFramePSTNPage::StoreAndCloseEditors()
{
    if (FabeSelCount > 0 && abEntry_ != nullptr)
        abEntry_->FormToData();
    CloseEditor(sbRightScrollArea, abEntry_);
    if (FmexSelCount > 0 && mexEntry_ != nullptr) {
        mexEntry_->FormToData();
        // Hidden while still linked: hiding ends a recording under way, which so goes into the
        // message it was recorded for.
        mexEntry_->hide();
    }
    CloseEditor(sbSelMessage, mexEntry_);
}

// Closes both editors without storing their values and clears every selection flag, along with the
// address book view's selection.
void TFramePSTNPage::DiscardEditors()
{
    CloseEditor(sbRightScrollArea, abEntry_);
    CloseEditor(sbSelMessage, mexEntry_);
    lvAddressBook->clearSelection();
    std::fill(FabeIsSelected.begin(), FabeIsSelected.end(), false);
    std::fill(FmexIsSelected.begin(), FmexIsSelected.end(), false);
    FabeSelCount = FmexSelCount = 0;
}

// Language and parent are set before CaricaLingua, and the editor is placed in the area before
// DataToForm fills it; adjustSize is needed because the area does not resize its widget.
void TFramePSTNPage::ShowEditor(QScrollArea* area, TFrameSelectedObject* editor)
{
    editor->LinkLangMngr(linkedLang);
    editor->parentFrame = this;
    editor->InitBehaviour(true, 0, false);
    editor->CaricaLingua();
    area->setWidget(editor);
    editor->DataToForm();
    editor->adjustSize();
    editor->show();
}

// Without a host the editor is shown directly. With one it is shown only when the panel operation
// is acquired, and otherwise the click leaves the current editor as it is.
void TFramePSTNPage::RunSelection(void (TFramePSTNPage::*showEditor)())
{
    if (host_ == nullptr) {
        (this->*showEditor)();
        return;
    }
    TPanelOperation operation(*host_, -1);
    if (operation.Acquired())
        (this->*showEditor)();
}

void TFramePSTNPage::lvAddressBookClick()
{
    RunSelection(&TFramePSTNPage::ShowAddressBookEditor);
}

void TFramePSTNPage::lvMessagesClick()
{
    RunSelection(&TFramePSTNPage::ShowMessageEditor);
}

// FormToData first stores and closes the previous editor, so values typed into it survive a change
// of selection.
void TFramePSTNPage::ShowAddressBookEditor()
{
    FormToData();
    std::fill(FabeIsSelected.begin(), FabeIsSelected.end(), false);
    for (const QModelIndex& row : lvAddressBook->selectionModel()->selectedRows()) {
        // Rows that EntryIndex maps to no entry (a negative index) or to an index past the flags
        // are skipped.
        const int entry = addressBook_.EntryIndex(row);
        if (entry >= 0 && size_t(entry) < FabeIsSelected.size())
            FabeIsSelected[size_t(entry)] = true;
    }
    FabeSelCount = int(std::ranges::count(FabeIsSelected, true));
    if (FabeSelCount > 0 && linkedPanel != nullptr) {
        // Editors for ptQV736 panels are built with secondFamily set.
        auto* editor = new TFramePSTNAddressBookEntry(nullptr, linkedPanel->PanelType() == Epanel_Type::ptQV736);
        editor->LinkLangMngr(linkedLang);
        // Entries are linked in ascending index order, so the lowest selected entry becomes the
        // editor's reference.
        for (size_t idx = 0; idx < FabeIsSelected.size(); ++idx) {
            if (FabeIsSelected[idx])
                editor->LinkAbEntry(dynamic_cast<TQV733PstnAddBkEntry*>(pstn_->GetAddressBookEntry(quint8(idx))));
        }
        editor->SetOnListTextsChanged([this] { AggiornaListaRubrica(); });
        abEntry_ = editor;
        ShowEditor(sbRightScrollArea, editor);
    }
    // Repaints the list so its rows match the new selection.
    lvAddressBook->viewport()->update();
}

// FormToData first stores and closes the previous message editor, as in ShowAddressBookEditor.
void TFramePSTNPage::ShowMessageEditor()
{
    FormToData();
    std::fill(FmexIsSelected.begin(), FmexIsSelected.end(), false);
    for (const QModelIndex& row : lvMessages->selectionModel()->selectedRows()) {
        // The view's row number is used directly as the message index.
        if (row.row() >= 0 && size_t(row.row()) < FmexIsSelected.size())
            FmexIsSelected[size_t(row.row())] = true;
    }
    FmexSelCount = int(std::ranges::count(FmexIsSelected, true));
    const auto selected = std::ranges::find(FmexIsSelected, true);
    TQV733PSTN_VoxMex* message =
        selected != FmexIsSelected.end() ? messages_.MessageAt(int(selected - FmexIsSelected.begin())) : nullptr;
    if (message != nullptr && MessageEditorMaker()) {
        // The maker may return nullptr, and then no editor is shown although FmexSelCount still
        // counts the selection.
        mexEntry_ = MessageEditorMaker()(nullptr, *message, *this);
        if (mexEntry_ != nullptr)
            ShowEditor(sbSelMessage, mexEntry_);
    }
    lvMessages->viewport()->update();
}

bool TFramePSTNPage::eventFilter(QObject* watched, QEvent* event)
{
    // Events may come while the page is still building its lists.
    const auto inList = [watched](QAbstractItemView* list) {
        return list != nullptr && (watched == list || watched == list->viewport());
    };
    const bool addressBook = inList(lvAddressBook);
    const bool messages = inList(lvMessages);
    if (addressBook || messages) {
        // A click counts only as a mouse release on a viewport; a release of a navigation key
        // counts on either the view or its viewport.
        const bool click = event->type() == QEvent::MouseButtonRelease && watched != lvAddressBook && watched != lvMessages;
        const bool key = event->type() == QEvent::KeyRelease && IsNavigationKey(static_cast<QKeyEvent*>(event)->key());
        if (click || key) {
            GuardSlot(addressBook ? QStringLiteral("lvAddressBookClick") : QStringLiteral("lvMessagesClick"), [&] {
                if (addressBook)
                    lvAddressBookClick();
                else
                    lvMessagesClick();
            });
        }
    }
    // The event is never consumed here: after any selection handling it still goes on to the base
    // filter.
    return TFramePageSimple::eventFilter(watched, event);
}
