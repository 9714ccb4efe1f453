/*
 * Lays out the About box's centred texts beside the logo and fills them only when the dialog is
 * shown, from the settings and language manager linked by Initialize. Until both are linked, the
 * texts stay empty. The website label is rich text, and its link is opened through
 * QDesktopServices.
 */
#include "app/shell/frm_about.h"

#include "common/settings/application_configuration.h"
#include "common/settings/countries.h"
#include "common/text/language_mngr.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QUrl>
#include <QVBoxLayout>

TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Tool),
      Image1(new QLabel(this)),
      lblAppName(new QLabel(this)),
      lblVersion(new QLabel(this)),
      lblCompanyName(new QLabel(this)),
      lblLocalization(new QLabel(this)),
      linklbl(new QLabel(this))
{
    QFont nameFont = lblAppName->font();
    // The font is 1.6 times the default point size; for example, 9 pt becomes 14.4 pt.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    nameFont.setBold(true);
    lblAppName->setFont(nameFont);
    for (QLabel* label : {lblAppName, lblVersion, lblCompanyName, lblLocalization, linklbl})
        label->setAlignment(Qt::AlignCenter);
    linklbl->setTextFormat(Qt::RichText);
    connect(linklbl, &QLabel::linkActivated, this, [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblAppName);
    texts->addWidget(lblVersion);
    texts->addStretch(1);
    texts->addWidget(linklbl);
    texts->addWidget(lblCompanyName);
    texts->addWidget(lblLocalization);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(texts, 1);
    layout->addWidget(Image1);
    setMinimumWidth(460);
}

void TfrmAbout::Initialize(const TApplicationConfiguration* app, const TlanguageMngr* language, const QImage& logo)
{
    thisApp = app;
    lang = language;
    // A null logo keeps whatever picture the label already holds.
    if (!logo.isNull())
        Image1->setPixmap(QPixmap::fromImage(logo));
}

void TfrmAbout::showEvent(QShowEvent* event)
{
    // The base showEvent runs first; the texts are then refilled on each show.
    QDialog::showEvent(event);
    if (thisApp == nullptr || lang == nullptr)
        return;
    const TAppConfig& config = thisApp->config;
    setWindowTitle(config.Name + QStringLiteral(": ") + lang->CaricaStringa(QStringLiteral("About")));
    lblAppName->setText(config.Name);
    lblVersion->setText(lang->CaricaStringa(QStringLiteral("Version")) + u' ' + config.Ver);
    lblCompanyName->setText(QStringLiteral("\u00A9 ") + config.CopyrightYear + u' ' + config.CompanyName);
    // Both the address and the label text are HTML-escaped, so neither can break the anchor
    // markup.
    linklbl->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                         .arg(config.CompanyWebSite.toHtmlEscaped(), lang->CaricaStringa(QStringLiteral("Visit our website")).toHtmlEscaped()));
    QString localization = CountryCodeToName(config.Iso3166CountryCode);
    // Appended to the country name, giving for example "<country> - Production Test Mode".
    if (thisApp->SoftwareModeNumber() == TApplicationConfiguration::kProductionTestMode)
        localization += QStringLiteral(" - Production Test Mode");
    lblLocalization->setText(localization);
}
