#include "pages/maintenance/panel_details/frame_panel_details_page.h"

#include "app/pictures/gui_shared.h"
#include "common/text/language_mngr.h"
#include "common/text/translated.h"
#include "pages/maintenance/panel_details/frame_communication_tab.h"

#include <QApplication>
#include <QTabWidget>
#include <QVBoxLayout>

TFramePanelDetailsPage::TFramePanelDetailsPage(QWidget* parent)
    : TFramePageSimple(parent), pcTabPages(new QTabWidget(pnlClient)), Communication(new TFrameCommunicationTab(pcTabPages))
{
    pcTabPages->setObjectName(QStringLiteral("pcTabPages"));
    Communication->setObjectName(QStringLiteral("Communication"));
    pcTabPages->addTab(Communication, QStringLiteral("Communication"));
    auto* layout = new QVBoxLayout(pnlClient);
    layout->addWidget(pcTabPages, 1);
    connect(pcTabPages, &QTabWidget::currentChanged, this, &TFramePanelDetailsPage::pcTabPagesChange);
}

void TFramePanelDetailsPage::LinkHost(IPageHost* host)
{
    TFramePageSimple::LinkHost(host);
    Communication->LinkHost(host);
}

void TFramePanelDetailsPage::LinkLangMngr(const TlanguageMngr* LangToLink)
{
    TFramePageSimple::LinkLangMngr(LangToLink);
    Communication->LinkLangMngr(LangToLink);
}

void TFramePanelDetailsPage::LinkPanel(TQVPanel* PnlTolink, TQVInstallation* owner)
{
    TFramePageSimple::LinkPanel(PnlTolink, owner);
    Communication->LinkPanel(PnlTolink);
}

void TFramePanelDetailsPage::CaricaLingua()
{
    SetTitle(Tr(linkedLang, "Panel Details").toUpper());
    if (guiShared() != nullptr)
        SetPageIcon(guiShared()->img20x20.Pixmap(kPageImage));
    pcTabPages->setTabText(pcTabPages->indexOf(Communication), Tr(linkedLang, "Communication"));
    Communication->CaricaLingua();
}

void TFramePanelDetailsPage::ComputeVisibility()
{
    Communication->ComputeVisibility();
}

void TFramePanelDetailsPage::DataToForm()
{
    Communication->DataToForm();
}

void TFramePanelDetailsPage::FormToData()
{
    // A field being edited runs its leaving rule first. The focus is taken only from a field
    // of the page: the tree that is leaving the page keeps it.
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && isAncestorOf(focused))
        setFocus();
    Communication->FormToData();
}

void TFramePanelDetailsPage::pcTabPagesChange(int index)
{
    FormToData();
    if (pcTabPages->widget(index) == Communication)
        Communication->TabEntered();
    else
        DataToForm();
}
