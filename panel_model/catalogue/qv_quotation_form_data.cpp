/*
 * Builds the quotation list of an installation by walking its panels, communicators, network
 * devices and logic loops, mapping each to a product code. Panels take 1 to 5, communicators 10
 * and 11, repeaters and MFIs 20 and 21, remote LEDs 30, bases 500 to 503, and loop devices the
 * codes of the model and sub-model tables. AddQuotedItem names every item and links the price-list
 * products with the same swelid. ProductCodeName maps a code back to a display name. Only the
 * request texts go through XML.
 */
#include "panel_model/catalogue/qv_quotation_form_data.h"

#include "common/settings/core_services.h"
#include "common/settings/qv_exception.h"
#include "common/text/language_mngr.h"
#include "common/xml/xml_attr.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/products_list_element.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"

#include <array>
#include <map>
#include <utility>

namespace {
using Dt = ELoopDevice_Type;

// Bounds of the count table. A model or sub-model ordinal at or beyond them is not counted by
// model.
constexpr int kModels = 49;
constexpr int kSubModels = 17;

struct SModelCode {
    Dt model;
    qint32 code;
};

// The product code of each model that has one.
constexpr SModelCode kModelCodes[] = {
    {Dt::dt326KM, 100},    {Dt::dt365K, 101},     {Dt::dt326M, 102},     {Dt::dt326WM, 103},     {Dt::dt326KW, 104},
    {Dt::dtKEW322, 105},   {Dt::dtKEZ322, 106},   {Dt::dtKEZ326, 106},   {Dt::dtTOF322, 108},    {Dt::dtLH346, 109},
    {Dt::dtLH356, 110},    {Dt::dtROF322, 111},   {Dt::dtZOF322, 112},   {Dt::dtHAX322, 113},    {Dt::dtNXB322, 114},
    {Dt::dtYOF322, 115},   {Dt::dtVKH322, 116},   {Dt::dtJEV372, 117},   {Dt::dtJUK372, 118},    {Dt::dtHOQ322, 119},
    {Dt::dtWUZ322, 120},   {Dt::dtVRGT5k, 123},   {Dt::dtVRNO5k, 124},   {Dt::dtPAX322, 125},    {Dt::dtJAX372, 126},
    {Dt::dtVRTG397, 128},  {Dt::dtVRTG5k, 129},   {Dt::dtQV122KM, 200},  {Dt::dtQV122M, 202},    {Dt::dtQV112FG, 205},
    {Dt::dtQV112UEG, 209}, {Dt::dtQV112UOG, 213}, {Dt::dtQV116UOG, 214}, {Dt::dtQV117UOD, 217},
};

// The product code of each sub-model, 1 to 16; the families 22, 23, 28, 37, 39 and 42 are
// priced by their sub-model alone.
constexpr std::array<qint32, kSubModels> kSubModelCodes = {0,   130, 131, 132, 133, 134, 135, 136, 137,
                                                            206, 207, 208, 210, 211, 212, 215, 216};

// The sub-model codes named after their family.
constexpr std::pair<qint32, Dt> kSubModelFamilies[] = {{130, Dt::dtVRGE3nn}, {131, Dt::dtVRGE3nn}, {132, Dt::dtVRGE3nn},
                                                       {133, Dt::dtVRNO3nn}, {134, Dt::dtVRNO3nn}, {135, Dt::dtVRNO3nn},
                                                       {136, Dt::dtVRTG322}, {137, Dt::dtVRTG322}};

// The models the names of 100 to 202 come from (of two models with one code, the later one).
bool NamedByCatalogue(qint32 code)
{
    // Traced: 106 gives true, 107 false, 200 true and 205 false. Codes for which this is false
    // fall through to "Unknown" in ProductCodeName, unless an earlier case names them.
    return (code >= 100 && code <= 129 && code != 107 && code != 121 && code != 122 && code != 127) || code == 200 ||
           code == 202;
}

// The position in this array gives the base's code: btNORMAL 500 up to btSOUNDER 503.
// ProductCodeName and the byBase counts use the same index.
constexpr std::array kBases = {ELoopDeviceBase_Type::btNORMAL, ELoopDeviceBase_Type::btISOLATOR,
                               ELoopDeviceBase_Type::btRELAY, ELoopDeviceBase_Type::btSOUNDER};

qint32 ModelCode(Dt model)
{
    // The first row with the model wins. Models without a row get 0, and CreateQuotationList then
    // lists them under their catalogue name.
    for (const SModelCode& row : kModelCodes) {
        if (row.model == model)
            return row.code;
    }
    return 0;
}

// The panel's variant; pvNONE when the panel cannot tell it (a second-family panel without a
// supply).
Epanel_Variant VariantOf(const TQVPanel& panel)
{
    // PanelVariant can raise a QvException. It is caught here and the variant becomes pvNONE.
    try {
        return panel.PanelVariant();
    } catch (const QvException&) {
        return Epanel_Variant::pvNONE;
    }
}

qint32 PanelCode(Epanel_Type type, Epanel_Variant variant)
{
    using V = Epanel_Variant;
    // Traced: a ptQV733 panel with pvQV783 gives 2, and with any other variant gives 0.
    if (type == Epanel_Type::ptQV733)
        return variant == V::pvQV763 ? 1 : variant == V::pvQV783 ? 2 : 0;
    if (type == Epanel_Type::ptQV736)
        return variant == V::pvQV736E ? 3 : variant == V::pvQV736G ? 4 : variant == V::pvQV736NE ? 5 : 0;
    return 0;
}

bool IsPresent(Epresence_Type presence)
{
    // Both present states count, whether or not the device is enabled. Every other presence state
    // does not.
    return presence == Epresence_Type::prtPRESENT_NOT_ENABLED || presence == Epresence_Type::prtPRESENT_AND_ENABLED;
}

// How many network devices of a kind are fitted and draw on the panel's supply.
template <class Get>
qint32 CountPresentWithoutSupply(quint8 slotCount, Get get)
{
    qint32 count = 0;
    for (quint8 i = 0; i < slotCount; ++i) {
        // Empty slots are skipped. For example, three fitted repeaters, one with its own supply,
        // give 2.
        const TQVNetwork_485_Device* device = get(i);
        count += device && IsPresent(device->Presence) && !device->HasOwnPwrSupply() ? 1 : 0;
    }
    return count;
}

// The devices of one logic loop counted in one pass: by model and sub-model, and the bases of
// the devices that need one, by base type.
struct SLoopCount {
    // Value-initialised, so every count starts at 0. Indexed as [model ordinal][sub-model
    // ordinal].
    std::array<std::array<qint32, kSubModels>, kModels> byModel{};
    std::array<qint32, kBases.size()> byBase{};
};

SLoopCount CountDevices(const TQVLogicLoop& loop)
{
    SLoopCount counts;
    for (quint16 slot = 0; slot < loop.MAX_DEVICES_NUM(); ++slot) {
        const TQVLoopDevice* device = loop.GetDevice(slot);
        if (device == nullptr)
            continue;
        const int model = EnumOrdinal(device->DeviceType());
        const int subModel = EnumOrdinal(device->Subtype());
        // A device outside the table's bounds is left out of the model counts but can still count
        // for its base.
        if (model < kModels && subModel < kSubModels)
            ++counts.byModel[static_cast<std::size_t>(model)][static_cast<std::size_t>(subModel)];
        // Only devices that need a base add to the base counts. A base type not in kBases adds
        // nothing.
        if (device->needsAbase()) {
            for (std::size_t i = 0; i < kBases.size(); ++i)
                counts.byBase[i] += device->BaseType() == kBases[i] ? 1 : 0;
        }
    }
    return counts;
}
} // namespace

TQVQuotationFormData::TQVQuotationFormData(const QString& name, TNamed* owner) : TNamedOwned(name, owner) {}

TQVQuotationFormData::~TQVQuotationFormData() = default;

void TQVQuotationFormData::ClearAll()
{
    ClearList();
    Sender.clear();
    Receiver.clear();
    ToTheAttentionOf.clear();
    Notes.clear();
    DateNeeded.clear();
}

void TQVQuotationFormData::RemoveQuotedItem(int index)
{
    // A negative or past-the-end index changes nothing.
    if (index >= 0 && index < static_cast<int>(FListForQuotation.size()))
        FListForQuotation.erase(FListForQuotation.begin() + index);
}

QString TQVQuotationFormData::ProductCodeName(qint32 productCode)
{
    switch (productCode) {
    case 1: return QStringLiteral("QV763 Panel");
    case 2: return QStringLiteral("QV783 Panel");
    case 3: return QStringLiteral("QV736-E Panel with 1.5A PSU");
    case 4: return QStringLiteral("QV736 Panel with 2.5A PSU");
    case 5: return QStringLiteral("QV736-GZD Panel with 2.5A PSU");
    case 10: return QStringLiteral("IP Communicator");
    case 11: return QStringLiteral("PSTN Communicator");
    case 20: return QStringLiteral("Repeater");
    case 21: return QStringLiteral("MFI");
    // Only the remote LEDs name goes through the language manager. The other fixed names are
    // returned as written.
    case 30: return CoreServices().langMngr().CaricaStringa(QStringLiteral("Remote Leds"));
    default: break;
    }
    // The code minus 500 indexes kBases, for example 502 gives btRELAY.
    if (productCode >= 500 && productCode <= 503)
        return LoopDeviceBaseTypeAsString(kBases[static_cast<std::size_t>(productCode - 500)]);
    for (const auto& [code, family] : kSubModelFamilies) {
        if (code == productCode)
            return CfgDb().AsString(family);
    }
    // The loop does not stop at the first match, so the last row with the code wins. For 106 that
    // is dtKEZ326.
    if (NamedByCatalogue(productCode)) {
        Dt named = Dt::dtNONE;
        for (const SModelCode& row : kModelCodes) {
            if (row.code == productCode)
                named = row.model;
        }
        return CfgDb().AsString(named);
    }
    return QStringLiteral("Unknown");
}

TQuotFormElement& TQVQuotationFormData::AddQuotedItem(qint32 productCode, qint32 quantity, const QString& name)
{
    auto item = std::make_unique<TQuotFormElement>();
    item->Swelid = productCode;
    item->Quantity = quantity;
    // An empty name lets ProductCodeName choose the name.
    item->SetName(name.isEmpty() ? ProductCodeName(productCode) : name);
    // Code 0 is never linked, so items listed under a catalogue name carry no price-list products.
    if (productCode != 0) {
        // The whole price list is scanned on each call. Every match is appended in price-list
        // order, and null entries are skipped.
        for (const TProductsListElement* product : CoreServices().PriceList()) {
            if (product && product->Data().swelid == productCode)
                item->ProductsListElements.append(product);
        }
    }
    FListForQuotation.push_back(std::move(item));
    // The element lives on the heap, so the reference outlives later appends. ClearList, ClearAll
    // or RemoveQuotedItem destroy it.
    return *FListForQuotation.back();
}

void TQVQuotationFormData::CreateQuotationList()
{
    // The list is cleared before the parent check, so a failing call leaves it empty.
    ClearList();
    const auto* installation = ParentAs<TQVInstallation>();
    if (installation == nullptr)
        throw QvException(QStringLiteral("TQVQuotationFormData: parent is not a TQVInstallation"));
    for (int p = 0; p < installation->PanelsCount(); ++p) {
        const TQVPanel* panel = installation->PanelsByIdx(p);
        if (panel == nullptr)
            continue;
        const Epanel_Variant variant = VariantOf(*panel);
        const qint32 panelCode = PanelCode(panel->PanelType(), variant);
        // With a known code, ProductCodeName gives the name. Otherwise the item has code 0 and is
        // named after the variant, or after the panel type when the variant is pvNONE.
        AddQuotedItem(panelCode, 1,
                      panelCode != 0 ? QString()
                      : variant != Epanel_Variant::pvNONE ? CfgDb().AsString(variant)
                                                          : CfgDb().AsString(panel->PanelType()));

        // A communicator with its own supply is not quoted.
        if (const TQV733IP* ip = panel->CommunicatorIP(); ip && IsPresent(ip->Presence) && !ip->HasOwnPwrSupply())
            AddQuotedItem(10, 1);
        if (const TQV733Pstn* pstn = panel->CommunicatorPSTN(); pstn && IsPresent(pstn->Presence) && !pstn->HasOwnPwrSupply())
            AddQuotedItem(11, 1);
        // A count of zero adds no item.
        if (const qint32 repeaters = CountPresentWithoutSupply(panel->Num_Repeaters(), [panel](quint8 i) { return panel->GetRepeater(i); }))
            AddQuotedItem(20, repeaters);
        if (const qint32 mfis = CountPresentWithoutSupply(panel->Num_Mfis(), [panel](quint8 i) { return panel->GetMfi(i); }))
            AddQuotedItem(21, mfis);

        for (quint8 l = 0; l < panel->LOGICAL_LOOPS_NUM(); ++l) {
            const TQVLogicLoop* loop = panel->GetQvLogicLoop(l);
            if (loop == nullptr)
                continue;
            // The model and base counts need devices. The remote LEDs below are summed even for a
            // loop without devices.
            if (loop->CountDevices() > 0) {
                const SLoopCount counts = CountDevices(*loop);
                for (int model = 0; model < kModels; ++model) {
                    const auto type = static_cast<Dt>(model);
                    // A model that the loop does not allow is skipped even when devices of it were
                    // counted.
                    if (!loop->AvailableDeviceTypes().contains(type))
                        continue;
                    for (int subModel = 0; subModel < kSubModels; ++subModel) {
                        const qint32 quantity = counts.byModel[static_cast<std::size_t>(model)][static_cast<std::size_t>(subModel)];
                        if (quantity == 0)
                            continue;
                        // A non-zero sub-model takes the sub-model's code, whatever the model. For
                        // example, sub-model 9 gives 206, and sub-model 0 falls back to the
                        // model's own code.
                        const qint32 code = subModel > 0 ? kSubModelCodes[static_cast<std::size_t>(subModel)] : ModelCode(type);
                        // With no code, the item keeps code 0 under the model's catalogue name.
                        AddQuotedItem(code, quantity, code != 0 ? QString() : CfgDb().AsString(type));
                    }
                }
                for (std::size_t i = 0; i < kBases.size(); ++i) {
                    if (counts.byBase[i] > 0)
                        AddQuotedItem(500 + static_cast<qint32>(i), counts.byBase[i]);
                }
            }
            qint32 remoteLeds = 0;
            for (quint8 i = 0; i < loop->PHISICAL_LOOPS_NUM(); ++i)
                remoteLeds += loop->GetRawPhisicalLoop(i)->RemoteLedsNumber;
            if (remoteLeds > 0)
                AddQuotedItem(30, remoteLeds);
        }
    }
}

void TQVQuotationFormData::FromXmlNode(const pugi::xml_node& node)
{
    // Only the five texts are read. The quotation list is left as it is.
    TNamedOwned::FromXmlNode(node);
    ReadXmlAttrStr(node, "sender", Sender);
    ReadXmlAttrStr(node, "receiver", Receiver);
    ReadXmlAttrStr(node, "attnOf", ToTheAttentionOf);
    ReadXmlAttrStr(node, "notes", Notes);
    ReadXmlAttrStr(node, "dateNeeded", DateNeeded);
}

void TQVQuotationFormData::ToXmlNode(pugi::xml_node node) const
{
    TNamedOwned::ToXmlNode(node);
    // The quoted items are never written, and CreateQuotationList rebuilds them.
    WriteXmlAttrStr(node, "sender", Sender);
    WriteXmlAttrStr(node, "receiver", Receiver);
    WriteXmlAttrStr(node, "attnOf", ToTheAttentionOf);
    WriteXmlAttrStr(node, "notes", Notes);
    WriteXmlAttrStr(node, "dateNeeded", DateNeeded);
}
