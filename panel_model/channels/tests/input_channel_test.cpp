// The input channels: setters limited to the available sets, the threshold tables each kind
// writes, and the XML.
#include "common/settings/qv_exception.h"
#include "common/xml/xml_document_bytes.h"
#include "panel_model/channels/qv_co_input_channel.h"
#include "panel_model/channels/qv_digital_input_channel.h"
#include "panel_model/channels/qv_heat_input_channel.h"
#include "panel_model/channels/qv_smoke_input_channel.h"
#include "test_support/common/xml_bytes_fixture.h"

#include <gtest/gtest.h>

namespace {

using Alg = EInputAlgorithm_Type;
using Sens = EInputSensitivity_Type;
using Table = TQVInputChannel::ThresholdTable;

// The entries are all distinct, so any rewritten entry shows up; this is also the table a refused
// or non-writing setter must leave.
constexpr Table kUntouched = {1, 2, 3, 4, 5, 6};
// The full CO table for NORMAL sensitivity under the ENHANCED algorithm, as the CO cases expect
// it.
constexpr Table kEnhancedNormal = {65, 93, 27, 157, 138, 12};
constexpr Table kZeros = {0, 0, 0, 0, 0, 0};

const EInputAlgorithmSet_Type kEveryAlgorithm = {Alg::atNONE,     Alg::atA1R,     Alg::atA2S,       Alg::atCR,
                                                 Alg::atDISABLED, Alg::atDEFAULT, Alg::atENHANCED, Alg::atUNIVERSAL,
                                                 Alg::atHIGH_IMMUNITY};
const EInputSensitivitySet_Type kEverySensitivity = {Sens::isNONE, Sens::isLOW, Sens::isNORMAL, Sens::isHIGH, Sens::isKORVEXAL};

// Goes through the element setters, so the channel's own table sizes and index checks are used.
void Fill(TQVInputChannel& channel, const Table& day, const Table& night)
{
    for (int i = 0; i < TQVInputChannel::kThresholdCount; ++i) {
        channel.SetThresholdDayElement(i, day[static_cast<std::size_t>(i)]);
        channel.SetThresholdNightElement(i, night[static_cast<std::size_t>(i)]);
    }
}

QByteArray ChannelXml(const TQVInputChannel& channel)
{
    return XmlBytesOf(channel, "inCh");
}

void ReadChannelXml(TQVInputChannel& channel, const QByteArray& xml)
{
    ReadXmlBytes(channel, xml, "inCh");
}

} // namespace

TEST(HeatInputChannel, AcceptedAlgorithmWritesThatPeriodsTable)
{
    struct Case {
        Alg algorithm;
        Table table;
    };
    // The heat algorithm setters rewrite all six entries of the period's table; DEFAULT leaves the
    // filled values in place.
    const Case cases[] = {
        {Alg::atA1R, {120, 27, 157, 138, 12, 0}},
        {Alg::atA2S, {120, 157, 0, 0, 0, 0}},
        {Alg::atCR, {140, 213, 192, 22, 0, 0}},
        {Alg::atDISABLED, kZeros},
        {Alg::atDEFAULT, kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumValueName(c.algorithm).toStdString());
        // A fresh channel for each period, so the day case cannot affect the night check.
        TQVHeatInputChannel day(QStringLiteral("Heat"), nullptr, 0);
        day.SetAvailableAlgorithms(kEveryAlgorithm);
        // The tables are filled after the available sets are given and before the setter runs, so
        // whatever changes is the setter's own output.
        Fill(day, kUntouched, kUntouched);
        day.SetIcAlgorithmDay(c.algorithm);
        EXPECT_EQ(day.IcAlgorithmDay(), c.algorithm);
        EXPECT_EQ(day.ThresholdsDay(), c.table);
        EXPECT_EQ(day.ThresholdsNight(), kUntouched);

        TQVHeatInputChannel night(QStringLiteral("Heat"), nullptr, 0);
        night.SetAvailableAlgorithms(kEveryAlgorithm);
        Fill(night, kUntouched, kUntouched);
        night.SetIcAlgorithmNight(c.algorithm);
        EXPECT_EQ(night.ThresholdsNight(), c.table);
        EXPECT_EQ(night.ThresholdsDay(), kUntouched);
    }
}

TEST(HeatInputChannel, RefusedAlgorithmKeepsValueAndTable)
{
    TQVHeatInputChannel heat(QStringLiteral("Heat"), nullptr, 0);
    heat.SetAvailableAlgorithms({Alg::atA1R, Alg::atA2S, Alg::atDISABLED});
    heat.SetIcAlgorithmDay(Alg::atA1R);
    // CR is not in the available set, so the earlier A1R and the table it wrote both stay.
    heat.SetIcAlgorithmDay(Alg::atCR);
    EXPECT_EQ(heat.IcAlgorithmDay(), Alg::atA1R);
    EXPECT_EQ(heat.ThresholdsDay(), (Table{120, 27, 157, 138, 12, 0}));
}

TEST(SmokeInputChannel, AcceptedSensitivityWritesEntriesZeroAndOneAndZeroesTheRest)
{
    struct Case {
        Sens sensitivity;
        Alg algorithm;
        Table table;
    };
    // The last two rows have no matching threshold row, so entries 0 and 1 keep the filled 1 and
    // 2, while entries 2 to 5 are zeroed anyway.
    const Case cases[] = {
        {Sens::isLOW, Alg::atDEFAULT, {145, 180, 0, 0, 0, 0}},
        {Sens::isNORMAL, Alg::atDEFAULT, {112, 145, 0, 0, 0, 0}},
        {Sens::isHIGH, Alg::atENHANCED, {80, 112, 0, 0, 0, 0}},
        {Sens::isKORVEXAL, Alg::atUNIVERSAL, {109, 144, 0, 0, 0, 0}},
        {Sens::isKORVEXAL, Alg::atHIGH_IMMUNITY, {35, 180, 0, 0, 0, 0}},
        {Sens::isKORVEXAL, Alg::atDEFAULT, {1, 2, 0, 0, 0, 0}},
        {Sens::isNONE, Alg::atDEFAULT, {1, 2, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumValueName(c.sensitivity).toStdString() + " " + EnumValueName(c.algorithm).toStdString());
        TQVSmokeInputChannel smoke(QStringLiteral("Smoke"), nullptr, 0);
        smoke.SetAvailableAlgorithms(kEveryAlgorithm);
        smoke.SetAvailableSensitivities(kEverySensitivity);
        smoke.SetIcAlgorithmDay(c.algorithm);
        smoke.SetIcAlgorithmNight(c.algorithm);
        // The tables are filled after the algorithms are set, so any change comes only from the
        // sensitivity setters.
        Fill(smoke, kUntouched, kUntouched);
        smoke.SetSensitivityDay(c.sensitivity);
        EXPECT_EQ(smoke.ThresholdsDay(), c.table);
        // The night table stays at 1..6 until its own setter runs.
        EXPECT_EQ(smoke.ThresholdsNight(), kUntouched);
        smoke.SetSensitivityNight(c.sensitivity);
        EXPECT_EQ(smoke.ThresholdsNight(), c.table);
    }
}

TEST(SmokeInputChannel, AlgorithmChangeLeavesTheTables)
{
    TQVSmokeInputChannel smoke(QStringLiteral("Smoke"), nullptr, 0);
    smoke.SetAvailableAlgorithms({Alg::atUNIVERSAL, Alg::atHIGH_IMMUNITY});
    smoke.SetAvailableSensitivities({Sens::isKORVEXAL});
    smoke.SetIcAlgorithmDay(Alg::atUNIVERSAL);
    smoke.SetIcAlgorithmNight(Alg::atHIGH_IMMUNITY);
    smoke.SetSensitivityDay(Sens::isKORVEXAL);
    smoke.SetSensitivityNight(Sens::isKORVEXAL);
    EXPECT_EQ(smoke.ThresholdsDay(), (Table{109, 144, 0, 0, 0, 0}));
    EXPECT_EQ(smoke.ThresholdsNight(), (Table{35, 180, 0, 0, 0, 0}));
    // With the algorithm now HIGH_IMMUNITY, the day table keeps the UNIVERSAL values; only another
    // sensitivity call would rewrite them.
    smoke.SetIcAlgorithmDay(Alg::atHIGH_IMMUNITY);
    EXPECT_EQ(smoke.ThresholdsDay(), (Table{109, 144, 0, 0, 0, 0}));
}

TEST(CoInputChannel, TablesFollowSensitivityAndAlgorithm)
{
    // Setter applied to a channel whose day and night already hold the given sensitivity and
    // algorithm (stored from a file, tables at 1..6); the period's table afterwards.
    enum class Setter { DayAlgorithm, NightAlgorithm, DaySensitivity, NightSensitivity };
    struct Case {
        Setter setter;
        Sens sensitivity;
        Alg algorithm;
        Table table;
    };
    // Reading stores the pairing without checks, so each case starts from combinations that the
    // setters themselves might refuse. Example: for LOW with ENHANCED, the algorithm setter
    // refuses ENHANCED and the table stays 1..6, while the sensitivity setter still accepts LOW
    // and writes 140, 200.
    const Case cases[] = {
        {Setter::DayAlgorithm, Sens::isLOW, Alg::atDEFAULT, {140, 200, 0, 0, 0, 0}},
        {Setter::DayAlgorithm, Sens::isLOW, Alg::atENHANCED, kUntouched},  // refused
        {Setter::DayAlgorithm, Sens::isNORMAL, Alg::atENHANCED, kEnhancedNormal},
        {Setter::DayAlgorithm, Sens::isNORMAL, Alg::atDEFAULT, {65, 93, 0, 0, 0, 0}},
        {Setter::DayAlgorithm, Sens::isHIGH, Alg::atENHANCED, {45, 65, 27, 157, 138, 12}},
        {Setter::DayAlgorithm, Sens::isKORVEXAL, Alg::atENHANCED, {65, 85, 0, 0, 0, 0}},
        {Setter::DayAlgorithm, Sens::isNONE, Alg::atDEFAULT, kUntouched},
        {Setter::NightAlgorithm, Sens::isLOW, Alg::atENHANCED, kUntouched},  // refused
        {Setter::NightAlgorithm, Sens::isHIGH, Alg::atDISABLED, {45, 65, 0, 0, 0, 0}},
        {Setter::DaySensitivity, Sens::isLOW, Alg::atENHANCED, {140, 200, 0, 0, 0, 0}},  // not refused
        {Setter::DaySensitivity, Sens::isNORMAL, Alg::atNONE, {65, 93, 0, 0, 0, 0}},
        {Setter::DaySensitivity, Sens::isHIGH, Alg::atENHANCED, {45, 65, 27, 157, 138, 12}},
        {Setter::NightSensitivity, Sens::isNORMAL, Alg::atNONE, {65, 93, 3, 4, 5, 6}},
        {Setter::NightSensitivity, Sens::isNORMAL, Alg::atDEFAULT, {65, 93, 0, 0, 0, 0}},
        {Setter::NightSensitivity, Sens::isHIGH, Alg::atDISABLED, {45, 65, 0, 0, 0, 0}},
        {Setter::NightSensitivity, Sens::isHIGH, Alg::atENHANCED, {45, 65, 27, 157, 138, 12}},
        {Setter::NightSensitivity, Sens::isKORVEXAL, Alg::atUNIVERSAL, {65, 85, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.setter) << " " << EnumValueName(c.sensitivity).toStdString() << " "
                                        << EnumValueName(c.algorithm).toStdString());
        TQVCoInputChannel co(QStringLiteral("CO"), nullptr, 0);
        co.SetAvailableAlgorithms(kEveryAlgorithm);
        co.SetAvailableSensitivities(kEverySensitivity);
        // Both periods get the same algorithm and sensitivity ordinals in the XML, which bypasses
        // the setters' checks.
        const QByteArray stored = QStringLiteral(R"(<inCh dAlgo="%1" nAlgo="%1" dSens="%2" nSens="%2"/>)")
                                      .arg(EnumOrdinal(c.algorithm))
                                      .arg(EnumOrdinal(c.sensitivity))
                                      .toLatin1();
        ReadChannelXml(co, stored.constData());
        // The tables are filled after reading, so every case starts from 1..6 whatever reading did
        // to them.
        Fill(co, kUntouched, kUntouched);
        const bool night = c.setter == Setter::NightAlgorithm || c.setter == Setter::NightSensitivity;
        switch (c.setter) {
        case Setter::DayAlgorithm:
            co.SetIcAlgorithmDay(c.algorithm);
            break;
        case Setter::NightAlgorithm:
            co.SetIcAlgorithmNight(c.algorithm);
            break;
        case Setter::DaySensitivity:
            co.SetSensitivityDay(c.sensitivity);
            break;
        case Setter::NightSensitivity:
            co.SetSensitivityNight(c.sensitivity);
            break;
        }
        EXPECT_EQ(night ? co.ThresholdsNight() : co.ThresholdsDay(), c.table);
        // Each setter touches only its own period's table.
        EXPECT_EQ(night ? co.ThresholdsDay() : co.ThresholdsNight(), kUntouched);
    }
}

TEST(CoInputChannel, EnhancedNightAlgorithmNeedsMoreThanLowSensitivity)
{
    TQVCoInputChannel co(QStringLiteral("CO"), nullptr, 0);
    co.SetAvailableAlgorithms({Alg::atDISABLED, Alg::atDEFAULT, Alg::atENHANCED});
    co.SetAvailableSensitivities({Sens::isLOW, Sens::isNORMAL, Sens::isHIGH});
    // Night sensitivity LOW is accepted, and with LOW the CO night algorithm setter refuses
    // ENHANCED. NE is used because whatever algorithm was stored before stays in place.
    co.SetSensitivityNight(Sens::isLOW);
    co.SetIcAlgorithmNight(Alg::atENHANCED);
    EXPECT_NE(co.IcAlgorithmNight(), Alg::atENHANCED);
    co.SetSensitivityNight(Sens::isNORMAL);
    // After switching to NORMAL, ENHANCED is accepted and the whole night table is written.
    co.SetIcAlgorithmNight(Alg::atENHANCED);
    EXPECT_EQ(co.IcAlgorithmNight(), Alg::atENHANCED);
    EXPECT_EQ(co.ThresholdsNight(), kEnhancedNormal);
}

TEST(InputChannel, SetAtDefaultOnlyChoosesNormalWhenItIsAvailable)
{
    TQVSmokeInputChannel smoke(QStringLiteral("Smoke"), nullptr, 0);
    // NORMAL is missing from the available set, so the calls in SetAtDefault are refused and HIGH
    // and LOW remain.
    smoke.SetAvailableSensitivities({Sens::isLOW, Sens::isHIGH});
    smoke.SetSensitivityDay(Sens::isHIGH);
    smoke.SetSensitivityNight(Sens::isLOW);
    smoke.SetAtDefault();
    EXPECT_EQ(smoke.SensitivityDay(), Sens::isHIGH);
    EXPECT_EQ(smoke.SensitivityNight(), Sens::isLOW);
}

TEST(InputChannel, ConnectionWaitsUntilTheDefinitionOffersIt)
{
    TQVDigitalInputChannel input(QStringLiteral("Input"), nullptr, 0, 1, true);
    // The arguments are input, switch and end-of-line resistors, the supply voltage, then the
    // offered connections; -1 marks the input resistor as not applicable.
    input.DefineInputChannel(-1, 100, 200, 0, {EInputConnection_Type::icctBNO, EInputConnection_Type::icctCNO});
    input.SetConnection(EInputConnection_Type::icctCNO);
    // Redefining replaces the offered connections with KEYSAFE alone and takes the new switch
    // resistor, but keeps the stored CNO.
    input.DefineInputChannel(-1, 2200, 200, 0, {EInputConnection_Type::icctKEYSAFE});
    EXPECT_EQ(input.Connection(), EInputConnection_Type::icctCNO);
    EXPECT_EQ(input.ResistorSwitch(), 2200);
    // BNO is no longer offered, so it is refused, while KEYSAFE is now accepted.
    input.SetConnection(EInputConnection_Type::icctBNO);
    EXPECT_EQ(input.Connection(), EInputConnection_Type::icctCNO);
    input.SetConnection(EInputConnection_Type::icctKEYSAFE);
    EXPECT_EQ(input.Connection(), EInputConnection_Type::icctKEYSAFE);
}

TEST(InputChannel, DigitalChannelProcessesEventsFromItsZone)
{
    TQVDigitalInputChannel input(QStringLiteral("Input"), nullptr, 0, 1, true);
    ASSERT_NE(input.Processing(), nullptr);
    // The processing object of a digital channel starts with UseZoneSettings on; the analog heat
    // channel has none.
    EXPECT_TRUE(input.Processing()->UseZoneSettings);
    EXPECT_EQ(input.InputType(), EInputChannel_Type::ictDIGITAL);
    EXPECT_EQ(TQVHeatInputChannel(QStringLiteral("Heat"), nullptr, 0).Processing(), nullptr);
}

TEST(InputChannel, XmlRoundTripKeepsValuesOutsideTheAvailableSets)
{
    TQVDigitalInputChannel input(QStringLiteral("Input"), nullptr, 2, 1, true);
    input.DefineInputChannel(220, -1, 4700, 24, {EInputConnection_Type::icctCONVENTIONAL});
    input.SetConnection(EInputConnection_Type::icctCONVENTIONAL);
    input.zones().SetZone(0, 12);
    input.SetDriftCompensation(true);
    input.Processing()->EventDriven().Warning = true;
    Fill(input, {9, 8, 7, 6, 5, 4}, {1, 2, 3, 4, 5, 6});
    // Reading stores day algorithm CR and night sensitivity KORVEXAL exactly as written. The
    // setters would store them only if the available sets held them.
    ReadChannelXml(input, R"(<inCh dAlgo="3" nSens="4"/>)");
    const QByteArray written = ChannelXml(input);

    // This is a different channel, built with programmable false. Equal bytes on a second write
    // show that reading restores everything the first channel wrote.
    TQVDigitalInputChannel read(QStringLiteral("Other"), nullptr, 0, 1, false);
    pugi::xml_document document;
    XmlDocumentFromBytes(document, written);
    read.FromXmlNode(document.child("inCh"));
    EXPECT_EQ(ChannelXml(read), written);
    EXPECT_EQ(read.IcAlgorithmDay(), Alg::atCR);
    EXPECT_EQ(read.SensitivityNight(), Sens::isKORVEXAL);
    EXPECT_EQ(read.ResistorInput(), 220);
    EXPECT_EQ(read.ExtPsuVoltage(), 24);
    EXPECT_TRUE(read.Processing()->EventDriven().Warning);
}

TEST(InputChannel, ReadingWidensTheAvailableSets)
{
    TQVHeatInputChannel heat(QStringLiteral("Heat"), nullptr, 0);
    heat.SetAvailableAlgorithms({Alg::atA1R, Alg::atA2S, Alg::atDISABLED});
    // All old members remain and CR (ordinal 3) is added, because reading unites with the current
    // set instead of replacing it.
    ReadChannelXml(heat, R"(<inCh><availAlgos num="1"><algo value="3"/><algo value="6"/></availAlgos></inCh>)");
    EXPECT_EQ(heat.AvailableAlgorithms(), (EInputAlgorithmSet_Type{Alg::atA1R, Alg::atA2S, Alg::atCR, Alg::atDISABLED}));
}

TEST(InputChannel, BadListsInTheFileRaise)
{
    struct Case {
        const char* xml;
        const char* error;
    };
    const Case cases[] = {
        {R"(<inCh><thrshlds><thr/><thr/><thr/><thr/><thr/></thrshlds></inCh>)", "Thresholds Table has different number of items"},
        {R"(<inCh><thrshlds><thr/><thr/><thr/><thr/><thr/><thr/><thr/></thrshlds></inCh>)",
         "Thresholds Table has different number of items"},
        {R"(<inCh><availSens num="3"><sens value="1"/><sens value="2"/></availSens></inCh>)", "List index out of bounds (2)"},
    };
    for (const Case& c : cases) {
        TQVSmokeInputChannel smoke(QStringLiteral("Smoke"), nullptr, 0);
        try {
            ReadChannelXml(smoke, c.xml);
            ADD_FAILURE() << c.xml << " was read";
        } catch (const QvException& error) {
            EXPECT_EQ(error.text(), QString::fromLatin1(c.error));
        }
    }
}

TEST(InputChannel, ThresholdIndexOutsideTheTableRaises)
{
    TQVHeatInputChannel heat(QStringLiteral("Heat"), nullptr, 0);
    // Valid indexes run from 0 to 5 only; 6 and -1 raise for get and set alike, on either period.
    EXPECT_THROW(heat.GetThresholdDayElement(6), QvException);
    EXPECT_THROW(heat.SetThresholdNightElement(-1, 0), QvException);
}
