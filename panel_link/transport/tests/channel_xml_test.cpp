/*
 * Tests the channel's XML form and how a file's port number and device path are resolved against
 * the ports found. The first tests check the round trip and defaults of the TCP and serial
 * settings, and the refusal of a bad number. The rest use a simulated panel on a pseudo-terminal
 * and install services that carry only the settings, so each test can pick the port search mode.
 */
#include "common/settings/application_configuration.h"
#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_link/transport/serial_port_names.h"
#include "panel_link/transport/serial_port_search.h"
#include "test_support/panel_link/panel_sim_fixture.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

namespace {
// Services with the settings only; ComSearch as the test needs it.
class SettingsOnlyServices : public ICoreServices
{
public:
    // dir_ is declared before settings_, so the temporary directory exists when the settings are
    // built inside it and outlives them.
    explicit SettingsOnlyServices(const QString& comSearch)
        : settings_(dir_.filePath(QStringLiteral("console")), dir_.path(), dir_.path())
    {
        settings_.config.ComSearchMode = comSearch;
    }
    const TApplicationConfiguration& AppData() const override { return settings_; }
    // Members the tests never reach throw, so an unexpected use shows up as an exception.
    const TlanguageMngr& langMngr() const override { throw QvException(QStringLiteral("unused")); }
    TXmlClipboard& AppClipboard() override { throw QvException(QStringLiteral("unused")); }
    QList<const TProductsListElement*> PriceList() const override { return {}; }

private:
    QTemporaryDir dir_;
    TApplicationConfiguration settings_;
};

// A failed load is reported by EXPECT but the lookup still runs and gives an empty node.
pugi::xml_node Parse(pugi::xml_document& doc, const QString& xml)
{
    EXPECT_TRUE(doc.load_string(xml.toUtf8().constData()));
    return doc.child("consoleChannel");
}

// Prints raw, with no indentation or newlines, so the text can be compared exactly.
QString Written(const TCommunicationChannel& channel)
{
    pugi::xml_document doc;
    channel.ToXmlNode(doc.append_child("consoleChannel"));
    std::ostringstream out;
    doc.child("consoleChannel").print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

TEST(ChannelXml, TcpSettingsRoundTrip)
{
    TCommunicationChannel written;
    written.SetChannelType(cctTCP);
    written.InitCanaleTcp.Host = QStringLiteral("10.0.0.7");
    written.InitCanaleTcp.Port = 3100;
    written.InitCanaleTcp.BoardCode = 42;
    written.InitCanaleTcp.BoardPort = 3200;
    written.InitCanaleTcp.EncryptionKey = "00112233445566778899AABBCCDDEEFF";
    written.InitCanaleSeriale.portNumber = 3;
    const QString xml = Written(written);
    // cctTCP is written as selCh 2, and the com element is written beside the tcp one, so the
    // serial port number survives a TCP choice.
    EXPECT_EQ(xml.toStdString(), QStringLiteral("<consoleChannel dt=\"TCommunicationChannel\" selCh=\"2\"><com port=\"3\"/>"
                                  "<tcp host=\"10.0.0.7\" port=\"3100\" bc=\"42\" bp=\"3200\" "
                                  "enc=\"00112233445566778899AABBCCDDEEFF\"/></consoleChannel>").toStdString());

    pugi::xml_document doc;
    TCommunicationChannel read;
    read.FromXmlNode(Parse(doc, xml));
    EXPECT_EQ(read.ChannelType(), cctTCP);
    EXPECT_EQ(read.InitCanaleTcp.Host, written.InitCanaleTcp.Host);
    EXPECT_EQ(read.InitCanaleTcp.Port, 3100);
    EXPECT_EQ(read.InitCanaleTcp.BoardCode, 42);
    EXPECT_EQ(read.InitCanaleTcp.BoardPort, 3200);
    EXPECT_EQ(read.InitCanaleTcp.EncryptionKey, written.InitCanaleTcp.EncryptionKey);
    EXPECT_EQ(read.InitCanaleSeriale.portNumber, 3);
    // Writing what was read must give back the same text, so no field is lost or reordered.
    EXPECT_EQ(Written(read).toStdString(), xml.toStdString());
}

TEST(ChannelXml, AbsentAttributesKeepTheirFieldsAndAShortKeyIsFilledWithZeros)
{
    pugi::xml_document doc;
    TCommunicationChannel read;
    // Without selCh the type stays cctNONE, and the absent host and board port keep their
    // defaults. The two-digit key is padded with 30 '0' characters to 32.
    read.FromXmlNode(Parse(doc, QStringLiteral("<consoleChannel><tcp port=\"9\" enc=\"AB\"/></consoleChannel>")));
    EXPECT_EQ(read.ChannelType(), cctNONE);
    EXPECT_EQ(read.InitCanaleTcp.Host, STcpClientInit().Host);
    EXPECT_EQ(read.InitCanaleTcp.Port, 9);
    EXPECT_EQ(read.InitCanaleTcp.BoardPort, 3064);
    EXPECT_EQ(read.InitCanaleTcp.EncryptionKey, QByteArray("AB") + QByteArray(30, '0'));
}

TEST(ChannelXml, BadNumberIsRefused)
{
    pugi::xml_document doc;
    TCommunicationChannel read;
    // A selCh that is not a number makes FromXmlNode throw instead of falling back.
    EXPECT_THROW(read.FromXmlNode(Parse(doc, QStringLiteral("<consoleChannel selCh=\"two\"/>"))), QvException);
}

TEST(ChannelXml, SerialChoiceWithoutPortsBecomesNone)
{
    pugi::xml_document doc;
    TCommunicationChannel read;
    // A serial choice with no port found falls back to cctNONE, yet the file's port number is
    // kept.
    read.FromXmlNode(Parse(doc, QStringLiteral("<consoleChannel selCh=\"1\"><com port=\"7\"/></consoleChannel>")));
    EXPECT_EQ(read.ChannelType(), cctNONE);
    EXPECT_EQ(read.InitCanaleSeriale.portNumber, 7);
}

class NoListedPorts : public IPortListService
{
public:
    // Both lists stay empty, so the pty can be found only through its path attribute.
    QList<int> FindSerialPorts(bool) const override { return {}; }
    QList<int> FindUsbPorts(const QString&) const override { return {}; }
};

// A pseudo-terminal is in no port list: reopening the file keeps it while its path exists.
TEST(ChannelXml, FileNamingAPseudoTerminalReachesItAgain)
{
    const PanelSimFixture sim;
    SettingsOnlyServices services(QStringLiteral("0"));
    const ScopedCoreServices install(services);
    const NoListedPorts ports;
    TCommunicationChannel channel(ports);
    channel.GetPorteSerialiDisponibili(true);
    pugi::xml_document doc;
    // The number was the last process's; the path names the device.
    channel.FromXmlNode(Parse(doc, QStringLiteral("<consoleChannel selCh=\"1\"><com port=\"250\" path=\"%1\"/></consoleChannel>")
                                       .arg(sim.PtyPath())));
    EXPECT_EQ(channel.ChannelType(), cctSERIAL);
    // The stale 250 gives way to the number this process assigns the path.
    EXPECT_EQ(channel.InitCanaleSeriale.portNumber, SerialPortNames::NumberForPath(sim.PtyPath()));
    ASSERT_TRUE(channel.Init() && channel.Open()) << channel.GetErrorSring().toStdString();
    ASSERT_TRUE(channel.Send(ReadVersionRequest()));
    EXPECT_EQ(channel.Receive(-1), NoError);

    TCommunicationChannel gone(ports);
    // A path that no longer exists, with no ports listed, leaves the channel without a type.
    gone.FromXmlNode(Parse(doc, QStringLiteral("<consoleChannel selCh=\"1\"><com port=\"250\" path=\"/dev/qv-gone-pty\"/></consoleChannel>")));
    EXPECT_EQ(gone.ChannelType(), cctNONE);
}

class ChannelPorts : public testing::Test
{
protected:
    // ptyNumber_ can use sim_ because members are built in declaration order and sim_ comes first.
    ChannelPorts() : services_(QStringLiteral("1")), install_(services_), ptyNumber_(SerialPortNames::NumberForPath(sim_.PtyPath()))
    {
    }
    PanelSimFixture sim_;
    SettingsOnlyServices services_; // probing: every numbered port is tried, the pty included
    ScopedCoreServices install_;
    int ptyNumber_;
};

TEST_F(ChannelPorts, FileWithTheDevicePathLoadsAndReachesThePanel)
{
    TCommunicationChannel channel;
    channel.GetPorteSerialiDisponibili(true);
    ASSERT_TRUE(channel.PorteSerialiDisponibili().contains(ptyNumber_));
    pugi::xml_document doc;
    // The number one above the pty's own is stale, and the path still decides which port is used.
    channel.FromXmlNode(Parse(doc, QStringLiteral("<consoleChannel selCh=\"1\"><com port=\"%1\" path=\"%2\"/></consoleChannel>")
                                       .arg(ptyNumber_ + 1)
                                       .arg(sim_.PtyPath())));
    EXPECT_EQ(channel.ChannelType(), cctSERIAL);
    EXPECT_EQ(channel.InitCanaleSeriale.portNumber, ptyNumber_);
    ASSERT_TRUE(channel.Init() && channel.Open()) << channel.GetErrorSring().toStdString();
    ASSERT_TRUE(channel.Send(ReadVersionRequest()));
    EXPECT_EQ(channel.Receive(-1), NoError);
}

TEST_F(ChannelPorts, MissingPortIsReplacedByTheFirstFound)
{
    TCommunicationChannel channel;
    channel.GetPorteSerialiDisponibili(true);
    ASSERT_FALSE(channel.PorteSerialiDisponibili().isEmpty());
    pugi::xml_document doc;
    channel.FromXmlNode(Parse(doc, QStringLiteral("<consoleChannel selCh=\"1\"><com port=\"250\"/></consoleChannel>")));
    // Entries are sorted, so this is the lowest one; PortOfEntry strips the held offset in case
    // that port is held.
    const int first = SerialPortSearch::PortOfEntry(channel.PorteSerialiDisponibili().first());
    EXPECT_EQ(channel.ChannelType(), cctSERIAL);
    EXPECT_EQ(channel.InitCanaleSeriale.portNumber, first);
    // Replacing the port also fills devicePath from the new number.
    EXPECT_EQ(channel.InitCanaleSeriale.devicePath, SerialPortNames::PathForNumber(first));
}

TEST_F(ChannelPorts, PortHeldOpenIsListedApart)
{
    TCommunicationChannel holder;
    holder.SetChannelType(cctSERIAL);
    holder.InitCanaleSeriale.devicePath = sim_.PtyPath();
    ASSERT_TRUE(holder.Init() && holder.Open());
    TCommunicationChannel channel;
    channel.GetPorteSerialiDisponibili(true);
    // While holder keeps the pty open, the probe lists it as ptyNumber_ + 255. After Close the
    // refresh lists the bare number.
    EXPECT_TRUE(channel.PorteSerialiDisponibili().contains(ptyNumber_ + 255));
    ASSERT_TRUE(holder.Close());
    channel.UpdatePorteSerialiDisponibili();
    EXPECT_TRUE(channel.PorteSerialiDisponibili().contains(ptyNumber_));
}

TEST_F(ChannelPorts, UsbPortsNeedADriverNameAndTheSystemList)
{
    TCommunicationChannel channel;
    // An empty driver name gives an empty USB list.
    channel.DiscoverDriverUsbPorts(QString());
    EXPECT_TRUE(channel.PorteSerialiUsb().isEmpty());
    channel.DiscoverDriverUsbPorts(QStringLiteral("QuorVanta")); // probing selected: none
    EXPECT_TRUE(channel.PorteSerialiUsb().isEmpty());
}
} // namespace
