// A fire panel with the link layer's own parts: the port its channel takes at creation, found
// through an injected port list, and the channel and message manager inside the panel's XML.
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"
#include "panel_link/message_manager/panel_link_services.h"
#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_link/message_manager/qv_panel_mm_view.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv733p.h"
#include "panel_model/panel/qv736p.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>

namespace {
// Reads the runtime folder from the QV_RUNTIME_DIR environment variable and appends a slash, so
// callers join folder and file names with a plain +.
QString RuntimeFolder()
{
    return QString::fromLocal8Bit(std::getenv("QV_RUNTIME_DIR")) + u'/';
}

// The ports a test gives this computer; remembers the driver it was asked for.
class FixedPorts : public IPortListService
{
public:
    QList<int> FindSerialPorts(bool /*deviceQuery*/) const override { return serial; }
    // Records the driver name it is asked about, so a test can check which driver the panel looked
    // for, and returns the USB list the test set.
    QList<int> FindUsbPorts(const QString& driverName) const override
    {
        askedDriver = driverName;
        return usb;
    }

    QList<int> serial;
    QList<int> usb;
    mutable QString askedDriver;
};

// Settings, English texts and the shipped catalogue, with panels made by the link layer.
class LinkPanelServices : public ICoreServices
{
public:
    // Members initialize in declaration order: ports and dir_ come before settings_ and
    // panelServices_, so the port list and dir_.path() exist when they are used. The three Scoped
    // members come last, so what they are given is built first and they are destroyed before it.
    LinkPanelServices()
        : settings_(RuntimeFolder() + QStringLiteral("quorvanta-console"), dir_.path(), dir_.path()),
          languages_(RuntimeFolder() + QStringLiteral("language"), QStringLiteral("ENGLISH"), QStringLiteral("ENGLISH"),
                     QStringLiteral("ln1")),
          catalogue_(RuntimeFolder() + QStringLiteral("resources/Configurations.dat")), panelServices_(ports),
          installed_(*this), installedCatalogue_(catalogue_), installedPanelServices_(panelServices_)
    {
        settings_.config.exeFolderPath = RuntimeFolder();
        settings_.config.Language = QStringLiteral("ENGLISH");
        settings_.config.ComSearchMode = QStringLiteral("0");
    }
    const TApplicationConfiguration& AppData() const override { return settings_; }
    const TlanguageMngr& langMngr() const override { return languages_; }
    // No test here uses the clipboard, so a call throws rather than returning a reference.
    TXmlClipboard& AppClipboard() override { throw QvException(QStringLiteral("unused")); }
    QList<const TProductsListElement*> PriceList() const override { return {}; }

    // Public so each test sets the serial and USB lists before creating a panel, and reads
    // askedDriver afterwards.
    FixedPorts ports;

private:
    QTemporaryDir dir_;
    TApplicationConfiguration settings_;
    TlanguageMngr languages_;
    TCfgDb catalogue_;
    TPanelLinkServices panelServices_;
    ScopedCoreServices installed_;
    ScopedCfgDb installedCatalogue_;
    ScopedPanelServices installedPanelServices_;
};

// Builds a master QV733 of variant pvQV763, or a TQV736P of variant pvQV736E for any other type,
// with the catalogue's closest firmware for that variant. The result is dereferenced, so the
// catalogue must hold one.
std::unique_ptr<TQVPanel> NewPanel(Epanel_Type type)
{
    const Epanel_Variant variant = type == Epanel_Type::ptQV733 ? Epanel_Variant::pvQV763 : Epanel_Variant::pvQV736E;
    const TFirmwareCfg& firmware = *CfgDb().PanelCfg(type).SearchClosestFirmware(variant, QString());
    if (type == Epanel_Type::ptQV733)
        return std::make_unique<TQV733P>(QStringLiteral("Panel"), nullptr, 0, variant, firmware, EpanelNet_Type::pntMASTER);
    return std::make_unique<TQV736P>(QStringLiteral("Panel"), nullptr, 0, variant, firmware);
}

// Serializes the panel under a single root element named panel. format_raw prints without
// indentation or line breaks, so tests can search for exact element text.
QString XmlOf(const TQVPanel& panel)
{
    pugi::xml_document document;
    panel.ToXmlNode(document.append_child("panel"));
    std::ostringstream out;
    document.print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}
} // namespace

TEST(PanelLinkParts, NewPanelTakesItsDriversFirstUsbPortElseTheFirstFreeSerialPort)
{
    LinkPanelServices services;
    struct Case {
        Epanel_Type type;
        QList<int> serial;
        QList<int> usb;
        const char* driver;
        EcommChanType channelType;
        int port;
        const char* path;
    };
    // The lists are set before each panel is created, because the channel picks its port then.
    // With USB {66, 65}, 66 is taken, the first listed rather than the lowest, at /dev/ttyUSB1.
    // With no USB port, the serial entry 255 + 3 is passed over and 5 is taken, at /dev/ttyS4.
    // With only 255 + 3, the channel is cctNONE with port 0 and an empty path.
    const Case cases[] = {
        {Epanel_Type::ptQV736, {1, 2}, {66, 65}, "QuorVanta QV736", cctUSB, 66, "/dev/ttyUSB1"},
        {Epanel_Type::ptQV733, {255 + 3, 5}, {}, "Tavrin", cctSERIAL, 5, "/dev/ttyS4"},
        {Epanel_Type::ptQV733, {255 + 3}, {}, "Tavrin", cctNONE, 0, ""},
    };
    for (const Case& c : cases) {
        services.ports.serial = c.serial;
        services.ports.usb = c.usb;
        const auto panel = NewPanel(c.type);
        const TCommunicationChannel& channel = PanelLinkParts(*panel).Channel();
        // The driver asked of the port list must equal the channel's USB driver name. A QV736 asks
        // for its own driver and a QV733 for Tavrin.
        EXPECT_EQ(services.ports.askedDriver, QLatin1StringView(c.driver));
        EXPECT_EQ(channel.UsbDriverName(), QLatin1StringView(c.driver));
        EXPECT_EQ(channel.ChannelType(), c.channelType);
        EXPECT_EQ(channel.InitCanaleSeriale.portNumber, c.port);
        EXPECT_EQ(channel.InitCanaleSeriale.devicePath, QLatin1StringView(c.path));
    }
}

TEST(PanelLinkParts, ChannelAndMessageManagerTravelInsideThePanelsXml)
{
    LinkPanelServices services;
    // With one USB port, 65, the channel takes it, and the XML below expects its path
    // /dev/ttyUSB0.
    services.ports.usb = {65};
    const auto written = NewPanel(Epanel_Type::ptQV736);
    TQVPanelLinkParts& parts = PanelLinkParts(*written);
    EXPECT_EQ(parts.MessageMngr().InstPwdForComms(), u"39472");
    EXPECT_EQ(parts.PollerThread().PollPeriod_ms(), 5000u);
    EXPECT_EQ(written->RtError(), 0);
    // Moves a message manager value off its default, so the round trip below proves it was read
    // back rather than defaulted.
    parts.MessageMngr().SetNumAttempts(5);
    parts.Channel().InitCanaleTcp.Host = QStringLiteral("10.1.2.3");
    const QString xml = XmlOf(*written);
    EXPECT_TRUE(xml.contains(u"<messageMngr name=\"MessageManager\" dt=\"TQVMessageManager\" instPwdForComms=\"39472\" nAttempts=\"5\"/>"));
    EXPECT_TRUE(xml.contains(u"<consoleChannel dt=\"TCommunicationChannel\" selCh=\"3\"><com port=\"65\" path=\"/dev/ttyUSB0\"/>"));

    // A second panel of the same type, built with the same port list, receives the XML. So only
    // FromXmlNode can account for the attempts value of 5.
    const auto read = NewPanel(Epanel_Type::ptQV736);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(xml.toUtf8().constData()));
    read->FromXmlNode(document.child("panel"));
    EXPECT_EQ(PanelLinkParts(*read).MessageMngr().NumAttempts(), 5);
    // Re-serializing the read panel must give the written XML byte for byte, so every part that is
    // written is also read.
    EXPECT_EQ(XmlOf(*read).toStdString(), xml.toStdString());
}

TEST(PanelLinkParts, MessageManagerSeesTheIpCommunicatorAsTheBoard)
{
    LinkPanelServices services;
    const auto panel = NewPanel(Epanel_Type::ptQV736);
    TQVPanelMmView view(*panel);
    EXPECT_EQ(view.IpCommunicatorBoardPort(), 3064);
    // The view returns a copy, and the edits below change nothing on the panel until
    // SetIpBoardSettings gives the copy back whole.
    std::optional<SIpBoardSettings> settings = view.IpBoardSettings();
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->Receivers.size(), 3);
    EXPECT_EQ(settings->Receivers[1].localPort, 3065);
    EXPECT_EQ(settings->SupervisionPeriod_s, 5);
    settings->IpBoardPort = 4000;
    settings->EncryptionKey = "00112233445566778899AABBCCDDEEFF";
    settings->Receivers[2].number = QStringLiteral("10.0.0.9");
    settings->FirmwareVersion = TVersionNumber(QStringLiteral("3.2.1"));
    view.SetIpBoardSettings(*settings);
    const TQV733IP& ip = *panel->CommunicatorIP();
    EXPECT_EQ(ip.IpBoardPort, 4000);
    EXPECT_EQ(ip.EncryptionKey, u"00112233445566778899AABBCCDDEEFF");
    // The version given as 3.2.1 reads back with four parts, the missing one as 0.
    EXPECT_EQ(ip.FirmwareVersion()->AsString(), u"3.2.1.0");
    EXPECT_EQ(view.IpBoardSettings()->Receivers[2].number, u"10.0.0.9");
    EXPECT_EQ(view.IpCommunicatorBoardPort(), 4000);
}

TEST(PanelLinkParts, MessageManagerReadsAndSetsThePanelsIdentityVersionsAndLanguages)
{
    LinkPanelServices services;
    const auto panel = NewPanel(Epanel_Type::ptQV736);
    panel->SetPanelBrand(EBrand_Type::pbCORVANE);
    panel->SetRawPanelId(EBrand_Type::pbCORVANE, "ABCD");
    TQVPanelMmView view(*panel);
    EXPECT_EQ(view.PanelType(), Epanel_Type::ptQV736);
    EXPECT_EQ(view.PanelVariant(), Epanel_Variant::pvQV736E);
    EXPECT_EQ(view.PanelBrand(), EBrand_Type::pbCORVANE);
    EXPECT_TRUE(view.InstallerMode());

    // The page's ID lands with bit 7 cleared; the brand bits stay the panel's own.
    QByteArray page(256, '\0');
    page.replace(55, 4, QByteArray::fromHex("d7d8595a"));
    ASSERT_TRUE(view.ImportPanelIdPage(page));
    EXPECT_EQ(view.PanelId(), "WXYZ");
    EXPECT_EQ(panel->PanelIdVariant(), EBrand_Type::pbCORVANE);
    // The same page cut to its first 64 bytes is refused.
    EXPECT_FALSE(view.ImportPanelIdPage(page.left(64)));

    ASSERT_TRUE(view.FirmwareVersion(EMcuId_Type::mfMAIN_CTRL).has_value());
    // A three-part version string reads back padded to four parts: 1.13.2.0.
    view.SetFirmwareVersion(EMcuId_Type::mfMAIN_CTRL, QStringLiteral("1.13.2"));
    EXPECT_EQ(view.FirmwareVersion(EMcuId_Type::mfMAIN_CTRL)->AsString(), u"1.13.2.0");
    ASSERT_GT(view.NumRepeaters(), 1);
    // Index 1 is the same index that GetRepeater takes, and the version lands on that repeater's
    // firmware 0.
    view.SetRepeaterFirmwareVersion(1, QStringLiteral("2.1"));
    EXPECT_EQ(panel->GetRepeater(1)->GetFirmware(0).Version().AsString(), u"2.1.0.0");

    // The last language slot, NumLanguages() - 1, is renamed and then checked through the panel's
    // own language list.
    view.SetLanguageName(view.NumLanguages() - 1, QStringLiteral("ITALIANO"));
    EXPECT_EQ(panel->Languages().value(view.NumLanguages() - 1), u"ITALIANO");
    view.SetActiveLanguage(1);
    EXPECT_EQ(view.ActiveLanguage(), 1);
}

TEST(PanelLinkParts, StoppingAnInstallationEndsThePollingThreadOfEveryPanel)
{
    LinkPanelServices services;
    const TFirmwareCfg& firmware = *CfgDb().PanelCfg(Epanel_Type::ptQV733).SearchClosestFirmware(Epanel_Variant::pvQV763, QString());
    const auto installation = TQVStuffFactory::CreateInstallation(nullptr, 0, Epanel_Variant::pvQV763, firmware);
    // Adds two slaves, so stopping must reach more than one panel.
    for (const auto role : {EpanelNet_Type::pntSLAVE_1, EpanelNet_Type::pntSLAVE_2})
        ASSERT_NE(installation->AddPanel(QString(), Epanel_Variant::pvQV763, firmware, role), nullptr);
    // Only the panel at index 1 is started, yet the check below expects every panel's thread to be
    // tsDEAD, including those never run.
    ASSERT_TRUE(PanelLinkParts(*installation->PanelsByIdx(1)).PollerThread().SetCommand(tcRUN));

    EXPECT_TRUE(installation->rtStop());
    for (int i = 0; i < installation->PanelsCount(); ++i)
        EXPECT_EQ(PanelLinkParts(*installation->PanelsByIdx(i)).PollerThread().ThreadStatus(), tsDEAD) << i;
    // Threads that have ended are not asked again.
    EXPECT_TRUE(installation->rtStop());
}
