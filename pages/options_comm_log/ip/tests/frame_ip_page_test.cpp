// The IP page with real widgets offscreen: the field rules (typed, left and stored), the
// receivers' rules, enabling by channel kind, the visibility rules, and opening then closing
// the page leaving the communicator as it was.
#include "app/widgets/tip_edit.h"
#include "app/widgets/tspin_edit.h"
#include "pages/options_comm_log/ip/frame_ip_page.h"
#include "pages/options_comm_log/ip/ip_field_rules.h"
#include "pages/options_comm_log/tests/linked_page_fixture.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"
#include "panel_model/panel/qv_mcu_firmware.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/panel_model/xml_text_fixture.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <random>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Sends a bare FocusOut straight to the field, which runs its leave filter without moving the
// focus or showing a window.
void LeaveField(QLineEdit* field)
{
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(field, &out);
}

// Sets the channel kind on the panel's link before the page is opened, so the page is enabled for
// that kind.
void UseChannel(TQVPanel& panel, EcommChanType kind)
{
    PanelLinkParts(panel).Channel().SetChannelType(kind);
}

TEST(IpFieldRules, NumbersAndHexTexts)
{
    // Each row holds a text, its field rule, the text after editing, the text after leaving and
    // the stored value.
    const struct {
        const char* text;
        const SIpNumberField* field;
        const char* edited;
        const char* left;
        int value;
    } numbers[] = {
        {"70000", &kIpPortField, "65535", "65535", 65535}, {"", &kIpPortField, "0", "0", 0},
        {"3064", &kIpPortField, "3064", "3064", 3064},     {"7", &kIpBoardCodeField, "7", "0007", 7},
        {"0042", &kIpBoardCodeField, "0042", "0042", 42},  {"300", &kIpIdleTimeoutField, "255", "255", 255},
        {"12a", &kIpPortField, "12", "12", 12},            {"99999999999", &kIpPortField, "65535", "65535", 65535},
    };
    for (const auto& n : numbers) {
        const QString text = QLatin1StringView(n.text);
        EXPECT_EQ(IpNumberText(text, *n.field), QLatin1StringView(n.edited)) << n.text;
        EXPECT_EQ(IpNumberLeftText(text, *n.field), QLatin1StringView(n.left)) << n.text;
        EXPECT_EQ(IpNumberValue(text, *n.field), n.value) << n.text;
    }
    const struct {
        const char* text;
        int length;
        const char* stored;
    } hex[] = {
        {"abc", 32, "00000000000000000000000000000ABC"},
        {"12g4", 10, "0000000012"},
        {"", 10, "0000000000"},
        {"0123456789ABCDEF0123456789abcdef", 32, "0123456789ABCDEF0123456789ABCDEF"},
    };
    for (const auto& h : hex)
        EXPECT_EQ(IpHexText(QLatin1StringView(h.text), h.length), QLatin1StringView(h.stored)) << h.text;
}

// Opens a second-family panel's IP page with the communicator present and enabled.
class IpPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel->CommunicatorIP()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
        OpenPage(page, host, *panel);
    }
    TQV733IP& Ip() const { return *panel->CommunicatorIP(); }

    // Declared first, so the offline panels and scripted dialogs are built before the panel, host
    // and page and outlive them.
    OfflinePanels panels;
    ScriptedDialogs dialogs;
    std::unique_ptr<TQVPanel> panel = NewSecondFamilyPanel();
    TestPageHost host{*panel};
    TFrameIpPage page;
};

TEST_F(IpPage, FieldsCorrectWhatIsTypedAndLeft)
{
    page.eIpBoardPort->clear();
    // keyClicks types one character at a time: "7000" passes, and the fifth "0" makes 70000, which
    // is corrected to 65535.
    QTest::keyClicks(page.eIpBoardPort, u"70000"_s);
    EXPECT_EQ(page.eIpBoardPort->text(), u"65535"_s);
    page.eIpBoardPort->selectAll();
    // Deleting the whole selection leaves an empty text, which is corrected to "0".
    QTest::keyClick(page.eIpBoardPort, Qt::Key_Backspace);
    EXPECT_EQ(page.eIpBoardPort->text(), u"0"_s);

    page.eIpBoardCode->setText(u"7"_s);
    LeaveField(page.eIpBoardCode);
    EXPECT_EQ(page.eIpBoardCode->text(), u"0007"_s);

    page.eEncriptionKey->clear();
    // "a" is shown in upper case and "g" never enters the field, so the text is "A1".
    QTest::keyClicks(page.eEncriptionKey, u"a1g"_s);
    EXPECT_EQ(page.eEncriptionKey->text(), u"A1"_s);
    page.eEncriptionKey->setText(u"123"_s);
    LeaveField(page.eEncriptionKey);
    // Three digits padded with 29 zeros to the 32 characters of the key.
    EXPECT_EQ(page.eEncriptionKey->text(), QString(29, u'0') + u"123"_s);

    page.eToConnessioneNontrafficata->clear();
    QTest::keyClicks(page.eToConnessioneNontrafficata, u"300"_s);
    EXPECT_EQ(page.eToConnessioneNontrafficata->text(), u"255"_s);
}

// A toolbar click does not take the focus: what is stored is padded and checked all the same.
TEST_F(IpPage, StoringPadsAndChecksFieldsThatWereNeverLeft)
{
    // setText does not emit textEdited and no field is left, so only FormToData can apply the
    // rules here.
    page.eEncriptionKey->setText(u"abc"_s);
    page.eAccountCode->setText(u"ab12"_s);
    page.eIpBoardCode->setText(u"7"_s);
    page.eToConnessioneNontrafficata->setText(u"300"_s);
    page.FormToData();
    EXPECT_EQ(Ip().EncryptionKey, QString(29, u'0') + u"ABC"_s);
    EXPECT_EQ(Ip().IpBoardCode, 7);
    EXPECT_EQ(Ip().IdleTimeout_s, 255);
    // The single account-code field is stored, padded to 10, for every receiver.
    for (int i = 0; i < TQV733IP::kReceivers; ++i)
        EXPECT_EQ(Ip().Receiver(i)->customerCode, u"000000AB12"_s) << i;
}

TEST_F(IpPage, AnEmptyMainReceiverClearsAndDisablesTheBackupOnly)
{
    page.receivers[0].address->setIpAddress(u"10.0.0.1"_s);
    page.receivers[1].address->setIpAddress(u"10.0.0.2"_s);
    page.receivers[2].address->setIpAddress(u"10.0.0.3"_s);
    EXPECT_TRUE(page.receivers[1].address->isEnabled());
    // A zero address on receiver 0 clears and disables receiver 1; receiver 2 keeps its address
    // and stays enabled.
    page.receivers[0].address->setIpAddress(u"0.0.0.0"_s);
    EXPECT_EQ(page.receivers[1].address->ipAddress(), u"0.0.0.0"_s);
    EXPECT_FALSE(page.receivers[1].address->isEnabled());
    EXPECT_EQ(page.receivers[2].address->ipAddress(), u"10.0.0.3"_s);
    EXPECT_TRUE(page.receivers[2].address->isEnabled());
}

TEST_F(IpPage, TheSettingsFollowTheirSwitches)
{
    page.rdbIPStatic->click();
    EXPECT_TRUE(page.gbStaticIpSettings->isEnabled());
    page.rdbIPDynamic->click();
    EXPECT_FALSE(page.gbStaticIpSettings->isEnabled());
    page.chkSpeedAuto->click();
    // Compared against the box's state after the click, because its starting state comes from the
    // model.
    EXPECT_EQ(page.gbSpeed->isEnabled(), !page.chkSpeedAuto->isChecked());
    EXPECT_EQ(page.gbDuplex->isEnabled(), !page.chkSpeedAuto->isChecked());
    EXPECT_FALSE(page.chkSupervision->isEnabled());
    EXPECT_TRUE(page.chkTroubleLedPlexaFault->isHidden());
    EXPECT_TRUE(page.chkTroubleOutputPlexaFault->isHidden());
}

TEST_F(IpPage, TheReceiversFollowTheAccountCode)
{
    ASSERT_FALSE(page.gbAddressBook->isHidden());
    // Sized and shown so the layout gives the widgets real positions.
    page.resize(980, 760);
    page.pcTabPages->setCurrentWidget(page.gbAddressBook->parentWidget());
    page.show();
    const int accountBottom = page.eAccountCode->mapTo(&page, QPoint(0, page.eAccountCode->height())).y();
    const int receiverTop = page.receivers[0].group->mapTo(&page, QPoint(0, 0)).y();
    // The first receiver must begin within three vertical layout spacings below the account code.
    EXPECT_LE(receiverTop - accountBottom, 3 * page.style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
}

TEST(IpPageRules, BoardCommandsOnlyOverTcpTheSettingsOnAnyChannel)
{
    OfflinePanels panels;
    ScriptedDialogs dialogs;
    const struct {
        EcommChanType kind;
        bool enabled;
    } cases[] = {{cctTCP, true}, {cctSERIAL, false}, {cctUSB, false}};
    for (const auto& c : cases) {
        auto panel = NewSecondFamilyPanel();
        UseChannel(*panel, c.kind);
        TestPageHost host(*panel);
        TFrameIpPage page;
        OpenPage(page, host, *panel);
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
                 page.tbtn5Upload, page.tbtn6Download, page.btnReset, page.btnFacrotyReset, page.btnFwUpgrade})
            EXPECT_EQ(button->isEnabled(), c.enabled) << int(c.kind) << button->objectName().toStdString();
        // Off TCP, the disabled buttons carry a tooltip that names Ethernet as the only way.
        EXPECT_EQ(page.btnFwUpgrade->toolTip().contains(u"firmware upgrade can be performed ONLY via Ethernet"_s), !c.enabled);
        EXPECT_EQ(page.tbtn6Download->toolTip().contains(u"ONLY via Ethernet connection"_s), !c.enabled);
        // The settings stay editable on every channel.
        EXPECT_TRUE(page.eIpBoardPort->isEnabled());
        EXPECT_TRUE(page.pcTabPages->widget(TFrameIpPage::tabOptions)->isEnabled());
    }
}

TEST(IpPageRules, AddressBookByFirmwareAndPresence)
{
    OfflinePanels panels;
    ScriptedDialogs dialogs;
    const struct {
        const char* name;
        bool firstFamily;
        const char* mainVersion;
        Epresence_Type presence;
        bool tab;
        bool editable;
    } cases[] = {
        {"second family", false, nullptr, Epresence_Type::prtPRESENT_AND_ENABLED, true, true},
        {"first family 3.0", true, "3.0.0", Epresence_Type::prtPRESENT_NOT_ENABLED, true, true},
        {"first family 2.9", true, "2.9.0", Epresence_Type::prtPRESENT_AND_ENABLED, false, true},
        {"not present", false, nullptr, Epresence_Type::prtNOT_PRESENT, true, false},
    };
    for (const auto& c : cases) {
        auto panel = c.firstFamily ? NewFirstFamilyPanel() : NewSecondFamilyPanel();
        // Only the first-family cases set a main-controller version: 3.0.0 shows the Address Book
        // tab and 2.9.0 hides it.
        if (c.mainVersion != nullptr)
            panel->GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->SetVersion(TVersionNumber(QLatin1StringView(c.mainVersion)));
        panel->CommunicatorIP()->Presence = c.presence;
        TestPageHost host(*panel);
        TFrameIpPage page;
        OpenPage(page, host, *panel);
        EXPECT_EQ(page.pcTabPages->isTabVisible(TFrameIpPage::tabAddressBook), c.tab) << c.name;
        EXPECT_EQ(page.receivers[0].group->isEnabled(), c.editable) << c.name;
        EXPECT_EQ(page.gbSupervision->isEnabled(), c.editable) << c.name;
        EXPECT_EQ(page.eAccountCode->isEnabled(), c.editable) << c.name;
        // The group stays enabled so that its tooltip is shown; its controls are the ones disabled
        // when the communicator is not present.
        EXPECT_TRUE(page.gbAddressBook->isEnabled()) << c.name;
        EXPECT_EQ(page.gbAddressBook->toolTip().contains(u"Enable the IP communicator"_s), !c.editable) << c.name;
    }
}

// Opening the page, visiting every tab and closing it leaves the communicator as it was. The
// normalisations: the account code of receiver 0 is stored for receivers 0-2, and a link speed
// other than 10 is stored as 100.
TEST(IpPageIdentity, ViewThenSaveIsIdentity)
{
    OfflinePanels panels;
    ScriptedDialogs dialogs;
    // Fixed seeds, so every run builds the same four models.
    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::mt19937 random(seed);
        const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        // The last octet is drawn from 1 to 255, so no generated address ends in 0.
        const auto address = [&pick] { return u"%1.%2.%3.%4"_s.arg(pick(0, 255)).arg(pick(0, 255)).arg(pick(0, 255)).arg(pick(1, 255)); };
        const auto hex = [&pick](int length) {
            QString text;
            for (int i = 0; i < length; ++i)
                text += QString::number(pick(0, 15), 16).toUpper();
            return text;
        };
        auto viewed = NewSecondFamilyPanel();
        TQV733IP& ip = *viewed->CommunicatorIP();
        ip.Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
        ip.Dhcp = pick(0, 1) != 0;
        ip.IpAddressBoard = address();
        ip.SubnetMaskBoard = address();
        ip.GatewayBoard = address();
        ip.AutoSpeed = pick(0, 1) != 0;
        // Only 10 or 100 are drawn; other values are covered by seed 3 below.
        ip.SpeedMbps = pick(0, 1) != 0 ? 10 : 100;
        ip.FullDuplex = pick(0, 1) != 0;
        ip.IpBoardPort = pick(0, 65535);
        ip.PassThroughPort = pick(0, 65535);
        ip.IpBoardCode = pick(0, 9999);
        ip.IdleTimeout_s = quint8(pick(0, 255));
        ip.EncryptionKey = hex(32);
        ip.LedTroubleNoNetwork = pick(0, 1) != 0;
        ip.LedTroublePlexa = pick(0, 1) != 0;
        ip.OutputTroubleNoNetwork = pick(0, 1) != 0;
        ip.OutputTroublePlexa = pick(0, 1) != 0;
        ip.OutputCloseOnTrouble = pick(0, 1) != 0;
        ip.MacAddressBoard = u"00-11-22-33-44-%1"_s.arg(pick(10, 99));
        ip.CurrentIpAddress = address();
        ip.SupervisionEnabled = pick(0, 1) != 0;
        ip.SupervisionPeriod_s = pick(5, 30);
        const QString account = hex(10);
        for (int i = 0; i < TQV733IP::kReceivers; ++i) {
            TQV733IpAddBkEntry& entry = *ip.Receiver(i);
            entry.customerCode = account;
            entry.number = address();
            entry.localPort = quint16(pick(0, 65535));
            entry.remotePort = quint16(pick(0, 65535));
        }
        // Captured before the changes below, so seeds 2 and 3 check that the page stores the
        // normalised values.
        const QString expected = XmlOf(*viewed, "panel");
        // What the page stores instead of these: receiver 0's code and 100 Mbit.
        if (seed == 2)
            ip.Receiver(1)->customerCode = hex(10);
        if (seed == 3)
            ip.SpeedMbps = 1000;
        TestPageHost viewHost(*viewed);
        TFrameIpPage view;
        OpenPage(view, viewHost, *viewed);
        // Each tab is visited, ending on Options, so the controls of every tab have been shown
        // before storing.
        for (int tab : {TFrameIpPage::tabAddressBook, TFrameIpPage::tabAdvanced, TFrameIpPage::tabOptions})
            view.pcTabPages->setCurrentIndex(tab);
        // Stores the form without any edit, so the XML must match the model as it was first
        // captured.
        view.FormToData();
        EXPECT_EQ(XmlOf(*viewed, "panel").toStdString(), expected.toStdString()) << "seed " << seed;
    }
}
}  // namespace
