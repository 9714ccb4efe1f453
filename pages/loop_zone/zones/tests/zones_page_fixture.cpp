/*
 * Builds a zones page over a new installation's master panel and gives tests helpers that drive it
 * as a user would. The constructor creates the installation, binds its master panel, hosts it and
 * creates the page unlinked. Open must run before Select, Editor or Captions: it links the host,
 * panel and language manager and fills the list. Zone numbers are 1-based throughout, and zone n
 * is row n-1 and zone index n-1. AddDevice and DeviceOfFamily put models on the first logic loop;
 * DeviceOfFamily tries device types in turn until one of the wanted family is accepted.
 */
#include "pages/loop_zone/zones/tests/zones_page_fixture.h"

#include "pages/loop_zone/zone_editor/frame_zona.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QItemSelectionModel>
#include <QListView>
#include <stdexcept>

// Each request gives first*256+second: first 0 and second 5 gives zone 5, and first 1 and second 2
// gives 258.
QList<int> ZoneNumbers(const QList<SimPageRequest>& requests)
{
    QList<int> zones;
    for (const SimPageRequest& request : requests)
        zones << request.first * 256 + request.second;
    return zones;
}

// Members are initialised in declaration order, so the installation exists before panel binds to
// its master panel, which is dereferenced and must not be null.
ZonesPageTest::ZonesPageTest(Epanel_Variant variant)
    : installation(NewInstallation(variant)),
      panel(*installation->GetPanel(EpanelNet_Type::pntMASTER)),
      host(panel),
      page(std::make_unique<TFrameZonePage>(nullptr))
{
    host.language = &services.langMngr();
    // A communicator is only set present and enabled when the panel variant has one.
    if (TQV733Pstn* pstn = panel.CommunicatorPSTN())
        pstn->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    if (TQV733IP* ip = panel.CommunicatorIP())
        ip->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    page->resize(1100, 700);
}

ZonesPageTest::~ZonesPageTest()
{
    // Destroys the page before any other member, while the host and panel it is linked to are
    // still alive.
    page.reset();
}

void ZonesPageTest::Open()
{
    // The host, panel and language links come first; ComputeVisibility, CaricaLingua and
    // DataToForm then work on the linked panel.
    page->LinkHost(&host);
    page->LinkPanel(&panel, installation.get());
    page->LinkLangMngr(&services.langMngr());
    page->InitActionToolbar({.copy = true, .paste = true, .upload = true, .download = true, .select = true, .print = true});
    page->InitSidePanels({.right = {.visible = true, .size = 400}, .bottom = {.visible = true, .size = 200, .canHide = true}});
    page->ComputeVisibility();
    page->CaricaLingua();
    page->DataToForm();
    page->show();
}

void ZonesPageTest::Select(const QList<int>& zoneNumbers)
{
    const QAbstractItemModel& model = *page->lvZones->model();
    QItemSelection selection;
    // Zone n is row n-1; each zone is added as a one-cell range.
    for (const int number : zoneNumbers)
        selection.select(model.index(number - 1, 0), model.index(number - 1, 0));
    // ClearAndSelect replaces the whole previous selection in one call, so an empty list deselects
    // everything.
    page->lvZones->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

TQVZone& ZonesPageTest::Zone(int number) const
{
    // The number is made 0-based and narrowed to quint16 before the lookup, and the result is
    // dereferenced.
    return *panel.GetQVZone(static_cast<quint16>(number - 1));
}

TFrameZona* ZonesPageTest::Editor() const
{
    // Yields nullptr both when the host shows no editor and when it shows an editor of another
    // type.
    return dynamic_cast<TFrameZona*>(page->EditorHost().Editor());
}

QStringList ZonesPageTest::Captions() const
{
    const QAbstractItemModel& model = *page->lvZones->model();
    QStringList captions;
    for (int row = 0; row < model.rowCount(); ++row)
        captions << model.index(row, 0).data().toString();
    return captions;
}

TQVLoopDevice& ZonesPageTest::AddDevice(int address, ELoopDevice_Type type)
{
    TQVLogicLoop& loop = *panel.GetQvLogicLoop(0);
    // The model is named "Device N" after its address and is built for the panel type and main
    // controller firmware version.
    auto device = CreateLoopDeviceModel(QStringLiteral("Device %1").arg(address), &loop, address - 1, address, type,
                                        panel.PanelType(), panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
    TQVLoopDevice* placed = device != nullptr ? loop.AddDevice(device, 0) : nullptr;
    // A null model and a placement the loop refuses both throw, and DeviceOfFamily relies on that
    // exception.
    if (placed == nullptr)
        throw std::runtime_error("model not allowed on the loop");
    return *placed;
}

TQVLoopDevice* ZonesPageTest::DeviceOfFamily(int address, ELoopDeviceFamily_Type family)
{
    // Tries every ordinal below dtUNKNOWN. A device that is placed but of the wrong family is
    // removed from index address-1, so the next type can take the same address. Types the loop
    // refuses are skipped through the caught exception, and nullptr means no type matched.
    for (int ordinal = 1; ordinal < static_cast<int>(ELoopDevice_Type::dtUNKNOWN); ++ordinal) {
        try {
            TQVLoopDevice& device = AddDevice(address, static_cast<ELoopDevice_Type>(ordinal));
            if (device.DeviceFamily() == family)
                return &device;
            panel.GetQvLogicLoop(0)->RemoveDevice(static_cast<quint16>(address - 1));
        } catch (const std::exception&) {
            // not a model of this loop
        }
    }
    return nullptr;
}
