#pragma once
// A page of the installation view: a title bar with the page's icon across the top and the
// page's own content below it (pnlClient). The host links the page to itself (IPageHost), the
// language manager, the panel and its installation (links only: a page owns no model object), then calls
// ComputeVisibility, CaricaLingua and DataToForm; before it closes the page it calls
// FormToData. FrameShow and FrameHide run whenever the page is shown or hidden.
#include "app/page_framework/tavrin_frame.h"

class IPageHost;
class QFrame;
class QLabel;
class TlanguageMngr;
class TQVInstallation;
class TQVPanel;

class TFramePageSimple : public TTavrinFrame
{
    Q_OBJECT

public:
    explicit TFramePageSimple(QWidget* parent = nullptr);

    // The view that shows the page; kept, not owned.
    virtual void LinkHost(IPageHost* host);
    virtual void LinkLangMngr(const TlanguageMngr* LangToLink);
    // Links the panel and then, through LinkInstallation, the installation that owns it.
    virtual void LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner);
    virtual void LinkInstallation(TQVInstallation* InstTolink);
    // Puts the active language's texts on every caption and hint (pages call SetTitle here).
    virtual void CaricaLingua() = 0;
    // Shows the model data.
    virtual void DataToForm() = 0;
    // Writes the user's input back into the model.
    virtual void FormToData() = 0;
    virtual void FrameShow(TTavrinFrame* Sender);
    virtual void FrameHide(TTavrinFrame* Sender);
    // Shows, hides, enables and sizes controls for the linked panel's family, variant and mode.
    virtual void ComputeVisibility() = 0;

    // Forgets every model object the page reaches and its host: its links and the objects of
    // its editors. The host calls it when it closes the page, which may live on until control
    // is back in the event loop while a Global Read replaces device objects. A page that keeps
    // model objects of its own forgets them here too.
    virtual void UnlinkModel();

    void SetTitle(const QString& title);
    QString Title() const;
    // The page's 20 x 20 icon at the left end of the title bar.
    void SetPageIcon(const QPixmap& icon);

    IPageHost* Host() const { return host_; }
    const TlanguageMngr* LinkedLang() const { return linkedLang; }
    TQVPanel* LinkedPanel() const { return linkedPanel; }
    TQVInstallation* LinkedInstallation() const { return linkedInstallation; }

    QFrame* pnlTop;
    QLabel* pbxPageKind;
    QLabel* lblTitle;
    QWidget* pnlClient;

protected:
    IPageHost* host_ = nullptr;
    const TlanguageMngr* linkedLang = nullptr;
    TQVPanel* linkedPanel = nullptr;
    TQVInstallation* linkedInstallation = nullptr;
};
