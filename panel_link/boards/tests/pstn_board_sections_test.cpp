// The PSTN board's sections as the bridged read hands them to the panel model.
#include "panel_link/boards/pstn_board_sections.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <gtest/gtest.h>

namespace {
using namespace model_pages;
using enum EAddBkEntryBehaviour_Type;
using enum E_TelemonitoringProtocol_Type;
using enum E_MessagePlayTrigger_Type;

// Every section as long as the table asks, with some bytes set: the numbers empty (0xFF), the
// rest zero.
std::vector<QByteArray> Sections(const std::map<std::pair<quint16, int>, quint8>& bytes)
{
    // One buffer per table entry, bytesUsed long. Sections 101, 112 and 123 hold the phone
    // numbers, so they start as 0xFF (empty) and the rest start as zeros.
    std::vector<QByteArray> sections;
    for (const SPstnBoardSection& section : kPstnBoardSections) {
        const bool numbers = section.number == 101 || section.number == 112 || section.number == 123;
        QByteArray data(section.bytesUsed, numbers ? '\xFF' : '\0');
        // Each key is a (section number, byte offset) pair. Its value overrides the filler at that
        // offset.
        for (const auto& [where, value] : bytes) {
            if (where.first == section.number)
                data[where.second] = static_cast<char>(value);
        }
        sections.push_back(data);
    }
    return sections;
}

class PstnBoardSections : public ::testing::Test
{
protected:
    ModelPanels panels;
};
} // namespace

TEST_F(PstnBoardSections, NumbersSkipWhatIsNoDigitAndCodesTheirUnknownBehaviours)
{
    auto panel = NewPanel(FirstFamily());
    TQV733Pstn& pstn = *panel->CommunicatorPSTN();
    // Entries 4 and 5 start as SMS, so the test can see which behaviour codes overwrite an entry
    // and which leave it.
    pstn.Entry(4)->SetBehaviour(pbSMS);
    pstn.Entry(5)->SetBehaviour(pbSMS);
    // Digits 1, 2, 10, 3, 0x0B, 4 read back as "12,34". Code 10 becomes a comma, and 0x0B is not a
    // digit, so it is skipped.
    std::map<std::pair<quint16, int>, quint8> bytes{{{101, 0}, 1}, {{101, 1}, 2}, {{101, 2}, 10}, {{101, 3}, 3},
                                                     {{101, 4}, 0x0B}, {{101, 5}, 4}};
    // A number takes 20 bytes, so offset 20 is the section's second number. The import gives it to
    // Entry(13).
    bytes[{112, 20}] = 7;  // entry 12, the second number of its section
    // For entries 1 to 5: code 9 gives telemonitoring SIA, 2 gives telemonitoring CID, 1 gives
    // voice message, 5 leaves the entry as it was, and 0 gives none.
    const quint8 behaviours[] = {9, 2, 1, 5, 0};
    for (int i = 0; i < 5; ++i)
        bytes[{141, i}] = behaviours[i];
    // The customer code of entry 1 reads back as "1AF". 0x1A is above 15 and is skipped, and the
    // fifth byte is beyond the code's length.
    for (auto [offset, value] : {std::pair{0, 1}, {1, 0x1A}, {2, 10}, {3, 15}, {4, 9}})
        bytes[{181, offset}] = static_cast<quint8>(value);
    // Each byte is one hex digit of the CID code of internal event 1, so 1, 3, 2 gives 0x132.
    bytes[{631, 0}] = 1;
    bytes[{631, 1}] = 3;
    bytes[{631, 2}] = 2;
    ImportPstnBoardSections(*panel, Sections(bytes));

    EXPECT_EQ(pstn.Entry(1)->number, QStringLiteral("12,34"));
    EXPECT_EQ(pstn.Entry(13)->number, QStringLiteral("7"));
    EXPECT_EQ(pstn.Entry(1)->Behaviour(), pbTELEMONITORING);
    EXPECT_EQ(pstn.Entry(1)->tmProtocol, tmpSIA);
    EXPECT_EQ(pstn.Entry(2)->tmProtocol, tmpCID);
    EXPECT_EQ(pstn.Entry(3)->Behaviour(), pbVOICE_MESSAGE);
    EXPECT_EQ(pstn.Entry(4)->Behaviour(), pbSMS) << "code 5 leaves the entry";
    EXPECT_EQ(pstn.Entry(5)->Behaviour(), pbNONE);
    EXPECT_EQ(pstn.Entry(1)->customerCode, QStringLiteral("1AF")) << "a byte above 15 is skipped, the fifth dropped";
    EXPECT_EQ(panel->GetEvent(EEventOwner_Type::evoCOMM_INTERNAL, 1, EPanelCommunicator_Type::pcPSTN)->CidCode, 0x132);
}

TEST_F(PstnBoardSections, PlayAfterFollowsTheDelayThenTheVoiceFlag)
{
    const struct {
        quint8 flags;
        quint8 delay;
        E_MessagePlayTrigger_Type playAfter;
    } cases[] = {{0x08, 3, mptDELAY}, {0x08, 0, mptVOICE_ON_LINE}, {0x00, 0, mptSELECTION}};
    for (const auto& c : cases) {
        auto panel = NewPanel(SecondFamily());
        // Starting from mptNONE makes each case show the value that the import itself sets.
        panel->CommunicatorPSTN()->PlayAfter = mptNONE;
        ImportPstnBoardSections(*panel, Sections({{{300, 0}, c.flags}, {{321, 0}, c.delay}}));
        EXPECT_EQ(panel->CommunicatorPSTN()->PlayAfter, c.playAfter) << int{c.flags} << " " << int{c.delay};
        // Neither flags byte here clears tone checking, so it reads as true in every case.
        EXPECT_TRUE(panel->CommunicatorPSTN()->CheckTonePresence);
    }
}
