/*
 * MakePackage writes the images as a JSON description next to the package path and runs the Python
 * maker with the panel files key to produce the package file. The fixture starts the simulated
 * panels with peripheral flashing sent to the scratch folder, and links the tab to the host and
 * the panel. It also replaces the tab's wait with one that first calls onWait and then records
 * each pause in waits. Browse queues the file dialog's answer before clicking, so the scripted
 * dialogs must have it ready when the tab asks.
 */
#include "pages/maintenance/firmware_upgrade/tests/firmware_upgrade_fixture.h"

#include "panel_link/files/panel_files_key.h"
#include "panel_model/panel/qv_panel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTreeWidget>

QString MakePackage(const ScratchFolder& folder, const QString& name, const QList<PackageImage>& images, quint16 product)
{
    QJsonArray list;
    for (const PackageImage& image : images) {
        // A negative product takes the product passed in; the image bytes travel as hex text and
        // the version as four numbers.
        list.append(QJsonObject{{QStringLiteral("product"), image.product < 0 ? product : image.product},
                                {QStringLiteral("fw"), TQVPanel::GetQVFwIdentifier(image.kind)},
                                {QStringLiteral("version"),
                                 QJsonArray{image.version[0], image.version[1], image.version[2], image.version[3]}},
                                {QStringLiteral("data"), QString::fromLatin1(image.data.toHex())}});
    }
    const QString path = folder.Path(name);
    const QString description = path + QStringLiteral(".json");
    // The description is written as compact JSON to "<name>.json" beside the package.
    WriteFileBytes(description, QJsonDocument(list).toJson(QJsonDocument::Compact));
    RunTool(QStringLiteral("python3"),
            {qEnvironmentVariable("QV_SOURCE_DIR") + QStringLiteral("/pages/maintenance/firmware_upgrade/tests/make_fw_package.py"),
             description, PanelFilesKey(), path});
    return path;
}

FirmwareUpgradeTab::FirmwareUpgradeTab()
    : panels({QStringLiteral("--peripheral-flash"), folder.Path(QString())}), panel(panels.NewPanel()), host(*panel)
{
    tab.LinkHost(&host);
    tab.LinkPanel(panel.get());
    tab.CaricaLingua();
    tab.SetWait([this](int milliseconds) {
        if (onWait)
            onWait(milliseconds);
        waits << milliseconds;
    });
}

std::array<int, 4> FirmwareUpgradeTab::PanelMainVersion() const
{
    // Dereferenced without a check, so the panel must have a main-controller firmware.
    const TVersionNumber& version = panel->GetQVFirmware(EMcuId_Type::mfMAIN_CTRL)->Version();
    return {version.Major(), version.Minor(), version.Revision(), version.Build()};
}

QString FirmwareUpgradeTab::Package(const QString& name, const QList<PackageImage>& images) const
{
    return MakePackage(folder, name, images, panel->ProductCode());
}

void FirmwareUpgradeTab::Browse(const QString& path)
{
    dialogs.fileAnswers.push_back(path);
    tab.btnBrowseFwFileClick();
}

void FirmwareUpgradeTab::Tick(const QString& caption)
{
    const QList<QTreeWidgetItem*> found = tab.lvFirmwareUpgradeList->findItems(caption, Qt::MatchExactly, 0);
    // A failing ASSERT leaves only this helper, so the test itself carries on afterwards.
    ASSERT_EQ(found.size(), 1) << caption.toStdString();
    found.front()->setCheckState(0, Qt::Checked);
}

QByteArray FirmwareUpgradeTab::Flashed(const QString& name) const
{
    QFile file(folder.Path(name));
    // A flash that never landed reads as empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
