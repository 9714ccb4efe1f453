/*
 * Sets up the communication tab fixture. The fixture itself serves as the panel services, so
 * installed_ is constructed first and the panel, page host and tab follow it. The constructor
 * links the tab to the host and panel and loads its texts and visibility; the destructor frees
 * them in reverse order. Helpers start a simulated panel shaped like the linked one, rescan ports,
 * reach the panel's link parts and drive fields as a user would.
 */
#include "pages/maintenance/panel_details/tests/communication_tab_fixture.h"

#include "panel_link/message_manager/qv_panel_link_parts.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

CommunicationTabFixture::CommunicationTabFixture()
    : installed_(*this), panel(NewSecondFamilyPanel()), pageHost(std::make_unique<TestPageHost>(*panel)),
      tab(std::make_unique<TFrameCommunicationTab>()), host(*pageHost)
{
    tab->LinkHost(&host);
    tab->LinkPanel(panel.get());
    tab->CaricaLingua();
    tab->ComputeVisibility();
}

CommunicationTabFixture::~CommunicationTabFixture()
{
    // The tab goes first, then the host, then the panel: each of them links to the next.
    tab.reset();
    pageHost.reset();
    panel.reset();
}

QDateTime CommunicationTabFixture::Now() const
{
    return services.Now();
}

std::unique_ptr<IPanelLinkParts> CommunicationTabFixture::CreateLinkParts(TQVPanel& forPanel) const
{
    // The link parts list ports through ListedPorts, so each test decides which ports exist.
    return std::make_unique<TQVPanelLinkParts>(forPanel, ports);
}

std::unique_ptr<PanelSimFixture> CommunicationTabFixture::StartSim(const QStringList& more) const
{
    // The simulator reports main firmware 1.14.2 and the model's own languages, repeater count and
    // MFI count.
    const QStringList arguments = {QStringLiteral("--main-version"), QStringLiteral("1.14.2"), QStringLiteral("--languages"),
                                   panel->Languages().join(u','), QStringLiteral("--repeaters"),
                                   QString::number(panel->Num_Repeaters()), QStringLiteral("--mfis"),
                                   QString::number(panel->Num_Mfis())};
    return std::make_unique<PanelSimFixture>(arguments + more);
}

void CommunicationTabFixture::Rescan()
{
    // With the driver name set, the channel finds the ports that ListedPorts::usb gives before the
    // tab lists them again.
    Channel().SetUsbDriverName(QStringLiteral("QV USB"));
    tab->btnUpdatePortsClick();
}

TCommunicationChannel& CommunicationTabFixture::Channel() const
{
    return PanelLinkParts(*panel).Channel();
}

TQVMessageManager& CommunicationTabFixture::Manager() const
{
    return PanelLinkParts(*panel).MessageMngr();
}

QStringList CommunicationTabFixture::Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items.append(combo.itemText(i));
    return items;
}

void CommunicationTabFixture::TypeAndLeave(QLineEdit& field, const QString& text)
{
    // Focus in and out are sent directly, so the field's enter and leave handling runs without a
    // shown window.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &focusIn);
    field.clear();
    QTest::keyClicks(&field, text);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&field, &focusOut);
}
