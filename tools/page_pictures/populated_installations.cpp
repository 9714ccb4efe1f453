#include "tools/page_pictures/populated_installations.h"

#include "app/pictures/jpeg_saving.h"
#include "common/codecs/byte_sums.h"
#include "common/generic_model/log_entry.h"
#include "common/maps/graphic_map_node.h"
#include "pages/maintenance/graphic_maps/installation_map_tree.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_ip_add_bk_entry.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/communicators/qv733_pstn_add_bk_entry.h"
#include "panel_model/communicators/qv_comm_event.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/options/qv_panel_options.h"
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

// One event of the sample log: its class, its code, whether a device of the first loop logged
// it, and the originator kind of an event outside the loops (0 a zone, 7 the system).
struct SSampleEvent {
    int cls;
    int code;
    bool onLoop;
    char source;
};
// Oldest first: a reset, a mains failure and its restore, a zone disabled and enabled again, a
// walk test, a dirty chamber, a missing device and its restore, a delay to alarm and two alarms.
constexpr SSampleEvent kSampleLog[] = {
    {6, 301, false, 7}, {5, 10, false, 7}, {1, 10, false, 7}, {8, 0, false, 0},
    {9, 0, false, 0},   {7, 1, true, 6},   {4, 3, true, 6},   {5, 2, true, 6},
    {1, 2, true, 6},    {3, 1, true, 6},   {2, 1, true, 6},   {2, 1, true, 6},
};
constexpr quint8 kNotOnALoop = 255;
constexpr char kMasterPanel = 62;

// The sample log, newest first, on the master, from devices of the first loop and the named
// zones, a minute apart.
void AddLogEntries(TQVPanel& panel)
{
    const int recordSize = panel.PanelType() == Epanel_Type::ptQV736 ? 32 : 16;
    const int count = static_cast<int>(std::size(kSampleLog));
    for (int k = 0; k < count; ++k) {
        const int event = count - 1 - k;
        const SSampleEvent& sample = kSampleLog[event];
        QByteArray body(recordSize - 1, '\0');
        body[0] = kMasterPanel;
        body[1] = static_cast<char>(sample.onLoop ? 1 : kNotOnALoop);
        body[2] = static_cast<char>(sample.onLoop ? event % 8 : 0);
        body[3] = static_cast<char>((sample.cls - 1) * 8 + (sample.code >> 8));
        body[4] = static_cast<char>(sample.code & 0xFF);
        body[5] = sample.source;
        const char time[] = {0, static_cast<char>(10 + event), 9, 14, 5, 26};
        for (int i = 0; i < 6; ++i)
            body[7 + i] = time[i];
        body[14] = static_cast<char>(1 + event % kNamedZones);
        panel.InsertLogEntry(k, std::make_unique<TLogEntry>(QString(), &panel, count - k, body + static_cast<char>(Checksum8(body))));
    }
}

// The dialler as an installer programs it: a fire brigade number, a maintenance number and a
// monitoring station, its calling settings and a daily test call.
void ProgramPstn(TQV733Pstn& pstn)
{
    pstn.Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    pstn.AlarmEventsEnabled = true;
    pstn.FaultEventsEnabled = true;
    pstn.CheckTonePresence = true;
    pstn.NumberOfRings = 2;
    pstn.CallAttempts = 5;
    pstn.Iterations = 2;
    pstn.PlayAfter = E_MessagePlayTrigger_Type::mptVOICE_ON_LINE;
    pstn.PlayDelay = 3;
    pstn.CallAllVoiceMessages = true;
    pstn.BypassAnsweringMachine = true;
    pstn.SupervisionEnabled = true;
    pstn.SupervisionPeriod_s = 24 * 3600;
    const struct {
        int number;  // from 1: 1-8 alarm numbers, 9-16 fault numbers, 17-32 generic
        const char* name;
        const char* telephone;
        EAddBkEntryBehaviour_Type behaviour;
    } entries[] = {
        {1, "Fire brigade", "0105550112", EAddBkEntryBehaviour_Type::pbVOICE_MESSAGE},
        {9, "Maintenance", "0105550199", EAddBkEntryBehaviour_Type::pbVOICE_MESSAGE},
        {17, "Monitoring station", "0800555010", EAddBkEntryBehaviour_Type::pbTELEMONITORING},
    };
    for (const auto& row : entries) {
        TQV733PstnAddBkEntry& entry = *pstn.Entry(row.number);
        entry.SetName(QLatin1StringView(row.name));
        entry.number = QLatin1StringView(row.telephone);
        entry.SetBehaviour(row.behaviour);
        if (row.behaviour == EAddBkEntryBehaviour_Type::pbTELEMONITORING) {
            entry.tmProtocol = E_TelemonitoringProtocol_Type::tmpCID;
            entry.customerCode = QStringLiteral("4321");
        }
    }
}

// The IP board on a fixed address with its three receivers, one account and SIA customer code.
void ProgramIp(TQV733IP& ip)
{
    ip.Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    ip.AlarmEventsEnabled = true;
    ip.FaultEventsEnabled = true;
    ip.Dhcp = false;
    ip.IpAddressBoard = QStringLiteral("10.20.0.15");
    ip.SubnetMaskBoard = QStringLiteral("255.255.255.0");
    ip.GatewayBoard = QStringLiteral("10.20.0.1");
    ip.AutoSpeed = false;
    ip.SpeedMbps = 10;
    ip.FullDuplex = false;
    ip.IpBoardPort = 3164;
    ip.IpBoardCode = 1234;
    ip.PassThroughPort = 3162;
    ip.IdleTimeout_s = 30;
    ip.EncryptionKey = QStringLiteral("00112233445566778899AABBCCDDEEFF");
    ip.LedTroublePlexa = true;
    ip.OutputCloseOnTrouble = true;
    ip.SupervisionPeriod_s = 10;
    for (int i = 0; i < TQV733IP::kReceivers; ++i) {
        TQV733IpAddBkEntry& receiver = *ip.Receiver(i);
        receiver.number = QStringLiteral("10.20.0.%1").arg(50 + i);
        receiver.localPort = static_cast<quint16>(3070 + 2 * i);
        receiver.remotePort = static_cast<quint16>(3071 + 2 * i);
        receiver.customerCode = QStringLiteral("00000012AB");
        receiver.SiaCustomerCode = QStringLiteral("12AB");
    }
}

// The codes and voice message of a PSTN event of the kind, other than the defaults. The dialler's
// own events of kinds 1-3 get codes of their own, unlike the panel's events of those kinds, and
// keep the voice message that the board image fixes for them.
void SetCodes(TQVComm_Event& event)
{
    const int kind = event.RawEvtSubtype();
    const bool dialler = event.evtOwner() == EEventOwner_Type::evoCOMM_INTERNAL;
    event.CidCode = static_cast<quint16>((dialler ? 0x700 : 0x600) + kind);
    event.SiaCode = {dialler ? 'R' : 'Q', static_cast<char>('A' + kind)};
    if (!dialler)
        event.Id_Vocale = static_cast<quint8>(8 + kind % 4);
}

// Every event reported to the numbers and receivers that take it, with its own codes.
void ProgramEvents(TQVPanel& panel)
{
    const auto report = [](TQVComm_Event& event, const TPanelCommunicator& communicator) {
        for (quint8 idx = 0; idx < communicator.NUM_ENTRIES_ADDRESS_BOOK() && idx < event.NUM_AVAILABLE_TARGETS(); ++idx) {
            const TPnlCmmAddBkEntry* entry = communicator.GetAddressBookEntry(idx);
            const auto* pstn = dynamic_cast<const TQV733PstnAddBkEntry*>(entry);
            const auto* ip = dynamic_cast<const TQV733IpAddBkEntry*>(entry);
            const bool takes = entry->IsValid() && ((pstn != nullptr && pstn->isGoodForEvents(event.Trigger_Mask))
                                                    || (ip != nullptr && ip->isGoodForEvents(event.Trigger_Mask)));
            event.SetTarget(idx, takes);
        }
        if (event.CommType() == EPanelCommunicator_Type::pcPSTN)
            SetCodes(event);
    };
    for (quint16 e = 0; e < panel.NUM_EVENTS(); ++e) {
        TQVComm_Event* event = panel.GetQVEvent(e);
        if (event == nullptr || event->evtOwner() != EEventOwner_Type::evoPANEL)
            continue;
        if (event->CommType() == EPanelCommunicator_Type::pcPSTN && panel.CommunicatorPSTN() != nullptr)
            report(*event, *panel.CommunicatorPSTN());
        else if (event->CommType() == EPanelCommunicator_Type::pcIP && panel.CommunicatorIP() != nullptr)
            report(*event, *panel.CommunicatorIP());
    }
    if (TQV733Pstn* pstn = panel.CommunicatorPSTN()) {
        for (quint16 e = 0; e < pstn->NumInternalEvents(); ++e)
            report(*pstn->GetEvent(e), *pstn);
    }
}

// General options other than the defaults, within the page's ranges: delays in whole tens of
// seconds, named delays.
void ProgramOptions(TQVPanel& panel)
{
    TQVPanelOptions& options = panel.Options();
    options.InvestigationDelay = 120;
    options.PrealarmDelay = 30;
    options.SilencingDelay = 60;
    options.ResetDelay = 5;
    options.MonostableOutputsDuration = 10;
    options.TimedWarningDuration = 20;
    options.PulseOnWarning = true;
    for (quint8 i = 0; i < std::min<quint8>(2, panel.NUM_ALARM_DELAYS()); ++i) {
        panel.GetDelay(i)->DelayValue = 30 * (i + 1);
        panel.GetDelay(i)->SetName(QStringLiteral("Stairs %1").arg(i + 1));
    }
}

// The loop's first smoke detector on a relay base where the model takes one, so the device
// editor offers its Base tab.
void FitRelayBase(const TQVLogicLoop& loop)
{
    for (quint16 slot = 0; slot < loop.MAX_DEVICES_NUM(); ++slot) {
        TQVLoopDevice* device = loop.GetDevice(slot);
        if (device != nullptr && device->DeviceType() == ELoopDevice_Type::dt365K) {
            if (device->AvailableBases().contains(ELoopDeviceBase_Type::btRELAY))
                device->SetBaseType(ELoopDeviceBase_Type::btRELAY);
            return;
        }
    }
}

void Populate(TQVPanel& panel)
{
    // The first loop full, every address in use over its physical loops, as a busy site has it.
    const quint8 phisicalLoops = panel.GetQvLogicLoop(0)->PHISICAL_LOOPS_NUM();
    FillLoop(panel, 0, [phisicalLoops](quint16 address) { return static_cast<quint8>((address - 1) % phisicalLoops); });
    FitRelayBase(*panel.GetQvLogicLoop(0));
    for (quint8 loop = 1; loop < panel.LOGICAL_LOOPS_NUM(); ++loop)
        AddDevices(panel, panel.GetQvLogicLoop(loop)->AvailableDeviceTypes().size(), loop);
    for (quint16 zone = 0; zone < std::min<quint16>(kNamedZones, panel.ZONES_NUM()); ++zone)
        panel.GetQVZone(zone)->SetName(QStringLiteral("Floor %1").arg(zone));
    for (quint8 slot = 0; slot < panel.OUTPUTS_NUM(); ++slot) {
        if (TQVPanelOut* output = panel.GetOutputBySlot(slot))
            output->SetName(QStringLiteral("Output %1").arg(slot + 1));
    }
    if (TQV733Pstn* pstn = panel.CommunicatorPSTN())
        ProgramPstn(*pstn);
    if (TQV733IP* ip = panel.CommunicatorIP())
        ProgramIp(*ip);
    ProgramEvents(panel);
    ProgramOptions(panel);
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
