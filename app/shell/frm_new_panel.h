#pragma once
// The new-installation dialog: panel type, variant and firmware of the master panel, with the
// variant's picture, name and description. The form has no logic: it forwards each list
// change, button click and its showing to its presenter (TNewPanelPresenter).
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QToolBar;
class QToolButton;
class IGuiEventsMediator;
class TPaintBox;

class TfrmNewPanel : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmNewPanel(QWidget* parent = nullptr);

    IGuiEventsMediator* ThePresenter() const { return FThePresenter; }
    void SetThePresenter(IGuiEventsMediator* presenter) { FThePresenter = presenter; }

    QLabel* pnlTitle;
    QComboBox* cmbPanelChoice;
    QComboBox* cbModel;
    QComboBox* cmbFwChoice;
    QComboBox* cmbNetType;
    QLabel* lblModel;
    QLabel* lblFw;
    QGroupBox* gbDescription;
    QLabel* lblPanelName;
    QLabel* lblPanelDescription;
    TPaintBox* pbxPanel;
    QToolBar* tbSubmit;
    QToolButton* tbtnOk;
    QToolButton* tbtnCancel;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void Forward(QObject* sender);

    IGuiEventsMediator* FThePresenter = nullptr;
};
