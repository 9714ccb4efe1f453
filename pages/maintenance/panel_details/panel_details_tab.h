#pragma once
// The base of the panel details page's tabs: the links the page hands every tab (its host, the
// language, the panel and its installation) and the steps the page runs on all of them. A tab
// whose command changed the model asks the page to refill every tab (RefreshPage).
#include "app/page_framework/tavrin_frame.h"

#include <functional>

class IPageHost;
class TPanelOperation;
class TQVInstallation;
class TQVPanel;
class TlanguageMngr;

class TPanelDetailsTab : public TTavrinFrame
{
    Q_OBJECT

public:
    using TTavrinFrame::TTavrinFrame;

    void LinkHost(IPageHost* host) { host_ = host; }
    void LinkLangMngr(const TlanguageMngr* LangToLink) { linkedLang = LangToLink; }
    // Links only: the tab owns neither.
    void LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner = nullptr)
    {
        linkedPanel = PnlTolink;
        linkedInstallation = owner;
    }
    void LinkPageRefresh(std::function<void()> refresh) { refreshPage_ = std::move(refresh); }

    virtual void CaricaLingua() = 0;
    virtual void ComputeVisibility() {}
    virtual void DataToForm() = 0;
    // Only while real time is off (the page decides).
    virtual void FormToData() {}
    // The tab's panel commands are offered only while real time is off.
    virtual void EnableByRealTime(bool /*realTimeRunning*/) {}

protected:
    QString Tr(const char* english) const;
    // Whether the panel's polling thread runs.
    bool RealTimeRunning() const;
    // The page's DataToForm, or this tab's alone when it is not on a page.
    void RefreshPage();
    // A step "Verifying connected panel" and the panel check; false (its error shown) when
    // the check failed.
    bool PanelChecked(TPanelOperation& operation);

    IPageHost* host_ = nullptr;
    const TlanguageMngr* linkedLang = nullptr;
    TQVPanel* linkedPanel = nullptr;
    TQVInstallation* linkedInstallation = nullptr;

private:
    std::function<void()> refreshPage_;
};
