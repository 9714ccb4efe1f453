#pragma once
// A tool page embedded in a tab of the utilities page (battery calculation, quotation,
// thumb-drive export and import, zone front sheet, wire database), and the factories through
// which start-up makes them: the tool pages live in a layer above the installation view.
// A tab without a factory stays empty.
#include <QWidget>
#include <array>
#include <functional>

class IPageHost;
class IViewedInstallation;
class TlanguageMngr;
class TQVPanel;

class TUtilsTabPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The installation view's host, handed on by the utilities page; null once it closed.
    void LinkHost(IPageHost* host) { host_ = host; }
    IPageHost* Host() const { return host_; }
    virtual void LinkLangMngr(const TlanguageMngr* LangToLink) = 0;
    // The panel and the installation that holds it.
    virtual void LinkPanel(TQVPanel* PnlTolink, IViewedInstallation* owner) = 0;
    virtual void LinkInstallation(IViewedInstallation* InstTolink) = 0;
    virtual void ComputeVisibility() = 0;
    virtual void DataToForm() = 0;
    virtual void FormToData() = 0;

protected:
    IPageHost* host_ = nullptr;
};

// The tabs of the utilities page, in order.
enum class EUtilsTab { Battery, Quotation, ThumbDrive, FrontLeaflet, WireDb, MessagesRecording };
inline constexpr int kUtilsTabCount = 6;

// Makes the tool page of a tab as a child of the given widget.
using UtilsTabPageFactory = std::function<TUtilsTabPage*(QWidget* parent)>;
// The factory of each tab, filled by start-up (tests fill their own); empty ones make nothing.
std::array<UtilsTabPageFactory, kUtilsTabCount>& UtilsTabPageFactories();
