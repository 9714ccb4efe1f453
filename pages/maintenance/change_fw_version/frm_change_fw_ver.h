#pragma once
// The dialog that picks the main-controller firmware version the panel's configuration is
// converted to: the catalogue's versions of the panel's variant that the configuration can be
// converted to, with a warning when the choice is lower than the current version. The panel
// details page performs the conversion with the chosen version.
#include "common/settings/version_number.h"

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TQVPanel;
class TlanguageMngr;

class TFrmChangeFwVer : public QDialog
{
    Q_OBJECT

public:
    TFrmChangeFwVer(QWidget* owner, const TlanguageMngr* language, const TQVPanel& pCurrPanel);

    // The version chosen with OK; none before, after Cancel or when closed.
    const std::optional<TVersionNumber>& ChosenFirmware() const { return chosenFirmware; }

    void cbNewFwVersionChange();
    void tbtnOkClick();
    void tbtnCancelClick();

    QLabel* lblCurrentFwVersion;
    QLineEdit* eCurrentFwVersion;
    QLabel* lblNewFwVersion;
    QComboBox* cbNewFwVersion;
    QLabel* lblInfo;
    QToolButton* tbtnOk;
    QToolButton* tbtnCancel;

private:
    const TlanguageMngr* lang;
    std::optional<TVersionNumber> chosenFirmware;
};
