#pragma once
// The "Users" tab of the general options page: the panel's installers and users in two
// groups, each entry with its picture by presence, and the change of an entry's code and
// presence on the code-entry keypad after the installer's code. Codes and presences go into
// the model at once; they reach the panel with the options send.
//
// Who may change what: the first installer with its own old code; the second installer with
// its own code or the first installer's; any user with the first installer's. The new code's
// first digit is fixed (0 first installer, 9 second installer, n for user n).
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QTreeWidget;
class QTreeWidgetItem;
class TQVPanel;
class TQVPanelUser;
class TlanguageMngr;

class TFramePanelUsers : public QWidget
{
    Q_OBJECT

public:
    explicit TFramePanelUsers(QWidget* parent = nullptr);

    void LinkPanel(TQVPanel* panel) { panel_ = panel; }
    void CaricaLingua(const TlanguageMngr* language);
    // Rebuilds the two groups from the model.
    void FillUsersList();
    // Asks the authorising code, then the new code and presence; false when nothing changed.
    bool ChangeUserCode(TQVPanelUser& user);
    // The user of an entry of the list (nullptr for a group heading).
    static TQVPanelUser* UserOf(const QTreeWidgetItem* item);

    QGroupBox* gbPanelUsers;
    QTreeWidget* lvPanelUsers;
    QCheckBox* chkLockInstallerPassword;

private:
    void lvPanelUsersDblClick(QTreeWidgetItem* item);
    QString Tr(const char* english) const;

    TQVPanel* panel_ = nullptr;
    const TlanguageMngr* language_ = nullptr;
};
