/*
 * This is the panel languages tab. It shows the panel's two loaded languages and lets the user
 * either send a new language into one slot or switch the display and repeaters to a loaded
 * language; it can also reread the language names. The open or closed state lives only in the
 * visibility of the two groups and three arrows. The send handler reads the arrows back to learn
 * the slot. Each panel command runs inside a TPanelOperation from the host and does nothing if
 * none can be acquired. PanelLanguageFiles adapts the message manager and progress to
 * ILanguageFiles, which SendLanguageFiles drives per panel type.
 */
#include "pages/maintenance/panel_languages/frame_panel_languages_tab.h"

#include "app/dialogs/slot_guard.h"
#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "app/panel_commands/whole_panel_run.h"
#include "app/widgets/combo_box_helpers.h"
#include "app/widgets/drawable_text.h"
#include "common/generic_model/mcu_firmware.h"
#include "common/settings/qv_exception.h"
#include "common/text/translated.h"
#include "pages/maintenance/panel_languages/language_send.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_model/panel/qv_data_default_mapper.h"
#include "panel_model/panel/qv_panel.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The child is created under the given parent and named, so tests can find it by object name.
QPushButton* NewButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1StringView(name));
    return button;
}

QGroupBox* NewGroup(QWidget* parent, const char* name)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QLatin1StringView(name));
    return group;
}

// A panel without a main controller firmware yields a default TVersionNumber. The result selects
// the language file suffix and the downloadable languages.
TVersionNumber MainVersion(const TQVPanel& panel)
{
    const TQVMcuFirmware* main = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL);
    return main != nullptr ? main->Version() : TVersionNumber();
}

// The files of one language for one slot, sent through the panel's message manager.
class PanelLanguageFiles : public ILanguageFiles
{
public:
    // The suffix and family are computed once, from the panel variant and main version at
    // construction. The slot is narrowed to one byte.
    PanelLanguageFiles(IPageHost& host, TPanelOperation& operation, const TQVPanel& panel, const QString& language, int slot,
                       const TlanguageMngr* translation)
        : host_(host), operation_(operation), language_(language), slot_(static_cast<std::uint8_t>(slot)),
          suffix_(TQvDataDefaultMapper::GetPanelLanguageFilesSuffix(panel.PanelVariant(), MainVersion(panel))),
          secondFamily_(panel.PanelType() == Epanel_Type::ptQV736), translation_(translation)
    {
    }

    // Each file kind maps to one message manager write for the same slot, language and suffix. The
    // user interface goes to the QV736 writer with 0 on the second family and to the LCD writer
    // otherwise. The guide always uses the QV736 writer with 1, and repeaters use the LCD writer.
    // A value outside the four cases returns false.
    bool Send(EFile file, EmmErrorCode& errorCode) override
    {
        TQVMessageManager& manager = host_.Manager();
        switch (file) {
        case EFile::MainController:
            return manager.WriteStringheMainCtrl(slot_, language_, suffix_, errorCode, false, false, false);
        case EFile::UserInterface:
            return secondFamily_
                       ? manager.WriteStringheQv736(0, slot_, language_, suffix_, errorCode, false, false, false)
                       : manager.WriteStringheDisplayLCD(slot_, language_, suffix_, errorCode, false, false, false);
        case EFile::Guide:
            return manager.WriteStringheQv736(1, slot_, language_, suffix_, errorCode, false, false, false);
        case EFile::Repeaters:
            return manager.WriteStringheDisplayLCD(slot_, language_, suffix_, errorCode, false, false, false);
        }
        return false;
    }
    // Any error from ending the write is discarded.
    void SendEndWriting() override
    {
        EmmErrorCode ignored = mmeNONE;
        host_.Manager().SendEndWriting(ignored);
    }
    bool ReadNames(EmmErrorCode& errorCode) override { return host_.Manager().ReadPanelLanguagesNames(errorCode, true); }
    void ShowError(EmmErrorCode errorCode) override { host_.ShowErrorMessageDialog(errorCode); }
    // Steps go only to the operation's second text, translated through the tab's language manager.
    void Step(const QString& text) override { operation_.Step(QString(), Tr(translation_, text.toLatin1().constData())); }

private:
    IPageHost& host_;
    TPanelOperation& operation_;
    QString language_;
    std::uint8_t slot_;
    QString suffix_;
    bool secondFamily_;
    const TlanguageMngr* translation_;
};
} // namespace

// Members are initialized in declaration order. The groups must be declared before the widgets
// that take them as parent.
TFramePanelLanguagesTab::TFramePanelLanguagesTab(QWidget* parent)
    : TPanelDetailsTab(parent), gbLanguages(NewGroup(this, "gbLanguages")), gbLoadedLanguages(NewGroup(gbLanguages, "gbLoadedLanguages")),
      eLanguage1(new QLineEdit(gbLoadedLanguages)), eLanguage2(new QLineEdit(gbLoadedLanguages)),
      btnLang1Change(NewButton(gbLoadedLanguages, "btnLang1Change")), btnLang2Change(NewButton(gbLoadedLanguages, "btnLang2Change")),
      btnChangeSystemLanguage(NewButton(gbLoadedLanguages, "btnChangeSystemLanguage")),
      imgArrow{new QLabel(gbLanguages), new QLabel(gbLanguages), new QLabel(gbLanguages)},
      gbLangToChange(NewGroup(gbLanguages, "gbLangToChange")), cmbNewLanguage(new QComboBox(gbLangToChange)),
      btnSendLanguageToPanel(NewButton(gbLangToChange, "btnSendLanguageToPanel")),
      btnLangNamesDownload(NewButton(gbLanguages, "btnLangNamesDownload")),
      gbChangeSystemLanguage(NewGroup(gbLanguages, "gbChangeSystemLanguage")), cmbAvailLanguages(new QComboBox(gbChangeSystemLanguage)),
      clbTargetElements(new QListWidget(gbChangeSystemLanguage)),
      btnChangeLanguageTo(NewButton(gbChangeSystemLanguage, "btnChangeLanguageTo")), wait_(WaitWhilePainting)
{
    eLanguage1->setObjectName(QStringLiteral("eLanguage1"));
    eLanguage2->setObjectName(QStringLiteral("eLanguage2"));
    cmbNewLanguage->setObjectName(QStringLiteral("cmbNewLanguage"));
    cmbAvailLanguages->setObjectName(QStringLiteral("cmbAvailLanguages"));
    clbTargetElements->setObjectName(QStringLiteral("clbTargetElements"));
    // The name fields are only filled by DataToForm.
    for (QLineEdit* name : {eLanguage1, eLanguage2})
        name->setReadOnly(true);
    // The widgets are named imgArrow1 to imgArrow3. Arrows 0 and 1 point at the slot groups and
    // arrow 2 at the system language group.
    for (std::size_t i = 0; i < imgArrow.size(); ++i) {
        imgArrow[i]->setObjectName(QStringLiteral("imgArrow%1").arg(i + 1));
        imgArrow[i]->setText(QStringLiteral("\u27A1"));
        imgArrow[i]->setVisible(false);
    }
    gbLangToChange->setVisible(false);
    gbChangeSystemLanguage->setVisible(false);

    // Each slot row holds its number label, name field and change button. The system language
    // button spans the name and button columns of row 2.
    auto* loaded = new QGridLayout(gbLoadedLanguages);
    loaded->addWidget(new QLabel(QStringLiteral("1"), gbLoadedLanguages), 0, 0);
    loaded->addWidget(eLanguage1, 0, 1);
    loaded->addWidget(btnLang1Change, 0, 2);
    loaded->addWidget(new QLabel(QStringLiteral("2"), gbLoadedLanguages), 1, 0);
    loaded->addWidget(eLanguage2, 1, 1);
    loaded->addWidget(btnLang2Change, 1, 2);
    loaded->addWidget(btnChangeSystemLanguage, 2, 1, 1, 2);
    auto* change = new QHBoxLayout(gbLangToChange);
    change->addWidget(cmbNewLanguage, 1);
    change->addWidget(btnSendLanguageToPanel);
    auto* system = new QVBoxLayout(gbChangeSystemLanguage);
    system->addWidget(cmbAvailLanguages);
    system->addWidget(clbTargetElements);
    system->addWidget(btnChangeLanguageTo);
    auto* arrows = new QVBoxLayout;
    for (QLabel* arrow : imgArrow)
        arrows->addWidget(arrow);
    auto* groups = new QVBoxLayout;
    groups->addWidget(gbLangToChange);
    groups->addWidget(gbChangeSystemLanguage);
    groups->addStretch(1);
    // The loaded languages and the two open groups share the width equally, with the arrows
    // between them.
    auto* body = new QHBoxLayout;
    body->addWidget(gbLoadedLanguages, 1);
    body->addLayout(arrows);
    body->addLayout(groups, 1);
    auto* group = new QVBoxLayout(gbLanguages);
    group->addWidget(btnLangNamesDownload, 0, Qt::AlignLeft);
    group->addLayout(body);
    group->addStretch(1);
    (new QVBoxLayout(this))->addWidget(gbLanguages);

    // GuardSlot receives the tag and the work.
    const auto guard = [this](const char* where, std::function<void()> work) {
        return [where, work = std::move(work)] { GuardSlot(QLatin1StringView(where), work); };
    };
    // The three change buttons share one toggle handler and are told apart only by their tag.
    for (const auto& [button, tag] : {std::pair{btnLang1Change, kSlot1}, std::pair{btnLang2Change, kSlot2},
                                      std::pair{btnChangeSystemLanguage, kSystemLanguage}})
        connect(button, &QPushButton::clicked, this, [this, tag = tag] { btnLangChangeClick(tag); });
    connect(cmbNewLanguage, &QComboBox::activated, this, &TFramePanelLanguagesTab::cmbNewLanguageChange);
    connect(cmbAvailLanguages, &QComboBox::activated, this, &TFramePanelLanguagesTab::cmbAvailLanguagesChange);
    // Checking or unchecking a target recomputes the change button, just as choosing a language
    // does.
    connect(clbTargetElements, &QListWidget::itemChanged, this, &TFramePanelLanguagesTab::cmbAvailLanguagesChange);
    connect(btnSendLanguageToPanel, &QPushButton::clicked, this,
            guard("TFramePanelDetails.btnSendLanguageToPanelClick", [this] { btnSendLanguageToPanelClick(); }));
    connect(btnLangNamesDownload, &QPushButton::clicked, this,
            guard("TFramePanelDetails.btnLangNamesDownloadClick", [this] { btnLangNamesDownloadClick(); }));
    connect(btnChangeLanguageTo, &QPushButton::clicked, this,
            guard("TFramePanelDetails.btnChangeLanguageToClick", [this] { btnChangeLanguageToClick(); }));
}

QString TFramePanelLanguagesTab::SelectLanguageText() const
{
    return QStringLiteral("-- ") + Tr("Select Language") + QStringLiteral(" --");
}

void TFramePanelLanguagesTab::CaricaLingua()
{
    gbLanguages->setTitle(Tr("Panel Languages"));
    gbLoadedLanguages->setTitle(Tr("Loaded Languages"));
    btnLang1Change->setText(Tr("Change"));
    btnLang2Change->setText(Tr("Change"));
    btnChangeSystemLanguage->setText(Tr("Change System Language"));
    gbChangeSystemLanguage->setTitle(Tr("Change System Language"));
    btnSendLanguageToPanel->setText(Tr("Send"));
    btnLangNamesDownload->setText(Tr("Read Languages from Panel"));
    btnChangeLanguageTo->setText(Tr("Change"));
}

// The flag is stored so cmbAvailLanguagesChange also keeps the change button off while real time
// runs. The send button is not in this list.
void TFramePanelLanguagesTab::EnableByRealTime(bool realTimeRunning)
{
    realTimeRunning_ = realTimeRunning;
    for (QPushButton* button : {btnLangNamesDownload, btnChangeSystemLanguage, btnChangeLanguageTo, btnLang1Change, btnLang2Change})
        button->setEnabled(!realTimeRunning);
}

// This resets the slot group and its arrows but leaves the system language group as it is. A slot
// beyond the panel's name list shows empty. Only the active slot is bold: with ActiveLanguage 1,
// eLanguage2 is bold.
void TFramePanelLanguagesTab::DataToForm()
{
    if (linkedPanel == nullptr)
        return;
    gbLangToChange->setVisible(false);
    btnLang1Change->setVisible(true);
    btnLang2Change->setVisible(true);
    imgArrow[0]->setVisible(false);
    imgArrow[1]->setVisible(false);
    const QStringList& names = linkedPanel->Languages();
    const std::array<QLineEdit*, 2> fields{eLanguage1, eLanguage2};
    for (std::size_t slot = 0; slot < fields.size(); ++slot) {
        ShowDrawableText(fields[slot], slot < static_cast<std::size_t>(names.size()) ? names[static_cast<qsizetype>(slot)] : QString());
        QFont font = fields[slot]->font();
        font.setBold(slot == linkedPanel->ActiveLanguage());
        fields[slot]->setFont(font);
    }
}

// This restores the layout built by the constructor: no group or arrow visible, and both slot
// buttons shown.
void TFramePanelLanguagesTab::CloseGroups()
{
    gbChangeSystemLanguage->setVisible(false);
    gbLangToChange->setVisible(false);
    for (QLabel* arrow : imgArrow)
        arrow->setVisible(false);
    btnLang1Change->setVisible(true);
    btnLang2Change->setVisible(true);
}

void TFramePanelLanguagesTab::btnLangChangeClick(int tag)
{
    // isVisibleTo(this) judges visibility relative to the tab, so the toggle works even while the
    // tab itself is hidden.
    const bool closing = ((tag == kSlot1 || tag == kSlot2) && gbLangToChange->isVisibleTo(this))
                         || (tag == kSystemLanguage && gbChangeSystemLanguage->isVisibleTo(this));
    if (closing)
        CloseGroups();
    else if (tag == kSlot1 || tag == kSlot2)
        OpenSlot(tag - 1);
    else if (tag == kSystemLanguage)
        OpenSystemLanguage();
}

// The other slot's button is hidden so only the open slot's button can close the group. The combo
// starts with no choice, so the send button stays off until a language is activated.
void TFramePanelLanguagesTab::OpenSlot(int slot)
{
    langIdx = slot;
    btnLang1Change->setVisible(slot == 0);
    btnLang2Change->setVisible(slot == 1);
    imgArrow[0]->setVisible(slot == 0);
    imgArrow[1]->setVisible(slot == 1);
    imgArrow[2]->setVisible(false);
    gbLangToChange->setTitle(Tr("Language") + u' ' + QString::number(langIdx + 1));
    cmbNewLanguage->clear();
    cmbNewLanguage->setPlaceholderText(SelectLanguageText());
    if (linkedPanel != nullptr)
        cmbNewLanguage->addItems(TQvDataDefaultMapper::GetAvailableLanguagesToDownload(linkedPanel->PanelVariant(), MainVersion(*linkedPanel)));
    cmbNewLanguage->setCurrentIndex(-1);
    btnSendLanguageToPanel->setEnabled(false);
    gbLangToChange->setVisible(true);
}

// The combo is filled with the panel's loaded names. The list gets the user interface first,
// already checked, then one unchecked entry per repeater numbered from 1. Repeaters not present
// and enabled lack ItemIsEnabled, so they show greyed out and cannot be checked.
void TFramePanelLanguagesTab::OpenSystemLanguage()
{
    gbLangToChange->setVisible(false);
    btnLang1Change->setVisible(false);
    btnLang2Change->setVisible(false);
    imgArrow[0]->setVisible(false);
    imgArrow[1]->setVisible(false);
    imgArrow[2]->setVisible(true);
    cmbAvailLanguages->clear();
    cmbAvailLanguages->setPlaceholderText(SelectLanguageText());
    if (linkedPanel != nullptr)
        AddDrawableItems(cmbAvailLanguages, linkedPanel->Languages());
    cmbAvailLanguages->setCurrentIndex(-1);
    // The blocker keeps itemChanged from running cmbAvailLanguagesChange while the list is
    // rebuilt.
    const QSignalBlocker filling(clbTargetElements);
    clbTargetElements->clear();
    auto* userInterface = new QListWidgetItem(Tr("User Interface"), clbTargetElements);
    userInterface->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    userInterface->setCheckState(Qt::Checked);
    for (int i = 0; linkedPanel != nullptr && i < linkedPanel->Num_Repeaters(); ++i) {
        auto* repeater = new QListWidgetItem(Tr("Repeater") + QStringLiteral(" #") + QString::number(i + 1), clbTargetElements);
        const TQVNetwork_485_Device* device = linkedPanel->GetRepeater(static_cast<quint8>(i));
        const bool usable = device != nullptr && device->Presence == Epresence_Type::prtPRESENT_AND_ENABLED;
        repeater->setFlags(usable ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable);
        repeater->setCheckState(Qt::Unchecked);
    }
    clbTargetElements->setEnabled(false);
    btnChangeLanguageTo->setEnabled(false);
    gbChangeSystemLanguage->setVisible(true);
}

void TFramePanelLanguagesTab::cmbNewLanguageChange()
{
    btnSendLanguageToPanel->setEnabled(cmbNewLanguage->currentIndex() >= 0);
}

void TFramePanelLanguagesTab::cmbAvailLanguagesChange()
{
    const bool selected = cmbAvailLanguages->currentIndex() >= 0;
    clbTargetElements->setEnabled(selected);
    bool targets = false;
    for (int i = 0; i < clbTargetElements->count(); ++i)
        targets = targets || clbTargetElements->item(i)->checkState() == Qt::Checked;
    // The button needs a chosen language, at least one checked target and real time not running.
    btnChangeLanguageTo->setEnabled(selected && targets && !realTimeRunning_);
}

// The -1 passed to TPanelOperation differs from the step counts 1 and 3 used elsewhere. refresh is
// declared after hide, so the page refreshes before the bar is hidden, even when the slot check
// throws.
void TFramePanelLanguagesTab::btnSendLanguageToPanelClick()
{
    if (linkedPanel == nullptr)
        return;
    TPanelOperation operation(*host_, -1);
    if (!operation.Acquired())
        return;
    // The bar shows once the panel passed its check; it goes on every way out.
    const auto hide = qScopeGuard([this] { host_->Progress().HidePb(); });
    const auto refresh = qScopeGuard([this] { RefreshPage(); });
    int slot = 0;
    // The visible arrow gives the slot: arrow 1 means slot 1, arrow 0 means slot 0, and neither
    // throws.
    if (imgArrow[1]->isVisibleTo(this))
        slot = 1;
    else if (!imgArrow[0]->isVisibleTo(this))
        throw QvException(QStringLiteral("UNKNOWN LANGUAGE INDEX"));
    // With no language chosen, the names are only reread.
    if (cmbNewLanguage->currentIndex() < 0) {
        operation.Step(QString(), Tr("Updating Languages from panel"));
        ReadNames();
        return;
    }
    const QString language = cmbNewLanguage->currentText();
    EmmErrorCode errorCode = mmeNONE;
    // A failed panel and version check shows its error, and no file is sent.
    if (!host_->Manager().CheckPanelAndVersion(errorCode)) {
        host_->ShowErrorMessageDialog(errorCode);
        return;
    }
    // The bar is reset to six steps.
    host_->Progress().ResetPb(6);
    host_->Progress().ShowPb();
    operation.Step(Tr("Sending Language to Panel") + QStringLiteral(" : ") + language, Tr("Please Wait") + QStringLiteral("..."));
    // The tab's language manager goes to the file sender so its steps are translated.
    PanelLanguageFiles files(*host_, operation, *linkedPanel, language, slot, linkedLang);
    SendLanguageFiles(linkedPanel->PanelType(), files);
}

void TFramePanelLanguagesTab::ReadNames()
{
    EmmErrorCode errorCode = mmeNONE;
    if (!host_->Manager().ReadPanelLanguagesNames(errorCode, true))
        host_->ShowErrorMessageDialog(errorCode);
}

void TFramePanelLanguagesTab::btnLangNamesDownloadClick()
{
    // The page is refreshed after the read even when it failed and its error was shown.
    TPanelOperation operation(*host_, 1);
    if (!operation.Acquired())
        return;
    operation.Step(Tr("Updating Languages from panel"), QStringLiteral("..."));
    ReadNames();
    operation.Step(QString(), Tr("Done"));
    RefreshPage();
}

void TFramePanelLanguagesTab::btnChangeLanguageToClick()
{
    {
        // The operation lives in its own block, so it ends before the buttons are re-enabled and
        // the group closes.
        TPanelOperation operation(*host_, 3);
        if (!operation.Acquired())
            return;
        EnableByRealTime(RealTimeRunning());
        ChangeSystemLanguage(operation);
    }
    EnableByRealTime(RealTimeRunning());
    // The group closes as if its button were clicked again.
    btnLangChangeClick(kSystemLanguage);
}

void TFramePanelLanguagesTab::ChangeSystemLanguage(TPanelOperation& operation)
{
    // Nothing is sent unless PanelChecked passes.
    if (!PanelChecked(operation))
        return;
    TQVMessageManager& manager = host_->Manager();
    EmmErrorCode errorCode = mmeNONE;
    host_->Progress().IncrementPb(0, Tr("Updating Display / Repeaters Languages.."));
    std::vector<bool> repeaters;
    // Item 0 is the user interface; items from 1 on become one flag per repeater, in list order.
    for (int i = 1; i < clbTargetElements->count(); ++i)
        repeaters.push_back(clbTargetElements->item(i)->checkState() == Qt::Checked);
    const bool userInterface = clbTargetElements->count() > 0 && clbTargetElements->item(0)->checkState() == Qt::Checked;
    // With no combo choice, index -1 is clamped to language 0. A failed send shows its error, but
    // the wait, the name read and the refresh still run.
    if (!manager.SendUpdateLanguageDisplay(static_cast<std::uint8_t>(std::max(0, cmbAvailLanguages->currentIndex())), userInterface,
                                           repeaters, errorCode, true))
        host_->ShowErrorMessageDialog(errorCode);
    // The panel shows its new language before its names are read again.
    wait_(kLanguageUpdatePause_ms);
    operation.Step(QString(), Tr("Updating LCD language Names..."));
    ReadNames();
    RefreshPage();
}
