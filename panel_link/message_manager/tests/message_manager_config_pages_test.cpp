// The configuration page operations against the simulated panel: a whole panel of each family
// sent page by page as one block run and read back into a fresh panel, the writing ends the
// panel saw, the range checks, and device pages the console cannot take.
#include "common/codecs/crc32.h"
#include "panel_link/frames/qv_config_messages.h"
#include "panel_link/message_manager/qv_panel_mm_view.h"
#include "panel_link/page_codec/page_checksum.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/options/qv_panel_options.h"
#include "panel_model/options/qv_threshold_set.h"
#include "panel_model/panel/qv_panel.h"
#include "panel_model/panel/qv_panel_out.h"
#include "panel_model/panel/qv_zone.h"
#include "test_support/panel_link/message_manager_fixture.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sstream>

namespace {
using model_pages::SPanelKind;

const QString kBlockRunsClean =
    QStringLiteral("status: block runs ended 1, writing ends outside a run 0, block pages pending 0");

QStringList SimArguments(const SPanelKind& kind)
{
    if (kind.type == Epanel_Type::ptQV733)
        return {QStringLiteral("--family"), QStringLiteral("1"), QStringLiteral("--type-code"), QStringLiteral("1")};
    return {};
}

// A simulated panel of the kind, and message managers over the panel's view.
struct ConfigRun {
    explicit ConfigRun(const SPanelKind& kind_) : kind(kind_), sim(SimArguments(kind_)) {}

    ManagerUnderTest& Manager(TQVPanel& panel, SimLink link)
    {
        view = std::make_unique<TQVPanelMmView>(panel);
        channel = SimChannel(link, sim);
        manager = std::make_unique<ManagerUnderTest>(QStringLiteral("MessageManager"), nullptr, channel.get(), view.get());
        manager->SetTiming(&timing);
        manager->SetInstPwdForComms(QStringLiteral("39472"));
        return *manager;
    }

    // The simulator's count of block runs and writing ends, as it logs it.
    QString BlockRunStatus()
    {
        sim.Control(QStringLiteral("status"));
        for (const QString& line : sim.LogLines()) {
            if (const qsizetype at = line.indexOf(QStringLiteral("status: ")); at >= 0)
                return line.mid(at);
        }
        return {};
    }

    const SPanelKind& kind;
    model_pages::ModelPanels panels;
    PanelSimFixture sim;
    FakeTiming timing;
    std::unique_ptr<TQVPanelMmView> view;
    std::unique_ptr<TCommunicationChannel> channel;
    std::unique_ptr<ManagerUnderTest> manager;
};

std::string PanelXml(const TQVPanel& panel)
{
    pugi::xml_document doc;
    panel.ToXmlNode(doc.append_child("panel"));
    std::ostringstream out;
    doc.save(out);
    return out.str();
}

// What the pages cannot carry back as the model holds it, put as the panel gives it back.
struct SPanelForm {
    bool firstFamily;
    bool secondFamily;
    const char* pattern;
    const char* replacement;
};
const SPanelForm kPanelForms[] = {
    // Names are labels of at most 20 characters, blank-padded.
    {true, true, R"re( name="([^"]{20})[^"]+")re", R"re( name="\1")re"},
    {true, true, R"re( name="([^"]*?) +")re", R"re( name="\1")re"},
    // The first family's output pages carry no trigger channel: it reads back as 0.
    {true, false, R"re((<pt [^>]*channel=)"255")re", R"re(\1"0")re"},
    // The second family's writer sets an output's network bits from its terminal; no reverse.
    {false, true, R"re(<optsNetwork [^>]*/>)re", "<optsNetwork/>"},
    // A sound's blink reads back from its intensity bit.
    {true, true, R"re( blink="[a-z]*")re", ""},
    // A user never set reads back as not present.
    {true, true, R"re((<user [^>]*present=)"0")re", R"re(\1"1")re"},
    // The screen saver reads 40 characters of each main line and no extra line.
    {false, true, R"re(<line main="([^"]*?) *" xtra="[^"]*")re", R"re(<line main="\1")re"},
    // The communicators' supervision start is the time the panel was made; not on these pages.
    {true, true, R"re(<start [^>]*/>)re", "<start/>"},
};

std::string AsThePanelHoldsIt(const std::string& xml, Epanel_Type type)
{
    QString text = QString::fromStdString(xml);
    for (const SPanelForm& form : kPanelForms) {
        if (type == Epanel_Type::ptQV733 ? form.firstFamily : form.secondFamily)
            text.replace(QRegularExpression(QString::fromUtf8(form.pattern)), QString::fromUtf8(form.replacement));
    }
    return text.toStdString();
}

// The first line where the two texts differ, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::istringstream left(a);
    std::istringstream right(b);
    std::string l;
    std::string r;
    while (std::getline(left, l) && std::getline(right, r)) {
        if (l != r)
            return "sent:   " + l + "\nread:   " + r;
    }
    return "one is longer";
}

// Devices of several models the loop takes, spread over its addresses and physical loops, so
// that the read has to make every one of them anew.
void AddSomeDevices(TQVPanel& panel)
{
    const TVersionNumber version = panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version();
    for (quint8 l = 0; l < panel.LOGICAL_LOOPS_NUM(); ++l) {
        TQVLogicLoop& loop = *panel.GetQvLogicLoop(l);
        const int capacity = loop.MAX_DEVICES_NUM();
        const int addresses[] = {1, 2, 17, capacity / 2, capacity - 1, capacity};
        int placed = 0;
        for (const ELoopDevice_Type type : loop.AvailableDeviceTypes().values()) {
            // The small variants of the second family know these detectors by their older names.
            if (type == ELoopDevice_Type::dtQV122KM || type == ELoopDevice_Type::dtQV122K ||
                type == ELoopDevice_Type::dtQV122M || type == ELoopDevice_Type::dtQV122KW)
                continue;
            const int address = addresses[placed];
            std::unique_ptr<TQVLoopDevice> device = TQVStuffFactory::CreateLoopDevice(
                QStringLiteral("Dev %1-%2").arg(l).arg(address), &loop, address - 1, address, type, panel.PanelType(), version);
            if (!device)
                continue;
            if (loop.AddDevice(device, static_cast<quint8>(placed % loop.PHISICAL_LOOPS_NUM())) != nullptr &&
                ++placed == static_cast<int>(std::size(addresses)))
                break;
        }
    }
}

// A default panel with something on every page kind that differs from the defaults.
void ChangeEveryPageKind(TQVPanel& panel)
{
    AddSomeDevices(panel);
    panel.GetQVZone(0)->SetName(QStringLiteral("ENTRANCE HALL"));
    panel.GetQVZone(static_cast<quint16>(panel.ZONES_NUM() - 1))->SetName(QStringLiteral("LAST ZONE"));
    panel.GetOutputBySlot(1)->SetName(QStringLiteral("BELLS EAST"));
    panel.GetOutputBySlot(static_cast<quint8>(panel.OUTPUTS_NUM() - 1))->SetName(QStringLiteral("LAST OUTPUT"));
    panel.Options().InvestigationDelay = 120;
    if (TQVThresholdSet* set = panel.GetNxbThreshold(0)) {
        set->SetName(QStringLiteral("KITCHEN   "));
        set->Thresholds.assign(set->Thresholds.size(), 42);
    }
    for (int i = 0; i < kDaylightSavingTimeEntries; ++i) {
        const int year = 2030 + i;
        panel.DaylightSavingTimeTable[i] = {0xFFFF, QDateTime(QDate(year, 10, 20), QTime(3, 0)),
                                            QDateTime(QDate(year, 3, 24), QTime(2, 0))};
    }
    panel.DaylightSavingTimeTableValid = true;
    if (TScreenSaverMsg* message = panel.ScreenSaverMsg())
        message->Lines[0].MainLine = QByteArrayLiteral("QUORVANTA SITE 7");
}

// What a whole-panel send does: every page in order as one block run, closed by one writing end.
void SendWholePanel(ManagerUnderTest& manager, TQVPanel& panel)
{
    EmmErrorCode code = mmeNONE;
    const auto ok = [&](bool result) {
        ASSERT_TRUE(result) << int{code} << ' ' << manager.LastAdditionalErrorInfo().toStdString();
    };
    ok(manager.WriteOpzioniCentrale(code, false, false, false));
    ok(manager.WriteSetSoglieNXB(code, false, false, false));
    for (quint8 l = 0; l < panel.LOGICAL_LOOPS_NUM(); ++l) {
        for (int a = 1; a <= panel.GetQvLogicLoop(l)->MAX_DEVICES_NUM(); ++a)
            ok(manager.WriteDispositivoLoop(l, static_cast<std::uint8_t>(a), TQVMessageManager::kAllPhisicalLoops, code,
                                            false, false, false));
    }
    for (int zone = 1; zone <= panel.ZONES_NUM(); ++zone)
        ok(manager.WriteZona(static_cast<std::uint16_t>(zone), code, false, false, false));
    for (int output = 1; output < panel.OUTPUTS_NUM(); ++output)
        ok(manager.WriteUscita(static_cast<std::uint16_t>(output), code, false, false, false));
    ok(manager.WriteTabellaOraLegale(code, false, false, false));
    if (panel.ScreenSaverMsg() != nullptr)
        ok(manager.WriteScreenSaver(code, false, false, false));
    ok(manager.SendEndWriting(code));
}

// What a whole-panel read does, each group closing the channel at its end.
void ReadWholePanel(ManagerUnderTest& manager, TQVPanel& panel)
{
    EmmErrorCode code = mmeNONE;
    const auto ok = [&](bool result) {
        ASSERT_TRUE(result) << int{code} << ' ' << manager.LastAdditionalErrorInfo().toStdString();
    };
    ok(manager.ReadOpzioniCentrale(code, true, false));
    ok(manager.ReadSetSoglieNXB(code, true));
    for (quint8 l = 0; l < panel.LOGICAL_LOOPS_NUM(); ++l) {
        const int capacity = panel.GetQvLogicLoop(l)->MAX_DEVICES_NUM();
        for (int a = 1; a <= capacity; ++a)
            ok(manager.ReadDispositivoLoop(l, static_cast<std::uint8_t>(a), TQVMessageManager::kAllPhisicalLoops, code,
                                           a == capacity));
    }
    for (int zone = 1; zone <= panel.ZONES_NUM(); ++zone)
        ok(manager.ReadZona(static_cast<std::uint16_t>(zone), code, zone == panel.ZONES_NUM()));
    for (int output = 1; output < panel.OUTPUTS_NUM(); ++output)
        ok(manager.ReadUscita(static_cast<std::uint8_t>(output), code, output == panel.OUTPUTS_NUM() - 1));
    ok(manager.ReadTabellaOraLegale(code, true));
    if (panel.ScreenSaverMsg() != nullptr)
        ok(manager.ReadScreenSaver(code, true));
}

QByteArray SealedDevicePage(int size, int offset, std::uint8_t value)
{
    QByteArray page(size, '\0');
    page[offset] = static_cast<char>(value);
    SealPage(page);
    return page;
}

struct FamilyCase {
    const SPanelKind& kind;
    SimLink link;
};

std::vector<FamilyCase> BothFamilies()
{
    return {{model_pages::FirstFamily(), SimLink::Serial}, {model_pages::SecondFamily(), SimLink::Tcp}};
}

// A default panel of the case's family with something changed on every page kind, sent whole
// to the simulated panel as one block run with one writing end.
std::unique_ptr<TQVPanel> SendChangedPanel(ConfigRun& run, const FamilyCase& c)
{
    std::unique_ptr<TQVPanel> sent = model_pages::NewPanel(c.kind);
    ChangeEveryPageKind(*sent);
    SendWholePanel(run.Manager(*sent, c.link), *sent);
    EXPECT_EQ(run.BlockRunStatus(), kBlockRunsClean);
    return sent;
}
} // namespace

// The panel the console sent, read back into a new panel of the same kind, is the same panel;
// the whole send was one block run with one writing end.
TEST(MessageManagerConfigPages, WholePanelSentAndReadBackIsTheSame)
{
    for (const FamilyCase& c : BothFamilies()) {
        SCOPED_TRACE(c.kind.name);
        ConfigRun run(c.kind);
        ASSERT_TRUE(run.sim.Started());
        const std::unique_ptr<TQVPanel> sent = SendChangedPanel(run, c);

        const std::unique_ptr<TQVPanel> read = model_pages::NewPanel(c.kind);
        ASSERT_NE(AsThePanelHoldsIt(PanelXml(*read), c.kind.type), AsThePanelHoldsIt(PanelXml(*sent), c.kind.type));
        ReadWholePanel(run.Manager(*read, c.link), *read);
        EXPECT_FALSE(run.channel->isOpen());
        read->PanelTime = sent->PanelTime;
        const std::string sentXml = AsThePanelHoldsIt(PanelXml(*sent), c.kind.type);
        const std::string readXml = AsThePanelHoldsIt(PanelXml(*read), c.kind.type);
        EXPECT_TRUE(sentXml == readXml) << FirstDifference(sentXml, readXml);
    }
}

// A block page the panel refuses ends the operation, which still closes the run: the panel
// takes the pages sent before it and leaves its writing state.
TEST(MessageManagerConfigPages, FailedBlockPageStillEndsTheRun)
{
    ConfigRun run(model_pages::SecondFamily());
    const std::unique_ptr<TQVPanel> panel = model_pages::NewPanel(run.kind);
    ChangeEveryPageKind(*panel);
    ManagerUnderTest& manager = run.Manager(*panel, SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.WriteOpzioniCentrale(code, false, false, false));
    ASSERT_TRUE(manager.WriteDispositivoLoop(0, 1, TQVMessageManager::kAllPhisicalLoops, code, false, false, false));
    run.sim.Control(QStringLiteral("mode ErrorReply:8@0xBE04"));
    EXPECT_FALSE(manager.WriteZona(0, code, false, false, false));
    EXPECT_EQ(code, mmeERROR_MESSAGE_RECEIVED);
    EXPECT_EQ(manager.LastAdditionalErrorInfo(), QStringLiteral("Wrong Zone Index Writing Zone 1"));
    EXPECT_FALSE(run.channel->isOpen());
    EXPECT_EQ(run.sim.CountRequests(QStringLiteral("WRITE_BLOCK_PAGE")), 3 + 3);  // options, device, labels; 3 tries
    EXPECT_EQ(run.BlockRunStatus(), kBlockRunsClean);

    run.sim.Control(QStringLiteral("clear"));
    const std::unique_ptr<TQVPanel> read = model_pages::NewPanel(run.kind);
    ManagerUnderTest& reader = run.Manager(*read, SimLink::Tcp);
    ASSERT_TRUE(reader.ReadDispositivoLoop(0, 1, TQVMessageManager::kAllPhisicalLoops, code, true)) << int{code};
    ASSERT_NE(read->GetQvLogicLoop(0)->GetDevice(0), nullptr);
    EXPECT_EQ(read->GetQvLogicLoop(0)->GetDevice(0)->name(), QStringLiteral("Dev 0-1").leftJustified(20));  // as the panel holds it
}

// Each way of writing many pages: one writing end for a block run that asks for it, none for
// single pages or a run left open for more.
TEST(MessageManagerConfigPages, WritingEndsOfEachWriteMode)
{
    struct Case {
        bool asSinglePage;
        bool sendEndWriting;
        const char* blockPages;
        const char* writingEnds;
    };
    for (const Case& c : {Case{false, true, "32", "1"}, Case{true, true, "0", "0"}, Case{false, false, "32", "0"}}) {
        SCOPED_TRACE(testing::Message() << c.asSinglePage << c.sendEndWriting);
        ConfigRun run(model_pages::SecondFamily());
        const std::unique_ptr<TQVPanel> panel = model_pages::NewPanel(run.kind);
        ManagerUnderTest& manager = run.Manager(*panel, SimLink::Tcp);
        EmmErrorCode code = mmeNONE;
        ASSERT_TRUE(manager.WriteZona(0, code, false, c.asSinglePage, c.sendEndWriting)) << int{code};
        EXPECT_EQ(QString::number(run.sim.CountRequests(QStringLiteral("WRITE_BLOCK_PAGE"))), QLatin1String(c.blockPages));
        EXPECT_EQ(QString::number(run.sim.CountRequests(QStringLiteral("WRITING_END"))), QLatin1String(c.writingEnds));
        EXPECT_EQ(run.channel->isOpen(), true);
    }
}

// A device page whose type code the catalogue does not know ends the read with code 16 naming
// the code; the device already in the slot stays and the channel is closed.
TEST(MessageManagerConfigPages, UnknownDeviceTypeIsWrongData)
{
    struct Case {
        const SPanelKind& kind;
        int pageSize;
        int typeByte;
        std::uint8_t wireLoop;
    };
    for (const Case& c : {Case{model_pages::FirstFamily(), 64, 61, 2}, Case{model_pages::SecondFamily(), 256, 191, 1}}) {
        SCOPED_TRACE(c.kind.name);
        ConfigRun run(c.kind);
        const std::unique_ptr<TQVPanel> panel = model_pages::NewPanel(c.kind);
        AddSomeDevices(*panel);
        const TLoopDevice* before = panel->GetQvLogicLoop(0)->GetDevice(0);
        ASSERT_NE(before, nullptr);
        ManagerUnderTest& manager = run.Manager(*panel, SimLink::Tcp);
        EmmErrorCode code = mmeNONE;
        ASSERT_TRUE(manager.PanelRequest(PcToQvMsgWriteSinglePage(EqvProgrammingPage_Type::ppLOOP_DEVICE, c.wireLoop, 1,
                                                                  SealedDevicePage(c.pageSize, c.typeByte, 0xEE), true),
                                         code, {}, nullptr));
        EXPECT_FALSE(manager.ReadDispositivoLoop(0, 1, TQVMessageManager::kAllPhisicalLoops, code, false));
        EXPECT_EQ(code, mmeWRONG_DATA_RECEIVED);
        EXPECT_TRUE(manager.LastAdditionalErrorInfo().contains(QStringLiteral("Reading Loop Device [1]")));
        EXPECT_TRUE(manager.LastAdditionalErrorInfo().contains(QStringLiteral("unknown device type code 238")));
        EXPECT_EQ(panel->GetQvLogicLoop(0)->GetDevice(0), before);
        EXPECT_FALSE(run.channel->isOpen());
        EXPECT_EQ(run.sim.CountRequests(QStringLiteral("READ_PARAMETERS")), 1);  // not repeated, no labels asked
    }
}

// A device of a model the logic loop does not allow is skipped: the read succeeds, the model
// keeps its own device there and the address is noted once.
TEST(MessageManagerConfigPages, DeviceTheLoopDoesNotAllowIsSkipped)
{
    ConfigRun run(model_pages::SecondFamily());
    const std::unique_ptr<TQVPanel> panel = model_pages::NewPanel(run.kind);
    AddSomeDevices(*panel);
    TQVLogicLoop& loop = *panel->GetQvLogicLoop(0);
    const TLoopDevice* before = loop.GetDevice(0);
    ASSERT_NE(before, nullptr);
    ManagerUnderTest& manager = run.Manager(*panel, SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.WriteDispositivoLoop(0, 1, TQVMessageManager::kAllPhisicalLoops, code, false, true, false));
    const ELoopDevice_Type refused = loop.GetDevice(0)->DeviceType();
    SLoopDeviceSet_Type allowed = loop.AvailableDeviceTypes();
    allowed.erase(refused);
    loop.SetAvailableDeviceTypes(allowed);

    EXPECT_TRUE(manager.ReadDispositivoLoop(0, 1, TQVMessageManager::kAllPhisicalLoops, code, true)) << int{code};
    EXPECT_EQ(code, mmeNONE);
    EXPECT_EQ(loop.GetDevice(0), before);
    const auto skipped = manager.TakeSkippedLoopDevices();
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_EQ(skipped[0].logicLoop, 0);
    EXPECT_EQ(skipped[0].address, 1);
    EXPECT_EQ(skipped[0].type, refused);
    EXPECT_TRUE(manager.TakeSkippedLoopDevices().empty());
}

// An item the panel lacks gives code 14 and its text before anything is sent, for reads and
// writes alike; the channel stays closed.
TEST(MessageManagerConfigPages, ItemsOutOfRangeSendNothing)
{
    ConfigRun run(model_pages::FirstFamily());
    const std::unique_ptr<TQVPanel> panel = model_pages::NewPanel(run.kind);
    ManagerUnderTest& manager = run.Manager(*panel, SimLink::Tcp);
    const auto zones = static_cast<std::uint16_t>(panel->ZONES_NUM());
    const auto outputs = panel->OUTPUTS_NUM();
    const auto loops = panel->LOGICAL_LOOPS_NUM();
    const auto capacity = static_cast<std::uint8_t>(panel->GetQvLogicLoop(0)->MAX_DEVICES_NUM());
    struct Case {
        std::function<bool(EmmErrorCode&)> operation;
        QString detail;
    };
    const Case cases[] = {
        {[&](EmmErrorCode& code) { return manager.WriteUscita(outputs, code, false, false, true); },
         QStringLiteral("Output [%1] not available on this panel.").arg(outputs)},
        {[&](EmmErrorCode& code) { return manager.ReadUscita(outputs, code, false); },
         QStringLiteral("Output [%1] not available on this panel.").arg(outputs)},
        {[&](EmmErrorCode& code) { return manager.ReadZona(zones + 1, code, false); },
         QStringLiteral("Zone [%1] not available on this panel.").arg(zones + 1)},
        {[&](EmmErrorCode& code) { return manager.WriteZona(zones + 1, code, false, true, false); },
         QStringLiteral("Zone [%1] not available on this panel.").arg(zones + 1)},
        {[&](EmmErrorCode& code) { return manager.ReadDispositivoLoop(loops, 1, 0, code, false); },
         QStringLiteral("Logic loop [%1] not available on this panel.").arg(loops)},
        {[&](EmmErrorCode& code) { return manager.WriteDispositivoLoop(0, capacity + 1, 0, code, false, false, true); },
         QStringLiteral("Device address [%1] not available on this panel loop.").arg(capacity + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail.toStdString());
        EmmErrorCode code = mmeNONE;
        EXPECT_FALSE(c.operation(code));
        EXPECT_EQ(code, mmePARAMETER_OUT_OF_RANGE);
        EXPECT_EQ(manager.LastAdditionalErrorInfo(), c.detail);
    }
    EXPECT_EQ(run.sim.CountLog(QStringLiteral(" RX ")), 0);
    EXPECT_FALSE(run.channel->isOpen());
}

// The panel addresses loops and outputs by its own numbers: the first family's logic loop 0 is
// wire loop 2 and loop 1 wire loop 1, its NAC on terminal 2 code 18; the second family's dry
// relay on terminal 1 code 4.
TEST(MessageManagerConfigPages, LoopsAndOutputsGoByThePanelsNumbers)
{
    struct Case {
        const SPanelKind& kind;
        EpanelOutput_Type outputType;
        quint8 terminal;
        SimPageRequest expected;
    };
    for (const Case& c : {Case{model_pages::FirstFamily(), EpanelOutput_Type::potNAC, 2, {18, 0}},
                          Case{model_pages::SecondFamily(), EpanelOutput_Type::potDRY_RELAY, 1, {4, 0}}}) {
        SCOPED_TRACE(c.kind.name);
        ConfigRun run(c.kind);
        const std::unique_ptr<TQVPanel> panel = model_pages::NewPanel(c.kind);
        ManagerUnderTest& manager = run.Manager(*panel, SimLink::Tcp);
        int slot = 1;
        while (slot < panel->OUTPUTS_NUM() && (panel->GetOutputBySlot(static_cast<quint8>(slot))->PanelOutputType != c.outputType ||
                                               panel->GetOutputBySlot(static_cast<quint8>(slot))->OutputTerminal != c.terminal))
            ++slot;
        ASSERT_LT(slot, panel->OUTPUTS_NUM());
        EmmErrorCode code = mmeNONE;
        ASSERT_TRUE(manager.ReadUscita(static_cast<std::uint8_t>(slot), code, false)) << int{code};
        ASSERT_EQ(run.sim.CountRequests(QStringLiteral("READ_PARAMETERS")), 1);
        EXPECT_EQ(run.sim.PageReads(EqvProgrammingPage_Type::ppPANEL_OUTPUT), QList<SimPageRequest>{c.expected});
    }
    ConfigRun run(model_pages::FirstFamily());
    const std::unique_ptr<TQVPanel> panel = model_pages::NewPanel(run.kind);
    ManagerUnderTest& manager = run.Manager(*panel, SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.ReadDispositivoLoop(0, 7, 0, code, false));
    ASSERT_TRUE(manager.ReadDispositivoLoop(1, 7, 0, code, false));
    ASSERT_EQ(run.sim.CountRequests(QStringLiteral("READ_PARAMETERS")), 2);  // empty slots: no labels
    EXPECT_EQ(run.sim.PageReads(EqvProgrammingPage_Type::ppLOOP_DEVICE), (QList<SimPageRequest>{{2, 7}, {1, 7}}));
}

// The options page compared instead of imported: a wrong installer password is code 24 and
// the model keeps its options; the screen saver is refused on the first family.
TEST(MessageManagerConfigPages, OptionsMismatchAndScreenSaverOfTheWrongFamily)
{
    ConfigRun run(model_pages::FirstFamily());
    const std::unique_ptr<TQVPanel> panel = model_pages::NewPanel(run.kind);
    ManagerUnderTest& manager = run.Manager(*panel, SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    EXPECT_TRUE(manager.ReadOpzioniCentrale(code, false, true)) << int{code};
    manager.SetInstPwdForComms(QStringLiteral("11111"));
    panel->Options().InvestigationDelay = 77;
    EXPECT_FALSE(manager.ReadOpzioniCentrale(code, false, true));
    EXPECT_EQ(code, mmeWRONG_INSTALLER_PASSWORD);
    EXPECT_EQ(panel->Options().InvestigationDelay, 77);
    EXPECT_EQ(run.sim.CountRequests(QStringLiteral("READ_PARAMETERS")), 2);  // 24 is not asked again

    EXPECT_FALSE(manager.ReadScreenSaver(code, false));
    EXPECT_EQ(code, mmeWRONG_PANEL_TYPE);
    EXPECT_EQ(manager.LastAdditionalErrorInfo(), QStringLiteral("Screen Saver Message Not available for current panel"));
    EXPECT_EQ(run.sim.CountRequests(QStringLiteral("READ_PARAMETERS")), 2);
}

namespace {
// What the panel received, one line per frame without the time stamp and link: its length,
// CRC-32 and command, then the page request the panel decoded from it.
QStringList ReceivedFrames(const QStringList& log)
{
    static const QRegularExpression frame(QStringLiteral(R"re(^\S+ \S+ RX ([0-9A-F ]+?)  (.*)$)re"));
    static const QRegularExpression page(QStringLiteral(R"re(^\S+ \S+ (page (read|write)[a-z ]*: .*)$)re"));
    QStringList frames;
    for (const QString& line : log) {
        if (const QRegularExpressionMatch m = frame.match(line); m.hasMatch()) {
            const QByteArray bytes = QByteArray::fromHex(m.captured(1).toLatin1());
            frames.append(QStringLiteral("%1 %2 %3")
                              .arg(bytes.size())
                              .arg(CalcCrc32(bytes), 8, 16, QLatin1Char('0'))
                              .arg(m.captured(2)));
        } else if (const QRegularExpressionMatch p = page.match(line); p.hasMatch()) {
            frames.append(QStringLiteral("  ") + p.captured(1));
        }
    }
    return frames;
}

QString RecordedFramesPath(const SPanelKind& kind)
{
    return QStringLiteral(QV_SOURCE_DIR "/panel_link/message_manager/tests/whole_panel_send_%1.txt")
        .arg(kind.type == Epanel_Type::ptQV733 ? QStringLiteral("first_family") : QStringLiteral("second_family"));
}
} // namespace

// A whole-panel send of each family puts on the wire exactly the frames recorded for it
// (QV_RECORD_WIRE=1 records them anew).
TEST(MessageManagerConfigPages, WholePanelSendSendsTheRecordedFrames)
{
    for (const FamilyCase& c : BothFamilies()) {
        SCOPED_TRACE(c.kind.name);
        ConfigRun run(c.kind);
        ASSERT_TRUE(run.sim.Started());
        SendChangedPanel(run, c);
        const QStringList frames = ReceivedFrames(run.sim.LogLines());
        QFile file(RecordedFramesPath(c.kind));
        if (qEnvironmentVariableIntValue("QV_RECORD_WIRE") == 1) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(frames.join(QLatin1Char('\n')).toUtf8() + '\n');
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QStringList recorded = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_FALSE(recorded.isEmpty());
        const qsizetype common = std::min(frames.size(), recorded.size());
        qsizetype at = 0;
        while (at < common && frames[at] == recorded[at])
            ++at;
        EXPECT_TRUE(at == frames.size() && at == recorded.size())
            << "line " << at + 1 << "\nsent:     " << (at < frames.size() ? frames[at].toStdString() : "(end)")
            << "\nrecorded: " << (at < recorded.size() ? recorded[at].toStdString() : "(end)");
    }
}
