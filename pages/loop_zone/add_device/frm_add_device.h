#pragma once
// The dialog that chooses devices to add to a logic loop: a model allowed on the loop (from
// all models or one family), its sub-type where the model has them (those the panel's
// firmware manages), the first free address and a quantity, and the options the new devices
// start with (their label, enabled or not). It shows the model's description, features and
// picture, keeps one size whatever is chosen, and changes nothing in the model: the loop page
// reads the choice after OK and creates the devices.
#include "panel_model/enumerations/panel_types.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QGroupBox;
class QLabel;
class QSpinBox;
class QToolButton;
class TPaintBox;
class TQVLogicLoop;
class TQVPanel;
class TlanguageMngr;

class TFrmAddDevice : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmAddDevice(QWidget* parent = nullptr);

    void LinkLangMngr(const TlanguageMngr* language) { linkedLang = language; }
    // The loop and its panel; the preferred start address goes back to none.
    void LinkLoop(TQVLogicLoop* loop);

    // The address to preselect (0: none), set after LinkLoop.
    int preferredStartAddress = 0;

    // The choice, valid after OK.
    ELoopDevice_Type chosenDeviceType = ELoopDevice_Type::dtNONE;
    ELoopDeviceSub_Type chosenSubType = ELoopDeviceSub_Type::dstNONE;
    int chosenQuantity = 0;
    QList<int> chosenAddress;
    // The options of the new devices.
    QString chosenLabel;
    bool chosenEnabled = true;

    // The models offered and, for the chosen model, its sub-types.
    const QList<ELoopDevice_Type>& AvailableDevices() const { return availableDevices; }
    const QList<ELoopDeviceSub_Type>& AvailableSubtypes() const { return availableSubtypes; }
    ELoopDevice_Type SelectedDevice() const { return selectedDevice; }
    // The features of the chosen model as the box's hint lists them.
    QStringList Features() const;

    QComboBox* cmbDevChoice;
    QComboBox* cmbDetectorsChoice;
    QComboBox* cmbCallPointsChoice;
    QComboBox* cmbSoundersChoice;
    QComboBox* cmbIoChoice;
    QLabel* lblDevChoice;
    QLabel* lblDetectors;
    QLabel* lblCallPoints;
    QLabel* lblSounders;
    QLabel* lblIo;
    QLabel* pbxDetectors;
    QLabel* pbxCallPoints;
    QLabel* pbxSounders;
    QLabel* pbxIo;
    QLabel* lblSubtype;
    QComboBox* cmbSubtype;
    QLabel* lblAddress;
    QComboBox* cmbAddress;
    QLabel* lblQuantity;
    QSpinBox* seQuantity;
    QGroupBox* gbDescription;
    QLabel* lblName;
    QLabel* lbllDescription;
    QGroupBox* gbFeatures;
    TPaintBox* pbxFeatures;
    QGroupBox* gbOptions;
    QLabel* lblLabel;
    QLineEdit* eLabel;
    QCheckBox* chkEnabled;
    TPaintBox* pbxDevice;
    QToolButton* tbtnOk;
    QToolButton* tbtnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void cmbDevChoiceChange(QComboBox* chosen);
    void cmbSubtypeChange();
    void tbtnOkClick();
    void PaintDevice(QPainter& painter);
    void PaintFeatures(QPainter& painter);
    QList<QComboBox*> ModelLists() const;

    const TlanguageMngr* linkedLang = nullptr;
    TQVLogicLoop* linkedLoop = nullptr;
    TQVPanel* linkedPanel = nullptr;
    QList<ELoopDevice_Type> availableDevices;
    QList<ELoopDeviceSub_Type> availableSubtypes;
    ELoopDevice_Type selectedDevice = ELoopDevice_Type::dtNONE;
};
