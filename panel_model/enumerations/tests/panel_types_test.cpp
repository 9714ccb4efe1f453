/*
 * Unit tests that fix each enumeration's names and ordinals, how a byte that names no value is
 * held and printed, the fixed display texts, the mapping from variant to panel type, and the order
 * of enumeration sets. One template helper walks an enumeration's name list by ordinal, so a
 * single literal list per type checks the count, each name both ways, and the rejection of unknown
 * names. Each enumeration is checked against its own literal list, so reordering or inserting a
 * value in the header fails here before it can shift ordinals stored in files.
 */
#include "panel_model/enumerations/panel_types.h"

#include "common/settings/qv_exception.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks an enumeration against its names in ordinal order, as the design tables list
// them: the count, every name both ways, the type name, and that a name of no value (or of
// another type's value) converts to nothing.
template <class E>
void ExpectEnumeration(const char* typeName, const std::vector<const char*>& names)
{
    // Tags every failure below with the enumeration's name, since one test body checks all the
    // enumerations in turn.
    SCOPED_TRACE(typeName);
    EXPECT_EQ(EnumTypeName<E>(), QLatin1StringView(typeName));
    // ASSERT stops this enumeration's checks at a wrong count, so the per-name checks only run
    // when the list and the enumeration have the same length.
    ASSERT_EQ(EnumCount<E>(), static_cast<int>(names.size()));
    for (std::size_t ordinal = 0; ordinal < names.size(); ++ordinal) {
        // Ordinal i of the list must be value i of the enumeration; for Epanel_Type, ordinal 3
        // must print as ptQV736 and ptQV736 must parse back to 3.
        const auto value = static_cast<E>(ordinal);
        EXPECT_EQ(EnumValueName(value), QLatin1StringView(names[ordinal]));
        EXPECT_EQ(EnumFromName<E>(QLatin1StringView(names[ordinal])), value);
    }
    // A type's own name is not a value name of any enumeration, and the empty string names
    // nothing, so both lookups must give an empty optional.
    EXPECT_FALSE(EnumFromName<E>(u"Epanel_Type").has_value());
    EXPECT_FALSE(EnumFromName<E>(u"").has_value());
    // One past the last ordinal names no value, so its name is an empty string; for Epanel_Type
    // that ordinal is 4.
    EXPECT_EQ(EnumValueName(static_cast<E>(names.size())), QString());
}

} // namespace

TEST(PanelEnumerations, NamesAndOrdinalsFollowTheDesignTables)
{
    ExpectEnumeration<EpanelOutput_Type>("EpanelOutput_Type",
                                         {"potNONE", "potNAC", "potSOC", "potOC", "potDRY_RELAY"});
    ExpectEnumeration<EOutput_Type>(
        "EOutput_Type", {"otNONE", "otPANEL", "otOUTPUT_MODULE", "otMULTI_IO_MODULE", "otBASE", "otREMOTE_LED"});
    ExpectEnumeration<Epanel_Type>("Epanel_Type", {"ptNONE", "ptRESERVED", "ptQV733", "ptQV736"});
    ExpectEnumeration<Epanel_Variant>("Epanel_Variant",
                                      {"pvNONE", "pvQV736E", "pvQV736G", "pvQV736NE", "pvQV763", "pvQV783"});
    ExpectEnumeration<EMcuId_Type>("EMcuId_Type", {"mfNONE", "mfMAIN_CTRL", "mfLOOP_CTRL", "mfUSER_IF", "mfAUX",
                                                   "mfREPEATER", "mfMFI", "mfPSTN", "mfGSM", "mfIP"});
    ExpectEnumeration<EpanelPsu_Type>("EpanelPsu_Type", {"pstNONE", "pstVEM46R62", "pstVEM72R62", "pstVEM183R62"});
    ExpectEnumeration<EInputChannel_Type>(
        "EInputChannel_Type", {"ictNONE", "ictSMOKE", "ictHEAT", "ictCARBON_MONOXIDE", "ictANALOG", "ictDIGITAL"});
    ExpectEnumeration<EInputAlgorithm_Type>("EInputAlgorithm_Type",
                                            {"atNONE", "atA1R", "atA2S", "atCR", "atDISABLED", "atDEFAULT",
                                             "atENHANCED", "atUNIVERSAL", "atHIGH_IMMUNITY"});
    ExpectEnumeration<EInputSensitivity_Type>("EInputSensitivity_Type",
                                              {"isNONE", "isLOW", "isNORMAL", "isHIGH", "isKORVEXAL"});
    ExpectEnumeration<ELoopDeviceFamily_Type>(
        "ELoopDeviceFamily_Type", {"dfNONE", "dfDETECTOR", "dfINPUT_MOD", "dfOUTPUT_MOD", "dfIO_MOD", "dfCALL_POINT"});
    ExpectEnumeration<ELoopDeviceBase_Type>(
        "ELoopDeviceBase_Type", {"btNONE", "btNORMAL", "btISOLATOR", "btRELAY", "btSOUNDER", "btADDRESSABLE"});
    ExpectEnumeration<EInputConnection_Type>("EInputConnection_Type",
                                             {"icctNONE", "icctBNO", "icctCNO", "icctCNC", "icctKEYSAFE",
                                              "icctCONVENTIONAL", "icctGAS_SRC", "icctGAS_SNK"});
    ExpectEnumeration<EInputFunctionMode_Type>(
        "EInputFunctionMode_Type", {"ifmNONE", "ifmNORMAL", "ifmDOOR_ACTIVATION", "ifmDOOR_MONITORING"});
    ExpectEnumeration<EpanelWorkingMode_Type>("EpanelWorkingMode_Type", {"pwmNONE", "pwmDAY", "pwmNIGHT", "pwmAUTO"});
    ExpectEnumeration<EAddBkEntryBehaviour_Type>("EAddBkEntryBehaviour_Type",
                                                 {"pbNONE", "pbVOICE_MESSAGE", "pbTELEMONITORING", "pbSMS"});
    ExpectEnumeration<E_MessagePlayTrigger_Type>("E_MessagePlayTrigger_Type",
                                                 {"mptNONE", "mptSELECTION", "mptVOICE_ON_LINE", "mptDELAY"});
    ExpectEnumeration<E_TelemonitoringProtocol_Type>("E_TelemonitoringProtocol_Type", {"tmpNONE", "tmpCID", "tmpSIA"});
    ExpectEnumeration<E_LogEvtClass_Type>("E_LogEvtClass_Type",
                                          {"evcNONE", "evcRIPRISTINO", "evcALLARME", "evcPREALLARME", "evcAVVISO",
                                           "evcGUASTO", "evcGENERICO", "evcPROVA", "evcDISABILITAZIONE",
                                           "evcABILITAZIONE", "evcRIPRISTINO_AVVISO"});
    ExpectEnumeration<E_LogEvtSource_Type>("E_LogEvtSource_Type",
                                           {"evsNONE", "evsZONE", "evsOUTPUT", "evsNETWORK", "evsLOOPDEV", "evsSYSTEM",
                                            "evsCOMMUNICATOR", "evsOPTION", "evsPANEL", "evsCONVENTIONAL_ZONE",
                                            "evsNAC_FIRE", "evsUSER", "evsRELAY_FIRE"});
    ExpectEnumeration<ELineFX_Type>("ELineFX_Type", {"lfxNONE", "lfxSCROLL", "lfxBLINK"});
    // EWorkingMode is the one list without a NONE entry, so its ordinal 0 is wmINSTALLER_MODE.
    ExpectEnumeration<EWorkingMode>("EWorkingMode", {"wmINSTALLER_MODE", "wmUSER_MODE"});
    ExpectEnumeration<EResoundModeOnNewAlarm>("EResoundModeOnNewAlarm",
                                              {"rmNONE", "rmALARM_ON_OTHER_ZONE", "rmANY_ALARM"});
    ExpectEnumeration<EPanelEvent_Type>(
        "EPanelEvent_Type",
        {"peNONE", "peAUTO_ALARM", "peAUTO_FAULT", "peAUTO_LOGIC_FAULT", "pePANEL_ALARM", "pePANEL_PREALARM",
         "pePANEL_WARNING", "pePANEL_FAULT", "pePANEL_TEST", "peAC_MAINS_FAULT", "peLOW_BATTERY", "peNO_BATTERY",
         "pePANEL_OUTPUT_FAULT", "peLOOP_FAULT", "peEARTH_FAULT", "peNETWORK_FAULT", "pePERIODIC_REPORT"});
    ExpectEnumeration<ESonavireTone_Type>(
        "ESonavireTone_Type",
        {"stNONE", "stDUTCH_SLOW_WHOOP", "st7HZ_FAST_SWEEP", "stBS_1HZ_SWEEP", "st2TONE", "stTEMPORAL_4",
         "stTEMPORAL_3", "stMARCH_TIME_BEEP", "stCONTINUOUS_970", "stCONTINUOUS_850", "stDIN_1HZ_SWEEP",
         "stBANSHEE_LF_FUZZER", "st3HZ_BANSHEE_FAST_SWEEP", "st9HZ_BANSHEE_FAST_SWEEP", "stALTERNATING",
         "stYODALARM", "stCONVENTIONAL_BELL", "stAUSTRALIAN_SOUND"});
    // The list has 49 names, so dtUNKNOWN sits at ordinal 48; the set test below relies on that
    // position when it checks the sorted order.
    ExpectEnumeration<ELoopDevice_Type>(
        "ELoopDevice_Type",
        {"dtNONE",     "dt326KM",    "dt365K",     "dt326M",     "dt326WM",    "dt326KW",    "dtKEW322",
         "dtKEZ322",   "dtKEZ326",   "dtTOF322",   "dtLH346",    "dtLH356",    "dtROF322",   "dtZOF322",
         "dtHAX322",   "dtNXB322",   "dtYOF322",   "dtVKH322",   "dtJEV372",   "dtJUK372",   "dtHOQ322",
         "dtWUZ322",   "dtVRGE3nn",  "dtVRNO3nn",  "dtVRGT5k",   "dtVRNO5k",   "dtPAX322",   "dtJAX372",
         "dtVRTG322",  "dtVRTG397",  "dtVRTG5k",   "dtQV122KM",  "dtQV122K",   "dtQV122M",   "dtQV122KW",
         "dtQV182KF",  "dtQV112FG",  "dtQV112Fn",  "dtQV112UEG", "dtQV112UEn", "dtQV112UOG", "dtQV116UOG",
         "dtQV112UOn", "dtQV117UOD", "dt372KM",    "dt372K",     "dt372M",     "dt372KW",    "dtUNKNOWN"});
    ExpectEnumeration<ELoopDeviceSub_Type>(
        "ELoopDeviceSub_Type",
        {"dstNONE", "dstVRGE322D", "dstVRGE322Y", "dstVRGE372", "dstVRNO322D", "dstVRNO322Y", "dstVRNO372",
         "dstVRTG322D", "dstVRTG322Y", "dst112FD", "dst112FY", "dst117FD", "dst112UED", "dst112UEY", "dst117UED",
         "dst112UOD", "dst112UOY"});
}

TEST(PanelEnumerations, ByteFromAFileThatNamesNoValueIsHeldAndReported)
{
    // A byte read from a file is cast straight into the enumeration; 200 lies outside
    // Epanel_Variant's six values yet keeps its ordinal.
    const auto stored = static_cast<Epanel_Variant>(200);
    EXPECT_EQ(EnumOrdinal(stored), 200);
    EXPECT_FALSE(EnumIsNamed(stored));
    // An unnamed value prints as the fixed pattern with its decimal ordinal, the same text the
    // display functions fall back to.
    EXPECT_EQ(EnumNameOrNotSet(stored), u"ENUM not set(200)");
    EXPECT_EQ(EnumNameOrNotSet(Epanel_Variant::pvQV736G), u"pvQV736G");
    // EnumKey joins the type name and the value name with a dot.
    EXPECT_EQ(EnumKey(ELoopDevice_Type::dt326KM), u"ELoopDevice_Type.dt326KM");
}

TEST(PanelEnumerations, DisplayTexts)
{
    struct Case {
        QString text;
        const char* expected;
    };
    // Display texts need not match enumerator names: the texts for pstVEM46R62 and pstVEM72R62
    // differ from their names, mfGSM at ordinal 8 has no text and prints the fallback, and the
    // out-of-range cases use one past the last value (5 for outputs, 18 for tones) or the top byte
    // 255.
    const Case cases[] = {
        {PanelOutputTypeAsString(EpanelOutput_Type::potDRY_RELAY), "RELAY"},
        {PanelOutputTypeAsString(static_cast<EpanelOutput_Type>(5)), "ENUM not set(5)"},
        {McuIdAsString(EMcuId_Type::mfAUX), "AUX_CTRL"},
        {McuIdAsString(EMcuId_Type::mfPSTN), "PSTN"},
        {McuIdAsString(EMcuId_Type::mfGSM), "ENUM not set(8)"},
        {McuIdAsString(EMcuId_Type::mfIP), "IP"},
        {LoopDeviceBaseTypeAsString(ELoopDeviceBase_Type::btADDRESSABLE), "ADDRESSABLE"},
        {PanelPsuTypeAsString(EpanelPsu_Type::pstVEM46R62), "VEP71R62"},
        {PanelPsuTypeAsString(EpanelPsu_Type::pstVEM72R62), "VEP94R62"},
        {PanelPsuTypeAsString(EpanelPsu_Type::pstVEM183R62), "VEM183R62"},
        {InputConnectionAsString(EInputConnection_Type::icctGAS_SNK), "GAS SINK"},
        {InputConnectionAsString(EInputConnection_Type::icctBNO), "B NO"},
        {SonavireToneAsString(ESonavireTone_Type::stAUSTRALIAN_SOUND), "Australian/Temporal 3"},
        {SonavireToneAsString(ESonavireTone_Type::stDIN_1HZ_SWEEP), "DIN 1HZ Sweep"},
        {SonavireToneAsString(static_cast<ESonavireTone_Type>(18)), "ENUM not set(18)"},
        {InputFunctionModeAsString(EInputFunctionMode_Type::ifmDOOR_MONITORING), "DOOR MONITORING"},
        {InputFunctionModeAsString(static_cast<EInputFunctionMode_Type>(255)), "ENUM not set(255)"},
    };
    // Every text was computed when the array was built, so a display function that throws fails
    // the test before any comparison.
    for (const Case& c : cases)
        EXPECT_EQ(c.text, QLatin1StringView(c.expected));
}

TEST(PanelEnumerations, RelevantPanelTypeOfEachVariant)
{
    // pvNONE maps to ptNONE without raising, unlike a byte outside the named variants.
    EXPECT_EQ(GetRelevantPanelType(Epanel_Variant::pvNONE), Epanel_Type::ptNONE);
    for (Epanel_Variant v : {Epanel_Variant::pvQV736E, Epanel_Variant::pvQV736G, Epanel_Variant::pvQV736NE})
        EXPECT_EQ(GetRelevantPanelType(v), Epanel_Type::ptQV736);
    for (Epanel_Variant v : {Epanel_Variant::pvQV763, Epanel_Variant::pvQV783})
        EXPECT_EQ(GetRelevantPanelType(v), Epanel_Type::ptQV733);
    // Variant 6 is one past pvQV783, the last named variant, so the mapping must raise QvException
    // with the ordinal in its text; reaching FAIL means it returned instead.
    try {
        GetRelevantPanelType(static_cast<Epanel_Variant>(6));
        FAIL() << "no exception";
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), u"GetRelevantPanelType: Unexpected Panel Variant:6");
    }
}

TEST(PanelEnumerations, SetsHoldAnyByteValue)
{
    // The initializer lists dtUNKNOWN before dt326KM; 255 names no device type but is stored like
    // any other byte.
    SLoopDeviceSet_Type set{ELoopDevice_Type::dtUNKNOWN, ELoopDevice_Type::dt326KM};
    set.insert(static_cast<ELoopDevice_Type>(255));
    EXPECT_TRUE(set.contains(ELoopDevice_Type::dtUNKNOWN));
    EXPECT_FALSE(set.contains(ELoopDevice_Type::dtNONE));
    // values() comes out in ascending ordinal order, not insertion order: dt326KM (1), dtUNKNOWN
    // (48), then 255.
    EXPECT_EQ(set.values(), (std::vector{ELoopDevice_Type::dt326KM, ELoopDevice_Type::dtUNKNOWN,
                                         static_cast<ELoopDevice_Type>(255)}));
    // Erasing the unnamed byte leaves the two named members, so size counts the stored bytes,
    // named or not.
    set.erase(static_cast<ELoopDevice_Type>(255));
    EXPECT_EQ(set.size(), 2);
}
