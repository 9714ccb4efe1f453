/*
 * An edit frame for one or more PSTN address-book entries linked through TFrameSelectedObject. The
 * constructor builds the widgets and their key filters and binds the name, protocol and customer
 * code through binding_. The telephone number and behaviour are handled by hand, because their
 * storing depends on the selection. DataToForm shows the values the linked entries share, leaving
 * the number blank or no behaviour checked when they differ. FormToData writes the form back to
 * every linked entry and calls listTextsChanged_ when a number or name changed. Focus events on
 * the number field clear illegal text on entry and trim it on leave.
 */
#include "pages/options_comm_log/pstn/frame_pstn_address_book_entry.h"

#include "app/page_framework/control_hint.h"
#include "app/widgets/key_filtered_field.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"
#include "pages/options_comm_log/display_text_field.h"
#include "pages/options_comm_log/pstn/pstn_number_rules.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The name field's length, passed to MakeDisplayTextField.
constexpr int kNameLength = 20;
constexpr int kCustomerCodeLength = 4;

// Sets the object name and returns the same pointer, so widgets can be created and named inside
// the constructor's initializer list and later found by name.
template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}

// The protocol's ordinal serves as the combo item's data and as the value the binding writes back.
int Ordinal(E_TelemonitoringProtocol_Type protocol)
{
    return int(EnumOrdinal(protocol));
}
}  // namespace

// Beep defaults to the system beep and is called through the member, so it can be swapped. The
// "Multiple Sources" text given to binding_ is replaced by its translation in CaricaLingua.
TFramePSTNAddressBookEntry::TFramePSTNAddressBookEntry(QWidget* parent, bool secondFamily)
    : TFrameSelectedObject(parent), Beep([] { QApplication::beep(); }), gbGeneral(Named(new QGroupBox, "gbGeneral")),
      eSelectedNumberLabel(Named(new QLineEdit, "eSelectedNumberLabel")),
      eTelephoneNumber(Named(new QLineEdit, "eTelephoneNumber")), rgbBehavoiur(Named(new QGroupBox, "rgbBehavoiur")),
      rdbNotSet(Named(new QRadioButton, "rdbNotSet")), rdbVoiceMessage(Named(new QRadioButton, "rdbVoiceMessage")),
      rdbTelemonitoring(Named(new QRadioButton, "rdbTelemonitoring")),
      gbTeleMonitoring(Named(new QGroupBox, "gbTeleMonitoring")), lblProtocol(Named(new QLabel, "lblProtocol")),
      cmbProtocol(Named(new QComboBox, "cmbProtocol")), eCustomerCode(Named(new QLineEdit, "eCustomerCode")),
      binding_(QStringLiteral("Multiple Sources")), behaviours_(new QButtonGroup(this))
{
    MakeDisplayTextField(eSelectedNumberLabel, kNameLength);
    // The number's length limit depends on secondFamily, through TelephoneNumberLength.
    eTelephoneNumber->setMaxLength(TelephoneNumberLength(secondFamily));
    FilterFieldKeys(eTelephoneNumber, IsTelephoneNumberKey);
    // Routes the number field's focus events to eventFilter, which checks and trims its text.
    eTelephoneNumber->installEventFilter(this);
    eCustomerCode->setMaxLength(kCustomerCodeLength);
    FilterFieldKeys(eCustomerCode, HexDigitKey);
    // The callback calls Beep through the member, so whatever Beep holds at that time is used.
    KeepHexDigitsOfEdits(eCustomerCode, [this] { Beep(); });

    auto* general = new QFormLayout(gbGeneral);
    general->addRow(QStringLiteral("Name"), eSelectedNumberLabel);
    general->addRow(QStringLiteral("Telephone number"), eTelephoneNumber);
    auto* behaviourLayout = new QVBoxLayout(rgbBehavoiur);
    // The button ids 0, 1 and 2 are used as behaviour ordinals: DataToForm compares them with
    // EnumOrdinal of the behaviour, and FormToData casts checkedId to the behaviour type. The
    // button order must therefore follow the behaviour enum.
    int id = 0;
    for (QRadioButton* button : {rdbNotSet, rdbVoiceMessage, rdbTelemonitoring}) {
        behaviours_->addButton(button, id++);
        behaviourLayout->addWidget(button);
    }
    auto* telemonitoring = new QFormLayout(gbTeleMonitoring);
    telemonitoring->addRow(lblProtocol, cmbProtocol);
    telemonitoring->addRow(QStringLiteral("Customer Code"), eCustomerCode);
    auto* body = new QVBoxLayout(pnlSelObjBody);
    body->addWidget(gbGeneral);
    body->addWidget(rgbBehavoiur);
    body->addWidget(gbTeleMonitoring);
    InitBehaviour(true, 0, false);
    setFixedWidth(400);

    binding_.BindText(eSelectedNumberLabel, [](const TQV733PstnAddBkEntry& e) { return e.name(); },
                      [](TQV733PstnAddBkEntry& e, const QString& v) { e.SetName(v); }, TextKind::Display);
    // The protocol and the code belong to telemonitoring: other entries keep theirs.
    const auto telemonitored = [this](const TQV733PstnAddBkEntry& e) {
        // Telemonitoring counts only if the group box is enabled, following the radio button, and
        // the entry's behaviour is telemonitoring. FormToData sets the behaviour before the
        // binding writes, so a newly chosen telemonitoring already counts here.
        return gbTeleMonitoring->isEnabled() && e.Behaviour() == EAddBkEntryBehaviour_Type::pbTELEMONITORING;
    };
    binding_.BindChoice(
        cmbProtocol, [](const TQV733PstnAddBkEntry& e) { return Ordinal(e.tmProtocol); },
        [telemonitored](TQV733PstnAddBkEntry& e, int v) {
            if (telemonitored(e))
                e.tmProtocol = E_TelemonitoringProtocol_Type(v);
        },
        [](const TQV733PstnAddBkEntry&) {
            // Exactly two choices are offered, each with its ordinal as item data; this data is
            // what findData looks up in the idClicked handler.
            return QList<ChoiceItem>{{Ordinal(E_TelemonitoringProtocol_Type::tmpCID), QStringLiteral("ADEMCO Contact-ID")},
                                     {Ordinal(E_TelemonitoringProtocol_Type::tmpSIA), QStringLiteral("SIA")}};
        });
    binding_.BindText(
        eCustomerCode, [](const TQV733PstnAddBkEntry& e) { return e.customerCode; },
        [telemonitored](TQV733PstnAddBkEntry& e, const QString& v) {
            // Pasted text reaches the board only as the hex digits it starts with.
            const QString code = LeadingHexDigits(v);
            // An empty result keeps the stored code. For example, "1a2g" stores "1A2", but "g1"
            // stores nothing.
            if (telemonitored(e) && !code.isEmpty())
                e.customerCode = code;
        },
        TextKind::Plain, UndecidedText::Empty);

    connect(behaviours_, &QButtonGroup::idClicked, this, [this] {
        // Telemonitoring needs a protocol: choosing it offers "SIA" when the list shows none, so
        // the entry never reaches the panel without one. Filling the form never does this.
        if (rdbTelemonitoring->isChecked() && cmbProtocol->currentIndex() < 0)
            cmbProtocol->setCurrentIndex(cmbProtocol->findData(Ordinal(E_TelemonitoringProtocol_Type::tmpSIA)));
        rgbBehavoiurClick();
    });
    // Any text change, typed or set, marks the number as edited. DataToForm blocks this while
    // filling and then resets the flag.
    connect(eTelephoneNumber, &QLineEdit::textChanged, this, [this] { numberTouched_ = true; });
}

void TFramePSTNAddressBookEntry::LinkAbEntry(TQV733PstnAddBkEntry* entry)
{
    // Texts are reloaded after linking, so the labels and hints use the linked language.
    LinkObject(entry);
    CaricaLingua();
}

TQV733PstnAddBkEntry* TFramePSTNAddressBookEntry::Entry(int index) const
{
    // Returns null outside the linked range; Entries never asks beyond it.
    if (index < 0 || index >= EntryCount())
        return nullptr;
    // Relies on every linked object being an address-book entry.
    return static_cast<TQV733PstnAddBkEntry*>(linkedObjectsList().at(index));
}

QList<TQV733PstnAddBkEntry*> TFramePSTNAddressBookEntry::Entries() const
{
    QList<TQV733PstnAddBkEntry*> entries;
    for (int i = 0; i < EntryCount(); ++i)
        entries.append(Entry(i));
    return entries;
}

QString TFramePSTNAddressBookEntry::NumberHint() const
{
    return Tr(linkedLang, "The telephone number can contain only characters from \"0\" to \"9\" and \",\" for the pause of about 2s.");
}

void TFramePSTNAddressBookEntry::CaricaLingua()
{
    // Updates the text the binding shows when the selected entries differ.
    binding_.SetMultipleSources(Tr(linkedLang, "Multiple Sources"));
    gbGeneral->setTitle(Tr(linkedLang, "General"));
    // addRow with a string created a QLabel for each field, which is why the static casts to
    // QLabel hold.
    auto* general = static_cast<QFormLayout*>(gbGeneral->layout());
    static_cast<QLabel*>(general->labelForField(eSelectedNumberLabel))->setText(Tr(linkedLang, "Name"));
    static_cast<QLabel*>(general->labelForField(eTelephoneNumber))->setText(Tr(linkedLang, "Telephone number"));
    SetControlHint(eTelephoneNumber, Tr(linkedLang, "Telephone number") + u'|' + NumberHint());
    rgbBehavoiur->setTitle(Tr(linkedLang, "Behaviour"));
    rdbNotSet->setText(Tr(linkedLang, "Not set"));
    rdbVoiceMessage->setText(Tr(linkedLang, "Voice Message"));
    rdbTelemonitoring->setText(Tr(linkedLang, "Telemonitoring"));
    gbTeleMonitoring->setTitle(Tr(linkedLang, "Telemonitoring"));
    lblProtocol->setText(Tr(linkedLang, "Protocol"));
    auto* telemonitoring = static_cast<QFormLayout*>(gbTeleMonitoring->layout());
    static_cast<QLabel*>(telemonitoring->labelForField(eCustomerCode))->setText(Tr(linkedLang, "Customer Code"));
}

void TFramePSTNAddressBookEntry::DataToForm()
{
    const QList<TQV733PstnAddBkEntry*> entries = Entries();
    if (entries.isEmpty())
        return;
    // The first entry gives the title's number and is the reference for deciding which values all
    // entries share.
    const TQV733PstnAddBkEntry& reference = *entries.first();
    // For a first entry with Idx 2, the title is built from "PSTN Address Book Entry #3" together
    // with the entry count.
    SetTitle(SelectedObjectsTitle(Tr(linkedLang, "PSTN Address Book Entry") + QStringLiteral(" #")
                                      + QString::number(reference.Idx() + 1),
                                  int(entries.size()), Tr(linkedLang, "Multiple Selection")));
    binding_.DataToForm(entries);
    const bool sameNumber = std::ranges::all_of(entries, [&](const auto* e) { return e->number == reference.number; });
    const bool sameBehaviour = std::ranges::all_of(entries, [&](const auto* e) { return e->Behaviour() == reference.Behaviour(); });
    {
        // Blocking the field's signals keeps the textChanged handler from marking the number as
        // edited while the form is filled.
        const QSignalBlocker blocker(eTelephoneNumber);
        eTelephoneNumber->setText(sameNumber ? reference.number : QString());
    }
    numberTouched_ = false;
    // -1 when the behaviours differ, so no radio button is checked.
    ShowBehaviour(sameBehaviour ? int(EnumOrdinal(reference.Behaviour())) : -1);
    // Enables the telemonitoring group only when the shown behaviour is telemonitoring.
    rgbBehavoiurClick();
}

void TFramePSTNAddressBookEntry::ShowBehaviour(int behaviour)
{
    // An exclusive group cannot show no choice: "no choice" is shown with exclusivity off.
    behaviours_->setExclusive(false);
    for (QAbstractButton* button : behaviours_->buttons())
        button->setChecked(behaviours_->id(button) == behaviour);
    behaviours_->setExclusive(true);
}

void TFramePSTNAddressBookEntry::rgbBehavoiurClick()
{
    gbTeleMonitoring->setEnabled(rdbTelemonitoring->isChecked());
}

void TFramePSTNAddressBookEntry::FormToData()
{
    const QList<TQV733PstnAddBkEntry*> entries = Entries();
    const QString number = LegalTelephoneNumber(eTelephoneNumber->text());
    // The number is stored only if the user edited it. With several entries, an empty field (as
    // shown when their numbers differed) is not written, while a single entry can be cleared. For
    // example, two entries with the field left empty keep their own numbers.
    const bool storeNumber = numberTouched_ && (entries.size() == 1 || !eTelephoneNumber->text().isEmpty());
    // -1 when no button is checked, as after a mixed selection; the entries then keep their
    // behaviours.
    const int behaviour = behaviours_->checkedId();
    bool listTextsChanged = false;
    for (TQV733PstnAddBkEntry* entry : entries) {
        // The name is saved before the binding writes, so a renamed entry can be detected.
        const QString name = entry->name();
        if (storeNumber && entry->number != number) {
            entry->number = number;
            listTextsChanged = true;
        }
        if (behaviour >= 0)
            entry->SetBehaviour(EAddBkEntryBehaviour_Type(behaviour));
        // The binding runs per entry after SetBehaviour, so the telemonitored check sees the
        // behaviour just chosen.
        binding_.FormToData({entry});
        listTextsChanged = listTextsChanged || entry->name() != name;
    }
    // The callback is optional and runs once at most, after all entries are written.
    if (listTextsChanged && listTextsChanged_)
        listTextsChanged_();
}

void TFramePSTNAddressBookEntry::eTelephoneNumberEnter()
{
    // On focus in, an illegal number is cleared rather than edited.
    if (!IsLegalTelephoneNumber(eTelephoneNumber->text()))
        eTelephoneNumber->clear();
}

void TFramePSTNAddressBookEntry::eTelephoneNumberExit()
{
    const QString legal = LegalTelephoneNumber(eTelephoneNumber->text());
    // If LegalTelephoneNumber keeps the length, the text is taken as unchanged and no warning is
    // shown; otherwise the user is warned with the number hint and the field gets the legal text.
    if (legal.size() == eTelephoneNumber->text().size())
        return;
    TranslatedMessageDlg(MsgDlgType::Warning, Tr(linkedLang, "Warning"), NumberHint(), {MsgDlgBtn::OK}, MsgDlgBtn::OK,
                         linkedLang);
    eTelephoneNumber->setText(legal);
}

bool TFramePSTNAddressBookEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == eTelephoneNumber && event->type() == QEvent::FocusIn)
        eTelephoneNumberEnter();
    else if (watched == eTelephoneNumber && event->type() == QEvent::FocusOut)
        eTelephoneNumberExit();
    // Focus events are also passed on to the base filter and are not consumed here.
    return TFrameSelectedObject::eventFilter(watched, event);
}
