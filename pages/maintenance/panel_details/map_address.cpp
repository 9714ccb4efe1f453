/*
 * Builds the static-map request address. Each query value is percent-encoded on its own, the
 * key=value items are joined with '&', and the service address can be overridden from the
 * environment.
 */
#include "pages/maintenance/panel_details/map_address.h"

#include <QByteArray>

namespace {
QByteArray QueryItem(const char* key, const QString& value)
{
    return QByteArray(key) + '=' + QUrl::toPercentEncoding(value);
}
} // namespace

QUrl MapPictureAddress(const QUrl& service, const QString& address, const QString& city, std::optional<int> zoom,
                       QSize size)
{
    QList<QByteArray> items{QueryItem("center", address + u',' + city)};
    if (zoom)
        items << QueryItem("zoom", QString::number(*zoom));
    items << QueryItem("size", QStringLiteral("%1x%2").arg(size.width()).arg(size.height()))
          << QueryItem("maptype", QStringLiteral("roadmap")) << QueryItem("sensor", QStringLiteral("false"));
    QUrl url = service;
    // The items are already percent-encoded, so StrictMode takes them as given. For example, "Via
    // Roma 5 & 7" and "Milano" give center=Via%20Roma%205%20%26%207%2CMilano.
    url.setQuery(QString::fromLatin1(items.join('&')), QUrl::StrictMode);
    return url;
}

QUrl StaticMapService()
{
    return QUrl(qEnvironmentVariable("QV_STATIC_MAP_URL", QStringLiteral("https://maps.googleapis.com/maps/api/staticmap")));
}
