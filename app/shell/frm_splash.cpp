/*
 * Shows the configured product's console logo as a frameless splash window centred on the primary
 * screen. A single-shot timer closes it 1.5 seconds after its first showing.
 */
#include "app/shell/frm_splash.h"

#include "app/pictures/pictures_library_manager.h"
#include "common/settings/application_configuration.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

QString ConsoleLogoPictureName(const TApplicationConfiguration& settings)
{
    // E.g. a company name "abc" gives "LOGO_CONSOLE_ABC".
    return QStringLiteral("LOGO_CONSOLE_") + settings.config.CompanyName.toUpper();
}

TfrmSplash::TfrmSplash(const TApplicationConfiguration& settings)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      imgBackground(new QLabel(this)),
      tmrSplash(new QTimer(this)),
      settings_(settings)
{
    setWindowTitle(QStringLiteral("SplashScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(imgBackground);
    // The timer fires once, 1500 ms after it is started, and then closes the window.
    tmrSplash->setInterval(1500);
    tmrSplash->setSingleShot(true);
    connect(tmrSplash, &QTimer::timeout, this, &QWidget::close);
}

void TfrmSplash::showEvent(QShowEvent* event)
{
    // Only the first showing loads the picture and starts the timer; later showings neither reload
    // it nor restart the timer.
    if (!alreadyShown) {
        const TPicturesLibraryManager library;
        imgBackground->setPixmap(QPixmap::fromImage(library.CreatePictureFromResources(ConsoleLogoPictureName(settings_))));
        // The window is sized to the picture before centring, so rect() reflects the picture's
        // size.
        adjustSize();
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        tmrSplash->start();
        alreadyShown = true;
    }
    QWidget::showEvent(event);
}
