/*
 * Tests quotation building and price-list parsing. The loop tests build an installation through
 * the fixtures and strip its communicators with NoCommunicators. They place devices with Place,
 * call CreateQuotationList on the installation's form and compare Items, which renders the list as
 * "code x quantity" strings in order. PricedServices supplies a price list built from code and
 * swelid pairs, so quoted items can carry product elements; the other tests use the plain
 * PanelTestServices. The PriceList tests feed hand-built XML nodes to
 * TProductsListElement::FromXmlNode, and one test checks the quotation totals against a Python
 * recount of the saved installation file.
 */
#include "common/settings/qv_exception.h"
#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/products_list_element.h"
#include "panel_model/catalogue/qv_quotation_form_data.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_model/installation_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {
using Dt = ELoopDevice_Type;

// The test services with a price list of its own.
class PricedServices : public PanelTestServices
{
public:
    // Hands out raw pointers into products, valid only while this object still holds them; the
    // list follows insertion order.
    QList<const TProductsListElement*> PriceList() const override
    {
        QList<const TProductsListElement*> list;
        for (const auto& product : products)
            list.append(product.get());
        return list;
    }

    // Builds a minimal product node, a code attribute plus a swelid child element, and parses it
    // with the same FromXmlNode the PriceList tests exercise. Several codes may share one swelid,
    // as the VRGE322Y-R and -W products do below.
    void AddProduct(const char* code, qint32 swelid)
    {
        pugi::xml_document document;
        pugi::xml_node node = document.append_child("product");
        node.append_attribute("code").set_value(code);
        node.append_child("swelid").text().set(swelid);
        auto product = std::make_unique<TProductsListElement>();
        product->FromXmlNode(node);
        products.push_back(std::move(product));
    }

    std::vector<std::unique_ptr<TProductsListElement>> products;
};

// "code x quantity" per item, in list order.
QStringList Items(const TQVQuotationFormData& form)
{
    // Items sharing a code stay separate entries here, e.g. two panels give "1x1", "1x1" rather
    // than "1x2".
    QStringList items;
    for (const auto& item : form.ListForQuotation())
        items.append(QStringLiteral("%1x%2").arg(item->Swelid).arg(item->Quantity));
    return items;
}

TQVLoopDevice* Place(TQVPanel& panel, int address, Dt model)
{
    // Always loop 0 of the panel. The device index is address - 1, so address 1 is index 0. The
    // main controller's firmware version goes to the factory, and the pointer returned by
    // AddDevice is what callers go on to configure.
    TQVLogicLoop& loop = *panel.GetQvLogicLoop(0);
    auto device = TQVStuffFactory::CreateLoopDevice(QStringLiteral("Device %1").arg(address), &loop, address - 1, address, model,
                                                    panel.PanelType(), panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
    return loop.AddDevice(device, 0);
}

void NoCommunicators(TQVPanel& panel)
{
    // Either communicator may be null, hence the checks. A test starts from a panel with both
    // marked not present and adds back only what it needs, as the first test does with the PSTN
    // one.
    if (TQV733IP* ip = panel.CommunicatorIP())
        ip->Presence = Epresence_Type::prtNOT_PRESENT;
    if (TQV733Pstn* pstn = panel.CommunicatorPSTN())
        pstn->Presence = Epresence_Type::prtNOT_PRESENT;
}
} // namespace

TEST(Quotation, ASecondFamilyPanelWithAPstnCommunicatorAndThreeSounders)
{
    PricedServices services;
    // Price list: the panel code under swelid 4, and two sounder variants that share swelid 131.
    services.AddProduct("QV736-G", 4);
    services.AddProduct("VRGE322Y-R", 131);
    services.AddProduct("VRGE322Y-W", 131);
    const auto installation = NewInstallation(Epanel_Variant::pvQV736G);
    TQVPanel& panel = *installation->PanelsByIdx(0);
    NoCommunicators(panel);
    // Only the PSTN communicator is enabled, and without its own power supply.
    panel.CommunicatorPSTN()->Presence = Epresence_Type::prtPRESENT_AND_ENABLED;
    panel.CommunicatorPSTN()->SetHasOwnPwrSupply(false);
    // Three VRGE322Y sounders at addresses 1 to 3; their shared code gives the single "131x3"
    // entry.
    for (int address = 1; address <= 3; ++address)
        Place(panel, address, Dt::dtVRGE3nn)->SetSubtype(ELoopDeviceSub_Type::dstVRGE322Y);

    TQVQuotationFormData& form = installation->QuotationFormData();
    form.CreateQuotationList();
    // Order is the panel, then a second item that has no price-list elements, then the sounders.
    // The sounder item holds both swelid-131 products, R first and W second.
    EXPECT_EQ(Items(form), (QStringList{"4x1", "11x1", "131x3"}));
    const auto& list = form.ListForQuotation();
    EXPECT_EQ(list[0]->name(), QStringLiteral("QV736 Panel with 2.5A PSU"));
    EXPECT_EQ(list[1]->ProductsListElements.size(), 0);
    ASSERT_EQ(list[2]->ProductsListElements.size(), 2);
    EXPECT_EQ(list[2]->ProductsListElements[1]->name(), QStringLiteral("VRGE322Y-W"));
    // The sounder item is named after its device model, not after a product.
    EXPECT_EQ(list[2]->name(), CfgDb().AsString(Dt::dtVRGE3nn));

    form.CreateQuotationList();  // rebuilt, not appended
    // list is a reference to the form's list, so its size after the rebuild shows the old items
    // were replaced: 3, not 6.
    EXPECT_EQ(list.size(), 3u);
}

TEST(Quotation, DevicesWithoutAProductCodeAreListedUnderTheirOwnNameWithCodeZero)
{
    PanelTestServices services;
    const auto installation = NewInstallation(Epanel_Variant::pvQV736E);
    TQVPanel& panel = *installation->PanelsByIdx(0);
    NoCommunicators(panel);
    Place(panel, 1, Dt::dtQV122KM);
    Place(panel, 2, Dt::dt372KM);
    Place(panel, 3, Dt::dt372KM);
    Place(panel, 4, Dt::dtQV182KF);
    TQVQuotationFormData& form = installation->QuotationFormData();
    form.CreateQuotationList();
    // Never the code of the item before: 200 would be quoted three more times.
    EXPECT_EQ(Items(form), (QStringList{"3x1", "200x1", "0x1", "0x2", "500x3"}));
    // Code-zero items carry their device model's name, so they stay distinguishable despite
    // sharing code 0.
    EXPECT_EQ(form.ListForQuotation()[2]->name(), CfgDb().AsString(Dt::dtQV182KF));
    EXPECT_EQ(form.ListForQuotation()[3]->name(), CfgDb().AsString(Dt::dt372KM));
}

TEST(Quotation, LoopsQuoteOnlyAllowedModelsTheirBasesAndRemoteLeds)
{
    PanelTestServices services;
    const auto installation = NewInstallation(Epanel_Variant::pvQV763);
    TQVPanel& panel = *installation->PanelsByIdx(0);
    NoCommunicators(panel);
    TQVLogicLoop& loop = *panel.GetQvLogicLoop(0);
    // Remote LEDs are set on the physical loop and quoted under code 30 ("Remote Leds" in
    // ProductCodeName) with their count.
    loop.GetRawPhisicalLoop(0)->RemoteLedsNumber = 4;
    TQVQuotationFormData& form = installation->QuotationFormData();
    form.CreateQuotationList();
    EXPECT_EQ(Items(form), (QStringList{"1x1", "30x4"}));  // a loop without devices still has its LEDs

    Place(panel, 1, Dt::dt326KM)->SetBaseType(ELoopDeviceBase_Type::btISOLATOR);
    Place(panel, 2, Dt::dt326KM)->SetBaseType(ELoopDeviceBase_Type::btISOLATOR);
    Place(panel, 3, Dt::dt365K)->SetBaseType(ELoopDeviceBase_Type::btNORMAL);
    Place(panel, 4, Dt::dtLH346);
    // Removing LH346 from the loop's allowed types keeps the already placed LH346 out of the
    // quotation, while the other three devices still add their entries.
    SLoopDeviceSet_Type allowed = loop.AvailableDeviceTypes();
    allowed.erase(Dt::dtLH346);
    loop.SetAvailableDeviceTypes(allowed);
    form.CreateQuotationList();
    EXPECT_EQ(Items(form), (QStringList{"1x1", "100x2", "101x1", "500x1", "501x2", "30x4"}));
}

TEST(Quotation, AFirstFamilyNetworkQuotesEachPanel)
{
    PanelTestServices services;
    const auto installation = NewInstallation(Epanel_Variant::pvQV763);
    // A second QV763 joins on the latest firmware as network slave 1. Each panel gets its own
    // "1x1" entry.
    installation->AddPanel(QString(), Epanel_Variant::pvQV763, LatestFirmware(Epanel_Variant::pvQV763), EpanelNet_Type::pntSLAVE_1);
    for (int i = 0; i < 2; ++i)
        NoCommunicators(*installation->PanelsByIdx(i));
    installation->QuotationFormData().CreateQuotationList();
    EXPECT_EQ(Items(installation->QuotationFormData()), (QStringList{"1x1", "1x1"}));
}

TEST(Quotation, AFormOutsideAnInstallationRefusesToBuildItsList)
{
    PanelTestServices services;
    // With a nullptr parent the form can still hold items, but it has no installation to quote
    // from.
    TQVQuotationFormData form(QStringLiteral("QuotationFormData"), nullptr);
    try {
        form.CreateQuotationList();
        // Reached only if CreateQuotationList returned without throwing.
        ADD_FAILURE();
    } catch (const QvException& error) {
        EXPECT_EQ(error.text(), QStringLiteral("TQVQuotationFormData: parent is not a TQVInstallation"));
    }
}

TEST(Quotation, ProductCodeNames)
{
    PanelTestServices services;
    // Pairs of product code and expected name. Panels and accessories have fixed names, device
    // codes take the CfgDb model name, and codes without a mapping, 0 included, give "Unknown".
    const std::pair<qint32, QString> names[] = {
        {1, QStringLiteral("QV763 Panel")},
        {5, QStringLiteral("QV736-GZD Panel with 2.5A PSU")},
        {21, QStringLiteral("MFI")},
        {30, QStringLiteral("Remote Leds")},
        {106, CfgDb().AsString(Dt::dtKEZ326)},
        {129, CfgDb().AsString(Dt::dtVRTG5k)},
        {202, CfgDb().AsString(Dt::dtQV122M)},
        {135, CfgDb().AsString(Dt::dtVRNO3nn)},
        {137, CfgDb().AsString(Dt::dtVRTG322)},
        {503, QStringLiteral("SOUNDER")},
        {107, QStringLiteral("Unknown")},
        {205, QStringLiteral("Unknown")},
        {0, QStringLiteral("Unknown")},
    };
    for (const auto& [code, name] : names)
        EXPECT_EQ(TQVQuotationFormData::ProductCodeName(code), name) << code;
}

TEST(PriceList, MarketListNamesEveryCountryItHolds)
{
    // Each case gives the mkts text, the country asked for and the expected answer. Entries match
    // whole, so 82 is not found in "380, 826". Spaces after commas and a trailing comma are
    // tolerated, and blank text matches nothing.
    const std::tuple<const char*, qint32, bool> cases[] = {
        {"380, 826", 380, true}, {"380, 826", 826, true}, {"380, 826,", 826, true}, {"380, 826", 82, false},
        {"1000", 1000, true},    {"", 0, false},          {"   ", 380, false},
    };
    for (const auto& [markets, country, good] : cases) {
        pugi::xml_document document;
        pugi::xml_node node = document.append_child("product");
        node.append_attribute("code").set_value("X");
        node.append_child("mkts").text().set(markets);
        TProductsListElement product;
        product.FromXmlNode(node);
        EXPECT_EQ(product.isGoodForCountry(country), good) << markets << " " << country;
    }
}

TEST(PriceList, ProductElementIsReadOnlyWithItsCode)
{
    pugi::xml_document document;
    // A product with every field set: name, code, clone_of and description attributes, plus
    // swelid, mkts, cat1 and an empty cat2 child.
    ASSERT_TRUE(document.load_string(R"(<p name="Old" code="QV-1" clone_of="QV-0" description="Panel">)"
                                     R"(<swelid> 4 </swelid><mkts>380,756</mkts><cat1>Panels</cat1><cat2/></p>)"));
    TProductsListElement product(QStringLiteral("Before"));
    product.FromXmlNode(document.child("p"));
    // The code attribute wins over both the constructor's name and the name attribute.
    EXPECT_EQ(product.name(), QStringLiteral("QV-1"));
    EXPECT_EQ(product.Data().IsCloneOf, QStringLiteral("QV-0"));
    EXPECT_EQ(product.Data().Description, QStringLiteral("Panel"));
    // The swelid text " 4 " is read as 4 despite its spaces.
    EXPECT_EQ(product.Data().swelid, 4);
    EXPECT_EQ(product.Data().mkts, QStringLiteral("380,756"));
    EXPECT_EQ(product.Data().cat1, QStringLiteral("Panels"));
    // An empty element gives a null QString.
    EXPECT_EQ(product.Data().cat2, QString());

    // Without a code, the name attribute becomes the name, and swelid stays 0 even though the
    // swelid child is still there.
    document.child("p").remove_attribute("code");
    TProductsListElement nameOnly;
    nameOnly.FromXmlNode(document.child("p"));
    EXPECT_EQ(nameOnly.name(), QStringLiteral("Old"));
    EXPECT_EQ(nameOnly.Data().swelid, 0);
}

// The totals of the quotation, recounted from the saved installation file by a reader of its
// own (tests/quotation_recount.py), match the list the console builds.
TEST(Quotation, TotalsRecountedFromTheSavedFileAgree)
{
    PanelTestServices services;
    // Both installations are written to the same file name in one temporary folder, overwritten
    // each round. The folder is removed when the test ends.
    QTemporaryDir folder;
    for (const auto& build : {FullFirstFamilyInstallation, FullSecondFamilyInstallation}) {
        const auto installation = build();
        const QString file = folder.filePath(QStringLiteral("installation.xml"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(InstallationXml(*installation).toUtf8());
        out.close();

        installation->QuotationFormData().CreateQuotationList();
        // Totals are kept per code in a std::map, so the console text comes out in ascending code
        // order with one "code quantity" line each. The script's output must match this text
        // exactly.
        std::map<qint32, qint32> totals;
        for (const auto& item : installation->QuotationFormData().ListForQuotation())
            totals[item->Swelid] += item->Quantity;
        QString console;
        for (const auto& [code, quantity] : totals)
            console += QStringLiteral("%1 %2\n").arg(code).arg(quantity);

        QProcess python;
        // QV_SOURCE_DIR is a string literal joined at compile time to the script path, and the
        // saved file is the script's only argument. python3 must be on the path.
        python.start(QStringLiteral("python3"), {QStringLiteral(QV_SOURCE_DIR "/panel_model/catalogue/tests/quotation_recount.py"), file});
        // Waits up to 60 seconds, and a timeout stops the test. stderr is printed when the exit
        // code is not 0.
        ASSERT_TRUE(python.waitForFinished(60000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).toStdString(), console.toStdString());
    }
}

TEST(Quotation, RemovingAnItemKeepsTheOthersInOrderAndIgnoresAPositionOutsideTheList)
{
    // PricedServices without products; the form still accepts items added by code.
    PricedServices services;
    TQVQuotationFormData form(QStringLiteral("form"), nullptr);
    form.AddQuotedItem(10, 1);
    form.AddQuotedItem(11, 2);
    form.AddQuotedItem(20, 3);
    // Positions are 0-based, so this drops "11x2". Then -1 and 2 are both outside the two-item
    // list and change nothing.
    form.RemoveQuotedItem(1);
    form.RemoveQuotedItem(-1);
    form.RemoveQuotedItem(2);
    EXPECT_EQ(Items(form), (QStringList{QStringLiteral("10x1"), QStringLiteral("20x3")}));
}
