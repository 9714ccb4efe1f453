/*
 * Builds installations for tests through the factory, with the catalogue's firmware. It fills
 * loops with devices and sets every saved part to a value that is not its default. The full
 * installations take their panels first, then PopulateInstallation sets the customer, mode and
 * quotation data and calls Populate on each panel with that panel's index as seed, so the panels
 * differ. InstallationXml serialises an installation so that tests can compare the text.
 */
#include "test_support/panel_model/installation_fixture.h"

#include "common/generic_model/log_entry.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/firmware_cfg.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_zone.h"

#include <sstream>

const TFirmwareCfg& LatestFirmware(Epanel_Variant variant)
{
    // The firmware pointer is dereferenced without a check, so the catalogue has to hold a panel
    // configuration with firmware for the variant.
    return *CfgDb().PanelCfg(GetRelevantPanelType(variant)).SearchClosestFirmware(variant, QString());
}

std::unique_ptr<TQVInstallation> NewInstallation(Epanel_Variant masterVariant)
{
    return TQVStuffFactory::CreateInstallation(nullptr, 0, masterVariant, LatestFirmware(masterVariant));
}

void AddDevices(TQVPanel& panel, int count, quint8 loopIdx)
{
    TQVLogicLoop& loop = *panel.GetQvLogicLoop(loopIdx);
    const TVersionNumber& version = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version();
    int address = 1;
    // Each allowed model is tried only once and in the loop's order, so fewer than count devices
    // are placed when the models run out first.
    for (const ELoopDevice_Type type : loop.AvailableDeviceTypes().values()) {
        if (address > count)
            break;
        auto device = TQVStuffFactory::CreateLoopDevice(QStringLiteral("Device %1").arg(address), &loop, address - 1,
                                                        address, type, panel.PanelType(), version);
        // The address moves on only when the loop takes the device, and physical loops are used in
        // turn: with two physical loops, addresses 1, 2 and 3 go to physical loops 0, 1 and 0.
        if (device && loop.AddDevice(device, static_cast<quint8>((address - 1) % loop.PHISICAL_LOOPS_NUM())))
            ++address;
    }
}

void FillLoop(TQVPanel& panel, quint8 loopIdx, const std::function<quint8(quint16 address)>& phisicalLoopOf)
{
    TQVLogicLoop& loop = *panel.GetQvLogicLoop(loopIdx);
    const TVersionNumber& version = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version();
    const std::vector<ELoopDevice_Type> models = loop.AvailableDeviceTypes().values();
    // The model index carries over from one address to the next, so models rotate across the whole
    // loop, not from the first model again at each address.
    std::size_t model = 0;
    for (quint16 address = 1; address <= loop.MAX_DEVICES_NUM(); ++address) {
        // Each model is tried at most once per address. If every model is refused, the address
        // stays empty and the index has gone round once, so the next address starts on the same
        // model. With no models the inner loop never runs, so nothing is divided by zero.
        for (std::size_t tried = 0; tried < models.size(); ++tried) {
            auto device = TQVStuffFactory::CreateLoopDevice(QStringLiteral("Device %1").arg(address), &loop, address - 1,
                                                            address, models[model++ % models.size()], panel.PanelType(),
                                                            version);
            if (device && loop.AddDevice(device, phisicalLoopOf(address)) != nullptr)
                break;
        }
    }
}

namespace {
void Populate(TQVPanel& panel, int seed)
{
    // The seed is the panel's index, so panel 2 gets 8 devices, 4 remote LEDs, zone name "Kitchen
    // 2" and control value 0x0102 in the daylight-saving table.
    AddDevices(panel, 6 + seed);
    panel.GetQvLogicLoop(0)->GetRawPhisicalLoop(0)->RemoteLedsNumber = static_cast<quint8>(2 + seed);
    panel.GetQVZone(0)->SetName(QStringLiteral("Kitchen %1").arg(seed));
    panel.Languages()[1] = QStringLiteral("Deutsch");
    // The repeater, MFI, PSTN communicator and screen saver are set only when the panel has them,
    // because each getter may return null.
    if (TQVNetwork_485_Device* repeater = panel.GetRepeater(0))
        repeater->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    if (TQVNetwork_485_Device* mfi = panel.GetMfi(1))
        mfi->Presence = Epresence_Type::prtPRESENT_NOT_ENABLED;
    if (TQV733Pstn* pstn = panel.CommunicatorPSTN())
        pstn->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    panel.DaylightSavingTimeTable[2].ctrl = static_cast<quint16>(0x0100 + seed);
    panel.SetInstalledBatteryType(12);
    // A log entry with three fixed bytes is inserted at position 0, so the log is not empty when
    // it is written out.
    panel.InsertLogEntry(0, std::make_unique<TLogEntry>(QString(), &panel, 0, QByteArray("\x05\x06\x07", 3)));
    if (TScreenSaverMsg* message = panel.ScreenSaverMsg())
        message->Lines[1].MainLine = "Reception";
}

void PopulateInstallation(TQVInstallation& installation)
{
    TCustomer& customer = installation.CustomerData();
    customer.SetName(QStringLiteral("Hotel Zürich & Söhne"));
    customer.Address = QStringLiteral("Bahnhofstrasse 1");
    customer.City = QStringLiteral("Zürich");
    customer.Telephone = QStringLiteral("+41 44 000 00 00");
    customer.Description = QStringLiteral("Main building \"A\"");
    customer.Notes = QStringLiteral("Keys at <reception>");
    installation.MarketAreaCode = 756;
    installation.SetWorkingMode(EWorkingMode::wmUSER_MODE);
    installation.RtData().UserModeSettings.UserLockPwd = QStringLiteral("2468");
    // A child node is added under the graphic map root so the map tree is not empty.
    installation.RtData().graphicMapRoot().AddChildNode().name = QStringLiteral("Ground floor");
    TQVQuotationFormData& quotation = installation.QuotationFormData();
    quotation.Sender = QStringLiteral("Installer Ltd");
    quotation.Receiver = QStringLiteral("Distributor");
    quotation.ToTheAttentionOf = QStringLiteral("Sales");
    quotation.Notes = QStringLiteral("Urgent");
    quotation.DateNeeded = QStringLiteral("2024-06-01");
    // Panels are filled after they have been added, so slaves added by the caller first are also
    // populated.
    for (int i = 0; i < installation.PanelsCount(); ++i)
        Populate(*installation.PanelsByIdx(i), i);
}
} // namespace

std::unique_ptr<TQVInstallation> FullFirstFamilyInstallation()
{
    auto installation = NewInstallation(Epanel_Variant::pvQV783);
    // Slave roles 1 and 3 are used, which leaves role 2 free in the network.
    installation->AddPanel(QString(), Epanel_Variant::pvQV763, LatestFirmware(Epanel_Variant::pvQV763), EpanelNet_Type::pntSLAVE_1);
    installation->AddPanel(QString(), Epanel_Variant::pvQV783, LatestFirmware(Epanel_Variant::pvQV783), EpanelNet_Type::pntSLAVE_3);
    PopulateInstallation(*installation);
    return installation;
}

std::unique_ptr<TQVInstallation> FullSecondFamilyInstallation()
{
    auto installation = NewInstallation(Epanel_Variant::pvQV736G);
    PopulateInstallation(*installation);
    return installation;
}

std::unique_ptr<TQVInstallation> LargestNetworkInstallation()
{
    using Dt = ELoopDevice_Type;
    const Epanel_Variant variant = Epanel_Variant::pvQV783;
    const TFirmwareCfg& firmware = LatestFirmware(variant);
    auto installation = NewInstallation(variant);
    // Starts at role 1 because the master holds role 0, and adds one slave per role below
    // Capacity().
    for (quint8 role = 1; role < installation->Capacity(); ++role)
        installation->AddPanel(QString(), variant, firmware, static_cast<EpanelNet_Type>(role));
    const Dt models[] = {Dt::dt326KM, Dt::dt372KM, Dt::dt365K, Dt::dtLH346, Dt::dtTOF322, Dt::dtVRGE3nn, Dt::dtKEW322, Dt::dtHAX322};
    for (int p = 0; p < installation->PanelsCount(); ++p) {
        TQVPanel& panel = *installation->PanelsByIdx(p);
        for (quint8 l = 0; l < panel.LOGICAL_LOOPS_NUM(); ++l) {
            TQVLogicLoop& loop = *panel.GetQvLogicLoop(l);
            for (quint16 address = 1; address <= loop.MAX_DEVICES_NUM(); ++address) {
                // Models go by address modulo eight, so address 1 gets dt372KM and address 8 gets
                // dt326KM. The physical loop is the address modulo the number of physical loops.
                auto device = TQVStuffFactory::CreateLoopDevice(QStringLiteral("Device %1").arg(address), &loop, address - 1,
                                                                address, models[address % std::size(models)], panel.PanelType(),
                                                                firmware.Version());
                loop.AddDevice(device, static_cast<quint8>(address % loop.PHISICAL_LOOPS_NUM()));
            }
        }
    }
    return installation;
}

QString InstallationXml(const TQVInstallation& installation)
{
    pugi::xml_document document;
    installation.ToXmlNode(document.append_child("installation"));
    std::ostringstream out;
    // Indents each level with two spaces, and the text is read back as UTF-8 through
    // fromStdString.
    document.print(out, "  ");
    return QString::fromStdString(out.str());
}
