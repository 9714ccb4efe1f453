#pragma once
// The splash picture shown, borderless and centred, while the core and the main window are
// built. Start-up frees it as soon as the main window exists; should start-up wait for the
// user meanwhile, its timer closes it after a moment.
#include <QWidget>

class QLabel;
class QTimer;
class TApplicationConfiguration;

class TfrmSplash : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmSplash(const TApplicationConfiguration& settings);

    QLabel* imgBackground;
    QTimer* tmrSplash;
    bool alreadyShown = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const TApplicationConfiguration& settings_;
};

// "LOGO_CONSOLE_" and the product name in upper case: the picture of the splash and of the
// main window's empty client area.
QString ConsoleLogoPictureName(const TApplicationConfiguration& settings);
