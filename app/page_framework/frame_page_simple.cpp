/*
 * Builds the frame shared by every page: a bold title and a 20 x 20 icon label on a mid-toned bar
 * above the client area. The Link methods only store the pointers the host hands over. UnlinkModel
 * clears them again and empties the object list of every TFrameSelectedObject found under the
 * page. The show and hide notifications of TTavrinFrame are routed to the virtual FrameShow and
 * FrameHide, which do nothing here, so a page overrides only what it needs.
 */
#include "app/page_framework/frame_page_simple.h"

#include "app/page_framework/frame_selected_object.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TFramePageSimple::TFramePageSimple(QWidget* parent)
    : TTavrinFrame(parent),
      pnlTop(new QFrame(this)),
      pbxPageKind(new QLabel(pnlTop)),
      lblTitle(new QLabel(QStringLiteral("Page Title"), pnlTop)),
      pnlClient(new QWidget(this))
{
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->setFrameShape(QFrame::StyledPanel);
    pnlTop->setAutoFillBackground(true);
    pnlTop->setBackgroundRole(QPalette::Mid);
    pbxPageKind->setObjectName(QStringLiteral("pbxPageKind"));
    pbxPageKind->setFixedSize(20, 20);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    auto* topLayout = new QHBoxLayout(pnlTop);
    topLayout->setContentsMargins(4, 2, 4, 2);
    topLayout->addWidget(pbxPageKind);
    topLayout->addWidget(lblTitle, 1);

    pnlClient->setObjectName(QStringLiteral("pnlClient"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTop);
    // Stretch factor 1 gives the client area all the height the title bar leaves.
    layout->addWidget(pnlClient, 1);

    // The lambdas call the virtual functions when the signal fires, which is after construction,
    // so a subclass override runs even though the connection is made in the base constructor.
    connect(this, &TTavrinFrame::OnShow, this, [this](TTavrinFrame* sender) { FrameShow(sender); });
    connect(this, &TTavrinFrame::OnHide, this, [this](TTavrinFrame* sender) { FrameHide(sender); });
}

void TFramePageSimple::LinkHost(IPageHost* host)
{
    host_ = host;
}

void TFramePageSimple::LinkLangMngr(const TlanguageMngr* LangToLink)
{
    linkedLang = LangToLink;
}

void TFramePageSimple::LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner)
{
    linkedPanel = PnlTolink;
    // LinkInstallation is called through the virtual call, so a page that overrides it, for
    // example to build its view adapter, gets that work done also when it is linked through a
    // panel.
    LinkInstallation(owner);
}

void TFramePageSimple::LinkInstallation(TQVInstallation* InstTolink)
{
    linkedInstallation = InstTolink;
}

void TFramePageSimple::UnlinkModel()
{
    LinkHost(nullptr);  // through the page's own override, which hands it on to its tabs
    parentFrame = nullptr;
    linkedPanel = nullptr;
    linkedInstallation = nullptr;
    // findChildren searches the whole widget tree, so editors nested inside tabs or sub-editors
    // are emptied as well.
    for (TFrameSelectedObject* editor : findChildren<TFrameSelectedObject*>())
        editor->UnlinkAll();
}

void TFramePageSimple::FrameShow(TTavrinFrame* /*Sender*/) {}

void TFramePageSimple::FrameHide(TTavrinFrame* /*Sender*/) {}

void TFramePageSimple::SetTitle(const QString& title)
{
    lblTitle->setText(title);
}

QString TFramePageSimple::Title() const
{
    return lblTitle->text();
}

void TFramePageSimple::SetPageIcon(const QPixmap& icon)
{
    pbxPageKind->setPixmap(icon);
}
