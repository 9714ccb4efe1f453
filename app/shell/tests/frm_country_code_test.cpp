// The first-run country dialog: it cannot be left without a country, and the map of the chosen
// country is asked from the map service (here a loopback server) or replaced by a placeholder.
#include "app/shell/frm_country_code.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QImage>
#include <QLabel>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {
// A map service on loopback: answers every request with a small PNG and keeps the queries.
class LoopbackMapService : public QObject
{
public:
    // Listening with no port picks a free one, which Address reads back. Turning off the
    // application proxy sends the dialog's requests straight to loopback. Each accepted socket is
    // answered when its data arrives.
    LoopbackMapService()
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = server_.nextPendingConnection();
            // The socket is the connection's context, so the handler goes away with the socket.
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Answer(socket); });
        });
    }
    QUrl Address() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/staticmap").arg(server_.serverPort())); }
    // One query per answered request, in arrival order; the tests read the last one as the newest
    // map request.
    QList<QUrlQuery> queries;

private:
    void Answer(QTcpSocket* socket)
    {
        // The request line has the form "GET target HTTP/1.1", so part 1 is the target and only
        // its query is kept. value(1) gives an empty array when the line has fewer parts, which
        // yields an empty query.
        const QList<QByteArray> requestLine = socket->readLine().split(' ');
        // The headers are read and discarded; only the request line matters.
        socket->readAll();
        queries.append(QUrlQuery(QUrl(QString::fromLatin1(requestLine.value(1))).query()));
        // A 60x40 blue PNG gives the dialog a pixmap that is not null. Content-Length and
        // "Connection: close" mark where the body ends.
        QImage map(60, 40, QImage::Format_RGB32);
        map.fill(Qt::blue);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        map.save(&buffer, "PNG");
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(png.size()) + "\r\n\r\n" + png);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
};

// Searches the top-level rows one by one for the numeric code stored in UserRole of column 0.
// Returns nullptr when no row carries that code.
QTreeWidgetItem* RowOf(const TFrmCountryCode& dialog, int code)
{
    for (int i = 0; i < dialog.lvCountries->topLevelItemCount(); ++i) {
        if (dialog.lvCountries->topLevelItem(i)->data(0, Qt::UserRole).toInt() == code)
            return dialog.lvCountries->topLevelItem(i);
    }
    return nullptr;
}
} // namespace

// Before a choice, Ok is disabled and both close() and reject() leave the dialog on screen.
// Selecting a row sets CountryCode and enables Ok, and deselecting it resets both. Only Ok accepts
// and hides the dialog.
TEST(CountryDialog, OkOnlyAfterAChoiceAndNoWayOutWithoutIt)
{
    LoopbackMapService service;
    TFrmCountryCode dialog(service.Address());
    dialog.show();
    ASSERT_GT(dialog.lvCountries->topLevelItemCount(), 200);
    QTreeWidgetItem* first = dialog.lvCountries->topLevelItem(0);
    EXPECT_EQ(first->text(0), QStringLiteral("Afghanistan"));
    EXPECT_EQ(first->data(0, Qt::UserRole).toInt(), 4);
    EXPECT_FALSE(dialog.tbtnOk->isEnabled());

    // A refused close makes close() return false.
    EXPECT_FALSE(dialog.close());
    dialog.reject();
    EXPECT_TRUE(dialog.isVisible());

    first->setSelected(true);
    EXPECT_EQ(dialog.CountryCode, 4);
    EXPECT_TRUE(dialog.tbtnOk->isEnabled());
    first->setSelected(false);
    // Deselecting gives back 0, the same value as "no country".
    EXPECT_EQ(dialog.CountryCode, 0);
    EXPECT_FALSE(dialog.tbtnOk->isEnabled());

    first->setSelected(true);
    dialog.tbtnOk->click();
    EXPECT_TRUE(dialog.CountryChosen);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

// The dialog requests a map at once, before any row is chosen: the world view, centred with ll=0,0
// at zoom 0. Its size is the label's size less 50 by 40 pixels; a 300x200 label, for example, asks
// for "250x160". Each new current row then requests a map of that country.
TEST(CountryDialog, AsksTheMapServiceForTheWorldThenForTheChosenCountry)
{
    LoopbackMapService service;
    TFrmCountryCode dialog(service.Address());
    QSignalSpy shown(&dialog, &TFrmCountryCode::mapShown);
    ASSERT_TRUE(shown.wait(3000));
    ASSERT_EQ(service.queries.size(), 1);
    EXPECT_EQ(service.queries[0].queryItemValue(QStringLiteral("ll")), QStringLiteral("0,0"));
    EXPECT_EQ(service.queries[0].queryItemValue(QStringLiteral("zoom")), QStringLiteral("0"));
    EXPECT_EQ(service.queries[0].queryItemValue(QStringLiteral("size")),
              QStringLiteral("%1x%2").arg(dialog.WebBrowser->width() - 50).arg(dialog.WebBrowser->height() - 40));
    EXPECT_FALSE(dialog.WebBrowser->pixmap().isNull());

    struct Case {
        int code;
        QString center;
        QString zoom;
    };
    // Only United Kingdom expects a zoom of "4". The other two expect an empty zoom value, the
    // same result as when the parameter is absent.
    const Case cases[] = {{826, QStringLiteral("United Kingdom"), QStringLiteral("4")},
                          {268, QStringLiteral("Georgia, Caucasus"), QString()},
                          {380, QStringLiteral("Italy"), QString()}};
    for (const Case& c : cases) {
        QTreeWidgetItem* row = RowOf(dialog, c.code);
        ASSERT_NE(row, nullptr) << c.code;
        // Making the row current starts a new request. The check then waits for the next mapShown
        // and reads the newest query.
        dialog.lvCountries->setCurrentItem(row);
        ASSERT_TRUE(shown.wait(3000)) << c.code;
        const QUrlQuery& query = service.queries.constLast();
        // FullyDecoded compares the centre as plain text, with no percent-escapes. startsWith
        // allows more text after the name.
        EXPECT_TRUE(query.queryItemValue(QStringLiteral("center"), QUrl::FullyDecoded).startsWith(c.center)) << c.code;
        EXPECT_EQ(query.queryItemValue(QStringLiteral("zoom")), c.zoom) << c.code;
        EXPECT_EQ(query.queryItemValue(QStringLiteral("maptype")), QStringLiteral("roadmap"));
        EXPECT_EQ(query.queryItemValue(QStringLiteral("sensor")), QStringLiteral("false"));
    }
}

// The test binds a free port and then closes the server, so connections to that port are refused.
// The dialog must still emit mapShown and show the text placeholder with no pixmap.
TEST(CountryDialog, UnreachableServiceShowsThePlaceholder)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QUrl address(QStringLiteral("http://127.0.0.1:%1/staticmap").arg(closed.serverPort()));
    closed.close();
    TFrmCountryCode dialog(address);
    QSignalSpy shown(&dialog, &TFrmCountryCode::mapShown);
    ASSERT_TRUE(shown.wait(3000));
    EXPECT_TRUE(dialog.WebBrowser->pixmap().isNull());
    EXPECT_EQ(dialog.WebBrowser->text(), QStringLiteral("Map not available"));
}
