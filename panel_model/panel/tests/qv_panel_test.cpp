/*
 * Unit tests for the panel model's two families (TQV733P and TQV736P), checking power-dependent
 * variant and loop current, country-specific outputs, users and firmware lookups, DORI device
 * searches, clearing live status, log decoding and errors on bad input. The helpers in the
 * anonymous namespace build panels from the installed catalogue and place devices on logic loops.
 * Each test first creates PanelTestServices, which every helper and panel constructor here is used
 * under.
 */
#include "common/real_time/rt_status_set.h"
#include "common/settings/qv_exception.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/power_models.h"
#include "panel_model/panel/qv733p.h"
#include "panel_model/panel/qv736p.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/panel_model/catalogue_fixture.h"
#include "test_support/panel_model/log_texts_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {
// Builds a second-family panel from the catalogue entry whose firmware matches the given version
// exactly; the result is dereferenced unchecked, so the catalogue must hold that firmware for the
// variant.
std::unique_ptr<TQV736P> NewSecondFamily(Epanel_Variant variant, const char* firmware = "1.14.2.0")
{
    const TFirmwareCfg* configuration = CfgDb().PanelCfg(Epanel_Type::ptQV736).SearchFirmware(variant, QLatin1StringView(firmware));
    return std::make_unique<TQV736P>(QStringLiteral("Panel"), nullptr, 0, variant, *configuration);
}

std::unique_ptr<TQV733P> NewFirstFamily(Epanel_Variant variant = Epanel_Variant::pvQV783)
{
    // Unlike the second-family helper, this takes the closest firmware for an empty version
    // string, so it needs no exact version in the catalogue.
    const TFirmwareCfg* configuration = CfgDb().PanelCfg(Epanel_Type::ptQV733).SearchClosestFirmware(variant, QString());
    return std::make_unique<TQV733P>(QStringLiteral("Panel"), nullptr, 0, variant, *configuration, EpanelNet_Type::pntMASTER);
}

// Creates a device of the given type and adds it to the loop. The index passed is one below the
// address, so address 7 goes in with index 6; the device's firmware version comes from the panel's
// main controller.
TQVLoopDevice& AddDevice(TQVPanel& panel, quint8 loopIdx, int address, ELoopDevice_Type type)
{
    TQVLogicLoop* loop = panel.GetQvLogicLoop(loopIdx);
    std::unique_ptr<TQVLoopDevice> device =
        CreateLoopDeviceModel(QStringLiteral("Device %1").arg(address), loop, address - 1, address, type, panel.PanelType(),
                              panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
    TQVLoopDevice* added = loop->AddDevice(device, 0);
    // A rejected device comes back as null, and the helper turns that into an exception so tests
    // never dereference it.
    if (added == nullptr)
        throw QvException(QStringLiteral("device not allowed"));
    return *added;
}
} // namespace

TEST(QvPanel, SecondFamilyVariantFollowsProductCodeAndSupply)
{
    PanelTestServices services;
    // The variant the panel reports follows its fitted supply: the E variant changes to G once a
    // TVEM72R62 is fitted, and a TVEM183R62 fits no variant, so the lookup throws.
    const auto panel = NewSecondFamily(Epanel_Variant::pvQV736E);
    EXPECT_EQ(panel->PanelVariant(), Epanel_Variant::pvQV736E);
    panel->SetPowerSupply(std::make_unique<TVEM72R62>(QStringLiteral("Big")));
    EXPECT_EQ(panel->PanelVariant(), Epanel_Variant::pvQV736G);
    panel->SetPowerSupply(std::make_unique<TVEM183R62>(QStringLiteral("Other")));
    // The inner catch checks the message and rethrows so that EXPECT_THROW still sees the
    // exception type.
    EXPECT_THROW(
        try { panel->PanelVariant(); } catch (const QvException& error) {
            EXPECT_EQ(error.text(), u"TQV736P.GetPanelVariant: Unknown panel variant");
            throw;
        },
        QvException);

    // Fitting a TVEM46R62 to the NE variant leaves the variant unchanged.
    const auto ne = NewSecondFamily(Epanel_Variant::pvQV736NE);
    ne->SetPowerSupply(std::make_unique<TVEM46R62>(QStringLiteral("Small")));
    EXPECT_EQ(ne->PanelVariant(), Epanel_Variant::pvQV736NE);
}

TEST(QvPanel, LogicLoopCurrentBySupplyAndBatteries)
{
    PanelTestServices services;
    const auto panel = NewSecondFamily(Epanel_Variant::pvQV736G);
    // With the G supply, the limit depends on battery size: 38 Ah gives 200 mA and 37 Ah gives 400
    // mA, so 38 Ah is the smallest size that halves the current.
    panel->SetBatterySize_Ah(38);
    EXPECT_EQ(panel->MaxLogicLoopCurrent_mA(), 200);
    panel->SetBatterySize_Ah(37);
    EXPECT_EQ(panel->MaxLogicLoopCurrent_mA(), 400);
    // The small supply brings the limit back to 200 mA even with the 37 Ah battery still set.
    panel->SetPowerSupply(std::make_unique<TVEM46R62>(QStringLiteral("Small")));
    EXPECT_EQ(panel->MaxLogicLoopCurrent_mA(), 200);
    EXPECT_EQ(NewFirstFamily()->MaxLogicLoopCurrent_mA(), 400);
}

TEST(QvPanel, NoSupplyIsReportedByEveryPropertyThatNeedsOne)
{
    PanelTestServices services;
    // A minimal catalogue with one firmware and one variant, installed for the test's scope, so
    // the panel below is built with no power supply.
    const CatalogueFile catalogueFile(R"(<Configuration><Brand id="Quorvanta"><Panel id="ptQV736" name="QV736">
        <Firmwares><Firmware id="A" ver="1.14.2.0"/></Firmwares>
        <Variants><Variant id="pvQV736E" languageFilesPrefix="QV736"><ManagedFirmwares><Firmware ref="A"/></ManagedFirmwares>
        </Variant></Variants></Panel></Brand></Configuration>)");
    const TCfgDb catalogue(catalogueFile.path());
    const ScopedCfgDb installed(catalogue);
    const TQV736P panel(QStringLiteral("Panel"), nullptr, 0, Epanel_Variant::pvQV736E,
                        *catalogue.PanelCfg(Epanel_Type::ptQV736).AvailableFirmwares().front());
    EXPECT_FALSE(panel.HasOwnPwrSupply());
    // Each of the three getters must throw the same no-supply message; a getter that returns
    // normally is reported as a failure.
    for (const auto& property : std::initializer_list<std::function<void()>>{
             [&] { panel.PanelVariant(); }, [&] { panel.MaxLogicLoopCurrent_mA(); }, [&] { panel.PowerSupply(); }}) {
        try {
            property();
            ADD_FAILURE() << "no error";
        } catch (const QvException& error) {
            EXPECT_EQ(error.text(), u"No Power supply is present");
        }
    }
}

TEST(QvPanel, DutchPanelKeepsSounderCircuit2SoundingAndTakesTheDutchTone)
{
    PanelTestServices services;
    // The country code is set before the panel is built and is not changed afterwards, so the
    // flags and tones checked below are the values the panel takes when it is constructed.
    services.Config().Iso3166CountryCode = 528;
    const auto dutch = NewSecondFamily(Epanel_Variant::pvQV736E);
    // Only sounder output 2 is non-silenceable here, while output 0 stays silenceable.
    EXPECT_FALSE(dutch->GetOutputByType(EpanelOutput_Type::potNAC, 2)->Silenceable);
    EXPECT_TRUE(dutch->GetOutputByType(EpanelOutput_Type::potNAC, 0)->Silenceable);
    EXPECT_EQ(dutch->Options().SonavireSndAlarm.Tone, ESonavireTone_Type::stDUTCH_SLOW_WHOOP);
    EXPECT_EQ(dutch->Options().AvBaseSndPrealarm.Tone, ESonavireTone_Type::stDUTCH_SLOW_WHOOP);
    // The warning sounder keeps the two-tone setting, while the alarm and prealarm sounders take
    // the Dutch slow whoop.
    EXPECT_EQ(dutch->Options().SonavireSndWarning.Tone, ESonavireTone_Type::st2TONE);
}

TEST(QvPanel, UsersInstallersAndFirmwareIdentifiers)
{
    PanelTestServices services;
    const auto panel = NewSecondFamily(Epanel_Variant::pvQV736E);
    // Index 1 exists for both users and installers, but installer 2, user 8, repeater 4 and
    // threshold 4 are out of range and return null rather than throwing.
    EXPECT_EQ(panel->GetUser(1)->name(), u"User #1");
    EXPECT_EQ(panel->GetInstaller(1)->name(), u"Installer #1");
    EXPECT_EQ(panel->GetInstaller(2), nullptr);
    EXPECT_EQ(panel->GetUser(8), nullptr);
    EXPECT_EQ(panel->GetRepeater(4), nullptr);
    EXPECT_EQ(panel->GetNxbThreshold(4), nullptr);
    EXPECT_EQ(panel->GetQVFirmware(EMcuId_Type::mfAUX)->name(), u"AUXILIARY_CNTRLR");
    // This panel has no firmware for the PSTN controller, although the controller still has an
    // identifier in the table below.
    EXPECT_EQ(panel->GetQVFirmware(EMcuId_Type::mfPSTN), nullptr);

    using M = EMcuId_Type;
    // Expected identifier per controller; mfNONE and a value outside the enum (42) both map to
    // 255.
    const std::pair<M, int> identifiers[] = {{M::mfNONE, 255}, {M::mfMAIN_CTRL, 0}, {M::mfLOOP_CTRL, 1}, {M::mfUSER_IF, 2},
                                             {M::mfAUX, 9},    {M::mfREPEATER, 10}, {M::mfMFI, 11},      {M::mfPSTN, 6},
                                             {M::mfGSM, 7},    {M::mfIP, 8},        {static_cast<M>(42), 255}};
    for (const auto& [mcu, identifier] : identifiers)
        EXPECT_EQ(TQVPanel::GetQVFwIdentifier(mcu), identifier) << static_cast<int>(mcu);

    SPanelEventSet_Type expected;
    // The panel offers event subtypes 4 to 16 inclusive, 13 in all, and nothing else.
    for (int subtype = 4; subtype <= 16; ++subtype)
        expected.insert(static_cast<EPanelEvent_Type>(subtype));
    EXPECT_EQ(panel->AvailablePanelEvents(), expected);
}

TEST(QvPanel, ZonesNeedTheCommunicatorsFirst)
{
    PanelTestServices services;
    const auto panel = NewSecondFamily(Epanel_Variant::pvQV736E);
    EXPECT_NO_THROW(TQVZone(QStringLiteral("Z"), panel.get(), 0));
    // A bare panel is built with numeric counts and no communicators, so building a zone on it
    // must throw, while a zone on a full TQV736P is built without error.
    TTavrinPanel bare(QStringLiteral("Bare"), nullptr, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    try {
        TQVZone zone(QStringLiteral("Z"), &bare, 0);
        ADD_FAILURE() << "no error";
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), u"Error: Communicators not created before creating zones for the panel");
    }
}

TEST(QvPanel, SwitchToLanguageKeepsTheOldMapperWhenNoFileLoads)
{
    PanelTestServices services;
    const auto panel = NewSecondFamily(Epanel_Variant::pvQV736E);
    // An unknown language name still switches, giving a mapper with the default label "Label" and
    // no zone or entry numbers added.
    EXPECT_TRUE(panel->SwitchToLanguage(QStringLiteral("KLINGON")));
    EXPECT_EQ(panel->DataMapper().LcdLanguage().LanguageName(), u"KLINGON");
    EXPECT_EQ(panel->DataMapper().ZoneDefaultLabel, u"Label");
    EXPECT_FALSE(panel->DataMapper().AddZoneNumberToLabel);
    EXPECT_FALSE(panel->DataMapper().AddAbEntryNumberToLabel);

    const TQvDataDefaultMapper* before = &panel->DataMapper();
    // Pointing the executable folder at an empty directory leaves no language file to load, so the
    // switch fails and the panel keeps the same mapper object, compared by address.
    QTemporaryDir empty;
    services.Config().exeFolderPath = empty.path() + u'/';
    EXPECT_FALSE(panel->SwitchToLanguage(QStringLiteral("ENGLISH")));
    EXPECT_EQ(&panel->DataMapper(), before);
}

TEST(QvPanel, DoriInterfacesAreFoundInLoopAndAddressOrder)
{
    PanelTestServices services;
    const auto panel = NewFirstFamily();
    // No device has the DORI flag yet, so the search returns null.
    EXPECT_EQ(panel->GetDoriKeySafeDevice(), nullptr);
    // Devices are added in an order that differs from the search order: loop 1 address 3, then
    // loop 0 addresses 200 and 100.
    AddDevice(*panel, 1, 3, ELoopDevice_Type::dtROF322).SetDoriIf(true);
    TQVLoopDevice& first = AddDevice(*panel, 0, 200, ELoopDevice_Type::dtROF322);
    AddDevice(*panel, 0, 100, ELoopDevice_Type::dtROF322);
    // Only flagged devices count, so the loop 1 device at address 3 is found even though loop 0
    // has unflagged devices.
    EXPECT_EQ(panel->GetDoriKeySafeDevice()->addressOnLoop(), 3);
    // Once the loop 0 device at address 200 is flagged, it wins over loop 1, because loops are
    // searched before addresses.
    first.SetDoriIf(true);
    EXPECT_EQ(panel->GetDoriKeySafeDevice(), &first);
    // A key safe is no activation unit.
    EXPECT_EQ(panel->GetDoriActivationUnitDevice(), nullptr);
    // A flagged PAX322 is found as the activation unit, while the flagged ROF322 devices are not.
    AddDevice(*panel, 1, 9, ELoopDevice_Type::dtPAX322).SetDoriIf(true);
    EXPECT_EQ(panel->GetDoriActivationUnitDevice()->addressOnLoop(), 9);
}

TEST(QvPanel, ClearRTDataEmptiesEveryLiveStatus)
{
    PanelTestServices services;
    const auto panel = NewSecondFamily(Epanel_Variant::pvQV736E);
    TQVLoopDevice& device = AddDevice(*panel, 0, 7, ELoopDevice_Type::dt326KM);
    // Every kind of live state gets a non-default value: alarm status on the panel, loop, device
    // and zone 31, and analog values on the device's first input channel and the output in slot 2.
    const S_RTStsSet_Type alarm{E_RTSts_Type::rtsALARM};
    panel->RtStatus().SetStatus(alarm);
    panel->GetQvLogicLoop(0)->RtLoopSts().SetStatus(alarm);
    device.RtStatus().SetStatus(alarm);
    dynamic_cast<TQVInputChannel*>(device.GetInputChannel(0))->RtStatus().SetAnalogValue(9);
    panel->GetOutputBySlot(2)->RtStatus().SetAnalogValue(4);
    panel->GetQVZone(31)->RtStatus().SetStatus(alarm);
    // One call on the panel must reset all of them, including state held by its loops, devices,
    // outputs and zones.
    panel->ClearRTData();
    EXPECT_EQ(panel->RtStatus().Status(), S_RTStsSet_Type());
    EXPECT_EQ(panel->GetQvLogicLoop(0)->RtLoopSts().Status(), S_RTStsSet_Type());
    EXPECT_EQ(device.RtStatus().Status(), S_RTStsSet_Type());
    EXPECT_EQ(dynamic_cast<TQVInputChannel*>(device.GetInputChannel(0))->RtStatus().AnalogValue(), 0);
    EXPECT_EQ(panel->GetOutputBySlot(2)->RtStatus().AnalogValue(), 0);
    EXPECT_EQ(panel->GetQVZone(31)->RtStatus().Status(), S_RTStsSet_Type());
}

TEST(QvPanel, LogRecordsNameThePanelsOwnZonesAndDevices)
{
    PanelTestServices services;
    // The default locale is process-wide; it is set so the expected date and temperature texts
    // match, and reset to C at the end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const auto panel = NewSecondFamily(Epanel_Variant::pvQV736E);
    AddDevice(*panel, 0, 10, ELoopDevice_Type::dt326KM);
    // The record's bytes are passed as they are; the expected texts depend on the device added at
    // address 10 on loop 0 and on the zone labels.
    const TLogEntry entry(QString(), nullptr, 0, LogRecord(32, {62, 0, 9, 0x08, 2, 8, 100, 9, 8, 7, 6, 5, 23, 0, 5, 0}));
    TLogColumns columns;
    ASSERT_TRUE(panel->DecodeLogEvent(&entry, columns));
    EXPECT_EQ(columns[0], u"ALARM");
    EXPECT_EQ(columns[3], u"1");
    // The device column shows the loop address in brackets followed by the device's name, which is
    // the name AddDevice gave it.
    EXPECT_EQ(columns[4], u"[10] Device 10");
    EXPECT_EQ(columns[5], u"Smoke Enhanced");
    EXPECT_EQ(columns[6], u"36.2°C");
    EXPECT_EQ(columns[7], u"[005] Label 5");
    EXPECT_EQ(columns[8], u"06/05/2023");
    EXPECT_EQ(columns[9], u"07:08:09");
    QLocale::setDefault(QLocale::c());
}

TEST(QvPanel, ClearLogEventOfNoEntryNamesTheFamily)
{
    PanelTestServices services;
    // Both families must recognise the same clear record, and each names its own class in the
    // null-entry error.
    const std::pair<std::unique_ptr<TQVPanel>, const char*> families[] = {
        {NewFirstFamily(), "TQV733P.IsClearLogEvent nil event parameter"},
        {NewSecondFamily(Epanel_Variant::pvQV736E), "TQV736P.IsClearLogEvent nil event parameter"}};
    const TLogEntry clear(QString(), nullptr, 0, LogRecord(16, {0, 255, 0, 0x29, 0x2C}));
    for (const auto& [panel, text] : families) {
        EXPECT_TRUE(panel->IsClearLogEvent(&clear));
        try {
            panel->IsClearLogEvent(nullptr);
            ADD_FAILURE() << "no error";
        } catch (const QvException& error) {
            // The message is compared as std::string, because the expected text is a plain char
            // pointer.
            EXPECT_EQ(error.text().toStdString(), text);
        }
    }
}
