// The About box, the software options and the serial-port access check.
#include "app/shell/form_sw_options.h"
#include "app/shell/frm_about.h"
#include "app/shell/serial_port_access.h"
#include "app/widgets/balloon_hint.h"
#include "app/widgets/tspin_edit.h"
#include "common/settings/application_configuration.h"
#include "test_support/app/gui_test_support.h"
#include "test_support/app/scripted_dialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Gives each test its own configuration rooted in a fresh temporary folder, whose path is passed
// for the two other locations too, so no test touches the user's real settings.
struct ScratchSettings {
    ScratchSettings()
        : settings(folder.filePath(QStringLiteral("console")), folder.path(), folder.path())
    {
    }
    // Declared before settings because members are built in declaration order: the folder must
    // exist when settings is constructed from its path, and it is removed only after settings is
    // destroyed.
    QTemporaryDir folder;
    TApplicationConfiguration settings;
};
} // namespace

// Each case sets a country code and a software mode and checks the localization label. A country
// code with no name is shown as "Unknown Country" with the number in brackets.
TEST(About, ShowsNameVersionCountryAndTheTestMode)
{
    struct Case {
        int country;
        const char* mode;
        QString localization;
    };
    const Case cases[] = {
        {380, "0", QStringLiteral("Italy")},
        {1000, "358", QStringLiteral("INTERNATIONAL - Production Test Mode")},
        {999, "x358", QStringLiteral("Unknown Country (999)")},
    };
    for (const Case& c : cases) {
        // A fresh scratch configuration per case, so one case's country and mode never carry into
        // the next.
        ScratchSettings scratch;
        scratch.settings.config.Iso3166CountryCode = c.country;
        scratch.settings.config.SoftwareMode = QLatin1String(c.mode);
        TfrmAbout about;
        about.Initialize(&scratch.settings, &EnglishLanguage(), QImage());
        about.show();
        EXPECT_EQ(about.windowTitle(), QStringLiteral("QuorVanta Console: About"));
        EXPECT_EQ(about.lblAppName->text(), QStringLiteral("QuorVanta Console"));
        EXPECT_EQ(about.lblVersion->text(), QStringLiteral("Version ") + scratch.settings.config.Ver);
        EXPECT_EQ(about.lblLocalization->text(), c.localization);
        EXPECT_TRUE(about.linklbl->text().contains(scratch.settings.config.CompanyWebSite));
        EXPECT_TRUE(about.linklbl->text().contains(QStringLiteral("Visit our website")));
    }
}

// Initializing again with a null image must leave the earlier 20 by 30 picture in place; null
// settings and language pointers are accepted here.
TEST(About, KeepsItsDesignPictureWithoutALogo)
{
    TfrmAbout about;
    QImage logo(20, 30, QImage::Format_ARGB32);
    about.Initialize(nullptr, nullptr, logo);
    EXPECT_EQ(about.Image1->pixmap().size(), QSize(20, 30));
    about.Initialize(nullptr, nullptr, QImage());
    EXPECT_EQ(about.Image1->pixmap().size(), QSize(20, 30));
}

// Each case pairs a duration with the delay it must produce. 1000 and 100 give a quarter of the
// duration (250 and 25), while 0 gives 5000.
TEST(SwOptions, HintDurationSetsBothHintTimes)
{
    struct Case {
        int duration;
        int delay;
    };
    for (const Case c : {Case{0, 5000}, Case{1000, 250}, Case{100, 25}}) {
        ScratchSettings scratch;
        TBalloonHint hint;
        TFormSwOptions options(scratch.settings, EnglishLanguage(), hint);
        options.show();
        // Fresh settings start the duration at 1000, and the second options tab is hidden.
        EXPECT_EQ(options.seTooltipDuration->Value(), 1000);
        EXPECT_FALSE(options.pcTabPages->isTabVisible(1));
        options.seTooltipDuration->SetValue(c.duration);
        // Triggering OK accepts the form, and only that copies the value into both hint times and
        // the stored setting.
        options.tbtnOk->trigger();
        EXPECT_EQ(options.result(), QDialog::Accepted);
        EXPECT_EQ(hint.HideAfter, c.duration);
        EXPECT_EQ(hint.Delay, c.delay);
        EXPECT_EQ(scratch.settings.config.TooltipDuration_ms, QString::number(c.duration));
    }
}

// Typed digits do not stick: after editing finishes the box shows 1000 again, and only the up
// arrow changes the value, by 100 to 1100.
TEST(SwOptions, HintDurationChangesOnlyByItsArrows)
{
    ScratchSettings scratch;
    TBalloonHint hint;
    TFormSwOptions options(scratch.settings, EnglishLanguage(), hint);
    options.show();
    QLineEdit* box = options.seTooltipDuration->EditBox();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("25"));
    QTest::keyClick(box, Qt::Key_Backspace);
    emit box->editingFinished();
    EXPECT_EQ(box->text(), QStringLiteral("1000"));
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(options.seTooltipDuration->Value(), 1100);
}

TEST(SwOptions, ClosingWithoutOkStoresNothing)
{
    ScratchSettings scratch;
    TBalloonHint hint;
    TFormSwOptions options(scratch.settings, EnglishLanguage(), hint);
    options.show();
    options.seTooltipDuration->SetValue(4000);
    // Rejecting leaves both the hint and the stored setting at their starting 1000, although the
    // spin edit held 4000.
    options.reject();
    EXPECT_EQ(hint.HideAfter, 1000);
    EXPECT_EQ(scratch.settings.config.TooltipDuration_ms, QStringLiteral("1000"));
}

// The association writes under XDG_DATA_HOME, so pointing it at a temporary folder lets the test
// look in its applications folder without touching the user's data.
TEST(SwOptions, RegistersInstallationFilesOnlyAfterYes)
{
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    ScratchSettings scratch;
    TBalloonHint hint;
    TFormSwOptions options(scratch.settings, EnglishLanguage(), hint);
    options.show();
    ScriptedDialogs dialogs;
    // Scripted answers are used in order: No refuses the first confirmation, Yes accepts the
    // second, and OK closes the completion message.
    dialogs.answers = {MsgDlgBtn::No, MsgDlgBtn::Yes, MsgDlgBtn::OK};
    options.btnAssociateQviExtension->click();
    // Refusing shows just the one question and leaves the applications folder empty.
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(QDir(data.filePath(QStringLiteral("applications"))).isEmpty());

    options.btnAssociateQviExtension->click();
    // Three messages in all: the refused question, the accepted question, and the completion
    // notice.
    ASSERT_EQ(dialogs.shown.size(), 3);
    EXPECT_EQ(dialogs.shown[1].message,
              QStringLiteral("This operation will register this application with file type  *.qvi\n\nAre you sure you want to continue?"));
    EXPECT_EQ(dialogs.shown[1].defaultButton, MsgDlgBtn::No);
    EXPECT_EQ(dialogs.Messages()[2], QStringLiteral("File association completed"));
    EXPECT_FALSE(QDir(data.filePath(QStringLiteral("applications"))).isEmpty());
    qunsetenv("XDG_DATA_HOME");
}

// Each case pairs a device owner, group and permission bits with whether the user, whose session
// groups are 1000 and 24, may open it; root then opens a device of mode 0.
TEST(SerialPortAccess, DecidesAsTheKernelWould)
{
    const UserIdentity installer{QStringLiteral("ann"), 1000, {1000, 24}, {QStringLiteral("ann"), QStringLiteral("cdrom")}};
    struct Case {
        uid_t owner;
        gid_t group;
        mode_t mode;
        bool mayOpen;
    };
    const Case cases[] = {
        {0, 20, 0660, false},    // root's port of group 20 the user is not in
        {0, 24, 0660, true},     // the user's session group
        {0, 24, 0640, false},    // group may only read
        {1000, 20, 0600, true},  // the user's own device
        {1000, 24, 0060, false}, // the owner bits decide for the owner
        {0, 20, 0666, true},     // open to all
    };
    for (const Case& c : cases) {
        const SerialDeviceInfo device{QStringLiteral("/dev/ttyUSB0"), c.owner, c.group, QStringLiteral("dialout"), c.mode};
        // The failure text prints the mode in octal and the group in decimal so a failing case can
        // be recognised.
        EXPECT_EQ(MayOpenSerialDevice(device, installer), c.mayOpen) << std::oct << c.mode << " group " << std::dec << c.group;
    }
    const UserIdentity root{QStringLiteral("root"), 0, {0}, {}};
    EXPECT_TRUE(MayOpenSerialDevice({QStringLiteral("/dev/ttyS0"), 0, 20, QStringLiteral("dialout"), 0}, root));
}

// Three users against the same two ports: one in none of their groups, one named in the group but
// without it among the session group ids, and one whose session holds group 20.
TEST(SerialPortAccess, NamesTheGroupToJoinOrTheNewLogin)
{
    const QList<SerialDeviceInfo> ports{
        {QStringLiteral("/dev/ttyACM0"), 0, 20, QStringLiteral("dialout"), 0660},
        {QStringLiteral("/dev/ttyUSB0"), 0, 20, QStringLiteral("dialout"), 0660},
    };
    const UserIdentity outsider{QStringLiteral("ann"), 1000, {1000}, {QStringLiteral("ann")}};
    // Both ports are blocked, and the one group to join is named once, together with the command
    // that joins it.
    const SerialAccessReport blocked = CheckSerialAccess(ports, outsider);
    EXPECT_EQ(blocked.blocked.size(), 2);
    EXPECT_EQ(blocked.groupsToJoin, QStringList{QStringLiteral("dialout")});
    EXPECT_TRUE(blocked.Text().contains(QStringLiteral("sudo usermod -a -G dialout $USER")));

    // Being listed in the group without having its id in the session means only a new login is
    // missing.
    const UserIdentity joined{QStringLiteral("ann"), 1000, {1000}, {QStringLiteral("ann"), QStringLiteral("dialout")}};
    const SerialAccessReport relog = CheckSerialAccess(ports, joined);
    EXPECT_TRUE(relog.newLoginNeeded);
    EXPECT_TRUE(relog.groupsToJoin.isEmpty());
    EXPECT_TRUE(relog.Text().contains(QStringLiteral("log out and in again")));

    const UserIdentity member{QStringLiteral("ann"), 1000, {1000, 20}, {QStringLiteral("dialout")}};
    EXPECT_TRUE(CheckSerialAccess(ports, member).AllOpen());
    // An empty port list gives a report that starts by saying no serial port was found.
    EXPECT_TRUE(CheckSerialAccess({}, member).Text().startsWith(QStringLiteral("No serial port found")));
}

// Only checks the shape of what the real machine offers: every found device lies under /dev/tty,
// and the current user has at least one session group.
TEST(SerialPortAccess, FindsTheMachinesSerialDevices)
{
    // Character devices are hard to make in a test; the listing is read from the real /dev.
    for (const SerialDeviceInfo& device : FindSerialDevices())
        EXPECT_TRUE(device.path.startsWith(QStringLiteral("/dev/tty"))) << device.path.toStdString();
    const UserIdentity user = CurrentUser();
    EXPECT_FALSE(user.sessionGroups.isEmpty());
}
