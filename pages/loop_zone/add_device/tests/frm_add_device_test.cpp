// The add-device dialog: the models offered by family, the sub-types the panel's firmware
// manages, the consecutive free addresses and the description codes.
#include "pages/loop_zone/add_device/add_device_rules.h"
#include "pages/loop_zone/add_device/frm_add_device.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/enumerations/enum_names.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_data_default_mapper.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Links the master panel's loop 0 of a pvQV736E installation and the test language manager.
// FormShow runs only when a test calls show. panel is initialised from installation, which is
// declared above it. dialog is declared last, so it is destroyed before the panel it points to.
class AddDeviceDialog : public ::testing::Test
{
protected:
    AddDeviceDialog()
    {
        dialog.LinkLangMngr(&services.langMngr());
        dialog.LinkLoop(&Loop());
    }

    TQVLogicLoop& Loop() const { return *panel.GetQvLogicLoop(0); }
    // Puts a dt326KM device at each given address, so those addresses drop out of the loop's free
    // list before the dialog is shown.
    void Occupy(const QList<int>& addresses) const
    {
        for (const int address : addresses) {
            auto device = CreateLoopDeviceModel(u"D"_s, &Loop(), address - 1, address, ELoopDevice_Type::dt326KM,
                                                panel.PanelType(), panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
            Loop().AddDevice(device, 0);
        }
    }
    // Chooses the model in a list as the user does.
    static void Choose(QComboBox& list, ELoopDevice_Type type)
    {
        // Setting the text programmatically does not emit activated, so the signal is emitted by
        // hand to run the dialog's handler as a user choice would.
        list.setCurrentText(TQVLoopDevice::GetDeviceTypeString(type));
        emit list.activated(list.currentIndex());
    }
    static QStringList Items(const QComboBox& list)
    {
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            items << list.itemText(i);
        return items;
    }

    PanelTestServices services;
    SharedPictures pictures;
    std::unique_ptr<TQVInstallation> installation = NewInstallation(Epanel_Variant::pvQV736E);
    TQVPanel& panel = *installation->GetPanel(EpanelNet_Type::pntMASTER);
    TFrmAddDevice dialog;
};
} // namespace

// The third case wraps: start 2 reads 9, then index 3 % 3 = 0 reads 3. The last case shows that an
// empty free list gives nothing for any start.
TEST(AddDeviceRules, AddressesRunOnFromTheChosenFreeAddressAndWrapToTheLowest)
{
    const struct {
        QList<int> free;
        int start;
        int quantity;
        QList<int> expected;
    } cases[] = {
        {{3, 7, 9}, 1, 3, {7, 9, 3}},
        {{3, 7, 9}, 0, 1, {3}},
        {{3, 7, 9}, 2, 2, {9, 3}},
        {{5}, 0, 1, {5}},
        {{}, 0, 1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConsecutiveFreeAddresses(c.free, c.start, c.quantity), c.expected) << c.start << " " << c.quantity;
}

TEST(AddDeviceRules, ModelsWithoutADescriptionOfTheirOwnHaveNone)
{
    // Ordinals 0, 32, 34, 48 and 49 have no entry in the description table.
    for (const int type : {0, 32, 34, 48, 49})
        EXPECT_FALSE(DescriptionCodes(static_cast<ELoopDevice_Type>(type)).has_value()) << type;
    EXPECT_EQ(DescriptionCodes(ELoopDevice_Type::dtKEZ322), DescriptionCodes(ELoopDevice_Type::dtKEZ326));
    // Type 31 has its own entry, whose codes equal those other models use.
    EXPECT_EQ(DescriptionCodes(static_cast<ELoopDevice_Type>(31)), (std::pair{89019, 89011}));
    EXPECT_EQ(DescriptionCodes(static_cast<ELoopDevice_Type>(47)), (std::pair{89127, 89128}));
}

TEST_F(AddDeviceDialog, EveryAllowedModelIsOfferedInAllDevicesAndInItsOneFamily)
{
    dialog.show();
    QStringList all;
    QStringList families[4];
    // The expected lists come from the same AvailableDeviceTypes order that FormShow walks, split
    // by the same family rule. Index 1 holds the activators shown in cmbCallPointsChoice.
    for (const ELoopDevice_Type type : Loop().AvailableDeviceTypes().values()) {
        all << TQVLoopDevice::GetDeviceTypeString(type);
        families[static_cast<int>(AddDeviceFamilyOf(type))] << TQVLoopDevice::GetDeviceTypeString(type);
    }
    EXPECT_EQ(Items(*dialog.cmbDevChoice), all);
    EXPECT_EQ(Items(*dialog.cmbDetectorsChoice), families[0]);
    EXPECT_EQ(Items(*dialog.cmbCallPointsChoice), families[1]);
    EXPECT_EQ(Items(*dialog.cmbSoundersChoice), families[2]);
    EXPECT_EQ(Items(*dialog.cmbIoChoice), families[3]);
    EXPECT_FALSE(dialog.tbtnOk->isEnabled());
    EXPECT_EQ(dialog.windowTitle(), u"Add Device(s) to the Loop"_s);
    // On an empty loop every address is free, so the quantity maximum reaches the loop's capacity.
    EXPECT_EQ(dialog.seQuantity->maximum(), Loop().MAX_DEVICES_NUM());
}

TEST_F(AddDeviceDialog, APreferredStartAddressThatIsTakenLeavesTheFirstFreeOne)
{
    // With 1, 2 and 5 taken, 3 is the lowest free address. The taken preferred address 5 falls
    // back to it.
    Occupy({1, 2, 5});
    dialog.preferredStartAddress = 5;
    dialog.show();
    EXPECT_EQ(dialog.cmbAddress->currentText(), u"3"_s);
    // Hiding and showing again reruns FormShow, which selects the free preferred address 4.
    dialog.hide();
    dialog.preferredStartAddress = 4;
    dialog.show();
    EXPECT_EQ(dialog.cmbAddress->currentText(), u"4"_s);
}

TEST_F(AddDeviceDialog, OkGivesTheModelAndConsecutiveFreeAddresses)
{
    // Free addresses become 3, 7, 9, 10 and up. Starting at 7 with quantity 3 skips the taken 8.
    Occupy({1, 2, 4, 5, 6, 8});
    dialog.show();
    Choose(*dialog.cmbDetectorsChoice, ELoopDevice_Type::dt326KM);
    EXPECT_TRUE(dialog.tbtnOk->isEnabled());
    // Choosing in the detectors list must clear the All Devices list.
    EXPECT_EQ(dialog.cmbDevChoice->currentIndex(), -1) << "the other lists lose their choice";
    EXPECT_TRUE(dialog.Features().contains(u"Smoke Detection"_s));
    EXPECT_TRUE(dialog.lbllDescription->text().startsWith(u"Smoke and Heat Detector\n\nAn addressable"_s))
        << dialog.lbllDescription->text().toStdString();
    dialog.cmbAddress->setCurrentText(u"7"_s);
    dialog.seQuantity->setValue(3);
    dialog.tbtnOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenDeviceType, ELoopDevice_Type::dt326KM);
    EXPECT_EQ(dialog.chosenSubType, ELoopDeviceSub_Type::dstNONE);
    EXPECT_EQ(dialog.chosenAddress, (QList<int>{7, 9, 10}));
}

TEST_F(AddDeviceDialog, AModelWithSubtypesOffersThoseTheFirmwareManagesAndWaitsForOne)
{
    dialog.show();
    ELoopDevice_Type withSubtypes = ELoopDevice_Type::dtNONE;
    // Keeps the last of these sub-type models that the loop allows.
    for (const ELoopDevice_Type type : {ELoopDevice_Type::dtVRGE3nn, ELoopDevice_Type::dtQV112Fn, ELoopDevice_Type::dtVRTG322}) {
        if (Loop().AvailableDeviceTypes().contains(type))
            withSubtypes = type;
    }
    ASSERT_NE(withSubtypes, ELoopDevice_Type::dtNONE);
    Choose(*dialog.cmbSoundersChoice, withSubtypes);
    // The expected sub-types are computed in the same way as the dialog does: the model's own
    // sub-types, filtered by the closest firmware configuration.
    const TFirmwareCfg* firmware = CfgDb().PanelCfg(panel.PanelType())
                                       .SearchClosestFirmware(panel.PanelVariant(),
                                                              panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version().AsString(u'.'));
    ASSERT_NE(firmware, nullptr);
    const auto dummy = CreateLoopDeviceModel(u"dummy"_s, nullptr, -1, 255, withSubtypes, panel.PanelType(),
                                             panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
    QList<ELoopDeviceSub_Type> managed;
    for (const ELoopDeviceSub_Type subtype : dummy->AvailableSubtypes().values()) {
        if (firmware->SetOfAvailableDeviceSubtypes().contains(subtype))
            managed << subtype;
    }
    ASSERT_FALSE(managed.isEmpty());
    EXPECT_EQ(dialog.AvailableSubtypes(), managed);
    EXPECT_FALSE(dialog.cmbSubtype->isHidden());
    EXPECT_FALSE(dialog.tbtnOk->isEnabled());
    dialog.cmbSubtype->setCurrentIndex(0);
    // Choosing a sub-type enables OK and puts the sub-type's text in the name line.
    emit dialog.cmbSubtype->activated(0);
    EXPECT_TRUE(dialog.tbtnOk->isEnabled());
    EXPECT_EQ(dialog.lblName->text(), CfgDb().AsString(managed.first()));

    // Another model hides the sub-types again.
    Choose(*dialog.cmbDetectorsChoice, ELoopDevice_Type::dt326KM);
    EXPECT_TRUE(dialog.cmbSubtype->isHidden());
    EXPECT_TRUE(dialog.AvailableSubtypes().isEmpty());
    dialog.tbtnOk->click();
    // The sub-type row is hidden, so OK reports no sub-type.
    EXPECT_EQ(dialog.chosenSubType, ELoopDeviceSub_Type::dstNONE);
}

TEST_F(AddDeviceDialog, ChoosingModelsAndSubtypesNeverResizesTheDialog)
{
    dialog.show();
    // Lets the layout settle before the size and the positions of OK and Quantity are recorded.
    QCoreApplication::processEvents();
    const QSize opened = dialog.size();
    const QPoint ok = dialog.tbtnOk->mapTo(&dialog, QPoint());
    const QPoint quantity = dialog.seQuantity->mapTo(&dialog, QPoint());
    // Every model in turn (with sub-types: the sub-type list appears, then its longest entry).
    for (int i = 0; i < dialog.cmbDevChoice->count(); ++i) {
        dialog.cmbDevChoice->setCurrentIndex(i);
        emit dialog.cmbDevChoice->activated(i);
        if (!dialog.cmbSubtype->isHidden() && dialog.cmbSubtype->count() > 0) {
            dialog.cmbSubtype->setCurrentIndex(dialog.cmbSubtype->count() - 1);
            emit dialog.cmbSubtype->activated(dialog.cmbSubtype->count() - 1);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.size(), opened) << dialog.cmbDevChoice->currentText().toStdString();
        EXPECT_EQ(dialog.tbtnOk->mapTo(&dialog, QPoint()), ok) << dialog.cmbDevChoice->currentText().toStdString();
        EXPECT_EQ(dialog.seQuantity->mapTo(&dialog, QPoint()), quantity) << dialog.cmbDevChoice->currentText().toStdString();
    }
}

// A fresh show starts with the panel's default label and the enabled box checked. OK copies the
// edited values into chosenLabel and chosenEnabled.
TEST_F(AddDeviceDialog, TheOptionsStartAtTheDefaultLabelAndEnabledAndGoWithOk)
{
    dialog.show();
    EXPECT_EQ(dialog.gbOptions->title(), u"Options"_s);
    EXPECT_EQ(dialog.eLabel->text(), panel.DataMapper().DeviceDefaultLabel);
    EXPECT_TRUE(dialog.chkEnabled->isChecked());
    Choose(*dialog.cmbDetectorsChoice, ELoopDevice_Type::dt326KM);
    dialog.eLabel->setText(u"Plant room"_s);
    dialog.chkEnabled->setChecked(false);
    dialog.tbtnOk->click();
    EXPECT_EQ(dialog.chosenLabel, u"Plant room"_s);
    EXPECT_FALSE(dialog.chosenEnabled);
}
