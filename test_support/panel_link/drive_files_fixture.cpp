/*
 * Shared helpers for the file tests: whole files read and written under gtest checks, an outside
 * program run to its end with its output returned, and DrivePanels, which keeps a ModelPanels
 * alive so that NewPanel can build a second-family panel from the catalogue.
 */
#include "test_support/panel_link/drive_files_fixture.h"

#include "panel_model/catalogue/cfg_db.h"
#include "panel_model/catalogue/panel_cfg.h"
#include "panel_model/panel/qv736p.h"
#include "test_support/panel_link/model_pages_fixture.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

// A file that will not open records a failure, but the test goes on and gets empty bytes.
QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Failures are recorded, not fatal: standard output is still returned after a time-out or a
// non-zero exit, and the exit-code failure shows standard error.
QByteArray RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    return process.readAllStandardOutput();
}

QByteArray RunPython(const QString& script, const QStringList& arguments)
{
    // With -c, the arguments after the script become the script's sys.argv[1:].
    return RunTool(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), script} + arguments);
}

DrivePanels::DrivePanels() : panels_(std::make_unique<model_pages::ModelPanels>()) {}

DrivePanels::~DrivePanels() = default;

std::unique_ptr<TQV736P> DrivePanels::NewPanel() const
{
    const Epanel_Variant variant = Epanel_Variant::pvQV736E;
    const TFirmwareCfg& firmware = *CfgDb().PanelCfg(Epanel_Type::ptQV736).SearchClosestFirmware(variant, QString());
    return std::make_unique<TQV736P>(QStringLiteral("Panel"), nullptr, 0, variant, firmware);
}
