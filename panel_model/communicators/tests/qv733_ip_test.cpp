/*
 * Tests the IP communicator. It checks the defaults of a new board with its three receivers, its
 * firmware and its single logic-fault event. It then checks when a receiver is valid, which
 * receivers take which events, an XML round trip, and how the encryption key and MAC address are
 * read. Written and ReadInto both use the root element "communicator", so their output and input
 * fit together.
 */
#include "common/events/global_event_mask.h"
#include "common/generic_model/mcu_firmware.h"
#include "common/settings/qv_exception.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "test_support/common/xml_bytes_fixture.h"

#include <gtest/gtest.h>

namespace {

// Serializes the object as XML bytes under a root element named "communicator".
QByteArray Written(const TNamed& object)
{
    return XmlBytesOf(object, "communicator");
}

// Parses the bytes and reads the object from the root element "communicator", the same name
// Written uses.
void ReadInto(TNamed& object, const QByteArray& xml)
{
    ReadXmlBytes(object, xml, "communicator");
}

} // namespace

TEST(QV733IP, NewBoardWithItsReceiversAndDefaults)
{
    const TQV733IP ip(QStringLiteral("QV733IP"), nullptr, 1);
    EXPECT_EQ(ip.Communicator_Type(), EPanelCommunicator_Type::pcIP);
    struct Receiver {
        const char* name;
        quint16 local, remote;
    };
    // The expected name and local and remote ports of each receiver, in address-book order.
    const Receiver receivers[] = {{"Main Receiver", 3060, 3061}, {"Backup Receiver", 3065, 3066}, {"Third Receiver", 40000, 40001}};
    ASSERT_EQ(ip.NUM_ENTRIES_ADDRESS_BOOK(), 3);
    for (int i = 0; i < 3; ++i) {
        const TQV733IpAddBkEntry& receiver = *ip.Receiver(i);
        EXPECT_EQ(receiver.name(), QLatin1StringView(receivers[i].name));
        EXPECT_EQ(receiver.localPort, receivers[i].local);
        EXPECT_EQ(receiver.remotePort, receivers[i].remote);
        EXPECT_EQ(receiver.Behaviour(), EAddBkEntryBehaviour_Type::pbTELEMONITORING);
        // IP receivers carry a ten-digit customer code, unlike the five digits of a PSTN entry.
        EXPECT_EQ(receiver.customerCode, u"0000000000");
        EXPECT_EQ(receiver.SiaCustomerCode, u"0000");
    }
    ASSERT_EQ(ip.FirmwareCount(), 1);
    EXPECT_EQ(ip.GetFirmware(0).name(), u"IP COMMUNICATOR");
    const auto* firmware = dynamic_cast<const TQVMcuFirmware*>(&ip.GetFirmware(0));
    ASSERT_NE(firmware, nullptr);
    EXPECT_EQ(firmware->Mcu_Type(), EMcuId_Type::mfIP);
    // The board has exactly one internal event.
    ASSERT_EQ(ip.NumInternalEvents(), 1);
    const TQVComm_Event& logicFault = *ip.GetEvent(0);
    EXPECT_EQ(logicFault.name(), u"IP_Logic Fault");
    EXPECT_EQ(logicFault.evtSubtype(), EPanelEvent_Type::peAUTO_LOGIC_FAULT);
    // The value 4 is the logic fault's subtype, 3, plus one; the PSTN test checks the same rule
    // for every event.
    EXPECT_EQ(logicFault.Id_Vocale, 4);
    // The Contact-ID 0x571 and the trigger bit checked next match the peAUTO_LOGIC_FAULT row of
    // the defaults table.
    EXPECT_EQ(logicFault.CidCode, 0x571);
    EXPECT_TRUE(logicFault.Trigger_Mask.CommInternal().InternalLogicFault);
    EXPECT_TRUE(ip.SupervisionEnabled);
    EXPECT_EQ(ip.SupervisionPeriod_s, 5);
    EXPECT_TRUE(ip.Dhcp);
    EXPECT_EQ(ip.SubnetMaskBoard, u"255.0.0.0");
    // The key defaults to 32 '0' characters.
    EXPECT_EQ(ip.EncryptionKey, QString(32, u'0'));
    EXPECT_EQ(ip.IpBoardPort, 3064);
    EXPECT_EQ(ip.IpBoardCode, 2571);
    EXPECT_EQ(ip.PassThroughPort, 3062);
    EXPECT_EQ(ip.rxFailureTime_s, 70);
    EXPECT_EQ(ip.MacAddressBoard, u"00-00-00-00-00-00");
}

TEST(QV733IP, ReceiverValidity)
{
    TQV733IP ip(QStringLiteral("QV733IP"), nullptr, 1);
    TQV733IpAddBkEntry& main = *ip.Receiver(0);
    main.number = QStringLiteral("0.0.0.0");
    EXPECT_FALSE(main.IsValid()); // both ports set, but no address
    main.number = QStringLiteral("10.1.2.3");
    EXPECT_TRUE(main.IsValid());
    // A zero remote port alone makes a receiver invalid.
    main.remotePort = 0;
    EXPECT_FALSE(main.IsValid());
    main.remotePort = 3061;
    // With the port restored, a behaviour of none alone makes it invalid again.
    main.SetBehaviour(EAddBkEntryBehaviour_Type::pbNONE);
    EXPECT_FALSE(main.IsValid());
}

TEST(QV733IP, OnlyTheMainReceiverTakesEventsAndNoneOfTheBoardsOwn)
{
    const TQV733IP ip(QStringLiteral("QV733IP"), nullptr, 1);
    TGlobalEventMask alarm;
    alarm.Panel().Alarm = true;
    TGlobalEventMask periodic;
    periodic.CommInternal().PeriodicTest = true;
    TGlobalEventMask internalAlarm, internalFault, logicFault;
    internalAlarm.CommInternal().InternalAlarm = true;
    internalFault.CommInternal().InternalFault = true;
    logicFault.CommInternal().InternalLogicFault = true;
    // The main receiver takes a panel alarm and the periodic test, but it refuses the board's own
    // alarm, fault and logic fault.
    EXPECT_TRUE(ip.Receiver(0)->isGoodForEvents(alarm));
    EXPECT_TRUE(ip.Receiver(0)->isGoodForEvents(periodic));
    for (const TGlobalEventMask* refused : {&internalAlarm, &internalFault, &logicFault})
        EXPECT_FALSE(ip.Receiver(0)->isGoodForEvents(*refused));
    // The backup receivers refuse even an empty mask, so they take no event at all.
    for (int backup : {1, 2}) {
        EXPECT_FALSE(ip.Receiver(backup)->isGoodForEvents(alarm));
        EXPECT_FALSE(ip.Receiver(backup)->isGoodForEvents(TGlobalEventMask()));
    }
}

TEST(QV733IP, RoundTripThroughXml)
{
    // Every group of settings gets a value different from its default, so the byte comparison
    // after reading catches any attribute that is dropped.
    TQV733IP written(QStringLiteral("QV733IP"), nullptr, 1);
    written.Dhcp = false;
    written.IpAddressBoard = QStringLiteral("10.0.0.7");
    written.GatewayBoard = QStringLiteral("10.0.0.1");
    written.AutoSpeed = written.FullDuplex = false;
    written.SpeedMbps = 10;
    written.IpBoardPort = 4000;
    written.IpBoardCode = 1234;
    written.PassThroughPort = 4001;
    written.IdleTimeout_s = 99;
    written.EncryptionKey = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    written.LedTroublePlexa = written.OutputTroublePlexa = written.OutputCloseOnTrouble = true;
    written.LedTroubleNoNetwork = written.OutputTroubleNoNetwork = false;
    written.SetFirmwareVersion(TVersionNumber(QStringLiteral("2.1.7.0")));
    written.BootLoaderVersion = TVersionNumber(QStringLiteral("1.3"));
    written.CurrentIpAddress = QStringLiteral("10.0.0.7");
    written.rxFailureTime_s = 120;
    written.rxRestoralTime_s = 30;
    written.Receiver(2)->SiaCustomerCode = QStringLiteral("AB12");
    written.Receiver(2)->number = QStringLiteral("192.0.2.9");
    const QByteArray xml = Written(written);
    EXPECT_TRUE(xml.contains(R"(fwVer="2.1.7.0" btLdrVer="1.3.0.0")")) << xml.toStdString();

    TQV733IP read(QStringLiteral("QV733IP"), nullptr, 1);
    ReadInto(read, xml);
    // Comparing the read copy's written bytes with the first bytes checks every attribute, not
    // only the ones asserted here.
    EXPECT_EQ(Written(read).toStdString(), xml.toStdString());
    EXPECT_EQ(read.FirmwareVersion()->AsString(u'.'), u"2.1.7.0");
}

TEST(QV733IP, KeyReplacesOnlyItsLengthAndTheMacAddressIsNotRead)
{
    TQV733IP ip(QStringLiteral("QV733IP"), nullptr, 1);
    // A three-character key overwrites only the first three of the 32 zeros; the mcAddrBrd
    // attribute is ignored, so the MAC address keeps its default.
    ReadInto(ip, R"(<communicator encKey="ABC" mcAddrBrd="01-02-03-04-05-06"/>)");
    EXPECT_EQ(ip.EncryptionKey, QStringLiteral("ABC") + QString(29, u'0'));
    EXPECT_EQ(ip.MacAddressBoard, u"00-00-00-00-00-00");
    // A 40-character key is cut to 32 characters.
    ReadInto(ip, QByteArray(R"(<communicator encKey=")") + QByteArray(40, 'F') + R"("/>)");
    EXPECT_EQ(ip.EncryptionKey, QString(32, u'F'));
}

TEST(QV733IP, KeyThatIsNotHexadecimalIsRefused)
{
    TQV733IP ip(QStringLiteral("QV733IP"), nullptr, 1);
    // The three keys contain a space, letters that are not hexadecimal, and a control character.
    for (const char* key : {"0123 4567", "GG", "12\x01"}) {
        try {
            ReadInto(ip, QByteArray(R"(<communicator encKey=")") + key + R"("/>)");
            ADD_FAILURE() << key;
        } catch (const QvException& error) {
            EXPECT_TRUE(error.text().contains(u"is not hexadecimal")) << error.text().toStdString();
        }
        // After each refusal the key is still the default, so a refused key changes nothing, not
        // even partly.
        EXPECT_EQ(ip.EncryptionKey, QString(32, u'0'));
    }
}
