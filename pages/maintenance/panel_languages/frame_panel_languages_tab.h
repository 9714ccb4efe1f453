#pragma once
// The "Panel Language" tab of the panel details page: the two languages the panel holds (the
// active one in bold), the replacement of a slot's language by the panel-language files of
// another (an arrow points at the slot being replaced), the names read back from the panel,
// and the change of the system language: which of the panel's languages the user interface
// and each repeater show.
#include "pages/maintenance/panel_details/panel_details_tab.h"

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TPanelOperation;

class TFramePanelLanguagesTab : public TPanelDetailsTab
{
    Q_OBJECT

public:
    // The panel needs this long to show its new language before its names are read.
    static constexpr int kLanguageUpdatePause_ms = 5000;
    // The tags of the three buttons that open and close the sub-groups.
    enum ETag { kSlot1 = 1, kSlot2 = 2, kSystemLanguage = 3 };

    explicit TFramePanelLanguagesTab(QWidget* parent = nullptr);

    void CaricaLingua() override;
    void DataToForm() override;
    void EnableByRealTime(bool realTimeRunning) override;
    // The pause after a system-language change (a local event loop unless a test sets another).
    void SetWait(std::function<void(int)> wait) { wait_ = std::move(wait); }

    void btnLangChangeClick(int tag);
    void cmbNewLanguageChange();
    void cmbAvailLanguagesChange();
    void btnSendLanguageToPanelClick();
    void btnLangNamesDownloadClick();
    void btnChangeLanguageToClick();

    // The slot being replaced, 0 or 1.
    int LangIdx() const { return langIdx; }

    QGroupBox* gbLanguages;
    QGroupBox* gbLoadedLanguages;
    QLineEdit* eLanguage1;
    QLineEdit* eLanguage2;
    QPushButton* btnLang1Change;
    QPushButton* btnLang2Change;
    QPushButton* btnChangeSystemLanguage;
    std::array<QLabel*, 3> imgArrow;
    QGroupBox* gbLangToChange;
    QComboBox* cmbNewLanguage;
    QPushButton* btnSendLanguageToPanel;
    QPushButton* btnLangNamesDownload;
    QGroupBox* gbChangeSystemLanguage;
    QComboBox* cmbAvailLanguages;
    QListWidget* clbTargetElements;
    QPushButton* btnChangeLanguageTo;

private:
    void CloseGroups();
    void OpenSlot(int slot);
    void OpenSystemLanguage();
    QString SelectLanguageText() const;
    void ChangeSystemLanguage(TPanelOperation& operation);
    void ReadNames();

    int langIdx = 0;
    bool realTimeRunning_ = false;
    std::function<void(int)> wait_;
};
