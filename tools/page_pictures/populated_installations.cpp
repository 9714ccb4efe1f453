#include "tools/page_pictures/populated_installations.h"

#include "app/pictures/jpeg_saving.h"
#include "common/codecs/byte_sums.h"
#include "common/generic_model/log_entry.h"
#include "common/maps/graphic_map_node.h"
#include "pages/maintenance/graphic_maps/installation_map_tree.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace {
// The largest variant of each family.
constexpr Epanel_Variant kFamilyVariants[] = {Epanel_Variant::pvQV783, Epanel_Variant::pvQV736G};
constexpr int kNamedZones = 4;
constexpr int kLogEntries = 12;

// A short event log, newest first: events of every class on the master, from devices of the
// first loop and the named zones, a minute apart.
void AddLogEntries(TQVPanel& panel)
{
    const int recordSize = panel.PanelType() == Epanel_Type::ptQV736 ? 32 : 16;
    for (int k = 0; k < kLogEntries; ++k) {
        const int event = kLogEntries - 1 - k;
        QByteArray body(recordSize - 1, '\0');
        body[0] = 62;
        body[2] = static_cast<char>(event % 8);
        body[3] = static_cast<char>((event % 10) * 8);
        body[4] = static_cast<char>(1 + event % 3);
        body[5] = 6;
        const char time[] = {0, static_cast<char>(10 + event), 9, 14, 5, 26};
        for (int i = 0; i < 6; ++i)
            body[7 + i] = time[i];
        body[14] = static_cast<char>(1 + event % kNamedZones);
        panel.InsertLogEntry(k, std::make_unique<TLogEntry>(QString(), &panel, kLogEntries - k, body + static_cast<char>(Checksum8(body))));
    }
}

void Populate(TQVPanel& panel)
{
    // The first loop full, every address in use over its physical loops, as a busy site has it.
    const quint8 phisicalLoops = panel.GetQvLogicLoop(0)->PHISICAL_LOOPS_NUM();
    FillLoop(panel, 0, [phisicalLoops](quint16 address) { return static_cast<quint8>((address - 1) % phisicalLoops); });
    for (quint8 loop = 1; loop < panel.LOGICAL_LOOPS_NUM(); ++loop)
        AddDevices(panel, panel.GetQvLogicLoop(loop)->AvailableDeviceTypes().size(), loop);
    for (quint16 zone = 0; zone < std::min<quint16>(kNamedZones, panel.ZONES_NUM()); ++zone)
        panel.GetQVZone(zone)->SetName(QStringLiteral("Floor %1").arg(zone));
    for (quint8 slot = 0; slot < panel.OUTPUTS_NUM(); ++slot) {
        if (TQVPanelOut* output = panel.GetOutputBySlot(slot))
            output->SetName(QStringLiteral("Output %1").arg(slot + 1));
    }
    if (TQV733Pstn* pstn = panel.CommunicatorPSTN())
        pstn->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    if (TQV733IP* ip = panel.CommunicatorIP())
        ip->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    AddLogEntries(panel);
}
// A plain floor plan: the outer walls and a few rooms.
QByteArray FloorPlan(QSize size)
{
    QImage plan(size, QImage::Format_RGB32);
    plan.fill(QColor(250, 248, 240));
    QPainter painter(&plan);
    painter.setPen(QPen(Qt::darkGray, 6));
    painter.drawRect(QRect(QPoint(20, 20), size - QSize(40, 40)));
    painter.setPen(QPen(Qt::gray, 3));
    for (int x : {200, 390})
        painter.drawLine(x, 20, x, size.height() / 2);
    painter.drawLine(20, size.height() / 2, size.width() - 20, size.height() / 2);
    painter.end();
    return SaveJpegToBytes(plan);
}

TTavrinGraphicMapNode& AddArea(TTavrinGraphicMapNode& page, const QString& name, quint32 colour, const QList<QPoint>& corners)
{
    TTavrinGraphicMapNode& area = page.AddChildNode();
    area.ObjType = E_Gmap_Object_Type::gmotAREA;
    area.name = name;
    area.color = colour;
    area.ObjData.PanelId = 255;
    for (qsizetype i = 0; i < corners.size(); ++i) {
        TTavrinGraphicMapNode& vertex = area.AddChildNode();
        vertex.ObjType = E_Gmap_Object_Type::gmotPOINT;
        vertex.name = QStringLiteral("pt%1").arg(i);
        vertex.ObjData.PanelId = 255;
        vertex.position = corners[i];
    }
    return area;
}

// The site plan of the graphic maps: the ground floor with its rooms as areas, one leading to
// the first floor's map, and the first loop's first devices placed in them. The plan fits the
// map area of the maps page and of the real-time view at the pictures' size, as the page offers
// to fit a larger one when it is loaded.
void DrawSitePlan(TQVInstallation& installation)
{
    TTavrinGraphicMapNode& ground = installation.RtData().graphicMapRoot();
    ground.name = QStringLiteral("Ground floor");
    ground.ImgSize = QSize(580, 460);
    ground.ImgData = FloorPlan(ground.ImgSize);
    TTavrinGraphicMapNode& first = ground.AddChildNode();
    first.ObjType = E_Gmap_Object_Type::gmotNODE;
    first.name = QStringLiteral("First floor");
    AddArea(ground, QStringLiteral("Lobby"), 0x0000FF, {{30, 30}, {190, 30}, {190, 220}, {30, 220}});
    AddArea(ground, QStringLiteral("Stairs"), 0xFF0000, {{400, 30}, {550, 30}, {550, 220}, {400, 220}}).ObjData.mapNodeRef = first.Id;
    const TQVLogicLoop& loop = *installation.PanelsByIdx(0)->GetQvLogicLoop(0);
    for (quint16 slot = 0; slot < 6; ++slot) {
        if (TQVLoopDevice* device = loop.GetDevice(slot))
            AddDroppedPoint(ground, {device, 0, device->name()}, QPoint(70 + slot * 88, slot % 2 == 0 ? 300 : 390));
    }
}
} // namespace

std::vector<FamilyInstallation> PopulatedInstallations(int marketAreaCode)
{
    std::vector<FamilyInstallation> made;
    for (const Epanel_Variant variant : kFamilyVariants) {
        FamilyInstallation family{CfgDb().PanelCfg(GetRelevantPanelType(variant)).name(), NewInstallation(variant)};
        TQVInstallation& installation = *family.installation;
        installation.MarketAreaCode = marketAreaCode;
        installation.CustomerData().SetName(QStringLiteral("Harbour Hotel, ") + family.family);
        installation.CustomerData().City = QStringLiteral("Genova");
        for (int panel = 0; panel < installation.PanelsCount(); ++panel)
            Populate(*installation.PanelsByIdx(panel));
        DrawSitePlan(installation);
        made.push_back(std::move(family));
    }
    return made;
}
