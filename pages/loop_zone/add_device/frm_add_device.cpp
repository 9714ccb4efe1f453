/*
 * Builds the add-device dialog and fills it on each program-made show. Models come from the linked
 * loop, addresses come from its free slots, and the default label comes from the linked panel. A
 * user choice in any of the five model lists runs cmbDevChoiceChange, which clears the other
 * lists, looks up the model by its shown name, shows its description and, for models with
 * sub-types, offers the sub-types that the closest firmware configuration of the panel lists. The
 * device and feature boxes repaint from selectedDevice, creating a temporary device to read its
 * features. OK copies the choice into the public chosen fields and works out the consecutive
 * addresses, leaving the loop unchanged.
 */
#include "pages/loop_zone/add_device/frm_add_device.h"

#include "app/page_framework/control_hint.h"
#include "app/pictures/gui_shared.h"
#include "app/widgets/paint_box.h"
#include "common/text/language_mngr.h"
#include "common/text/translated.h"
#include "pages/loop_zone/add_device/add_device_rules.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_detector_device.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_out_mod_device.h"
#include "panel_model/enumerations/enum_names.h"
#include "panel_model/panel/qv_data_default_mapper.h"
#include "panel_model/panel/qv_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Each feature icon is 48 pixels and stands 50 pixels right of the previous one, starting 10
// pixels in. The features box is sized for five icons: 10 + 5 * 50 = 260 pixels wide.
constexpr int kFeatureSize = 48;
constexpr int kFeatureStep = 50;
constexpr int kFeatureLeft = 10;
// Matches the 250x250 picture list that PaintDevice draws from, so the device box is fixed to one
// picture.
constexpr int kDeviceSize = 250;
// The length of a device label, as the device editor takes it.
constexpr int kLabelLength = 20;
// The description box holds a title and a body of a few lines whatever the model.
constexpr int kDescriptionHeight = 170;

// The models with sub-types.
constexpr ELoopDevice_Type kModelsWithSubtypes[] = {ELoopDevice_Type::dtVRGE3nn, ELoopDevice_Type::dtVRNO3nn,
                                                    ELoopDevice_Type::dtVRTG322, ELoopDevice_Type::dtQV112Fn,
                                                    ELoopDevice_Type::dtQV112UEn, ELoopDevice_Type::dtQV112UOn};

// A feature's index in the 48x48 picture list, and its English caption, which is passed to Tr for
// display.
struct SFeature {
    int image;
    const char* english;
};

// The version of the main controller's firmware, which the temporary devices and the sub-type
// firmware lookup are both built for.
TVersionNumber MainFirmware(const TQVPanel& panel)
{
    return panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version();
}

// What a device of the model has: its sensing channels, sounder and beacon outputs and
// integrated isolator, in the order the box draws them.
QList<SFeature> FeaturesOf(ELoopDevice_Type type, const TQVPanel& panel)
{
    // A throwaway device of the model, with no owner, index -1 and address 255, exists only to ask
    // what it has. The unique_ptr frees it on return, and a new one is made on every paint and
    // every Features call.
    const std::unique_ptr<TQVLoopDevice> device = TQVStuffFactory::CreateLoopDevice(
        QStringLiteral("FakeTempDevice"), nullptr, -1, 255, type, panel.PanelType(), MainFirmware(panel));
    QList<SFeature> features;
    // A model the factory cannot create has no features.
    if (device == nullptr)
        return features;
    // A device can pass both this cast and the output cast below, and then gets the features of
    // both, detectors first.
    if (const auto* detector = dynamic_cast<const TQVDetectorDevice*>(device.get())) {
        if (detector->SmokeChannel() != nullptr)
            features.append({38, "Smoke Detection"});
        if (detector->HeatChannel() != nullptr)
            features.append({23, "Heat Detection"});
        if (detector->CoChannel() != nullptr)
            features.append({27, "Carbon Monoxide Detection"});
    }
    if (const auto* outputs = dynamic_cast<const TQVOutModDevice*>(device.get())) {
        if (outputs->isSounder())
            features.append({40, "Sounder"});
        if (outputs->isBeacon())
            features.append({41, "Beacon"});
    }
    if (device->integratedIsolator())
        features.append({39, "Integrated Isolator"});
    return features;
}

QComboBox* NewList(QWidget* parent, const char* name)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1StringView(name));
    // As wide as 16 letters whatever the entries, so a choice never widens the dialog.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(16);
    return list;
}

QLabel* NewLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1StringView(name));
    return label;
}

QLabel* NewFamilyPicture(QWidget* parent, const char* name, int image)
{
    QLabel* picture = NewLabel(parent, name);
    // Without shared pictures, the label stays empty rather than failing.
    if (guiShared() != nullptr)
        picture->setPixmap(guiShared()->img20x20.Pixmap(image));
    return picture;
}
} // namespace

// Every widget gets this dialog or one of its group boxes as its Qt parent, so the dialog owns
// them all. Members are initialised in the header's declaration order, which puts each group box
// before the labels and boxes created inside it. Moving a group box below its children in the
// header would hand them an unset parent.
TFrmAddDevice::TFrmAddDevice(QWidget* parent)
    : QDialog(parent),
      cmbDevChoice(NewList(this, "cmbDevChoice")),
      cmbDetectorsChoice(NewList(this, "cmbDetectorsChoice")),
      cmbCallPointsChoice(NewList(this, "cmbCallPointsChoice")),
      cmbSoundersChoice(NewList(this, "cmbSoundersChoice")),
      cmbIoChoice(NewList(this, "cmbIoChoice")),
      lblDevChoice(NewLabel(this, "lblDevChoice")),
      lblDetectors(NewLabel(this, "lblDetectors")),
      lblCallPoints(NewLabel(this, "lblCallPoints")),
      lblSounders(NewLabel(this, "lblSounders")),
      lblIo(NewLabel(this, "lblIo")),
      pbxDetectors(NewFamilyPicture(this, "pbxDetectors", 60)),
      pbxCallPoints(NewFamilyPicture(this, "pbxCallPoints", 61)),
      pbxSounders(NewFamilyPicture(this, "pbxSounders", 53)),
      pbxIo(NewFamilyPicture(this, "pbxIo", 59)),
      lblSubtype(NewLabel(this, "lblSubtype")),
      cmbSubtype(NewList(this, "cmbSubtype")),
      lblAddress(NewLabel(this, "lblAddress")),
      cmbAddress(NewList(this, "cmbAddress")),
      lblQuantity(NewLabel(this, "lblQuantity")),
      seQuantity(new QSpinBox(this)),
      gbDescription(new QGroupBox(this)),
      lblName(NewLabel(gbDescription, "lblName")),
      lbllDescription(NewLabel(gbDescription, "lbllDescription")),
      gbFeatures(new QGroupBox(this)),
      pbxFeatures(new TPaintBox(gbFeatures)),
      gbOptions(new QGroupBox(this)),
      lblLabel(NewLabel(gbOptions, "lblLabel")),
      eLabel(new QLineEdit(gbOptions)),
      chkEnabled(new QCheckBox(gbOptions)),
      pbxDevice(new TPaintBox(this)),
      tbtnOk(new QToolButton(this)),
      tbtnCancel(new QToolButton(this))
{
    setObjectName(QStringLiteral("frmAddDevice"));
    seQuantity->setObjectName(QStringLiteral("seQuantity"));
    gbDescription->setObjectName(QStringLiteral("gbDescription"));
    gbFeatures->setObjectName(QStringLiteral("gbFeatures"));
    gbOptions->setObjectName(QStringLiteral("gbOptions"));
    eLabel->setObjectName(QStringLiteral("eLabel"));
    // Keeps the label typed here within the length the device editor takes.
    eLabel->setMaxLength(kLabelLength);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    pbxFeatures->setObjectName(QStringLiteral("pbxFeatures"));
    pbxDevice->setObjectName(QStringLiteral("pbxDevice"));
    tbtnOk->setObjectName(QStringLiteral("tbtnOk"));
    tbtnCancel->setObjectName(QStringLiteral("tbtnCancel"));
    QFont bold = lblName->font();
    bold.setBold(true);
    lblName->setFont(bold);
    lbllDescription->setWordWrap(true);
    lbllDescription->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Texts of any length take the space the dialog has instead of growing it.
    lblName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lbllDescription->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    gbDescription->setMinimumHeight(kDescriptionHeight);
    pbxFeatures->setMinimumSize(kFeatureLeft + 5 * kFeatureStep, kFeatureSize + 8);
    pbxDevice->setFixedSize(kDeviceSize, kDeviceSize);
    for (QToolButton* button : {tbtnOk, tbtnCancel}) {
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setMinimumSize(90, 32);
    }
    // Stays disabled until a model, and a sub-type where the model has them, is chosen.
    tbtnOk->setEnabled(false);
    // The sub-type row keeps its place while hidden, so OK and Quantity stay put.
    for (QWidget* subtypeRow : std::initializer_list<QWidget*>{lblSubtype, cmbSubtype}) {
        QSizePolicy policy = subtypeRow->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        subtypeRow->setSizePolicy(policy);
        subtypeRow->hide();
    }

    auto* choices = new QGridLayout;
    // Each row puts an optional family picture in column 0, its caption in column 1 and its list
    // in column 2. Rows without a picture leave column 0 empty.
    const std::tuple<QLabel*, QLabel*, QComboBox*> rows[] = {
        {lblDevChoice, nullptr, cmbDevChoice},          {lblDetectors, pbxDetectors, cmbDetectorsChoice},
        {lblCallPoints, pbxCallPoints, cmbCallPointsChoice}, {lblSounders, pbxSounders, cmbSoundersChoice},
        {lblIo, pbxIo, cmbIoChoice},                    {lblSubtype, nullptr, cmbSubtype},
        {lblAddress, nullptr, cmbAddress},
    };
    int row = 0;
    for (const auto& [label, picture, list] : rows) {
        if (picture != nullptr)
            choices->addWidget(picture, row, 0);
        choices->addWidget(label, row, 1);
        choices->addWidget(list, row, 2);
        ++row;
    }
    // Quantity takes the row after the last list row.
    choices->addWidget(lblQuantity, row, 1);
    choices->addWidget(seQuantity, row, 2);
    auto* description = new QVBoxLayout(gbDescription);
    description->addWidget(lblName);
    description->addWidget(lbllDescription, 1);
    (new QVBoxLayout(gbFeatures))->addWidget(pbxFeatures);
    auto* options = new QGridLayout(gbOptions);
    options->addWidget(lblLabel, 0, 0);
    options->addWidget(eLabel, 0, 1);
    options->addWidget(chkEnabled, 1, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(choices);
    // The description box takes the spare height of the left column, so the choice, features and
    // options rows keep their sizes.
    left->addWidget(gbDescription, 1);
    left->addWidget(gbFeatures);
    left->addWidget(gbOptions);
    auto* right = new QVBoxLayout;
    right->addWidget(pbxDevice);
    right->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(tbtnOk);
    buttons->addWidget(tbtnCancel);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // The activated signal fires only on user choices, so the setCurrentIndex(-1) calls that clear
    // the other lists do not re-enter cmbDevChoiceChange. Each list passes itself, so the handler
    // knows which list to read.
    for (QComboBox* list : ModelLists())
        connect(list, &QComboBox::activated, this, [this, list] { cmbDevChoiceChange(list); });
    connect(cmbSubtype, &QComboBox::activated, this, &TFrmAddDevice::cmbSubtypeChange);
    connect(tbtnOk, &QToolButton::clicked, this, &TFrmAddDevice::tbtnOkClick);
    connect(tbtnCancel, &QToolButton::clicked, this, &QDialog::reject);
    // Paint boxes call these callbacks from their paint events, and both draw from selectedDevice.
    pbxDevice->OnPaint = [this](QPainter& painter) { PaintDevice(painter); };
    pbxFeatures->OnPaint = [this](QPainter& painter) { PaintFeatures(painter); };
}

QList<QComboBox*> TFrmAddDevice::ModelLists() const
{
    return {cmbDevChoice, cmbDetectorsChoice, cmbCallPointsChoice, cmbSoundersChoice, cmbIoChoice};
}

void TFrmAddDevice::LinkLoop(TQVLogicLoop* loop)
{
    linkedLoop = loop;
    // A loop whose panel is not a TQVPanel leaves linkedPanel null. The dialog then has no default
    // label, no sub-types and no features.
    linkedPanel = loop != nullptr ? dynamic_cast<TQVPanel*>(loop->GetPanel()) : nullptr;
    // Reset here so that any preferred address must be set after LinkLoop, as the header says.
    preferredStartAddress = 0;
}

void TFrmAddDevice::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Non-spontaneous show events come from the program's own show calls. A hide followed by a
    // show therefore rebuilds every list and picks up a new preferred address.
    if (!event->spontaneous())
        FormShow();
}

void TFrmAddDevice::FormShow()
{
    availableDevices.clear();
    for (QComboBox* list : ModelLists())
        list->clear();
    cmbAddress->clear();
    if (linkedLoop != nullptr) {
        QComboBox* const familyLists[] = {cmbDetectorsChoice, cmbCallPointsChoice, cmbSoundersChoice, cmbIoChoice};
        // Ordinals above dtUNKNOWN's are skipped and appear in no list. availableDevices keeps the
        // same order as cmbDevChoice.
        for (const ELoopDevice_Type type : linkedLoop->AvailableDeviceTypes().values()) {
            if (EnumOrdinal(type) > EnumOrdinal(ELoopDevice_Type::dtUNKNOWN))
                continue;
            availableDevices << type;
            const QString name = TQVLoopDevice::GetDeviceTypeString(type);
            cmbDevChoice->addItem(name);
            // The family enum's order (Detectors, Activators, Sounders, IoModules) must match this
            // array, so the cast picks the right list.
            familyLists[static_cast<int>(AddDeviceFamilyOf(type))]->addItem(name);
        }
        for (const quint16 slot : linkedLoop->GetAvailableAddressesList())
            cmbAddress->addItem(QString::number(slot + 1), slot + 1);
    }
    for (QComboBox* list : ModelLists())
        list->setCurrentIndex(-1);
    const int preferred = cmbAddress->findData(preferredStartAddress);
    // A preferred address of 0, or one that is taken, finds nothing and falls back to index 0, the
    // lowest free address. Example: with 1, 2 and 5 taken, preferred 5 gives "3".
    cmbAddress->setCurrentIndex(preferred >= 0 ? preferred : 0);
    // Quantity is capped at the number of free addresses, and kept at a minimum of 1 even when
    // none are free.
    seQuantity->setRange(1, std::max(1, static_cast<int>(cmbAddress->count())));
    seQuantity->setValue(1);
    eLabel->setText(linkedPanel != nullptr ? linkedPanel->DataMapper().DeviceDefaultLabel : QString());
    chkEnabled->setChecked(true);

    // Captions are translated on every show, so a changed language applies the next time the
    // dialog opens.
    lbllDescription->setText(Tr(linkedLang, "Select a device"));
    lblName->clear();
    const std::pair<QLabel*, const char*> captions[] = {
        {lblDevChoice, "All Devices"}, {lblAddress, "Address"},      {lblQuantity, "Quantity"},
        {lblSubtype, "Subtype"},       {lblDetectors, "Detectors"},  {lblCallPoints, "Activators"},
        {lblSounders, "Sounders"},     {lblIo, "I/O Modules"},        {lblLabel, "Label"},
    };
    for (const auto& [label, caption] : captions)
        label->setText(Tr(linkedLang, caption));
    gbDescription->setTitle(Tr(linkedLang, "Description"));
    gbFeatures->setTitle(Tr(linkedLang, "Features"));
    gbOptions->setTitle(Tr(linkedLang, "Options"));
    chkEnabled->setText(Tr(linkedLang, "Enabled"));
    tbtnOk->setText(Tr(linkedLang, "OK"));
    tbtnCancel->setText(Tr(linkedLang, "Cancel"));
    setWindowTitle(Tr(linkedLang, "Add Device(s) to the Loop"));
    // With no model chosen, both paint callbacks draw nothing.
    selectedDevice = ELoopDevice_Type::dtNONE;
}

void TFrmAddDevice::cmbDevChoiceChange(QComboBox* chosen)
{
    for (QComboBox* list : ModelLists()) {
        if (list != chosen)
            list->setCurrentIndex(-1);
    }
    const QString text = chosen->currentText();
    // The model is found by its shown name, the first match in availableDevices.
    for (const ELoopDevice_Type type : availableDevices) {
        if (TQVLoopDevice::GetDeviceTypeString(type) == text) {
            selectedDevice = type;
            break;
        }
    }
    // The sub-type row is reset for every model and shown again below only for models with
    // sub-types.
    cmbSubtype->clear();
    availableSubtypes.clear();
    cmbSubtype->hide();
    lblSubtype->hide();
    tbtnOk->setEnabled(true);
    // A model without a description of its own clears the previous model's.
    const std::optional<std::pair<int, int>> codes = DescriptionCodes(selectedDevice);
    // A title, a blank line, then the body. The description is empty when the model has no codes
    // or no language manager is linked.
    lbllDescription->setText(codes && linkedLang != nullptr ? linkedLang->CaricaStringa(codes->first) + QStringLiteral("\n\n")
                                                                   + linkedLang->CaricaStringa(codes->second)
                                                             : QString());
    lblName->setText(TQVLoopDevice::GetDeviceTypeString(selectedDevice));
    // Sub-types are offered only for the models in kModelsWithSubtypes, and only when a panel is
    // linked.
    if (linkedPanel != nullptr && std::ranges::find(kModelsWithSubtypes, selectedDevice) != std::end(kModelsWithSubtypes)) {
        const std::unique_ptr<TQVLoopDevice> dummy = CreateLoopDeviceModel(
            QStringLiteral("dummy"), nullptr, -1, 255, selectedDevice, linkedPanel->PanelType(), MainFirmware(*linkedPanel));
        // The firmware configuration closest to the panel's variant and main firmware version,
        // given in dotted form.
        const TFirmwareCfg* firmware = CfgDb().PanelCfg(linkedPanel->PanelType())
                                           .SearchClosestFirmware(linkedPanel->PanelVariant(), MainFirmware(*linkedPanel).AsString(u'.'));
        for (const ELoopDeviceSub_Type subtype : dummy->AvailableSubtypes().values()) {
            // Sub-types of the model that this firmware configuration does not list are left out,
            // as are all of them when no configuration is found.
            if (firmware == nullptr || !firmware->SetOfAvailableDeviceSubtypes().contains(subtype))
                continue;
            // availableSubtypes and cmbSubtype are filled in step, so list index i maps to
            // availableSubtypes[i]. PaintDevice and tbtnOkClick rely on this.
            availableSubtypes << subtype;
            cmbSubtype->addItem(CfgDb().AsString(subtype));
        }
        cmbSubtype->setCurrentIndex(-1);
        cmbSubtype->show();
        lblSubtype->show();
        // OK waits for a sub-type, and cmbSubtypeChange enables it once one is chosen.
        tbtnOk->setEnabled(false);
    }
    pbxDevice->update();
}

void TFrmAddDevice::cmbSubtypeChange()
{
    // OK is enabled only while a sub-type is chosen, and the name line shows that sub-type's text
    // instead of the model's.
    tbtnOk->setEnabled(cmbSubtype->currentIndex() >= 0);
    lblName->setText(cmbSubtype->currentText());
    pbxDevice->update();
}

QStringList TFrmAddDevice::Features() const
{
    QStringList texts;
    // Empty without a panel or a chosen model, and in the same order as the icons PaintFeatures
    // draws.
    if (linkedPanel != nullptr && selectedDevice != ELoopDevice_Type::dtNONE) {
        for (const SFeature& feature : FeaturesOf(selectedDevice, *linkedPanel))
            texts << Tr(linkedLang, feature.english);
    }
    return texts;
}

void TFrmAddDevice::PaintDevice(QPainter& painter)
{
    if (selectedDevice == ELoopDevice_Type::dtNONE || guiShared() == nullptr)
        return;
    // A hidden sub-type row means the model has none. A shown row with no choice yet also gives
    // sub-type 0.
    const int subtypeIndex = !cmbSubtype->isHidden() ? cmbSubtype->currentIndex() : -1;
    const int subtype = subtypeIndex >= 0 ? EnumOrdinal(availableSubtypes[subtypeIndex]) : 0;
    painter.drawPixmap(0, 0, guiShared()->img250x250.Pixmap(guiShared()->Get250x250DeviceImageIdx(EnumOrdinal(selectedDevice), subtype)));
    // Asks the features box to repaint as well, so the device picture and its features change
    // together.
    pbxFeatures->update();
}

void TFrmAddDevice::PaintFeatures(QPainter& painter)
{
    if (selectedDevice == ELoopDevice_Type::dtNONE || linkedPanel == nullptr)
        return;
    // The hint has the caption, then one line per feature, in the form SetControlHint takes.
    QString hint = Tr(linkedLang, "Device features") + QStringLiteral(" |");
    int left = kFeatureLeft;
    for (const SFeature& feature : FeaturesOf(selectedDevice, *linkedPanel)) {
        if (guiShared() != nullptr)
            guiShared()->img48x48.Draw(painter, QPoint(left, 0), feature.image);
        // The position advances even without shared pictures, so the hint still lists every
        // feature.
        left += kFeatureStep;
        hint += Tr(linkedLang, feature.english) + u'\n';
    }
    SetControlHint(pbxFeatures, hint + QStringLiteral("|4"));
}

void TFrmAddDevice::tbtnOkClick()
{
    chosenDeviceType = selectedDevice;
    const int subtypeIndex = !cmbSubtype->isHidden() ? cmbSubtype->currentIndex() : -1;
    // The sub-type row is shown only for models with sub-types, and OK is disabled there until one
    // is chosen. This gives dstNONE for every other model.
    chosenSubType = subtypeIndex >= 0 ? availableSubtypes[subtypeIndex] : ELoopDeviceSub_Type::dstNONE;
    chosenQuantity = seQuantity->value();
    chosenLabel = eLabel->text();
    chosenEnabled = chkEnabled->isChecked();
    // The free addresses are read back from the list's item data, which is 1-based.
    QList<int> freeAddresses;
    for (int i = 0; i < cmbAddress->count(); ++i)
        freeAddresses << cmbAddress->itemData(i).toInt();
    // The list's current index is the start. Example: free 3, 7, 9, 10, current "7" (index 1),
    // quantity 3 gives 7, 9, 10.
    chosenAddress = ConsecutiveFreeAddresses(freeAddresses, cmbAddress->currentIndex(), chosenQuantity);
    // Closes with Accepted. The caller reads the chosen fields and creates the devices.
    accept();
}
