/*
 * Test fixture for the graphic maps page. `MapsPageHost` answers the polling question from a flag
 * and records each device command as a line of text in `calls`. `GraphicMapsPage` creates a
 * second-family installation and the page, then `Open` links and shows the page. The remaining
 * helpers drive the page through its own commands, scripted dialog answers and simulated mouse
 * clicks on the map widget.
 */
#include "pages/maintenance/graphic_maps/tests/graphic_maps_fixture.h"

#include "panel_model/devices/qv_loop_device.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QImage>
#include <QScrollArea>
#include <QTimer>
#include <QTest>

using namespace Qt::StringLiterals;

void MapsPageHost::EnableDisableLoopElement(bool Enable, quint8 loopIdx, quint8 Address, quint8 channel)
{
    // Disabling loop 2, address 5, channel 0 is recorded as "Disable 2/5/0".
    calls << u"%1 %2/%3/%4"_s.arg(Enable ? u"Enable"_s : u"Disable"_s).arg(loopIdx).arg(Address).arg(channel);
}

void MapsPageHost::OpenDeviceDetailsModalPage(TLoopDevice* device)
{
    calls << u"Details "_s + device->name();
}

// Records the request and always reports that the graph was opened.
bool MapsPageHost::OpenRtGraph(EpanelNet_Type panel, quint8 lloop, quint8 addr)
{
    calls << u"Graph %1/%2/%3"_s.arg(int(panel)).arg(lloop).arg(addr);
    return true;
}

GraphicMapsPage::GraphicMapsPage() : installation(NewInstallation(Epanel_Variant::pvQV736E)), page(std::make_unique<TFrameGraphicMaps>())
{
}

GraphicMapsPage::~GraphicMapsPage()
{
    page.reset();
}

TQVPanel& GraphicMapsPage::Master() const
{
    return *installation->GetPanel(EpanelNet_Type::pntMASTER);
}

void GraphicMapsPage::Open()
{
    page->LinkHost(&host);
    page->LinkLangMngr(nullptr);
    page->LinkPanel(&Master(), installation.get());
    page->ComputeVisibility();
    page->CaricaLingua();
    page->DataToForm();
    page->resize(1200, 800);
    page->show();
    // The tests give the blink ticks themselves.
    page->tmpBlinkingObject->stop();
}

QString GraphicMapsPage::PictureFile(const QString& name, QSize size, QColor colour) const
{
    // The file is one solid colour. A failed save marks the test as failed, but the path is still
    // returned.
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = folder.filePath(name);
    EXPECT_TRUE(picture.save(path));
    return path;
}

void GraphicMapsPage::AddBackground(QSize size)
{
    // The page's command takes the file answer first and then a message answer. Clearing the
    // answers afterwards keeps an unused answer from reaching later dialogs.
    dialogs.fileAnswers.push_back(PictureFile(u"background.png"_s, size));
    dialogs.answers.push_back(MsgDlgBtn::No); // keep the size when it is bigger than the box
    page->tbtnAddBckgroundImgClick();
    dialogs.answers.clear();
}

void GraphicMapsPage::Click(QPoint at, Qt::MouseButton button)
{
    // Press and release at the same point, in the map widget's coordinates.
    QTest::mousePress(page->pbxMappa, button, {}, at);
    QTest::mouseRelease(page->pbxMappa, button, {}, at);
}

void GraphicMapsPage::DrawArea(const QList<QPoint>& corners)
{
    page->tbtnAddArea->trigger();
    for (const QPoint corner : corners)
        Click(corner);
    // The closing right click lands on the last corner, or on (1, 1) when there are no corners, so
    // that drawing always ends.
    Click(corners.isEmpty() ? QPoint(1, 1) : corners.last(), Qt::RightButton);
}
