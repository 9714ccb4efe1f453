#pragma once
// The "Account" tab of the panel details page: the installation's customer (name, address,
// city, telephone, notes, with the serial and the date of the last save or of creation shown
// read-only) and a map picture of the customer's place, fetched from the static-map service
// when the computer has a network; a zoom of 6 to 18 when the automatic zoom is off, and the
// map's address opened in the browser.
#include "pages/maintenance/panel_details/panel_details_tab.h"

#include <QUrl>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QSlider;

class TFrameAccountTab : public TPanelDetailsTab
{
    Q_OBJECT

public:
    static constexpr int kMinZoom = 6;
    static constexpr int kMaxZoom = 18;

    explicit TFrameAccountTab(QWidget* parent = nullptr);

    void CaricaLingua() override;
    // The customer's fields are read-only in user mode.
    void ComputeVisibility() override;
    void DataToForm() override;
    // The fields the user edited; the serial and the date are never written.
    void FormToData() override;

    // Where the map comes from, and whether the computer has a network (tests set both).
    void SetMapService(const QUrl& service) { mapService_ = service; }
    void SetNetworkCheck(std::function<bool()> connected) { connected_ = std::move(connected); }

    // Builds the map's address from the fields and fetches the picture (empty without a
    // network or a city).
    void eCityExit();
    void chkZoomAutoClick();
    void lblMapUrlLinkClick();

    // The address of the map shown last; empty when none.
    const QUrl& MapUrl() const { return mapurl; }

    QGroupBox* gbAccountDetails;
    QLabel* lblName;
    QLineEdit* eName;
    QLabel* lblAddress;
    QLineEdit* eAddress;
    QLabel* lblCity;
    QLineEdit* eCity;
    QLabel* lblTelephone;
    QLineEdit* eTelephone;
    QLabel* lblNotes;
    QPlainTextEdit* eNotes;
    QLabel* lblDateLastModified;
    QLineEdit* eDateLastModified;
    QLabel* lblSerial;
    QLineEdit* eSerial;
    QLabel* WebBrowser;
    QCheckBox* chkZoomAuto;
    QSlider* tbZoomLevel;
    QLabel* lblMapUrl;

signals:
    // A map picture was shown (or the map emptied).
    void mapShown();

private:
    void eNameChange();
    void MapReplied(QNetworkReply* reply);

    QNetworkAccessManager* network_;
    QNetworkReply* pendingMap_ = nullptr;
    QUrl mapService_;
    QUrl mapurl;
    std::function<bool()> connected_;
    // The fields the user edited since the form was filled, in field order.
    enum Field { Name, Address, City, Telephone, Notes, FieldCount };
    bool touched_[FieldCount] = {};
};
