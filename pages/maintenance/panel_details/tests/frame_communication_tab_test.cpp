// The communication tab with real widgets: the channel and port lists the ports found give,
// the field rules, storing into the panel's channel and message manager, a device typed by
// path, and the test button against the simulated panel over a pty and over loopback TCP.
#include "app/widgets/tspin_edit.h"
#include "pages/maintenance/panel_details/tests/communication_tab_fixture.h"
#include "panel_link/message_manager/message_manager.h"
#include "panel_link/transport/communication_channel.h"
#include "panel_link/transport/serial_port_names.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/shared_pictures.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QInputDialog>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Adding kHeld to a number in ListedPorts::serial marks that port busy: 3 + kHeld lists COM3 as in
// use.
constexpr int kHeld = 255;

class CommunicationTab : public ::testing::Test, public CommunicationTabFixture
{
};

struct ChannelListCase {
    const char* name;
    QList<int> serial;
    QList<int> usb;
    QStringList kinds;
};

TEST_F(CommunicationTab, ChannelKindsOfferedFollowThePortsFound)
{
    // "Not set" and "TCP/IP" are always offered. RS232 shows only when some serial port is not
    // also a USB port: in "only USB ports", port 65 is in both lists and gives USB alone.
    const ChannelListCase cases[] = {
        {"no ports", {}, {}, {u"Not set"_s, u"TCP/IP"_s}},
        {"serial only", {1, 2}, {}, {u"Not set"_s, u"RS232"_s, u"TCP/IP"_s}},
        {"only USB ports", {65}, {65}, {u"Not set"_s, u"TCP/IP"_s, u"USB"_s}},
        {"both", {1, 65}, {65}, {u"Not set"_s, u"RS232"_s, u"TCP/IP"_s, u"USB"_s}},
    };
    for (const ChannelListCase& c : cases) {
        ports.serial = c.serial;
        ports.usb = c.usb;
        // Each round rescans, so a case's ports replace the previous case's lists.
        Rescan();
        EXPECT_EQ(Items(*tab->cmbCommChannel), c.kinds) << c.name;
    }
}

TEST_F(CommunicationTab, ABusyConfiguredPortLeavesTheFirstSelectedAndStoringSwitchesToIt)
{
    ports.serial = {1, 3 + kHeld, 4};
    Rescan();
    Channel().SetChannelType(cctSERIAL);
    Channel().InitCanaleSeriale.portNumber = 3;
    // The stored port 3 is busy, so the form falls back to the first free item, COM1.
    tab->DataToForm();

    EXPECT_EQ(tab->cmbCommChannel->currentText(), u"RS232"_s);
    // Free ports show as COMn with their device path; the busy one shows no path.
    EXPECT_EQ(Items(*tab->cmbSerialPortNumber), (QStringList{u"COM1 (/dev/ttyS0)"_s, u"COM(3) - in use"_s, u"COM4 (/dev/ttyS3)"_s}));
    EXPECT_EQ(tab->cmbSerialPortNumber->currentText(), u"COM1 (/dev/ttyS0)"_s);
    EXPECT_TRUE(tab->cmbSerialPortNumber->isEnabled());

    // Storing takes the selected COM1, replacing the stored port 3 and its device path.
    tab->FormToData();
    EXPECT_EQ(Channel().InitCanaleSeriale.portNumber, 1);
    EXPECT_EQ(Channel().InitCanaleSeriale.devicePath, u"/dev/ttyS0"_s);

    // The item marked in use cannot become the port.
    tab->cmbSerialPortNumber->setCurrentIndex(1);
    tab->FormToData();
    // Selecting the busy item and storing leaves the stored port 1 untouched.
    EXPECT_EQ(Channel().InitCanaleSeriale.portNumber, 1);
}

TEST_F(CommunicationTab, UpdateKeepsTheChosenKindAndPortsNameTheirDevices)
{
    ports.serial = {1, 66};
    Rescan();
    Channel().SetChannelType(cctTCP);
    tab->DataToForm();
    tab->cmbCommChannel->setCurrentIndex(tab->cmbCommChannel->findText(u"RS232"_s));
    // Updating rescans the ports but keeps RS232, which the user chose, even though the stored
    // channel is TCP.
    tab->btnUpdatePorts->click();

    EXPECT_EQ(tab->cmbCommChannel->currentText(), u"RS232"_s);
    // Port 66 names /dev/ttyUSB1 and port 1 names /dev/ttyS0.
    EXPECT_EQ(Items(*tab->cmbSerialPortNumber), (QStringList{u"COM1 (/dev/ttyS0)"_s, u"COM66 (/dev/ttyUSB1)"_s}));
    tab->cmbSerialPortNumber->setCurrentIndex(1);
    tab->FormToData();
    // FormToData stores the kind as well as the port.
    EXPECT_EQ(Channel().ChannelType(), cctSERIAL);
    EXPECT_EQ(Channel().InitCanaleSeriale.portNumber, 66);
}

TEST_F(CommunicationTab, FieldsKeepTheirWidthAndNeverOverlap)
{
    ports.serial = {1};
    Rescan();
    Channel().SetChannelType(cctTCP);
    tab->DataToForm();
    tab->show();
    // Three window sizes, down to 320 x 240, check that the layout caps field widths and keeps
    // fields apart.
    for (const QSize size : {QSize(1600, 900), QSize(640, 480), QSize(320, 240)}) {
        tab->resize(size);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const std::string where = std::to_string(size.width()) + "x" + std::to_string(size.height());
        EXPECT_LT(tab->seSerialAttempts->width(), 300) << where;
        EXPECT_LT(tab->eHostname->width(), 600) << where;
        QList<QRect> taken;
        // Each visible edit, combo box, button or label is compared with every earlier one in tab
        // coordinates. Any overlap fails with the size and the object name.
        for (QWidget* field : tab->findChildren<QWidget*>()) {
            if (!field->isVisible() || !(qobject_cast<QLineEdit*>(field) || qobject_cast<QComboBox*>(field)
                                         || qobject_cast<QToolButton*>(field) || qobject_cast<QLabel*>(field)))
                continue;
            const QRect onTab(field->mapTo(tab.get(), QPoint(0, 0)), field->size());
            for (const QRect& other : taken)
                EXPECT_FALSE(onTab.intersects(other)) << where << " " << field->objectName().toStdString();
            taken.append(onTab);
        }
    }
}

TEST_F(CommunicationTab, UsbWithoutUsbPortsIsRefused)
{
    ports.serial = {1, 65};
    ports.usb = {65};
    Rescan();
    // Port 65 was a USB port at the rescan, so USB is still offered; the USB list is then emptied
    // and rediscovered, leaving no device behind that choice.
    ports.usb.clear();
    Channel().DiscoverDriverUsbPorts(u"QV USB"_s);
    tab->cmbCommChannel->setCurrentIndex(tab->cmbCommChannel->findText(u"USB"_s));

    // Choosing USB shows one message, puts the kind back to "Not set" at index 0, and disables the
    // port list.
    ASSERT_EQ(dialogs.Messages(), QStringList{u"No Device found attached on usb ports"_s});
    EXPECT_EQ(tab->cmbCommChannel->currentIndex(), 0);
    EXPECT_FALSE(tab->cmbSerialPortNumber->isEnabled());
}

struct FieldCase {
    const char* field;
    QString typed;
    QString shown;
};

TEST_F(CommunicationTab, FieldsArePaddedOrFilledOnLeaving)
{
    // With no ports listed, the rescan leaves only "Not set" and "TCP/IP".
    Rescan();
    tab->cmbCommChannel->setCurrentIndex(tab->cmbCommChannel->findText(u"TCP/IP"_s));
    // Each case clears the field, types and leaves it. A fifth 9 would make 99999 exceed 65535, so
    // the port keeps 9999. Leaving pads the key with zeros to 32 digits ("A1F" gets 29) and the
    // code to 4 digits.
    const FieldCase cases[] = {
        {"eIpPort", QString(), u"0"_s},
        // Only digits pass the port's keys, up to 65535.
        {"eIpPort", u"99999"_s, u"9999"_s},
        {"eIpPort", u"3a0-6!2"_s, u"3062"_s},
        // The board code takes 4 digits, the key hexadecimal digits upper-cased.
        {"eIPCode", u"12x345"_s, u"1234"_s},
        {"eIpEncKey", u"0a1g-F"_s, QString(29, u'0') + u"A1F"_s},
        {"eIpEncKey", u"0123456789"_s, QString(22, u'0') + u"0123456789"_s},
        {"eIPCode", u"7"_s, u"0007"_s},
    };
    for (const FieldCase& c : cases) {
        auto* field = tab->findChild<QLineEdit*>(QLatin1StringView(c.field));
        TypeAndLeave(*field, c.typed);
        EXPECT_EQ(field->text(), c.shown) << c.field << " " << c.typed.toStdString();
    }
    // Pasted text that is not a port is refused as a whole.
    tab->eIpBoardPort->setText(u"3001"_s);
    // "30a4" holds a letter and 70000 exceeds 65535, so each paste leaves 3001 in place.
    for (const QString& pasted : {u"30a4"_s, u"70000"_s}) {
        tab->eIpBoardPort->selectAll();
        tab->eIpBoardPort->insert(pasted);
        EXPECT_EQ(tab->eIpBoardPort->text(), u"3001"_s) << pasted.toStdString();
    }

    tab->eHostname->setText(u"127.0.0.1"_s);
    // Storing reads the last values left in the fields: port 3062, code 7 and the 32-digit key as
    // bytes.
    tab->FormToData();
    const STcpClientInit& tcp = Channel().InitCanaleTcp;
    EXPECT_EQ(Channel().ChannelType(), cctTCP);
    EXPECT_EQ(tcp.Host, u"127.0.0.1"_s);
    EXPECT_EQ(tcp.Port, 3062);
    EXPECT_EQ(tcp.BoardPort, 3001);
    EXPECT_EQ(tcp.BoardCode, 7);
    EXPECT_EQ(tcp.EncryptionKey, QByteArray(22, '0') + "0123456789");
}

TEST_F(CommunicationTab, ATooShortPasswordIsResetWithAWarning)
{
    Manager().SetInstPwdForComms(u"39472"_s);
    tab->DataToForm();
    // Two digits are too short, so leaving the field warns once and puts back the stored 39472.
    TypeAndLeave(*tab->eInstPwd, u"12"_s);

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, u"Warning"_s);
    EXPECT_EQ(dialogs.shown[0].message, u"Password is not valid\nReset to last valid value:[39472]"_s);
    EXPECT_EQ(tab->eInstPwd->text(), u"39472"_s);

    // A five-digit password passes without a new dialog, and FormToData stores it together with
    // the attempts.
    TypeAndLeave(*tab->eInstPwd, u"11111"_s);
    tab->seSerialAttempts->SetValue(4);
    tab->FormToData();
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(Manager().InstPwdForComms(), u"11111"_s);
    EXPECT_EQ(Manager().NumAttempts(), 4);
}

// The simulated panel's tests: the device path typed, the test button and its pictures.
TEST_F(CommunicationTab, TestAndUpdateDoNothingWhileAnotherCommandIsBusy)
{
    // With the host busy, both buttons return at once: no busy change, no dialog and no progress
    // area.
    host.busy = true;
    tab->btnTestCommChnlClick();
    tab->btnUpdatePortsClick();
    EXPECT_TRUE(host.busyChanges.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_TRUE(host.progress.isHidden());
}

TEST_F(CommunicationTab, AFailureRaisedDuringTheTestIsShownAndLeavesTheConsoleUsable)
{
    // managerRaises makes the manager throw during the test; the message also names the handler
    // that caught it.
    host.managerRaises = true;
    tab->btnTestCommChnlClick();

    EXPECT_EQ(dialogs.Messages(), QStringList{u"QvException Exception Occurred: with message: injected failure\n"
                                              u"TFrameCommunicationTab.btnTestCommChnlClick"_s});
    // The busy flag is set and then cleared even though the test threw.
    EXPECT_EQ(host.busyChanges, (QList<bool>{true, false}));
    EXPECT_TRUE(host.progress.isHidden());
}

class CommunicationTabOnSim : public CommunicationTab
{
protected:
    // The test result shows as a picture of the shared 32 x 32 list, with the caption kept as the
    // button's tooltip and accessible name.
    void ExpectResultPicture(int position) const
    {
        // TestImage gives the picture index, and the button's icon must match that index's pixmap
        // in the shared list.
        EXPECT_EQ(tab->TestImage(), position);
        EXPECT_TRUE(pictures.Shared().img32x32.Has(position));
        EXPECT_EQ(tab->btnTestCommChnl->icon().pixmap(32, 32).toImage(), pictures.Shared().img32x32.Pixmap(position).toImage());
        EXPECT_TRUE(tab->btnTestCommChnl->text().isEmpty());
        EXPECT_EQ(tab->btnTestCommChnl->toolTip(), u"TEST"_s);
        EXPECT_EQ(tab->btnTestCommChnl->accessibleName(), u"TEST"_s);
    }

    const SharedPictures pictures;
    // Types the simulated panel's pty as the serial device.
    void ChooseDevice(const QString& path)
    {
        // The scripted form answers the path prompt that the device-path button opens.
        dialogs.forms.push_back([path](QDialog& form) {
            static_cast<QInputDialog&>(form).setTextValue(path);
            return int(QDialog::Accepted);
        });
        tab->btnDevicePath->click();
    }
    // The pass-through port typed on the tab; the IP board's port and the port the panel check
    // returns to come from the panel's IP communicator.
    void ChooseTcp(const PanelSimFixture& sim)
    {
        TQV733IP* ip = panel->CommunicatorIP();
        ASSERT_NE(ip, nullptr);
        ip->PassThroughPort = sim.TcpPort();
        ip->IpBoardPort = sim.BoardPort();
        Channel().InitCanaleTcp.BoardPort = sim.BoardPort();
        const int port = sim.TcpPort();
        tab->cmbCommChannel->setCurrentIndex(tab->cmbCommChannel->findText(u"TCP/IP"_s));
        tab->eHostname->setText(u"127.0.0.1"_s);
        tab->eIpPort->setText(QString::number(port));
    }
};

TEST_F(CommunicationTabOnSim, ADevicePathBecomesTheSerialPortAndPassesTheTest)
{
    const auto sim = StartSim();
    Rescan();
    // The simulator's pty is not in ListedPorts, so RS232 is not offered until the path is typed.
    ASSERT_EQ(Items(*tab->cmbCommChannel), (QStringList{u"Not set"_s, u"TCP/IP"_s}));
    ChooseDevice(sim->PtyPath());

    // Typing a device switches the kind to RS232 and lists the pty path itself as the port.
    EXPECT_EQ(tab->cmbCommChannel->currentText(), u"RS232"_s);
    EXPECT_EQ(tab->cmbSerialPortNumber->currentText(), sim->PtyPath());
    Channel().InitCanaleSeriale.MsgTo = 400;
    tab->btnTestCommChnl->click();

    EXPECT_EQ(dialogs.Messages(), QStringList());
    ExpectResultPicture(TFrameCommunicationTab::kTestPassedImage);
    EXPECT_EQ(Channel().ChannelType(), cctSERIAL);
    EXPECT_EQ(Channel().InitCanaleSeriale.devicePath, sim->PtyPath());
    // The stored port number is the one SerialPortNames::NumberForPath derives from the pty path.
    EXPECT_EQ(Channel().InitCanaleSeriale.portNumber, SerialPortNames::NumberForPath(sim->PtyPath()));
    // After the test the host is no longer busy and the progress area is hidden again.
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(host.progress.isHidden());

    // The stored device stays listed when the tab is shown again.
    tab->DataToForm();
    EXPECT_EQ(tab->cmbSerialPortNumber->currentText(), sim->PtyPath());
}

TEST_F(CommunicationTabOnSim, TcpTestPassesOverLoopback)
{
    const auto sim = StartSim();
    Rescan();
    ChooseTcp(*sim);
    tab->btnTestCommChnl->click();

    EXPECT_EQ(dialogs.Messages(), QStringList());
    EXPECT_EQ(tab->TestImage(), TFrameCommunicationTab::kTestPassedImage);
    // Pressing the test button stores the typed port into the channel.
    EXPECT_EQ(Channel().InitCanaleTcp.Port, sim->TcpPort());
}

TEST_F(CommunicationTabOnSim, AWrongInstallerPasswordShowsThePasswordErrorAndItsPicture)
{
    // The simulator is started with an installer password, and the test fails with
    // mmeWRONG_INSTALLER_PASSWORD.
    const auto sim = StartSim({u"--installer"_s, u"12345"_s});
    Rescan();
    ChooseTcp(*sim);
    tab->btnTestCommChnl->click();

    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].caption, u"Error"_s);
    // The message comes from MmErrorMessage, using the manager's last additional error info.
    EXPECT_EQ(dialogs.shown[0].message, MmErrorMessage(mmeWRONG_INSTALLER_PASSWORD, Manager().LastAdditionalErrorInfo()));
    ExpectResultPicture(TFrameCommunicationTab::kWrongCodeImage);

    // A new channel kind puts the caption back and clears the result.
    tab->cmbCommChannel->setCurrentIndex(0);
    EXPECT_EQ(tab->TestImage(), TFrameCommunicationTab::kNoImage);
    EXPECT_EQ(tab->btnTestCommChnl->text(), u"TEST"_s);
    // With "Not set" chosen, the test button is disabled.
    EXPECT_FALSE(tab->btnTestCommChnl->isEnabled());
}
} // namespace
