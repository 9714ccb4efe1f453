/*
 * Edits the idle-display message of the linked panel through four line edits, each with an effect
 * combo, and keeps a dot preview of the display in step with them. DataToForm loads the panel
 * model's message into the widgets and clears the per-line touched flags. A user edit of a line's
 * text or effect sets that line's flag, and FormToData copies back only flagged lines, converted
 * to kLineLength display code-page bytes. The read button asks the message manager for the message
 * and refreshes the page; the send button first runs FormToData, then writes to the panel. Both
 * run under a TPanelOperation and stop early if it is not acquired or the panel check fails.
 */
#include "pages/maintenance/screen_saver/frame_screen_saver_tab.h"

#include "app/dialogs/slot_guard.h"
#include "app/installation_view/installation_progress.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "app/pictures/gui_shared.h"
#include "app/widgets/drawable_text.h"
#include "app/widgets/key_filtered_field.h"
#include "common/text/lcd_charset.h"
#include "pages/maintenance/panel_details/image_button.h"
#include "pages/maintenance/screen_saver/lcd_preview.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_model/panel/qv_panel.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The page toolbar's pictures of reading from and sending to the panel.
constexpr int kReadImage = 4;
constexpr int kSendImage = 5;

// The effects offered, by their value.
constexpr const char* kEffects[] = {"Steady", "Scroll", "Blink"};

} // namespace

// gbScreenSaverMessage is declared before the preview and both buttons, so it already exists when
// the initializer list passes it to them as parent. Reordering those declarations would hand them
// an uninitialized pointer.
TFrameScreenSaverTab::TFrameScreenSaverTab(QWidget* parent)
    : TPanelDetailsTab(parent), gbScreenSaverMessage(new QGroupBox(this)), pbxLcdDisplay(new TLcdPreview(gbScreenSaverMessage)),
      btnDownloadWelcomeMsg(NewImageButton(gbScreenSaverMessage, "btnDownloadWelcomeMsg", kReadImage)),
      btnUploadWelcomeMsg(NewImageButton(gbScreenSaverMessage, "btnUploadWelcomeMsg", kSendImage))
{
    gbScreenSaverMessage->setObjectName(QStringLiteral("gbScreenSaverMessage"));
    auto* lines = new QGridLayout;
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (int line = 0; line < kLines; ++line) {
        eLinea[line] = new QLineEdit(gbScreenSaverMessage);
        eLinea[line]->setObjectName(QStringLiteral("eLinea%1").arg(line));
        eLinea[line]->setMaxLength(kLineLength);
        eLinea[line]->setFont(fixed);
        // The edit is made two characters wider than a full kLineLength line in the fixed font.
        eLinea[line]->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(kLineLength + 2, u'W')));
        FilterDisplayKeys(eLinea[line]);
        cmbLinea[line] = new QComboBox(gbScreenSaverMessage);
        cmbLinea[line]->setObjectName(QStringLiteral("cmbLinea%1").arg(line));
        lines->addWidget(eLinea[line], line, 0);
        lines->addWidget(cmbLinea[line], line, 1);
        // textEdited is emitted only on user edits, so the setText in eLineaChange neither
        // re-enters this slot nor is mistaken for typing.
        connect(eLinea[line], &QLineEdit::textEdited, this, [this, line] { eLineaChange(line); });
        // activated fires only on a user's choice, so the setCurrentIndex in FillEffects leaves
        // the line untouched.
        connect(cmbLinea[line], &QComboBox::activated, this, [this, line] { touched_[line] = true; });
    }
    auto* commands = new QHBoxLayout;
    commands->addWidget(btnDownloadWelcomeMsg);
    commands->addWidget(btnUploadWelcomeMsg);
    commands->addStretch(1);
    auto* group = new QVBoxLayout(gbScreenSaverMessage);
    group->addLayout(commands);
    group->addLayout(lines);
    group->addWidget(pbxLcdDisplay, 0, Qt::AlignLeft);
    group->addStretch(1);
    (new QVBoxLayout(this))->addWidget(gbScreenSaverMessage);

    connect(btnDownloadWelcomeMsg, &QToolButton::clicked, this, [this] {
        GuardSlot(QStringLiteral("TFramePanelDetails.btnDownloadWelcomeMsgClick"), [this] { btnDownloadWelcomeMsgClick(); });
    });
    connect(btnUploadWelcomeMsg, &QToolButton::clicked, this, [this] {
        GuardSlot(QStringLiteral("TFramePanelDetails.btnUploadWelcomeMsgClick"), [this] { btnUploadWelcomeMsgClick(); });
    });
}

// Effect names are not retranslated here; they take the current language when FillEffects refills
// the combos.
void TFrameScreenSaverTab::CaricaLingua()
{
    gbScreenSaverMessage->setTitle(Tr("Screen Saver"));
    btnDownloadWelcomeMsg->setToolTip(Tr("Read Screen Saver from panel"));
    btnUploadWelcomeMsg->setToolTip(Tr("Send Screen Saver to panel"));
}

// Reading and sending are blocked while real time runs, but the edits stay enabled.
void TFrameScreenSaverTab::EnableByRealTime(bool realTimeRunning)
{
    btnDownloadWelcomeMsg->setEnabled(!realTimeRunning);
    btnUploadWelcomeMsg->setEnabled(!realTimeRunning);
}

// Item data is the effect's index in kEffects: 0 Steady, 1 Scroll, 2 Blink. So effect 1 selects
// Scroll. A value with no item, such as the -1 passed for a missing line or a stored 7, leaves the
// combo with no selection.
void TFrameScreenSaverTab::FillEffects(int line, int effect)
{
    QComboBox& effects = *cmbLinea[line];
    effects.clear();
    for (int value = 0; value < static_cast<int>(std::size(kEffects)); ++value)
        effects.addItem(Tr(kEffects[value]), value);
    effects.setCurrentIndex(effects.findData(effect));
}

void TFrameScreenSaverTab::DataToForm()
{
    const TScreenSaverMsg* message = linkedPanel != nullptr ? linkedPanel->ScreenSaverMsg() : nullptr;
    // Freshly loaded lines match the model, so none counts as edited until the user changes it.
    touched_ = {};
    for (int line = 0; line < kLines; ++line) {
        // A missing panel, message or line shows as an empty edit with no effect chosen.
        const SScreenSaverMsgLine* stored = message != nullptr && line < static_cast<int>(message->Lines.size())
                                                ? &message->Lines[static_cast<std::size_t>(line)]
                                                : nullptr;
        QString text = stored != nullptr ? LcdCodePage().ConvertCodePageToUnicode(stored->MainLine) : QString();
        // Trailing spaces are chopped, so a line stored as HELLO followed by 35 spaces shows as
        // HELLO.
        while (text.endsWith(u' '))
            text.chop(1);
        ShowDrawableText(eLinea[line], text);
        FillEffects(line, stored != nullptr ? stored->Effects : -1);
    }
    ShowPreview();
}

void TFrameScreenSaverTab::FormToData()
{
    TScreenSaverMsg* message = linkedPanel != nullptr ? linkedPanel->ScreenSaverMsg() : nullptr;
    if (message == nullptr)
        return;
    // The loop is bounded by both the four edits and the number of lines the message holds.
    for (int line = 0; line < kLines && line < static_cast<int>(message->Lines.size()); ++line) {
        // Untouched lines keep their stored bytes and effect.
        if (!touched_[line])
            continue;
        SScreenSaverMsgLine& stored = message->Lines[static_cast<std::size_t>(line)];
        stored.MainLine = LcdCodePage().ConvertUnicodeToCodePageArray(TextAsKept(eLinea[line]), kLineLength);
        // With no effect chosen, the stored effect stays as it was.
        if (cmbLinea[line]->currentIndex() >= 0)
            stored.Effects = static_cast<quint8>(cmbLinea[line]->currentData().toInt());
    }
}

void TFrameScreenSaverTab::eLineaChange(int line)
{
    // The flag is set before validation, so the line counts as edited even if validation turns the
    // text back.
    touched_[line] = true;
    QLineEdit& edit = *eLinea[line];
    const QString shown = TguiShared::ValidateLCDString(edit.text());
    // The text is rewritten only when validation changed it. The cursor is then put back, since
    // setText moves it to the end.
    if (shown != edit.text()) {
        const int cursor = edit.cursorPosition();
        edit.setText(shown);
        edit.setCursorPosition(cursor);
    }
    ShowPreview();
}

// Four lines of kLineLength bytes fill the preview's 160 cells in order, line i taking cells 40 x
// i to 40 x i + 39.
void TFrameScreenSaverTab::ShowPreview()
{
    QByteArray codes;
    // The display shows the lines' codes as stored, whatever the boxes draw for them.
    for (const QLineEdit* edit : eLinea)
        codes += LcdCodePage().ConvertUnicodeToCodePageArray(TextAsKept(edit), kLineLength);
    pbxLcdDisplay->SetCodes(codes);
}

void TFrameScreenSaverTab::btnDownloadWelcomeMsgClick()
{
    TPanelOperation operation(*host_, 2);
    if (!operation.Acquired())
        return;
    if (!PanelChecked(operation))
        return;
    TQVMessageManager& manager = host_->Manager();
    EmmErrorCode errorCode = mmeNONE;
    host_->Progress().IncrementPb(0, Tr("Reading Screen Saver Message.."));
    // On failure the error code the manager set is shown and the page is not refreshed; only a
    // successful read reaches RefreshPage.
    if (!manager.ReadScreenSaver(errorCode, true)) {
        host_->ShowErrorMessageDialog(errorCode);
        return;
    }
    operation.Step(QString(), Tr("Updating data on form.."));
    RefreshPage();
}

void TFrameScreenSaverTab::btnUploadWelcomeMsgClick()
{
    TPanelOperation operation(*host_, 1);
    if (!operation.Acquired())
        return;
    if (!PanelChecked(operation))
        return;
    TQVMessageManager& manager = host_->Manager();
    EmmErrorCode errorCode = mmeNONE;
    host_->Progress().IncrementPb(0, Tr("Storing Data"));
    // FormToData runs before the write, so the model holds the touched lines from the form and
    // keeps its own values for the rest.
    FormToData();
    host_->Progress().IncrementPb(0, Tr("Writing To Panel"));
    operation.Step(QString(), Tr("Screen Saver Message"));
    // A failed write shows the manager's error code; success leaves the form as it is.
    if (!manager.WriteScreenSaver(errorCode, true, true, true))
        host_->ShowErrorMessageDialog(errorCode);
}
