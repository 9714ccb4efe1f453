// The account tab: the customer's fields, the name captions and the map picture fetched from a
// loopback HTTP server standing for the static-map service.
#include "pages/maintenance/panel_details/frame_account_tab.h"

#include "pages/maintenance/panel_details/tests/communication_tab_fixture.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/test_page_host.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace {
using namespace Qt::StringLiterals;

// Answers every request with a 4 x 3 PNG and keeps the request lines.
class MapServer : public QObject
{
public:
    // Listens on a free loopback port chosen by the system. The PNG is encoded once here and sent
    // in reply to every request.
    MapServer()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QBuffer buffer(&picture_);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                request_ += socket->readAll();
                // Reads are gathered in request_ until the blank line ending the headers arrives,
                // so a request split over several reads still gets one answer.
                if (!request_.contains("\r\n\r\n"))
                    return;
                // Only the request line, such as "GET /staticmap?... HTTP/1.1", is kept for the
                // checks.
                requests << QString::fromLatin1(request_.left(request_.indexOf("\r\n")));
                request_.clear();
                // Content-Length matches the PNG's size, so the whole body can be read before the
                // connection closes.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: "
                              + QByteArray::number(picture_.size()) + "\r\n\r\n" + picture_);
                socket->disconnectFromHost();
            });
        });
    }
    QUrl Address() const { return QUrl(u"http://127.0.0.1:%1/staticmap"_s.arg(server_.serverPort())); }

    QStringList requests;

private:
    QTcpServer server_;
    QByteArray picture_;
    QByteArray request_;
};

class AccountTab : public ::testing::Test
{
protected:
    AccountTab() : installation(NewInstallation(Epanel_Variant::pvQV736E)), host(*installation->GetPanel(EpanelNet_Type::pntMASTER))
    {
        // The address holds "&" to check that it stays inside the center value instead of starting
        // a new query item.
        installation->CustomerData().Address = u"Via Roma 5 & 7"_s;
        installation->CustomerData().City = u"Milano"_s;
        tab.LinkHost(&host);
        tab.LinkPanel(installation->GetPanel(EpanelNet_Type::pntMASTER), installation.get());
        // The tab is pointed at the loopback server before the form is filled, so no request
        // reaches the public service.
        tab.SetMapService(server.Address());
        tab.CaricaLingua();
        tab.DataToForm();
    }

    // Panels with the link layer's parts, which the page host needs.
    CommunicationTabFixture services;
    // Members are destroyed in reverse order, so the tab and host go before the installation they
    // link to, and services outlives the panels that need its link parts.
    std::unique_ptr<TQVInstallation> installation;
    TestPageHost host;
    MapServer server;
    TFrameAccountTab tab;
};
} // namespace

TEST_F(AccountTab, TheMapOfTheCustomersPlaceIsFetchedAndShown)
{
    // The network check is replaced so the result does not depend on this machine's connection.
    tab.SetNetworkCheck([] { return true; });
    QSignalSpy shown(&tab, &TFrameAccountTab::mapShown);
    tab.eCityExit();
    ASSERT_TRUE(shown.wait(10000));
    ASSERT_EQ(server.requests.size(), 1);
    // The "&" becomes %26 and the joining "," becomes %2C. No zoom item appears before size,
    // because the automatic zoom is still on.
    EXPECT_TRUE(server.requests.front().startsWith(u"GET /staticmap?center=Via%20Roma%205%20%26%207%2CMilano&size="_s))
        << server.requests.front().toStdString();
    EXPECT_FALSE(tab.WebBrowser->pixmap().isNull());
    // The shown picture has the server's 4 x 3 size.
    EXPECT_EQ(tab.WebBrowser->pixmap().size(), QSize(4, 3));

    // The zoom slider shows once the automatic zoom is off, and its level joins the address.
    tab.chkZoomAuto->click();
    ASSERT_TRUE(shown.wait(10000));
    EXPECT_TRUE(server.requests.back().contains(u"&zoom="_s)) << server.requests.back().toStdString();
}

TEST_F(AccountTab, WithoutNetworkTheMapStaysEmptyAndNothingIsAsked)
{
    tab.SetNetworkCheck([] { return false; });
    tab.eCityExit();
    // Without a network no address is built, so the server receives no request and the picture
    // stays empty.
    EXPECT_TRUE(tab.MapUrl().isEmpty());
    EXPECT_TRUE(tab.WebBrowser->pixmap().isNull());
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(AccountTab, EditedFieldsAreStoredButNeverTheSerialOrTheDate)
{
    const QString serial = installation->CustomerData().Serial;
    tab.eName->clear();
    QTest::keyClicks(tab.eName, u"Acme"_s);
    // Each typed key reports the name to the host, so the last report is the full name.
    EXPECT_EQ(host.installationNames.back(), u"Acme"_s);
    tab.eSerial->setText(u"changed"_s);
    tab.FormToData();
    EXPECT_EQ(installation->CustomerData().name(), u"Acme"_s);
    EXPECT_EQ(installation->CustomerData().City, u"Milano"_s);
    // The serial field was changed on the form, but FormToData leaves the model's serial as it
    // was.
    EXPECT_EQ(installation->CustomerData().Serial, serial);
    EXPECT_EQ(tab.lblDateLastModified->text(), u"Creation Date"_s);
}
