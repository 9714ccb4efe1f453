// Peripheral firmware upgrades through the panel's bridges, against the simulated panel and its
// simulated LPC2103 boot loaders, whose flash the simulator keeps in files.
#include "test_support/panel_link/drive_files_fixture.h"
#include "test_support/panel_link/message_manager_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The panel address passed to every upgrade and bridge call in these tests.
constexpr std::uint8_t kMaster = '>';
// The only image size SendFirmwareToLPC2103 accepts; the size test below checks sizes just around
// it.
constexpr int kImageSize = 32768;

// Records what an operation reports, in order: the step count of each stretch opened with step 0,
// every non-empty title and every non-empty step text.
struct Progress {
    QStringList titles;
    QStringList steps;
    QList<int> stretches;
    TProgressEvent Event()
    {
        return [this](std::int32_t step, std::int32_t count, const QString& title, const QString& text) {
            if (step == 0)
                stretches.append(count);
            if (!title.isEmpty())
                titles.append(title);
            if (!text.isEmpty())
                steps.append(text);
        };
    }
};

struct BridgeRun {
    // sim is initialised after flash, as declared, so the scratch folder exists when the simulator
    // receives flash.Path of an empty name as its peripheral-flash folder.
    explicit BridgeRun(const QStringList& simArguments = {})
        : sim(QStringList{QStringLiteral("--peripheral-flash"), flash.Path(QString())} + simArguments)
    {
    }
    // Each call makes a new channel of the given link and a manager with a null panel pointer, the
    // fake panel view, and the fake timing whose sleeps the tests read back.
    TQVMessageManager& Manager(SimLink link)
    {
        channel = SimChannel(link, sim);
        manager = std::make_unique<TQVMessageManager>(QStringLiteral("MessageManager"), nullptr, channel.get(), &panel);
        manager->SetTiming(&timing);
        return *manager;
    }
    QByteArray Flash(int peripheral) const
    {
        // Reads the simulator's flash file for a peripheral, or gives an empty array when the file
        // does not exist or cannot be opened; the status test reads empty as not erased.
        QFile file(flash.Path(QStringLiteral("peripheral_%1.bin").arg(peripheral)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Members are destroyed in reverse order, so the manager goes before the channel it uses, and
    // the services stay installed while the simulator shuts down.
    ScratchFolder flash;
    ConsoleServices services;
    ScopedCoreServices install{services};
    PanelSimFixture sim;
    FakeTiming timing;
    FakePanel panel;
    std::unique_ptr<TCommunicationChannel> channel;
    std::unique_ptr<TQVMessageManager> manager;
};
} // namespace

// The whole boot-mode upgrade: the simulated boot loader's flash ends equal to the image, the
// bridge that was not open does not stop it, and the attempt count and channel are as before.
TEST(BridgeUpgrade, BootModeUpgradeLeavesTheFlashEqualToTheImage)
{
    BridgeRun run;
    ASSERT_TRUE(run.sim.Started());
    TQVMessageManager& manager = run.Manager(SimLink::Tcp);
    // The two attempts set here must still be two afterwards, so the upgrade restores the caller's
    // count.
    manager.SetNumAttempts(2);
    const QByteArray image = RandomBytes(kImageSize, 11);
    Progress progress;
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.SendFirmwareToLPC2103(kMaster, EqvPeripheral_Type::ptUSER_INTERFACE, code, image, true,
                                              progress.Event()))
        << int{code} << manager.LastAdditionalErrorInfo().toStdString();
    EXPECT_EQ(code, mmeNONE);
    EXPECT_EQ(run.Flash(2), image);
    EXPECT_EQ(manager.NumAttempts(), 2);
    EXPECT_FALSE(run.channel->isOpen());
    // Four opening steps, which are the first four texts below, are followed by one stretch for
    // sending the image.
    EXPECT_EQ(progress.stretches, (QList<int>{4, 290}));
    EXPECT_EQ(progress.titles, (QStringList{QStringLiteral("Upgrading Firmware User Interface"),
                                            QStringLiteral("Sending Firmware User Interface")}));
    EXPECT_EQ(progress.steps.first(4), (QStringList{QStringLiteral("Safety Closing Bridge Mode"), QStringLiteral("Starting Bridge Mode"),
                                                    QStringLiteral("Getting Boot Loader Status "),
                                                    QStringLiteral("Sending Boot Start to BootLoader ")}));
    EXPECT_EQ(progress.steps.last(), QStringLiteral("Exiting Bridge mode"));
    // Both kinds of step text appear: a segment sent and a block saved to flash.
    EXPECT_TRUE(progress.steps.contains(QStringLiteral("Block 31 | Segment 7")));
    EXPECT_TRUE(progress.steps.contains(QStringLiteral("Block 0 : Saving To Flash")));
    EXPECT_TRUE(std::find(run.timing.sleeps.begin(), run.timing.sleeps.end(), 2000) != run.timing.sleeps.end());
    EXPECT_EQ(run.sim.CountLog(QStringLiteral("bridge closed to peripheral 2")), 1);
}

// Normal mode leaves the boot area alone; a status with bit 7 set counts as ready except on
// the loop controller.
TEST(BridgeUpgrade, NormalModeWritesOnlyTheApplicationArea)
{
    BridgeRun run({QStringLiteral("--bootloader-status"), QStringLiteral("0x81")});
    ASSERT_TRUE(run.sim.Started());
    TQVMessageManager& manager = run.Manager(SimLink::Serial);
    const QByteArray image = RandomBytes(kImageSize, 12);
    Progress progress;
    EmmErrorCode code = mmeNONE;
    ASSERT_TRUE(manager.SendFirmwareToLPC2103(kMaster, EqvPeripheral_Type::ptPSTN, code, image, false, progress.Event()))
        << int{code} << manager.LastAdditionalErrorInfo().toStdString();
    // The first 4096 bytes of the simulated flash stay zero, and the rest equals the image from
    // the same offset.
    EXPECT_EQ(run.Flash(6), QByteArray(4096, '\0') + image.sliced(4096));
    // There are fewer steps than the 290 of boot mode, because the boot area is not sent.
    EXPECT_EQ(progress.stretches, (QList<int>{4, 254}));
    EXPECT_FALSE(progress.steps.contains(QStringLiteral("Block 3 | Segment 0")));
}

TEST(BridgeUpgrade, BusyOrUnknownBootLoaderStatusStopsBeforeAnyData)
{
    struct Case {
        const char* status;
        EqvPeripheral_Type peripheral;
        const char* reported;
        bool erased;
    };
    // 0x5A is reported as busy. 0x81 passes elsewhere, but on the loop controller it is refused
    // and reported as 5A. 0x03 is an unknown status and the only one that erases.
    const Case cases[] = {
        {"0x5A", EqvPeripheral_Type::ptUSER_INTERFACE, "5A", false},
        {"0x81", EqvPeripheral_Type::ptLOOP_CTRLR, "5A", false},
        {"0x03", EqvPeripheral_Type::ptUSER_INTERFACE, "03", true},
    };
    for (const Case& c : cases) {
        BridgeRun run({QStringLiteral("--bootloader-status"), QString::fromLatin1(c.status)});
        ASSERT_TRUE(run.sim.Started());
        TQVMessageManager& manager = run.Manager(SimLink::Tcp);
        EmmErrorCode code = mmeNONE;
        // No progress callback is given, so an empty TProgressEvent must simply not be called.
        EXPECT_FALSE(manager.SendFirmwareToLPC2103(kMaster, c.peripheral, code, RandomBytes(kImageSize, 1), true, {}));
        EXPECT_EQ(code, mmePERIPHERAL_PROGRAMMING_ERROR);
        EXPECT_EQ(manager.LastAdditionalErrorInfo(), QStringLiteral("\r\nBoot Loader Status: 0x") + QLatin1String(c.reported));
        // Even a failed upgrade leaves the attempt count at the default.
        EXPECT_EQ(manager.NumAttempts(), TQVMessageManager::kDefaultNumAttempts);
        EXPECT_FALSE(run.channel->isOpen());
        EXPECT_EQ(run.sim.CountLog(QStringLiteral("bridge closed")), 1) << c.status;
        // Only an unknown status erases; nothing is ever written.
        EXPECT_EQ(run.Flash(EnumOrdinal(c.peripheral)).isEmpty(), !c.erased) << c.status;
        EXPECT_EQ(run.sim.CountLog(QStringLiteral("ACTIVATE_BRIDGE_PERIPHERAL")), c.erased ? 2 * 3 : 2 * 2) << c.status;
    }
}

TEST(BridgeUpgrade, RefusedSegmentNamesBlockAndSegmentAndLeavesTheBootLoader)
{
    // The simulator refuses block 5, segment 3; the message gives each as two hex digits.
    BridgeRun run({QStringLiteral("--bootloader-refuse"), QStringLiteral("5:3")});
    ASSERT_TRUE(run.sim.Started());
    TQVMessageManager& manager = run.Manager(SimLink::Tcp);
    EmmErrorCode code = mmeNONE;
    EXPECT_FALSE(manager.SendFirmwareToLPC2103(kMaster, EqvPeripheral_Type::ptUSER_INTERFACE, code,
                                               RandomBytes(kImageSize, 2), false, {}));
    EXPECT_EQ(code, mmePERIPHERAL_PROGRAMMING_ERROR);
    EXPECT_EQ(manager.LastAdditionalErrorInfo(),
              QStringLiteral("Boot Loader refused command 0x5A\r\nBlock: 0x05 | Segment: 0x03"));
    EXPECT_EQ(manager.NumAttempts(), TQVMessageManager::kDefaultNumAttempts);
    EXPECT_EQ(run.sim.CountLog(QStringLiteral("bridge closed")), 1);
    EXPECT_FALSE(run.channel->isOpen());
}

// An image that is not 32768 bytes is refused before the panel hears anything.
TEST(BridgeUpgrade, ImageOfAnotherSizeIsRefusedBeforeAnythingIsSent)
{
    BridgeRun run;
    ASSERT_TRUE(run.sim.Started());
    TQVMessageManager& manager = run.Manager(SimLink::Tcp);
    // The sizes are empty, one byte short and 16 bytes over; each is refused, and the attempt
    // count stays untouched.
    for (const qsizetype size : {qsizetype{0}, qsizetype{kImageSize - 1}, qsizetype{kImageSize + 16}}) {
        EmmErrorCode code = mmeNONE;
        EXPECT_FALSE(manager.SendFirmwareToLPC2103(kMaster, EqvPeripheral_Type::ptUSER_INTERFACE, code,
                                                   QByteArray(size, '\0'), true, {}));
        EXPECT_EQ(code, mmePARAMETER_OUT_OF_RANGE);
        EXPECT_EQ(manager.NumAttempts(), TQVMessageManager::kDefaultNumAttempts);
    }
    // No RX line in the simulator log means the panel received nothing from any of the three
    // calls.
    EXPECT_EQ(run.sim.CountLog(QStringLiteral(" RX ")), 0);
}

TEST(BridgeUpgrade, BlockBridgeModeCarriesAnImageInBlocksOf256Bytes)
{
    BridgeRun run;
    ASSERT_TRUE(run.sim.Started());
    TQVMessageManager& manager = run.Manager(SimLink::Serial);
    const QByteArray image = RandomBytes(1000, 3);
    EmmErrorCode code = mmeNONE;
    // Announces 1000 bytes for peripheral 8, starting at 0; the blocks that follow are numbered
    // from 0.
    ASSERT_TRUE(manager.SendStartBridgeMode(kMaster, 8, 0, static_cast<std::uint32_t>(image.size()), code, false));
    // 1000 bytes make blocks 0 to 3, and the last one holds 232 bytes because mid clips at the
    // end.
    for (int block = 0; block * 256 < image.size(); ++block) {
        ASSERT_TRUE(manager.SendBridgeModeData(kMaster, 8, static_cast<std::uint16_t>(block), image.mid(block * 256, 256),
                                               code, false))
            << block << ' ' << int{code} << ' ' << manager.LastAdditionalErrorInfo().toStdString();
    }
    ASSERT_TRUE(manager.SendStopBridgeMode(kMaster, 8, code, true)) << manager.LastAdditionalErrorInfo().toStdString();
    // The simulator keeps what the bridge received in bridge_8.bin inside the flash folder.
    QFile received(run.flash.Path(QStringLiteral("bridge_8.bin")));
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    EXPECT_EQ(received.readAll(), image);

    // A stop before every block arrived reports the panel's outcome.
    ASSERT_TRUE(manager.SendStartBridgeMode(kMaster, 8, 0, 600, code, false));
    ASSERT_TRUE(manager.SendBridgeModeData(kMaster, 8, 0, image.first(256), code, false));
    EXPECT_FALSE(manager.SendStopBridgeMode(kMaster, 8, code, true));
    EXPECT_EQ(code, mmePERIPHERAL_PROGRAMMING_ERROR);
    EXPECT_EQ(manager.LastAdditionalErrorInfo(),
              QStringLiteral("Issuing Command Stop Bridge Mode for peripheral:8 check result received: 1"));
}

TEST(BridgeUpgrade, PeripheralNames)
{
    struct Case {
        std::uint8_t panel;
        EqvPeripheral_Type peripheral;
        const char* name;
    };
    // The address matters as much as the type: an MFI at 0x18 is named as a repeater, and a
    // repeater at 0x19 gets no name.
    const Case cases[] = {
        {kMaster, EqvPeripheral_Type::ptMAIN_CTRLR, "Main Controller"},
        {kMaster, EqvPeripheral_Type::ptAUXILIARY, "Auxiliary Controller"},
        {0x11, EqvPeripheral_Type::ptREPEATER, "Repeater #1"},
        {0x18, EqvPeripheral_Type::ptMFI, "Repeater #8"},
        {0x64, EqvPeripheral_Type::ptMFI, "MFI #4"},
        {0x19, EqvPeripheral_Type::ptREPEATER, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TQVMessageManager::PeripheralName(c.panel, c.peripheral), QLatin1String(c.name));
}
