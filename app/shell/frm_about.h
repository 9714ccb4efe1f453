#pragma once
// The About box: logo, program name and version, company and release years, the installation
// country chosen at first start and a link to the company's web site.
#include <QDialog>
#include <QImage>

class QLabel;
class TApplicationConfiguration;
class TlanguageMngr;

class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    // Links the settings and the language manager; a logo that is not null replaces the
    // design picture.
    void Initialize(const TApplicationConfiguration* app, const TlanguageMngr* language, const QImage& logo);

    QLabel* Image1;
    QLabel* lblAppName;
    QLabel* lblVersion;
    QLabel* lblCompanyName;
    QLabel* lblLocalization;
    QLabel* linklbl;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TApplicationConfiguration* thisApp = nullptr;
    const TlanguageMngr* lang = nullptr;
};
