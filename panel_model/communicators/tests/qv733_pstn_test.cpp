/*
 * Tests the PSTN communicator and its parts. It covers the events and firmware created for each
 * panel type, the defaults of a new dialler's 32 entries and 32 voice messages, and the checks for
 * valid numbers in each group. It also covers which events an entry takes, XML round trips, and
 * how wave text is checked. PanelWithPstn gives the communicator a panel as its owner, so an entry
 * can find the panel type by walking up its owners.
 */
#include "common/events/global_event_mask.h"
#include "common/generic_model/mcu_firmware.h"
#include "common/generic_model/tavrin_panel.h"
#include "common/settings/qv_exception.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "test_support/common/xml_bytes_fixture.h"

#include <gtest/gtest.h>

namespace {

QByteArray Written(const TNamed& object)
{
    return XmlBytesOf(object, "communicator");
}

void ReadInto(TNamed& object, const QByteArray& xml)
{
    ReadXmlBytes(object, xml, "communicator");
}

// A panel of the given type with a PSTN communicator (only the panel type matters here).
struct PanelWithPstn {
    // The panel is declared before pstn, so it is built first and &panel already points at a
    // constructed object when pstn receives it as owner.
    explicit PanelWithPstn(Epanel_Type type)
        : panel(QStringLiteral("panel"), nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
          pstn(QStringLiteral("PSTN"), &panel, 0, type)
    {
        // This raw type is what isGoodForEvents compares to find a second-family panel.
        panel.SetPanelTypeRaw(EnumOrdinal(type));
    }
    TTavrinPanel panel;
    TQV733Pstn pstn;
};

} // namespace

TEST(QV733Pstn, CreatedForEachPanelType)
{
    struct Case {
        Epanel_Type type;
        std::vector<const char*> events;
        int firmwares;
    };
    // ptQV733 gets all three internal events and one firmware, ptQV736 only the logic fault and no
    // firmware, and ptNONE no events but one firmware.
    const Case cases[] = {
        {Epanel_Type::ptQV733, {"PSTN_InternalAlarm", "PSTN_InternalFault", "PSTN_Logic Fault"}, 1},
        {Epanel_Type::ptQV736, {"PSTN_Logic Fault"}, 0},
        {Epanel_Type::ptNONE, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumValueName(c.type).toStdString());
        const TQV733Pstn pstn(QStringLiteral("PSTN"), nullptr, 0, c.type);
        ASSERT_EQ(pstn.NumInternalEvents(), c.events.size());
        for (quint16 i = 0; i < pstn.NumInternalEvents(); ++i) {
            const TQVComm_Event* event = pstn.GetEvent(i);
            ASSERT_NE(event, nullptr);
            EXPECT_EQ(event->name(), QLatin1StringView(c.events[i]));
            EXPECT_EQ(event->evtOwner(), EEventOwner_Type::evoCOMM_INTERNAL);
            // Each event's voice id is its raw subtype plus one.
            EXPECT_EQ(event->Id_Vocale, event->RawEvtSubtype() + 1);
        }
        ASSERT_EQ(pstn.FirmwareCount(), c.firmwares);
        if (c.firmwares > 0) {
            EXPECT_EQ(pstn.GetFirmware(0).name(), u"PSTN Communicator Fw");
            const auto* firmware = dynamic_cast<const TQVMcuFirmware*>(&pstn.GetFirmware(0));
            ASSERT_NE(firmware, nullptr);
            EXPECT_EQ(firmware->Mcu_Type(), EMcuId_Type::mfPSTN);
            // A new firmware starts at version 0.0.0.0.
            EXPECT_EQ(pstn.GetFirmware(0).Version().AsString(u'.'), u"0.0.0.0");
        }
    }
    const TQV733Pstn second(QStringLiteral("PSTN"), nullptr, 0, Epanel_Type::ptQV736);
    // On a second-family panel the logic fault is the only subtype offered.
    EXPECT_EQ(second.AvailableEvents(), SPanelEventSet_Type{EPanelEvent_Type::peAUTO_LOGIC_FAULT});
    const TQVComm_Event& logicFault = *second.GetEvent(0);
    EXPECT_TRUE(logicFault.Trigger_Mask.CommInternal().InternalLogicFault);
    // 0x571 comes from the row text "571", and 'L' is the first letter of that row's "LF".
    EXPECT_EQ(logicFault.CidCode, 0x571);
    EXPECT_EQ(logicFault.SiaCode[0], 'L');
}

TEST(QV733Pstn, EntriesMessagesAndSettingsOfANewDialler)
{
    const TQV733Pstn pstn(QStringLiteral("PSTN"), nullptr, 0, Epanel_Type::ptQV733);
    EXPECT_EQ(pstn.Communicator_Type(), EPanelCommunicator_Type::pcPSTN);
    ASSERT_EQ(pstn.NUM_ENTRIES_ADDRESS_BOOK(), 32);
    // Entry takes a number from 1 to 32, and Entry(n) has index n - 1; entries 1 to 8 are
    // alarms-only, 9 to 16 faults-only, and 17 to 32 neither.
    for (int number = 1; number <= 32; ++number) {
        const TQV733PstnAddBkEntry& entry = *pstn.Entry(number);
        EXPECT_EQ(entry.name(), QStringLiteral("Entry %1").arg(number));
        EXPECT_EQ(entry.Idx(), number - 1);
        EXPECT_EQ(entry.alarmsOnly, number <= 8) << number;
        EXPECT_EQ(entry.faultsOnly, number >= 9 && number <= 16) << number;
        EXPECT_EQ(entry.customerCode, u"00000");
        EXPECT_EQ(entry.Behaviour(), EAddBkEntryBehaviour_Type::pbNONE);
        EXPECT_EQ(entry.tmProtocol, E_TelemonitoringProtocol_Type::tmpNONE);
    }
    // The first seven messages have fixed names, cannot be renamed and must hold a wave; from the
    // eighth on, the names are "Message N" with N equal to the index plus one.
    const char* const fixedNames[] = {"Header",           "Alarm Message",   "Fault Message",    "Logic Fault Message",
                                      "Prealarm Message", "Warning Message", "Walk Test Message"};
    ASSERT_EQ(pstn.VoiceMessages().size(), 32u);
    for (int i = 0; i < 32; ++i) {
        const TQV733PSTN_VoxMex& message = pstn.VoiceMessage(i);
        EXPECT_EQ(message.name(), i < 7 ? QLatin1StringView(fixedNames[i]) : QStringLiteral("Message %1").arg(i + 1));
        EXPECT_EQ(message.Idx(), i);
        EXPECT_EQ(message.nameCanBeChanged, i >= 7);
        EXPECT_EQ(message.waveCanBeNull, i >= 7);
        // The header message may last up to 12000 ms, every other message 6000 ms.
        EXPECT_EQ(message.maxDuration_ms, i == 0 ? 12000 : 6000);
        EXPECT_TRUE(message.wavData.isEmpty());
    }
    EXPECT_FALSE(pstn.CheckTonePresence);
    EXPECT_EQ(pstn.PlayAfter, E_MessagePlayTrigger_Type::mptSELECTION);
    EXPECT_EQ(pstn.PlayDelay, 0);
    EXPECT_EQ(pstn.NumberOfRings, 1);
    EXPECT_EQ(pstn.CallAttempts, 3);
    EXPECT_EQ(pstn.Iterations, 3);
    EXPECT_FALSE(pstn.BypassAnsweringMachine || pstn.CallAllTelemonitorings || pstn.CallAllVoiceMessages);
    // 86400 s is 24 hours.
    EXPECT_EQ(pstn.SupervisionPeriod_s, 86400);
    EXPECT_EQ(pstn.Presence, Epresence_Type::prtNOT_PRESENT);
}

TEST(QV733Pstn, NumbersOfEachGroup)
{
    TQV733Pstn pstn(QStringLiteral("PSTN"), nullptr, 0, Epanel_Type::ptQV736);
    // On a new dialler every entry lacks both a number and a behaviour, so no group has a valid
    // number.
    EXPECT_FALSE(pstn.HasAlarmNumbers() || pstn.HasFaultNumbers() || pstn.HasGenericNumbers());
    // Entry 16 is the last one in the fault group.
    TQV733PstnAddBkEntry& fault = *pstn.Entry(16);
    fault.number = QStringLiteral("0612345678");
    EXPECT_FALSE(pstn.HasFaultNumbers()); // a number without behaviour is not valid
    fault.SetBehaviour(EAddBkEntryBehaviour_Type::pbVOICE_MESSAGE);
    EXPECT_TRUE(pstn.HasFaultNumbers());
    EXPECT_FALSE(pstn.HasAlarmNumbers() || pstn.HasGenericNumbers());
    // Entry 17 is the first generic entry.
    pstn.Entry(17)->number = QStringLiteral("112");
    pstn.Entry(17)->SetBehaviour(EAddBkEntryBehaviour_Type::pbSMS);
    EXPECT_TRUE(pstn.HasGenericNumbers());
}

TEST(QV733Pstn, WhichEventsANumberTakes)
{
    // Masks by the one state they hold.
    auto mask = [](auto set) {
        TGlobalEventMask m;
        set(m);
        return m;
    };
    const TGlobalEventMask panelAlarm = mask([](TGlobalEventMask& m) { m.Panel().Alarm = true; });
    const TGlobalEventMask panelPrealarm = mask([](TGlobalEventMask& m) { m.Panel().Prealarm = true; });
    const TGlobalEventMask mainsFault = mask([](TGlobalEventMask& m) { m.Panel().Fault_220V = true; });
    const TGlobalEventMask walkTest = mask([](TGlobalEventMask& m) { m.Panel().WalkTest = true; });
    const TGlobalEventMask internalAlarm = mask([](TGlobalEventMask& m) { m.CommInternal().InternalAlarm = true; });
    const TGlobalEventMask internalFault = mask([](TGlobalEventMask& m) { m.CommInternal().InternalFault = true; });
    const TGlobalEventMask periodicTest = mask([](TGlobalEventMask& m) { m.CommInternal().PeriodicTest = true; });
    const TGlobalEventMask nothing;

    struct Case {
        Epanel_Type panelType;
        bool alarmsOnly, faultsOnly;
        const TGlobalEventMask* eventMask;
        bool takes;
    };
    // Each case gives the panel type, the two flags, the mask, and whether the entry should take
    // the event.
    const Case cases[] = {
        {Epanel_Type::ptQV733, true, false, &panelAlarm, true},
        {Epanel_Type::ptQV733, true, false, &mainsFault, false},
        {Epanel_Type::ptQV733, true, false, &walkTest, false},
        {Epanel_Type::ptQV733, true, false, &periodicTest, false},
        {Epanel_Type::ptQV733, true, false, &internalAlarm, true},
        {Epanel_Type::ptQV733, false, true, &panelPrealarm, false},
        {Epanel_Type::ptQV733, false, true, &internalAlarm, false},
        {Epanel_Type::ptQV733, false, true, &mainsFault, true},
        {Epanel_Type::ptQV733, false, true, &internalFault, true},
        // Both flags: only what neither refuses.
        {Epanel_Type::ptQV733, true, true, &panelAlarm, false},
        {Epanel_Type::ptQV733, true, true, &mainsFault, false},
        {Epanel_Type::ptQV733, true, true, &nothing, true},
        {Epanel_Type::ptQV733, false, false, &internalFault, true},
        // Second family: the communicator's own alarm and fault go to no number.
        {Epanel_Type::ptQV736, true, false, &internalAlarm, false},
        {Epanel_Type::ptQV736, false, false, &internalFault, false},
        {Epanel_Type::ptQV736, false, false, &periodicTest, true},
        {Epanel_Type::ptQV736, true, false, &panelAlarm, true},
    };
    for (const Case& c : cases) {
        // A new fixture is built for each case, so neither flags nor panel type carry over from
        // earlier cases.
        PanelWithPstn fixture(c.panelType);
        // Entry 20 is generic, so both of its flags start off and each case sets them itself.
        TQV733PstnAddBkEntry& entry = *fixture.pstn.Entry(20);
        entry.alarmsOnly = c.alarmsOnly;
        entry.faultsOnly = c.faultsOnly;
        EXPECT_EQ(entry.isGoodForEvents(*c.eventMask), c.takes)
            << EnumValueName(c.panelType).toStdString() << " case " << (&c - cases);
    }
}

TEST(QV733Pstn, RoundTripThroughXml)
{
    TQV733Pstn written(QStringLiteral("PSTN_EMBEDDED"), nullptr, 0, Epanel_Type::ptQV733);
    written.Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    written.CheckTonePresence = written.CallAllTelemonitorings = written.CallAllVoiceMessages = true;
    written.BypassAnsweringMachine = true;
    written.PlayAfter = E_MessagePlayTrigger_Type::mptDELAY;
    written.PlayDelay = 7;
    written.NumberOfRings = 4;
    written.CallAttempts = 9;
    written.Iterations = 2;
    TQV733PstnAddBkEntry& entry = *written.Entry(3);
    entry.number = QStringLiteral("+39 02 1234");
    entry.customerCode = QStringLiteral("12345");
    entry.tmProtocol = E_TelemonitoringProtocol_Type::tmpSIA;
    entry.alarmsOnly = false;
    entry.faultsOnly = true;
    // These 16 bytes encode to 22 base64 characters, the 24-character block without its "==" fill,
    // which is the exact CDATA text checked below.
    written.VoiceMessage(1).wavData = QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16);
    // A long recording made of bytes above 127, in a message whose name has also been changed, so
    // the round trip covers both the decoding and the name.
    written.VoiceMessage(31).wavData = QByteArray(1000, '\xA5');
    written.VoiceMessage(31).SetName(QStringLiteral("Custom"));
    const QByteArray xml = Written(written);
    EXPECT_TRUE(xml.contains("<![CDATA[UklGRiQAAABXQVZFZm10IA]]>")) << xml.toStdString();
    // Only the two messages that have data get a "wav" child.
    EXPECT_EQ(xml.count("<wav>"), 2);

    TQV733Pstn read(QString(), nullptr, 0, Epanel_Type::ptQV733);
    ReadInto(read, xml);
    EXPECT_EQ(Written(read).toStdString(), xml.toStdString());
    EXPECT_EQ(read.VoiceMessage(31).wavData, QByteArray(1000, '\xA5'));
    EXPECT_EQ(read.Entry(3)->tmProtocol, E_TelemonitoringProtocol_Type::tmpSIA);
}

TEST(QV733Pstn, MessagesWithoutWaveDataLeaveWhatTheReaderHas)
{
    // A new second-family dialler writes 32 message elements and no wave data.
    const TQV733Pstn empty(QStringLiteral("PSTN"), nullptr, 0, Epanel_Type::ptQV736);
    const QByteArray xml = Written(empty);
    EXPECT_FALSE(xml.contains("<wav"));
    EXPECT_EQ(xml.count("<mex "), 32);
    TQV733Pstn read(QStringLiteral("PSTN"), nullptr, 0, Epanel_Type::ptQV736);
    // This message's data survives the read because its element has no "wav" child.
    read.VoiceMessage(9).wavData = "kept";
    ReadInto(read, xml);
    EXPECT_EQ(read.VoiceMessage(9).wavData, "kept");
}

TEST(QV733Pstn, WaveTextBrokenIntoLinesOrPaddedDecodesWhole)
{
    // All three texts must decode to the same 12 bytes: the plain text, the text broken by
    // carriage returns, newlines, spaces and tabs, and the text followed by "==". Twelve bytes
    // need exactly 16 characters, so the "==" here is extra fill, and it is accepted.
    const QByteArray cases[] = {
        "UklGRiQAAABXQVZF",
        "UklG\r\n  RiQA\tAABX QVZF\n",
        "UklGRiQAAABXQVZF==",
    };
    for (const QByteArray& text : cases) {
        TQV733PSTN_VoxMex message(QStringLiteral("Alarm Message"), nullptr, 1);
        ReadInto(message, "<communicator><wav><![CDATA[" + text + "]]></wav></communicator>");
        EXPECT_EQ(message.wavData, QByteArray("RIFF\x24\0\0\0WAVE", 12)) << text.toStdString();
    }
    TQV733PSTN_VoxMex plain(QStringLiteral("m"), nullptr, 1);
    // A plain text node is read as well as CDATA; the six characters "UklGRg" decode to the four
    // bytes "RIFF".
    ReadInto(plain, "<communicator><wav>UklG\nRg</wav></communicator>");
    EXPECT_EQ(plain.wavData, "RIFF");
}

TEST(QV733Pstn, WaveTextWithAForeignCharacterIsRefused)
{
    // Decoding only up to the bad character would keep a truncated recording as if it were whole.
    for (const QByteArray& text : {QByteArray("UklGRi*QAAABX"), QByteArray("UklGRg==Rg"), QByteArray("UklG-Rg")}) {
        TQV733PSTN_VoxMex message(QStringLiteral("Fault Message"), nullptr, 2);
        message.wavData = "before";
        try {
            ReadInto(message, "<communicator><wav><![CDATA[" + text + "]]></wav></communicator>");
            ADD_FAILURE() << "accepted " << text.toStdString();
        } catch (const QvException& error) {
            EXPECT_TRUE(error.text().startsWith(u"Voice message \"Fault Message\": the recording is damaged"))
                << error.text().toStdString();
        }
        // The earlier data is still there, because the check throws before wavData is assigned.
        EXPECT_EQ(message.wavData, "before");
    }
}
