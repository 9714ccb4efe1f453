/*
 * Sends a keypad command to the panel from its real-time page. Picking one of the toolbar's
 * command buttons hides the status lamps, disables the other buttons and shows a numeric keypad
 * for the password. OK or Enter sends the chosen command with the password, with real time paused
 * around the send. ESC, and every send once the panel operation is acquired, close the keypad and
 * restore the lamps. Each Link call rebinds the lamps box to the current panel, language and
 * link-failure check.
 */
#include "pages/maintenance/remote_ui/frame_remote_ui.h"

#include "app/dialogs/slot_guard.h"
#include "app/page_framework/control_hint.h"
#include "app/page_framework/page_host.h"
#include "app/page_framework/panel_operation.h"
#include "app/pictures/gui_shared.h"
#include "app/real_time/real_time_poller.h"
#include "common/settings/qv_exception.h"
#include "common/text/translated.h"
#include "pages/maintenance/remote_ui/status_lamps_box.h"
#include "panel_link/message_manager/message_manager.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The password length limit is used both by the field's maximum length and by DigitClick.
constexpr int kCodeLength = 5;

// The command buttons: the keypad command each one sends, its picture of the 32 x 32 list
// and its hint.
struct SCommandButton {
    const char* name;
    EqvRtKeyboardCommand_Type command;
    int image;
    const char* title;
    const char* text;
};
using enum EqvRtKeyboardCommand_Type;
// The constructor takes these rows by index, and CaricaLingua pairs them with CommandButtons() by
// position. The two orders must match.
const SCommandButton kCommandButtons[] = {
    {"tbtnSilence", rtkcTACITAZIONE, 37, "Silence", "Silence the active sounders"},
    {"tbtnInvestigate", rtkcRICOGNIZIONE, 38, "Investigate", "Perform investigation"},
    {"tbtnSilenceBuzzer", rtkcTACITA_BUZZER, 39, "Silence Buzzer", "Silence the panel buzzer"},
    {"tbtnReset", rtkcRIARMO, 40, "Panel Reset", "Reset the panel"},
    {"tbtnEvacuate", rtkcEVACUAZIONE, 41, "Evacuate", "Perform a panel evacuation"},
};

QToolButton* NewCommandButton(QToolBar* bar, const SCommandButton& row)
{
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1StringView(row.name));
    // The command's value is kept on the button; CommandClick reads it back into rtCmdActive.
    button->setProperty("tag", static_cast<int>(row.command));
    // The icon is set only when the shared picture store exists; the button is created either way.
    if (guiShared() != nullptr)
        button->setIcon(guiShared()->img32x32.Icon(row.image));
    button->setIconSize(QSize(32, 32));
    bar->addWidget(button);
    return button;
}

QPushButton* NewKeypadButton(QWidget* parent, const QString& caption, const QString& name)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

TFrameRemoteUi::TFrameRemoteUi(QWidget* parent)
    : TFramePageSimple(parent), pbxRtStatus(new TStatusLampsBox(pnlClient)), tbRealTimeActions(new QToolBar(pnlClient)),
      tbtnSilence(NewCommandButton(tbRealTimeActions, kCommandButtons[0])),
      tbtnInvestigate(NewCommandButton(tbRealTimeActions, kCommandButtons[1])),
      tbtnSilenceBuzzer(NewCommandButton(tbRealTimeActions, kCommandButtons[2])),
      tbtnReset(NewCommandButton(tbRealTimeActions, kCommandButtons[3])),
      tbtnEvacuate(NewCommandButton(tbRealTimeActions, kCommandButtons[4])), pnlKeypad(new QWidget(pnlClient)),
      ePwd(new QLineEdit(pnlKeypad)), btnDigits{}, btnESC(NewKeypadButton(pnlKeypad, QStringLiteral("ESC"), QStringLiteral("btnESC"))),
      btnOK(NewKeypadButton(pnlKeypad, QStringLiteral("OK"), QStringLiteral("btnOK")))
{
    setObjectName(QStringLiteral("TFrameRemoteUi"));
    pnlTop->hide();
    tbRealTimeActions->setObjectName(QStringLiteral("tbRealTimeActions"));
    pnlKeypad->setObjectName(QStringLiteral("pnlKeypad"));
    ePwd->setObjectName(QStringLiteral("ePwd"));
    ePwd->setEchoMode(QLineEdit::Password);
    ePwd->setMaxLength(kCodeLength);
    ePwd->setAlignment(Qt::AlignCenter);
    // Together with the maximum length, only up to five digits can be typed.
    ePwd->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ePwd));

    auto* keys = new QGridLayout(pnlKeypad);
    keys->setContentsMargins(0, 0, 0, 0);
    keys->addWidget(ePwd, 0, 0, 1, 3);
    for (int digit = 0; digit < 10; ++digit) {
        btnDigits[digit] = NewKeypadButton(pnlKeypad, QString::number(digit), QStringLiteral("btn%1").arg(digit));
        // 1-9 in three rows as on a phone, then ESC, 0, OK.
        const int row = digit == 0 ? 4 : 1 + (digit - 1) / 3;
        const int column = digit == 0 ? 1 : (digit - 1) % 3;
        keys->addWidget(btnDigits[digit], row, column);
        connect(btnDigits[digit], &QPushButton::clicked, this, [this, digit] { DigitClick(digit); });
    }
    keys->addWidget(btnESC, 4, 0);
    keys->addWidget(btnOK, 4, 2);
    // The keypad stays hidden until a command is chosen.
    pnlKeypad->hide();

    auto* layout = new QVBoxLayout(pnlClient);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(tbRealTimeActions);
    layout->addWidget(pbxRtStatus, 1);
    layout->addWidget(pnlKeypad, 1);

    // Each lambda captures its own button, so CommandClick knows which command was picked.
    for (QToolButton* button : CommandButtons())
        connect(button, &QToolButton::clicked, this, [this, button] { CommandClick(button); });
    connect(btnESC, &QPushButton::clicked, this, &TFrameRemoteUi::CloseKeypad);
    connect(btnOK, &QPushButton::clicked, this, &TFrameRemoteUi::OkClick);
    connect(ePwd, &QLineEdit::returnPressed, this, &TFrameRemoteUi::OkClick);
}

QList<QToolButton*> TFrameRemoteUi::CommandButtons() const
{
    return {tbtnSilence, tbtnInvestigate, tbtnSilenceBuzzer, tbtnReset, tbtnEvacuate};
}

void TFrameRemoteUi::LinkHost(IPageHost* host)
{
    TFramePageSimple::LinkHost(host);
    // Any of the three links can change what the lamps show, so each one rebinds them.
    RelinkLamps();
}

void TFrameRemoteUi::LinkLangMngr(const TlanguageMngr* LangToLink)
{
    TFramePageSimple::LinkLangMngr(LangToLink);
    RelinkLamps();
}

void TFrameRemoteUi::LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner)
{
    TFramePageSimple::LinkPanel(PnlTolink, owner);
    RelinkLamps();
}

void TFrameRemoteUi::RelinkLamps()
{
    // The lamps receive a callback rather than a value, so the link state is read afresh each time
    // they ask.
    pbxRtStatus->Link(linkedPanel, [this] { return LinkFailing(); }, linkedLang);
}

bool TFrameRemoteUi::LinkFailing() const
{
    // The view hands out the poller only while its panel has a link; without one there is no
    // connection to lose.
    try {
        return host_ != nullptr && host_->Poller().LinkFailing();
    } catch (const QvException&) {
        // A poller that cannot be handed out counts as no failing link.
        return false;
    }
}

void TFrameRemoteUi::CaricaLingua()
{
    ePwd->setPlaceholderText(Tr(linkedLang, "Enter L2 Password"));
    const QList<QToolButton*> buttons = CommandButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        const SCommandButton& row = kCommandButtons[i];
        SetControlHint(buttons[i], Tr(linkedLang, row.title) + u'|' + Tr(linkedLang, row.text) + QStringLiteral("|4"));
    }
    // Repaints the lamps so they pick up the new language.
    pbxRtStatus->update();
}

void TFrameRemoteUi::DataToForm()
{
    pbxRtStatus->update();
}

void TFrameRemoteUi::CommandClick(QToolButton* button)
{
    rtCmdActive = static_cast<quint8>(button->property("tag").toInt());
    // While the keypad is open, only the chosen command's button stays enabled.
    for (QToolButton* other : CommandButtons())
        other->setEnabled(other == button);
    pbxRtStatus->hide();
    pnlKeypad->show();
    ePwd->clear();
}

void TFrameRemoteUi::DigitClick(int digit)
{
    // Digits beyond the fifth are ignored. The keypad buttons take no focus, so focus goes back to
    // the field and Enter still reaches OkClick.
    if (ePwd->text().size() < kCodeLength)
        ePwd->setText(ePwd->text() + QString::number(digit));
    ePwd->setFocus();
}

void TFrameRemoteUi::CloseKeypad()
{
    for (QToolButton* button : CommandButtons())
        button->setEnabled(true);
    pbxRtStatus->show();
    pnlKeypad->hide();
    // Zero means no command is chosen; SendChosenCommand sends nothing while it holds.
    rtCmdActive = 0;
}

void TFrameRemoteUi::OkClick()
{
    // The send runs inside GuardSlot under this slot's name.
    GuardSlot(QStringLiteral("TFrameRemoteUi.btnOKClick"), [this] { SendChosenCommand(); });
}

void TFrameRemoteUi::SendChosenCommand()
{
    if (host_ == nullptr)
        return;
    TPanelOperation operation(*host_, -1);
    // If the operation is not acquired, the keypad stays open with the password still typed.
    if (!operation.Acquired())
        return;
    // From here on, every exit closes the keypad, including the early return and the throw below.
    const auto closeKeypad = qScopeGuard([this] { CloseKeypad(); });
    // No command, an empty password or a dead real-time thread end the send silently.
    if (rtCmdActive == 0 || ePwd->text().isEmpty() || host_->Poller().ThreadStatus() == tsDEAD)
        return;
    // Only a running thread is paused, and only a paused one is set running again: a
    // command given while real time is idle must not start it.
    if (!operation.PauseRealTime())
        throw QvException(QStringLiteral("Unable to pause real time thread"));
    EmmErrorCode errorCode = mmeNONE;
    if (!host_->Manager().SendKeypadCommand(static_cast<EqvRtKeyboardCommand_Type>(rtCmdActive), ePwd->text().toLatin1(),
                                            errorCode, true))
        host_->ShowErrorMessageDialog(errorCode);
    operation.ResumeRealTime();
}
