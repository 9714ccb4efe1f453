#include "pages/loop_zone/loop_page/tests/loop_page_fixture.h"

#include "panel_model/devices/qv_logic_loop.h"
#include "panel_model/devices/create_loop_device_model.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QTableView>
#include <stdexcept>

namespace {
// The frame as the panel took it: the escapes of the serial line undone.
QByteArray Unstuffed(const QByteArray& frame)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < frame.size(); ++i) {
        const auto byte = static_cast<quint8>(frame[i]);
        if (byte == 0x7D && i + 1 < frame.size())
            bytes += static_cast<char>(0x7D + static_cast<quint8>(frame[++i]));
        else
            bytes += frame[i];
    }
    return bytes;
}
} // namespace

LoopPageTest::LoopPageTest()
    : installation(NewInstallation(Epanel_Variant::pvQV736E)),
      panel(*installation->GetPanel(EpanelNet_Type::pntMASTER)),
      host(panel),
      page(std::make_unique<TFrameLoopPage>(nullptr, 1))
{
    host.language = &services.langMngr();
    page->resize(1000, 600);
}

LoopPageTest::~LoopPageTest()
{
    page.reset();
}

void LoopPageTest::Open()
{
    page->LinkHost(&host);
    page->LinkPanel(&panel, installation.get());
    page->LinkLangMngr(&services.langMngr());
    page->InitActionToolbar({.add = true, .remove = true, .copy = true, .paste = true, .upload = true, .download = true,
                             .select = true, .details = true, .print = true});
    page->InitSidePanels({.right = {.visible = true, .size = 445, .canHide = true},
                          .bottom = {.visible = true, .size = 200, .canHide = true}});
    page->ComputeVisibility();
    page->CaricaLingua();
    page->DataToForm();
    page->show();
}

TQVLogicLoop& LoopPageTest::Loop() const
{
    return *panel.GetQvLogicLoop(0);
}

TQVLoopDevice& LoopPageTest::Add(int address, ELoopDevice_Type type, quint8 phisicalLoop)
{
    auto device = CreateLoopDeviceModel(QStringLiteral("Device %1").arg(address), &Loop(), address - 1, address, type,
                                        panel.PanelType(), panel.GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version());
    TQVLoopDevice* placed = Loop().AddDevice(device, phisicalLoop);
    if (placed == nullptr)
        throw std::runtime_error("model not allowed on the loop");
    return *placed;
}

void LoopPageTest::Select(const QList<int>& addresses)
{
    QAbstractItemModel& model = *page->lvDevices->model();
    QItemSelectionModel& selection = *page->lvDevices->selectionModel();
    for (int row = 0; row < model.rowCount(); ++row) {
        if (addresses.contains(model.index(row, TLoopDevicesModel::colAddress).data().toInt()))
            selection.select(model.index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

QList<int> LoopPageTest::ListedAddresses() const
{
    QList<int> addresses;
    for (const QString& text : ColumnTexts(TLoopDevicesModel::colAddress))
        addresses << text.toInt();
    return addresses;
}

QStringList LoopPageTest::ColumnTexts(int column, int role) const
{
    const QAbstractItemModel& model = *page->lvDevices->model();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, column).data(role).toString();
    return texts;
}

QStringList LoopPageTest::Journal(qsizetype fromLine) const
{
    // "hh:mm:ss.mmm pty RX 7E 00 ...  NAME": the frame's bytes and the command's name.
    static const QRegularExpression received(QStringLiteral(" RX ((?:[0-9A-F]{2} ?)+)  (\\w+)$"));
    QStringList journal;
    const QStringList lines = panels.sim().LogLines();
    for (qsizetype i = fromLine; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = received.match(lines[i]);
        if (!match.hasMatch())
            continue;
        const QByteArray frame = Unstuffed(QByteArray::fromHex(match.captured(1).toLatin1()));
        QString entry = match.captured(2);
        // Start, length (2), link command (2), application command (2), then the page header.
        if (entry.contains(QLatin1StringView("PARAMETERS")) || entry.contains(QLatin1StringView("PAGE")))
            entry += QStringLiteral(" %1/%2/%3").arg(quint8(frame[7])).arg(quint8(frame[8])).arg(quint8(frame[9]));
        else if (entry == QLatin1StringView("RT_LOOP"))
            entry += QStringLiteral(" %1/%2").arg(quint8(frame[7])).arg(quint8(frame[8]));
        journal << entry;
    }
    return journal;
}

QStringList LoopPageTest::JournalOf(QAction& action)
{
    const qsizetype mark = panels.sim().LogLines().size();
    action.trigger();
    return Journal(mark);
}
