/*
 * Shows and stores the installation's customer record, and fetches a picture of the customer's
 * place from a static-map service. DataToForm fills the fields and clears the edited flags. Typing
 * sets a field's flag, and FormToData writes back only the flagged fields, so text that was only
 * shown never overwrites the stored value. Leaving the city field, clicking the zoom box or moving
 * the slider calls eCityExit, which drops any pending request and sends a new one. MapReplied
 * shows only the reply to the latest request, then emits mapShown.
 */
#include "pages/maintenance/panel_details/frame_account_tab.h"

#include "app/page_framework/page_host.h"
#include "app/widgets/drawable_text.h"
#include "common/settings/internet_connection.h"
#include "pages/maintenance/panel_details/map_address.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSlider>
#include <QVBoxLayout>

namespace {
// Limit for eName only; the other edits take any length.
constexpr int kCustomerNameLength = 20;
// The picture leaves this much of the browser's area free.
constexpr int kMapMarginX = 45;
constexpr int kMapMarginY = 40;
const QUrl kMapWebSite(QStringLiteral("https://www.openstreetmap.org"));

QLineEdit* NewEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1StringView(name));
    return edit;
}
} // namespace

// Builds the details group and the map side by side, each taking half of the spare width. The map
// service and the network check come from StaticMapService and IsInternetConnected until the
// setters replace them.
TFrameAccountTab::TFrameAccountTab(QWidget* parent)
    : TPanelDetailsTab(parent), gbAccountDetails(new QGroupBox(this)), lblName(new QLabel(gbAccountDetails)),
      eName(NewEdit(gbAccountDetails, "eName")), lblAddress(new QLabel(gbAccountDetails)),
      eAddress(NewEdit(gbAccountDetails, "eAddress")), lblCity(new QLabel(gbAccountDetails)),
      eCity(NewEdit(gbAccountDetails, "eCity")), lblTelephone(new QLabel(gbAccountDetails)),
      eTelephone(NewEdit(gbAccountDetails, "eTelephone")), lblNotes(new QLabel(gbAccountDetails)),
      eNotes(new QPlainTextEdit(gbAccountDetails)), lblDateLastModified(new QLabel(gbAccountDetails)),
      eDateLastModified(NewEdit(gbAccountDetails, "eDateLastModified")), lblSerial(new QLabel(gbAccountDetails)),
      eSerial(NewEdit(gbAccountDetails, "eSerial")), WebBrowser(new QLabel(this)), chkZoomAuto(new QCheckBox(this)),
      tbZoomLevel(new QSlider(Qt::Horizontal, this)), lblMapUrl(new QLabel(this)), network_(new QNetworkAccessManager(this)),
      mapService_(StaticMapService()), connected_(IsInternetConnected)
{
    gbAccountDetails->setObjectName(QStringLiteral("gbAccountDetails"));
    eName->setMaxLength(kCustomerNameLength);
    eNotes->setObjectName(QStringLiteral("eNotes"));
    eDateLastModified->setReadOnly(true);
    eSerial->setReadOnly(true);
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    WebBrowser->setMinimumSize(320, 240);
    WebBrowser->setAlignment(Qt::AlignCenter);
    WebBrowser->setFrameShape(QFrame::StyledPanel);
    chkZoomAuto->setObjectName(QStringLiteral("chkZoomAuto"));
    // Automatic zoom is on at start, so the slider starts hidden; chkZoomAutoClick shows it only
    // when the box is cleared.
    chkZoomAuto->setChecked(true);
    tbZoomLevel->setObjectName(QStringLiteral("tbZoomLevel"));
    tbZoomLevel->setRange(kMinZoom, kMaxZoom);
    tbZoomLevel->setVisible(false);
    lblMapUrl->setObjectName(QStringLiteral("lblMapUrl"));

    auto* form = new QFormLayout(gbAccountDetails);
    form->addRow(lblName, eName);
    form->addRow(lblAddress, eAddress);
    form->addRow(lblCity, eCity);
    form->addRow(lblTelephone, eTelephone);
    form->addRow(lblNotes, eNotes);
    form->addRow(lblDateLastModified, eDateLastModified);
    form->addRow(lblSerial, eSerial);
    auto* zoom = new QHBoxLayout;
    zoom->addWidget(chkZoomAuto);
    zoom->addWidget(tbZoomLevel, 1);
    zoom->addWidget(lblMapUrl);
    auto* map = new QVBoxLayout;
    map->addWidget(WebBrowser, 1);
    map->addLayout(zoom);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(gbAccountDetails, 1);
    layout->addLayout(map, 1);

    // textEdited fires on user edits only, not on setText, so filling the form in DataToForm marks
    // no field as touched.
    const std::pair<QLineEdit*, Field> edits[] = {{eName, Name}, {eAddress, Address}, {eCity, City}, {eTelephone, Telephone}};
    for (const auto& [edit, field] : edits)
        connect(edit, &QLineEdit::textEdited, this, [this, field] { touched_[field] = true; });
    // QPlainTextEdit has no textEdited signal, and textChanged also fires on setPlainText in
    // DataToForm; the focus check keeps that fill from marking Notes.
    connect(eNotes, &QPlainTextEdit::textChanged, this, [this] {
        if (eNotes->hasFocus())
            touched_[Notes] = true;
    });
    connect(eName, &QLineEdit::textEdited, this, &TFrameAccountTab::eNameChange);
    connect(eCity, &QLineEdit::editingFinished, this, &TFrameAccountTab::eCityExit);
    connect(chkZoomAuto, &QCheckBox::clicked, this, &TFrameAccountTab::chkZoomAutoClick);
    // Every slider step fetches again at the new zoom, and each fetch aborts the one before it.
    connect(tbZoomLevel, &QSlider::valueChanged, this, &TFrameAccountTab::eCityExit);
    connect(lblMapUrl, &QLabel::linkActivated, this, &TFrameAccountTab::lblMapUrlLinkClick);
    connect(network_, &QNetworkAccessManager::finished, this, &TFrameAccountTab::MapReplied);
}

void TFrameAccountTab::CaricaLingua()
{
    gbAccountDetails->setTitle(Tr("Account Details"));
    lblName->setText(Tr("Name"));
    lblAddress->setText(Tr("Street Address"));
    lblCity->setText(Tr("City"));
    lblTelephone->setText(Tr("Telephone"));
    lblNotes->setText(Tr("Notes"));
    lblSerial->setText(Tr("Serial ID"));
    chkZoomAuto->setText(Tr("Zoom"));
    // The text is set only while no picture is shown, so a language change keeps a loaded map.
    if (WebBrowser->pixmap().isNull())
        WebBrowser->setText(Tr("No map"));
    // The translated caption is HTML-escaped because the label renders rich text. The link target
    // is not used: lblMapUrlLinkClick opens mapurl instead.
    lblMapUrl->setText(QStringLiteral("<a href=\"map\">") + Tr("Open in Browser").toHtmlEscaped() + QStringLiteral("</a>"));
}

void TFrameAccountTab::ComputeVisibility()
{
    // With no linked panel the customer fields stay editable.
    const bool installer = linkedPanel == nullptr || linkedPanel->InstallerMode();
    // The group's children include the labels and the form layout; qobject_cast skips the layout,
    // which is not a widget.
    for (QObject* child : gbAccountDetails->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            widget->setEnabled(installer);
    }
}

void TFrameAccountTab::DataToForm()
{
    if (linkedInstallation == nullptr)
        return;
    const TCustomer& customer = linkedInstallation->CustomerData();
    // Flags are reset before filling, so only edits made after this fill are written back.
    std::fill(std::begin(touched_), std::end(touched_), false);
    ShowDrawableText(eName, customer.name());
    eSerial->setText(customer.Serial);
    ShowDrawableText(eAddress, customer.Address);
    ShowDrawableText(eCity, customer.City);
    ShowDrawableText(eTelephone, customer.Telephone);
    eNotes->setPlainText(customer.Notes);
    eDateLastModified->setText(QLocale().toString(customer.LastChange(), QLocale::ShortFormat));
    // An installation never saved has no file name, so its date is labelled as the creation date.
    lblDateLastModified->setText(linkedInstallation->filename().isEmpty() ? Tr("Creation Date") : Tr("Last Save Date"));
}

void TFrameAccountTab::FormToData()
{
    // Nothing is written while the details group is hidden within the tab.
    if (linkedInstallation == nullptr || !gbAccountDetails->isVisibleTo(this))
        return;
    TCustomer& customer = linkedInstallation->CustomerData();
    // The name goes through SetName; the other fields are assigned directly.
    if (touched_[Name])
        customer.SetName(eName->text());
    if (touched_[Address])
        customer.Address = eAddress->text();
    if (touched_[City])
        customer.City = eCity->text();
    if (touched_[Telephone])
        customer.Telephone = eTelephone->text();
    if (touched_[Notes])
        customer.Notes = eNotes->toPlainText();
}

void TFrameAccountTab::eNameChange()
{
    if (host_ != nullptr)
        host_->ShowInstallationName(eName->text());
}

void TFrameAccountTab::chkZoomAutoClick()
{
    tbZoomLevel->setVisible(!chkZoomAuto->isChecked());
    eCityExit();
}

void TFrameAccountTab::eCityExit()
{
    // Dropping the running request, together with the check in MapReplied, keeps an older picture
    // from replacing the one asked for now.
    if (pendingMap_ != nullptr) {
        pendingMap_->abort();
        pendingMap_ = nullptr;
    }
    // With mapurl empty, the browser link opens the map site's home page instead.
    mapurl.clear();
    WebBrowser->setText(Tr("No map"));
    // Without a city or a network, the map stays empty but mapShown is still emitted, so anyone
    // waiting for it sees an end.
    if (eCity->text().isEmpty() || !connected_()) {
        emit mapShown();
        return;
    }
    // No zoom is passed while automatic zoom is on. isVisibleTo checks the slider's own
    // visibility, so the answer is right even while the tab itself is hidden.
    const std::optional<int> zoom = tbZoomLevel->isVisibleTo(this) ? std::optional<int>(tbZoomLevel->value()) : std::nullopt;
    // Example: a 320x240 browser area asks for a 275x200 picture. The max(1, …) keeps the size
    // positive when the label is smaller than its margins.
    const QSize size(std::max(1, WebBrowser->width() - kMapMarginX), std::max(1, WebBrowser->height() - kMapMarginY));
    mapurl = MapPictureAddress(mapService_, eAddress->text(), eCity->text(), zoom, size);
    pendingMap_ = network_->get(QNetworkRequest(mapurl));
}

void TFrameAccountTab::MapReplied(QNetworkReply* reply)
{
    // Every reply is freed, including stale ones.
    reply->deleteLater();
    // Replies to aborted or superseded requests are dropped here.
    if (reply != pendingMap_)
        return;
    pendingMap_ = nullptr;
    QPixmap map;
    // On a network error or undecodable data, the "No map" text set in eCityExit stays.
    if (reply->error() == QNetworkReply::NoError && map.loadFromData(reply->readAll()))
        WebBrowser->setPixmap(map);
    emit mapShown();
}

void TFrameAccountTab::lblMapUrlLinkClick()
{
    // With no map built yet, the map site's home page opens.
    QDesktopServices::openUrl(mapurl.isEmpty() ? kMapWebSite : mapurl);
}
