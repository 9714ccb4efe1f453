#pragma once
// The address of the customer's map picture at the static-map service: the service's address
// with the query "center" (street address and city joined by ","), "zoom" when one is chosen,
// "size" (width x height in pixels), "maptype=roadmap" and "sensor=false". Every value is
// percent-encoded, so an address holding "&", "#", "?" or a quote stays one value.
#include <QSize>
#include <QString>
#include <QUrl>
#include <optional>

QUrl MapPictureAddress(const QUrl& service, const QString& address, const QString& city, std::optional<int> zoom,
                       QSize size);

// The static-map service: QV_STATIC_MAP_URL when set, else the public one.
QUrl StaticMapService();
