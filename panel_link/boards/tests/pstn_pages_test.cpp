// The PSTN board image and the communicator pages bound to the panel's communicators and
// events.
#include "panel_link/boards/pstn_board_image.h"
#include "panel_link/boards/pstn_bridged_data_page.h"
#include "panel_link/boards/pstn_event_pages.h"
#include "panel_link/boards/pstn_label_pages.h"
#include "panel_link/page_codec/page_checksum.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <gtest/gtest.h>
#include <numeric>

namespace {
using namespace model_pages;
using enum EAddBkEntryBehaviour_Type;
using enum E_TelemonitoringProtocol_Type;
using enum E_MessagePlayTrigger_Type;

// Collects the image's records in order. The callback returns false at the first record whose
// address is 0, which these tests take as the end of the data.
std::vector<SPstnImageRecord> Records(const QByteArray& image)
{
    std::vector<SPstnImageRecord> records;
    ForEachPstnImageRecord(image, [&records](const SPstnImageRecord& record) {
        if (record.address == 0)
            return false;
        records.push_back(record);
        return true;
    });
    return records;
}

// Gives the data of the first record at the address, or "none", so a missing record fails the
// comparison and shows up in the message.
QByteArray DataAt(const QByteArray& image, quint16 address)
{
    for (const SPstnImageRecord& record : Records(image)) {
        if (record.address == address)
            return record.data;
    }
    return "none";
}

// Throws instead of returning null, so a family without the event stops the test rather than
// crashing it.
TComm_Event& PanelEvent(const TQVPanel& panel, EPanelEvent_Type event, EPanelCommunicator_Type communicator)
{
    TComm_Event* found = panel.GetEvent(EEventOwner_Type::evoPANEL, EnumOrdinal(event), communicator);
    if (!found)
        throw std::runtime_error("the panel lacks the event");
    return *found;
}

class PstnPages : public ::testing::Test
{
protected:
    ModelPanels panels;
};
} // namespace

TEST_F(PstnPages, AddressBookTravelsAsNumbersBehavioursAndCustomerCodes)
{
    auto panel = NewPanel(FirstFamily());
    TQV733Pstn& pstn = *panel->CommunicatorPSTN();
    pstn.Entry(1)->number = QStringLiteral("0039,012");
    pstn.Entry(2)->customerCode = QStringLiteral("12ab");
    const struct {
        EAddBkEntryBehaviour_Type behaviour;
        E_TelemonitoringProtocol_Type protocol;
        quint8 code;
    } behaviours[] = {{pbVOICE_MESSAGE, tmpNONE, 1}, {pbTELEMONITORING, tmpCID, 2}, {pbTELEMONITORING, tmpSIA, 9},
                      {pbTELEMONITORING, tmpNONE, 0}, {pbSMS, tmpSIA, 0}};
    for (int i = 0; i < 5; ++i) {
        pstn.Entry(10 + i)->SetBehaviour(behaviours[i].behaviour);
        pstn.Entry(10 + i)->tmProtocol = behaviours[i].protocol;
    }
    const QByteArray image = ExportPstnBridgedDataPage(*panel);
    ASSERT_EQ(image.size(), 2048);
    // Each record is a two-byte address, a length byte, then the data. 00 65 is section 101 and
    // 0x14 is 20 bytes. "0039,012" becomes 00 00 03 09, then 0a for the comma, then 00 01 02, and
    // 0xFF fills out the rest.
    EXPECT_EQ(image.first(23).toHex(' '), "00 65 14 00 00 03 09 0a 00 01 02 ff ff ff ff ff ff ff ff ff ff ff ff");
    // Entry n's customer code is the record at 180 + n. "12ab" gives 01 02 0a 0b, and a zero fills
    // the fifth byte.
    EXPECT_EQ(DataAt(image, 182).toHex(' '), "01 02 0a 0b 00");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(DataAt(image, static_cast<quint16>(141 + 9 + i)), QByteArray(1, static_cast<char>(behaviours[i].code))) << i;

    auto read = NewPanel(FirstFamily());
    for (int i = 0; i < 5; ++i)
        read->CommunicatorPSTN()->Entry(10 + i)->SetBehaviour(pbSMS);
    ASSERT_TRUE(ImportPstnBridgedDataPage(*read, image));
    const TQV733Pstn& readPstn = *read->CommunicatorPSTN();
    EXPECT_EQ(readPstn.Entry(1)->number, QStringLiteral("0039,012"));
    // The customer code comes back in upper case.
    EXPECT_EQ(readPstn.Entry(2)->customerCode, QStringLiteral("12AB"));
    // Only the first three behaviours round-trip. Entries 13 and 14 were exported as 0, which the
    // import does not apply.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(readPstn.Entry(10 + i)->Behaviour(), behaviours[i].behaviour) << i;
        EXPECT_EQ(readPstn.Entry(10 + i)->tmProtocol, behaviours[i].protocol) << i;
    }
    EXPECT_EQ(readPstn.Entry(13)->Behaviour(), pbSMS) << "code 0 leaves the entry";
}

TEST_F(PstnPages, DiallingOptionsAndAPlayDelayOnlyWhenPlayingAfterADelay)
{
    auto panel = NewPanel(SecondFamily());
    TQV733Pstn& pstn = *panel->CommunicatorPSTN();
    pstn.CheckTonePresence = false;
    pstn.PlayAfter = mptVOICE_ON_LINE;
    pstn.PlayDelay = 9;
    pstn.CallAllVoiceMessages = true;
    pstn.CallAttempts = 4;
    pstn.Iterations = 2;
    pstn.NumberOfRings = 6;
    QByteArray image = ExportPstnBridgedDataPage(*panel);
    // The flags record at 300 carries the tone check, the play trigger and the call-all setting as
    // bits.
    EXPECT_EQ(DataAt(image, 300).toHex(' '), "59 00");
    // The records at 320 to 323 are attempts (4), play delay, iterations (2) and rings (6). The
    // delay is written as 0 because the trigger is voice on line, not delay, even though PlayDelay
    // is 9.
    EXPECT_EQ((DataAt(image, 320) + DataAt(image, 321) + DataAt(image, 322) + DataAt(image, 323)).toHex(' '), "04 00 02 06");

    auto read = NewPanel(SecondFamily());
    ASSERT_TRUE(ImportPstnBridgedDataPage(*read, image));
    EXPECT_FALSE(read->CommunicatorPSTN()->CheckTonePresence);
    EXPECT_EQ(read->CommunicatorPSTN()->PlayAfter, mptVOICE_ON_LINE);
    EXPECT_TRUE(read->CommunicatorPSTN()->CallAllVoiceMessages);
    EXPECT_EQ(read->CommunicatorPSTN()->NumberOfRings, 6);

    pstn.PlayAfter = mptDELAY;
    pstn.PlayDelay = 0;
    image = ExportPstnBridgedDataPage(*panel);
    // With the trigger set to delay but a delay of 0, the byte is 0. The import reads that as no
    // delay, so the trigger does not come back as delay.
    EXPECT_EQ(DataAt(image, 321).toHex(), "00");
    auto delayed = NewPanel(SecondFamily());
    ASSERT_TRUE(ImportPstnBridgedDataPage(*delayed, image));
    EXPECT_NE(delayed->CommunicatorPSTN()->PlayAfter, mptDELAY);
    pstn.PlayDelay = 15;
    // The same reader panel is imported into again. A delay of 15 restores both the trigger and
    // the delay.
    ASSERT_TRUE(ImportPstnBridgedDataPage(*delayed, ExportPstnBridgedDataPage(*panel)));
    EXPECT_EQ(delayed->CommunicatorPSTN()->PlayAfter, mptDELAY);
    EXPECT_EQ(delayed->CommunicatorPSTN()->PlayDelay, 15);
}

TEST_F(PstnPages, InternalEventsFollowTheDiallingSettingsAndTheReaderStopsAtTheZeros)
{
    // Both families are run because they differ in which internal events they have.
    for (const bool first : {true, false}) {
        auto panel = first ? NewPanel(FirstFamily()) : NewPanel(SecondFamily());
        std::vector<int> events;
        for (int k = 1; k <= 3; ++k) {
            // GetEvent is null for an event the family lacks, so only the events found are set and
            // counted.
            if (TComm_Event* event = panel->GetEvent(EEventOwner_Type::evoCOMM_INTERNAL, static_cast<quint8>(k), EPanelCommunicator_Type::pcPSTN)) {
                events.push_back(k);
                event->SetTarget(0, true);
                event->SetTarget(31, true);
                event->CidCode = 0x35B;
                event->SiaCode = {'Y', 'S'};
            }
        }
        ASSERT_FALSE(events.empty());
        const QByteArray image = ExportPstnBridgedDataPage(*panel);
        const auto records = Records(image);
        // The base image has 96 + 5 records, and each internal event adds four. The record at
        // index 100 is the rings record at 323, the last before the events.
        ASSERT_EQ(records.size(), 96 + 5 + 4 * events.size());
        EXPECT_EQ(records[100].address, 323);
        for (std::size_t e = 0; e < events.size(); ++e) {
            const int k = events[e];
            const auto at = [&records, e](int i) { return records[101 + 4 * e + static_cast<std::size_t>(i)]; };
            EXPECT_EQ(at(0).address, 610 + k);
            // The targets mask is little-endian: targets 0 and 31 give 0x80000001, written as 01
            // 00 00 80.
            EXPECT_EQ(at(0).data.toHex(' '), "01 00 00 80");
            // The middle byte is k + 1, which the import reads back as the event's Id_Vocale.
            EXPECT_EQ(at(1).data, QByteArray("\x01") + static_cast<char>(k + 1) + QByteArray(1, '\0'));
            // CID 0x35B is written as one hex digit per byte: 03 05 0b.
            EXPECT_EQ(at(2).data.toHex(' '), "03 05 0b");
            EXPECT_EQ(at(3).data, "YS");
        }

        auto read = first ? NewPanel(FirstFamily()) : NewPanel(SecondFamily());
        ASSERT_TRUE(ImportPstnBridgedDataPage(*read, image));
        for (const int k : events) {
            const TComm_Event& event = *read->GetEvent(EEventOwner_Type::evoCOMM_INTERNAL, static_cast<quint8>(k), EPanelCommunicator_Type::pcPSTN);
            EXPECT_TRUE(event.Target(0) && event.Target(31) && !event.Target(1));
            EXPECT_EQ(event.CidCode, 0x35B);
            EXPECT_EQ(event.SiaCode, (std::array<char, 2>{'Y', 'S'}));
            EXPECT_EQ(event.Id_Vocale, k + 1);
        }
    }
}

TEST_F(PstnPages, AnImageWhoseSumDoesNotCloseIsRefusedWhole)
{
    auto panel = NewPanel(FirstFamily());
    panel->CommunicatorPSTN()->Entry(1)->number = QStringLiteral("5551234");
    QByteArray image = ExportPstnBridgedDataPage(*panel);
    // Raising the last byte breaks the page sum. The import then refuses the whole image, so
    // Entry(1) keeps its empty number, and an image one byte short is refused as well.
    image[2047] = static_cast<char>(image[2047] + 1);
    auto read = NewPanel(FirstFamily());
    EXPECT_FALSE(ImportPstnBridgedDataPage(*read, image));
    EXPECT_EQ(read->CommunicatorPSTN()->Entry(1)->number, QString());
    EXPECT_FALSE(ImportPstnBridgedDataPage(*read, image.first(2047)));
}

TEST_F(PstnPages, PanelEventPagesCarryEachSlotsCodesTargetsAndMessage)
{
    auto panel = NewPanel(SecondFamily());
    TComm_Event& fault = PanelEvent(*panel, EPanelEvent_Type::pePANEL_FAULT, EPanelCommunicator_Type::pcPSTN); // slot 3
    fault.SiaCode = {'F', 'T'};
    fault.CidCode = 0x373;
    fault.SetTarget(0, true);
    fault.SetTarget(5, true);
    fault.SetTarget(31, true);
    fault.Id_Vocale = 7;
    // PANEL_FAULT is slot 3. Its SIA code starts at 2 * 3, its CID digits at 3 * 3 and its targets
    // at 4 * 3. The mask 0x80000021 holds targets 0, 5 and 31.
    EXPECT_EQ(ExportPstnSiaCodesPage(*panel).mid(6, 2), "FT");
    EXPECT_EQ(ExportPstnCidCodesPage(*panel).mid(9, 3).toHex(' '), "03 07 03");
    EXPECT_EQ(ExportPstnEventTargetsPage(*panel).mid(12, 4).toHex(' '), "21 00 00 80");
    EXPECT_EQ(ExportPstnEventMessagesPage(*panel)[3], 7);

    auto read = NewPanel(SecondFamily());
    ASSERT_TRUE(ImportPstnSiaCodesPage(*read, ExportPstnSiaCodesPage(*panel)));
    ASSERT_TRUE(ImportPstnCidCodesPage(*read, ExportPstnCidCodesPage(*panel)));
    ASSERT_TRUE(ImportPstnEventTargetsPage(*read, ExportPstnEventTargetsPage(*panel)));
    ASSERT_TRUE(ImportPstnEventMessagesPage(*read, ExportPstnEventMessagesPage(*panel)));
    const TComm_Event& readFault = PanelEvent(*read, EPanelEvent_Type::pePANEL_FAULT, EPanelCommunicator_Type::pcPSTN);
    EXPECT_EQ(readFault.SiaCode, fault.SiaCode);
    EXPECT_EQ(readFault.CidCode, 0x373);
    EXPECT_EQ(readFault.Targets_Mask(), fault.Targets_Mask());
    EXPECT_EQ(readFault.Id_Vocale, 7);
}

TEST_F(PstnPages, IpEventsCarryTargetsAndTheFirstReceiversCustomerCodeForAllReceivers)
{
    auto panel = NewPanel(SecondFamily());
    TQV733IP* ip = panel->CommunicatorIP();
    ASSERT_NE(ip, nullptr);
    ip->Receiver(0)->SiaCustomerCode = QStringLiteral("A1B2C");
    TComm_Event& alarm = PanelEvent(*panel, EPanelEvent_Type::pePANEL_ALARM, EPanelCommunicator_Type::pcIP);
    alarm.SetTarget(0, true);
    const QByteArray page = ExportIpEventsPage(*panel);
    // Byte 16 holds the low byte of the alarm's targets, 1 for target 0.
    EXPECT_EQ(page[16], 1);
    // Only the first four characters of receiver 0's code are written. The import gives that one
    // code to every receiver.
    EXPECT_EQ(page.mid(30, 4), "A1B2");

    auto read = NewPanel(SecondFamily());
    ASSERT_TRUE(ImportIpEventsPage(*read, page));
    for (int i = 0; i < TQV733IP::kReceivers; ++i)
        EXPECT_EQ(read->CommunicatorIP()->Receiver(i)->SiaCustomerCode, QStringLiteral("A1B2")) << i;
    EXPECT_TRUE(PanelEvent(*read, EPanelEvent_Type::pePANEL_ALARM, EPanelCommunicator_Type::pcIP).Target(0));
}

TEST_F(PstnPages, LabelPagesCutNamesKeepBlanksAndCloseWithAPlainSum)
{
    auto panel = NewPanel(FirstFamily());
    TQV733Pstn& pstn = *panel->CommunicatorPSTN();
    pstn.Entry(1)->SetName(QStringLiteral("Fire brigade station"));
    pstn.Entry(2)->SetName(QStringLiteral("Caretaker on duty, evenings"));
    pstn.VoiceMessage(0).SetName(QStringLiteral("Evacuate"));
    const QByteArray book = ExportPstnAddressBookLabelsPage(*panel);
    // Each name takes 20 bytes, so entry 2's label starts at 20 and is cut to 20 characters. The
    // last byte is the 8-bit sum of the 767 before it.
    ASSERT_EQ(book.size(), 768);
    EXPECT_EQ(book.mid(20, 20), "Caretaker on duty, e");
    EXPECT_EQ(static_cast<quint8>(book[767]), static_cast<quint8>(std::accumulate(book.begin(), book.end() - 1, 0)));
    const QByteArray messages = ExportPstnMessageLabelsPage(*panel);
    // Message labels are padded with zeros, and those zeros are dropped on import.
    EXPECT_EQ(messages.first(20), QByteArray("Evacuate") + QByteArray(12, '\0'));

    auto read = NewPanel(FirstFamily());
    QByteArray badSum = book;
    badSum[767] = static_cast<char>(badSum[767] + 1);
    // A wrong sum on the address-book labels is still accepted.
    ASSERT_TRUE(ImportPstnAddressBookLabelsPage(*read, badSum)) << "the sum is not checked";
    ASSERT_TRUE(ImportPstnMessageLabelsPage(*read, messages));
    EXPECT_EQ(read->CommunicatorPSTN()->Entry(1)->name(), QStringLiteral("Fire brigade station"));
    // Entry 3 keeps its label padded with spaces to 20 characters.
    EXPECT_EQ(read->CommunicatorPSTN()->Entry(3)->name(), pstn.Entry(3)->name().leftJustified(20, u' '));
    EXPECT_EQ(read->CommunicatorPSTN()->VoiceMessage(0).name(), QStringLiteral("Evacuate"));
    // A message-label page one byte short is refused.
    EXPECT_FALSE(ImportPstnMessageLabelsPage(*read, messages.first(767)));
}
