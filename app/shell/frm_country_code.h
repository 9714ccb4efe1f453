#pragma once
// The first-run country dialog: the installer picks the installation country from the list of
// countries; a static map of the chosen country (the world before a choice) is fetched from the
// map service and shown beside the list, or a placeholder text when the service cannot be
// reached. The dialog can only be left through OK, which is enabled once a country is chosen,
// so start-up never goes on without a country. Shown before the language manager exists: its
// texts are English.
#include <QDialog>
#include <QUrl>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QToolBar;
class QToolButton;
class QTreeWidget;

class TFrmCountryCode : public QDialog
{
    Q_OBJECT

public:
    // `mapService` is the static-map service's address; its query is added per country.
    explicit TFrmCountryCode(const QUrl& mapService, QWidget* parent = nullptr);

    // The map request for a country code (0 or less: the whole world) at the map's size.
    QUrl MapRequest(int code) const;
    // Fetches and shows the map of the country.
    void ShowMap(int code);

    int CountryCode = 0;         // ISO 3166-1 numeric code of the selected country; 0 for none
    bool CountryChosen = false;  // set only by OK

    QLabel* pnlTitle;
    QTreeWidget* lvCountries;
    QLabel* WebBrowser;
    QToolBar* tbSubmit;
    QToolButton* tbtnOk;

signals:
    // The map (or the placeholder) is on show for the last request.
    void mapShown();

public slots:
    // Refused until a country was chosen with OK.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void lvCountriesSelectionChanged();
    void tbtnOkClick();
    void MapReplied(QNetworkReply* reply);

    QUrl mapService_;
    QNetworkAccessManager* network_;
    QNetworkReply* pendingMap_ = nullptr;
};
