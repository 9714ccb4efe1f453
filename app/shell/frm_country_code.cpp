/*
 * Builds the country list from CreateCountryList, storing each ISO numeric code in its row's user
 * data, and fetches a static map image through the dialog's own network manager. Selecting a row
 * stores the code, enables OK and requests that country's map. Only the latest reply is drawn; an
 * earlier request still pending is aborted and its reply ignored. Reject and close are refused
 * until OK has set CountryChosen, so the dialog can end only by being accepted.
 */
#include "app/shell/frm_country_code.h"

#include "common/settings/countries.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {
// These ISO 3166-1 numeric codes get special handling in the map request.
constexpr int kGeorgia = 268;
constexpr int kUnitedKingdom = 826;
const QSize kMapAreaSize(560, 420);

// The place the map service is asked to centre on: the country's English name, except Georgia,
// which the services confuse with the American state.
QString PlaceText(int code)
{
    return code == kGeorgia ? QStringLiteral("Georgia, Caucasus") : CountryCodeToName(code);
}
} // namespace

TFrmCountryCode::TFrmCountryCode(const QUrl& mapService, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      pnlTitle(new QLabel(this)),
      lvCountries(new QTreeWidget(this)),
      WebBrowser(new QLabel(this)),
      tbSubmit(new QToolBar(this)),
      tbtnOk(new QToolButton(this)),
      mapService_(mapService),
      network_(new QNetworkAccessManager(this))
{
    setWindowTitle(QStringLiteral("Country Setup"));
    QFont titleFont = pnlTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
    pnlTitle->setFont(titleFont);
    pnlTitle->setText(QStringLiteral("SELECT INSTALLATIONS COUNTRY"));
    pnlTitle->setAlignment(Qt::AlignCenter);

    lvCountries->setColumnCount(1);
    lvCountries->setHeaderLabels({QStringLiteral("Country")});
    lvCountries->setRootIsDecorated(false);
    lvCountries->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const Country& country : CreateCountryList()) {
        auto* row = new QTreeWidgetItem(lvCountries, {country.name});
        row->setData(0, Qt::UserRole, country.code);
    }
    lvCountries->setMinimumWidth(240);

    WebBrowser->setFixedSize(kMapAreaSize);
    WebBrowser->setAlignment(Qt::AlignCenter);
    WebBrowser->setFrameShape(QFrame::StyledPanel);

    tbtnOk->setText(QStringLiteral("OK"));
    tbtnOk->setObjectName(QStringLiteral("tbtnOk"));
    tbtnOk->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbtnOk->setEnabled(false);
    tbSubmit->addWidget(tbtnOk);

    auto* body = new QHBoxLayout;
    body->addWidget(lvCountries, 1);
    body->addWidget(WebBrowser);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pnlTitle);
    layout->addLayout(body, 1);
    layout->addWidget(tbSubmit, 0, Qt::AlignRight);

    connect(lvCountries, &QTreeWidget::itemSelectionChanged, this, &TFrmCountryCode::lvCountriesSelectionChanged);
    connect(tbtnOk, &QToolButton::clicked, this, &TFrmCountryCode::tbtnOkClick);
    connect(network_, &QNetworkAccessManager::finished, this, &TFrmCountryCode::MapReplied);
    ShowMap(0);
}

QUrl TFrmCountryCode::MapRequest(int code) const
{
    // The requested image is 50 by 40 pixels smaller than the map label; for example, the fixed
    // 560x420 area asks for 510x380.
    const QString size = QStringLiteral("%1x%2").arg(WebBrowser->width() - 50).arg(WebBrowser->height() - 40);
    QUrlQuery query;
    // With no country, a zoom-0 world map centred on 0,0 is requested; otherwise the map centres
    // on the place name, and only the United Kingdom gets an explicit zoom of 4.
    if (code <= 0) {
        query.addQueryItem(QStringLiteral("ll"), QStringLiteral("0,0"));
        query.addQueryItem(QStringLiteral("zoom"), QStringLiteral("0"));
    } else {
        query.addQueryItem(QStringLiteral("center"), PlaceText(code));
        if (code == kUnitedKingdom)
            query.addQueryItem(QStringLiteral("zoom"), QStringLiteral("4"));
    }
    query.addQueryItem(QStringLiteral("size"), size);
    query.addQueryItem(QStringLiteral("maptype"), QStringLiteral("roadmap"));
    query.addQueryItem(QStringLiteral("sensor"), QStringLiteral("false"));
    // The service address is kept, and its query is replaced by the one built here.
    QUrl request = mapService_;
    request.setQuery(query);
    return request;
}

void TFrmCountryCode::ShowMap(int code)
{
    // A reply still pending is aborted; it still reaches MapReplied, where the pointer check
    // discards it.
    if (pendingMap_ != nullptr)
        pendingMap_->abort();
    WebBrowser->setPixmap(QPixmap());
    WebBrowser->setText(QStringLiteral("Loading map..."));
    pendingMap_ = network_->get(QNetworkRequest(MapRequest(code)));
}

void TFrmCountryCode::MapReplied(QNetworkReply* reply)
{
    // Every reply is freed later, including stale replies that return early.
    reply->deleteLater();
    if (reply != pendingMap_)
        return;
    pendingMap_ = nullptr;
    QPixmap map;
    // A network error, or data that does not decode as an image, shows the placeholder text
    // instead.
    if (reply->error() == QNetworkReply::NoError && map.loadFromData(reply->readAll()))
        WebBrowser->setPixmap(map.scaled(WebBrowser->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        WebBrowser->setText(QStringLiteral("Map not available"));
    // Emitted only for the current request, once either the map or the placeholder is set.
    emit mapShown();
}

void TFrmCountryCode::lvCountriesSelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = lvCountries->selectedItems();
    // An empty selection gives 0, which disables OK and leaves the last map on show.
    CountryCode = selected.isEmpty() ? 0 : selected.constFirst()->data(0, Qt::UserRole).toInt();
    if (CountryCode > 0)
        ShowMap(CountryCode);
    tbtnOk->setEnabled(CountryCode > 0);
}

void TFrmCountryCode::tbtnOkClick()
{
    CountryChosen = true;
    accept();
}

void TFrmCountryCode::reject()
{
    // Escape and other rejects do nothing until a country was confirmed with OK.
    if (CountryChosen)
        QDialog::reject();
}

void TFrmCountryCode::closeEvent(QCloseEvent* event)
{
    // The window's close button is ignored in the same way.
    if (CountryChosen)
        QDialog::closeEvent(event);
    else
        event->ignore();
}
