#pragma once
// The "Screen Saver" tab of the panel details page: the message a second-family panel shows
// on its 4-line, 40-character display while idle, one edit and one effect (Steady, Scroll,
// Blink) per line, the dot preview of the display, and the commands that read the message
// from the panel and send it.
#include "pages/maintenance/panel_details/panel_details_tab.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QToolButton;
class TLcdPreview;
class TPanelOperation;

class TFrameScreenSaverTab : public TPanelDetailsTab
{
    Q_OBJECT

public:
    static constexpr int kLines = 4;
    static constexpr int kLineLength = 40;

    explicit TFrameScreenSaverTab(QWidget* parent = nullptr);

    void CaricaLingua() override;
    void DataToForm() override;
    // Each line the user edited (its text or its effect) is stored as exactly 40 display bytes.
    void FormToData() override;
    void EnableByRealTime(bool realTimeRunning) override;

    void btnDownloadWelcomeMsgClick();
    void btnUploadWelcomeMsgClick();

    QGroupBox* gbScreenSaverMessage;
    std::array<QLineEdit*, kLines> eLinea;
    std::array<QComboBox*, kLines> cmbLinea;
    TLcdPreview* pbxLcdDisplay;
    QToolButton* btnDownloadWelcomeMsg;
    QToolButton* btnUploadWelcomeMsg;

private:
    void eLineaChange(int line);
    // The four lines, each padded to 40 characters, as display bytes for the preview.
    void ShowPreview();
    void FillEffects(int line, int effect);

    std::array<bool, kLines> touched_{};
};
