/*
 * Lists the panel's installers and users in a two-group tree and lets a double-click change one
 * entry's code and presence. FillUsersList rebuilds the tree from the linked panel and stores each
 * user's pointer in its item, so UserOf can get it back. The double-click handler runs
 * ChangeUserCode and then rebuilds the tree, so labels and pictures follow the new presence.
 * ChangeUserCode runs two keypads in turn: one for an authorising code checked against codes in
 * the model, then one that edits the code and presence and writes both straight into the user
 * object. Entry names use the language set by CaricaLingua at the time of the fill.
 */
#include "pages/options_comm_log/general_options/frame_panel_users.h"

#include "app/dialogs/dialog_service.h"
#include "app/pictures/gui_shared.h"
#include "app/real_time/form_pwd_keypad.h"
#include "common/presentation/translated_message_dlg.h"
#include "common/text/translated.h"
#include "panel_model/panel/qv_panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
constexpr int kCodeLength = 5;
constexpr int kUserGroupId = 0;
constexpr int kInstallerGroupId = 2;
// A role separate from Qt::UserRole, which holds the group ids. Group headings have nothing under
// this role, so UserOf yields nullptr for them.
constexpr int kUserRole = Qt::UserRole + 1;

// Pictures of the shared 48 x 48 list by presence: below present-not-enabled, present but
// disabled, enabled.
constexpr int kUserImages[] = {59, 58, 57};
constexpr int kInstallerImages[] = {62, 61, 60};

// Enabled gives images[2] and present-not-enabled gives images[1]; any other presence, such as not
// present, falls to images[0].
int PresenceImage(const int (&images)[3], Epresence_Type presence)
{
    if (presence == Epresence_Type::prtPRESENT_AND_ENABLED)
        return images[2];
    return presence == Epresence_Type::prtPRESENT_NOT_ENABLED ? images[1] : images[0];
}

// Who is asking for a change: the first installer, the second installer or a user.
enum class EUserCase { FirstInstaller, OtherInstaller, User };

// An installer counts as the first one only when AlwaysPresent is set; every non-installer
// privilege is treated as a user.
EUserCase CaseOf(const TQVPanelUser& user)
{
    if (user.Privileges() == EPanelUser_Type::puINSTALLER)
        return user.AlwaysPresent() ? EUserCase::FirstInstaller : EUserCase::OtherInstaller;
    return EUserCase::User;
}

// 1-based place of the user among the first `count` of its kind; 0 when not among them.
template <class Getter>
int PlaceAmong(const TQVPanelUser& user, int count, Getter get, bool stopAtMissing)
{
    // Matches by pointer identity, not by value. Example: if user is GetUser(2) and slots 0 and 1
    // are filled, it returns 3. With stopAtMissing set, a null slot before the user ends the
    // search with 0.
    for (int i = 0; i < count; ++i) {
        const TQVPanelUser* other = get(static_cast<quint8>(i));
        if (other == nullptr && stopAtMissing)
            break;
        if (other == &user)
            return i + 1;
    }
    return 0;
}
}  // namespace

TFramePanelUsers::TFramePanelUsers(QWidget* parent)
    : QWidget(parent), gbPanelUsers(new QGroupBox(this)), lvPanelUsers(new QTreeWidget(gbPanelUsers)),
      chkLockInstallerPassword(new QCheckBox(this))
{
    lvPanelUsers->setObjectName(QStringLiteral("lvPanelUsers"));
    chkLockInstallerPassword->setObjectName(QStringLiteral("chkLockInstallerPassword"));
    // No header, no expand decoration and no collapsing: the groups always stay open.
    lvPanelUsers->setHeaderHidden(true);
    lvPanelUsers->setIconSize(QSize(48, 48));
    lvPanelUsers->setRootIsDecorated(false);
    lvPanelUsers->setItemsExpandable(false);
    auto* groupLayout = new QVBoxLayout(gbPanelUsers);
    groupLayout->addWidget(lvPanelUsers);
    auto* layout = new QVBoxLayout(this);
    // The group box takes the stretch, so the checkbox keeps its natural height below the list.
    layout->addWidget(gbPanelUsers, 1);
    layout->addWidget(chkLockInstallerPassword);
    connect(lvPanelUsers, &QTreeWidget::itemDoubleClicked, this, &TFramePanelUsers::lvPanelUsersDblClick);
}

QString TFramePanelUsers::Tr(const char* english) const
{
    return ::Tr(language_, english);
}

// The list is not refilled here; entries already shown keep their old-language names until the
// next FillUsersList.
void TFramePanelUsers::CaricaLingua(const TlanguageMngr* language)
{
    language_ = language;
    gbPanelUsers->setTitle(Tr("Panel Users and Installers"));
    chkLockInstallerPassword->setText(Tr("Lock Installers password"));
}

TQVPanelUser* TFramePanelUsers::UserOf(const QTreeWidgetItem* item)
{
    return item != nullptr ? static_cast<TQVPanelUser*>(item->data(0, kUserRole).value<void*>()) : nullptr;
}

void TFramePanelUsers::FillUsersList()
{
    // Clearing first means that an unlinked panel leaves an empty tree rather than stale entries.
    lvPanelUsers->clear();
    if (panel_ == nullptr)
        return;
    auto* installers = new QTreeWidgetItem(lvPanelUsers, {Tr("Panel Installers")});
    installers->setData(0, Qt::UserRole, kInstallerGroupId);
    auto* users = new QTreeWidgetItem(lvPanelUsers, {Tr("Panel Users")});
    users->setData(0, Qt::UserRole, kUserGroupId);
    for (QTreeWidgetItem* group : {installers, users}) {
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
        // Headings are enabled but not selectable; a double-click on one finds no user and does
        // nothing.
        group->setFlags(Qt::ItemIsEnabled);
    }
    for (quint8 slot = 0; slot < panel_->NUM_USERS(); ++slot) {
        // Slots whose raw user is null or not a TQVPanelUser are skipped.
        auto* user = dynamic_cast<TQVPanelUser*>(panel_->GetRawUser(slot));
        if (user == nullptr)
            continue;
        const bool normal = user->Privileges() == EPanelUser_Type::puNORMAL;
        // Users are numbered among the first 8 of GetUser and installers among the first 2 of
        // GetInstaller, skipping gaps. A user not found there is labelled with 0.
        const int n = normal ? PlaceAmong(*user, 8, [this](quint8 i) { return panel_->GetUser(i); }, false)
                             : PlaceAmong(*user, 2, [this](quint8 i) { return panel_->GetInstaller(i); }, false);
        auto* item = new QTreeWidgetItem(normal ? users : installers,
                                         {Tr(normal ? "User" : "Installer") + u' ' + QString::number(n)});
        item->setData(0, kUserRole, QVariant::fromValue(static_cast<void*>(user)));
        const int image = PresenceImage(normal ? kUserImages : kInstallerImages, user->presence());
        // Without the shared picture list, entries stay without an icon.
        if (guiShared() != nullptr)
            item->setIcon(0, guiShared()->img48x48.Icon(image));
    }
    // Sorting is by text, which matches numeric order here because every number shown is a single
    // digit.
    for (QTreeWidgetItem* group : {installers, users})
        group->sortChildren(0, Qt::AscendingOrder);
    lvPanelUsers->expandAll();
}

void TFramePanelUsers::lvPanelUsersDblClick(QTreeWidgetItem* item)
{
    TQVPanelUser* user = UserOf(item);
    if (user == nullptr || panel_ == nullptr)
        return;
    // The result is ignored: the list is rebuilt even after an abort, which costs only a refill.
    ChangeUserCode(*user);
    FillUsersList();
}

bool TFramePanelUsers::ChangeUserCode(TQVPanelUser& user)
{
    const EUserCase userCase = CaseOf(user);
    const TQVPanelUser* firstInstaller = panel_->GetInstaller(0);
    // Empty when the panel has no installer at slot 0.
    const QString firstInstallerCode = firstInstaller != nullptr ? firstInstaller->Password : QString();

    TFormPwdKeypad authorise(this);
    authorise.setWindowTitle(Tr(userCase == EUserCase::FirstInstaller   ? "Type Old Password"
                                : userCase == EUserCase::OtherInstaller ? "Type Installer Password"
                                                                        : "Type Installer 1 Password"));
    authorise.SetPasswordLength(kCodeLength);
    authorise.SetPasswordChar(u'*');
    // The authorising keypad starts blank and without a mask, so any five characters can be typed.
    authorise.SetPasswordValue(QString());
    authorise.SetPasswordMask(QString());
    authorise.SetEscapeLabel(Tr("Press ESC Key to abort"));
    if (DialogService().ExecModal(authorise) != QDialog::Accepted)
        return false;
    const QString typed = authorise.PasswordValue();
    // A second installer passes with its own code or installer 0's code; the first installer and
    // users are both checked only against installer 0's code.
    const bool authorised = userCase == EUserCase::OtherInstaller ? typed == user.Password || typed == firstInstallerCode
                                                                  : typed == firstInstallerCode;
    if (!authorised) {
        TranslatedMessageDlg(MsgDlgType::Warning, Tr("Warning"), Tr("Wrong Installer Password") + u'!', {MsgDlgBtn::OK},
                             MsgDlgBtn::OK, nullptr);
        return false;
    }

    const bool normal = user.Privileges() == EPanelUser_Type::puNORMAL;
    const int count = panel_->NUM_USERS();
    // Unlike the list labels, this searches all NUM_USERS slots and stops at the first gap; a user
    // not found is named and masked as number 1.
    const int found = normal ? PlaceAmong(user, count, [this](quint8 i) { return panel_->GetUser(i); }, true)
                             : PlaceAmong(user, count, [this](quint8 i) { return panel_->GetInstaller(i); }, true);
    const int n = found > 0 ? found : 1;
    const QString name = Tr(normal ? "User" : "Installer") + u' ' + QString::number(n);
    // Example: a user at place 3 gets the mask "\39999", so every new code starts with 3.
    const int fixedDigit = userCase == EUserCase::FirstInstaller ? 0 : userCase == EUserCase::OtherInstaller ? 9 : n;

    TFormPwdKeypad change(this);
    change.SetComboVisible(true);
    // The first installer and the user at GetUser(0) get only "Enabled", so they cannot be made
    // absent or disabled.
    const bool onlyEnabled = userCase == EUserCase::FirstInstaller || &user == panel_->GetUser(0);
    if (!onlyEnabled) {
        change.AddItemToCombo(Tr("Not Present"), static_cast<int>(Epresence_Type::prtNOT_PRESENT));
        change.AddItemToCombo(Tr("Disabled"), static_cast<int>(Epresence_Type::prtPRESENT_NOT_ENABLED));
    }
    change.AddItemToCombo(Tr("Enabled"), static_cast<int>(Epresence_Type::prtPRESENT_AND_ENABLED));
    // Index 0 gives a starting choice before the user's current presence is matched by its stored
    // value.
    change.SelectComboItem(0);
    change.SelectComboItemByObject(static_cast<int>(user.presence()));
    change.SetEscapeLabel(Tr("Press ESC Key to abort"));
    change.setWindowTitle(Tr("Change Password for") + u' ' + name);
    // The first digit is part of the code and cannot be changed: a literal, then four digits.
    change.SetPasswordMask(u'\\' + QString::number(fixedDigit) + QStringLiteral("9999"));
    change.SetPasswordLength(kCodeLength);
    // The current code is shown, so accepting without edits keeps it.
    change.SetPasswordValue(user.Password);
    if (DialogService().ExecModal(change) != QDialog::Accepted)
        return false;
    user.Password = change.PasswordValue();
    // The presence comes from the value stored with the chosen combo entry, not from its position.
    user.SetPresence(static_cast<Epresence_Type>(change.GetSelectedComboItemObject().toInt()));
    TranslatedMessageDlg(MsgDlgType::Information, Tr("Information"), name + QStringLiteral(":\n") + Tr("Password Changed Correctly"),
                         {MsgDlgBtn::OK}, MsgDlgBtn::OK, nullptr);
    return true;
}
