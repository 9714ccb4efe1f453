#pragma once
// The graphic maps page with real widgets on a new second-family installation: a page host
// that also answers the live-state questions and records the device commands, the shared
// pictures, scripted dialogs, and pictures written to a scratch folder.
#include "app/page_framework/map_live_host.h"
#include "app/real_time/live_device_commands.h"
#include "pages/maintenance/graphic_maps/frame_graphic_maps.h"
#include "panel_model/installation/qv_installation.h"
#include "test_support/app/bare_page_host.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/shared_pictures.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class MapsPageHost : public BarePageHost, public IMapLiveHost, public ILiveDeviceCommands
{
public:
    bool PanelPolling(const TQVPanel&) const override { return polling; }
    void EnableDisableLoopElement(bool Enable, quint8 loopIdx, quint8 Address, quint8 channel) override;
    void OpenDeviceDetailsModalPage(TLoopDevice* device) override;
    bool OpenRtGraph(EpanelNet_Type panel, quint8 lloop, quint8 addr) override;

    bool polling = false;
    QStringList calls;
};

class GraphicMapsPage : public ::testing::Test
{
protected:
    GraphicMapsPage();
    ~GraphicMapsPage() override;

    // Links and fills the page as the installation view does, and shows it.
    void Open();
    // A picture file of that size in the scratch folder, one colour.
    QString PictureFile(const QString& name, QSize size, QColor colour = Qt::darkCyan) const;
    // Gives the shown map page a background of that size (through the page's own command).
    void AddBackground(QSize size);
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton);
    // Draws an area through the page: a left click per corner, then a right click.
    void DrawArea(const QList<QPoint>& corners);
    TTavrinGraphicMapNode& Root() const { return installation->RtData().graphicMapRoot(); }
    TQVPanel& Master() const;

    PanelTestServices services;
    SharedPictures pictures;
    ScriptedDialogs dialogs;
    QTemporaryDir folder;
    std::unique_ptr<TQVInstallation> installation;
    MapsPageHost host;
    std::unique_ptr<TFrameGraphicMaps> page;
};
