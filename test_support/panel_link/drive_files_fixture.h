#pragma once
// Helpers of the thumb-drive, package and boot-loader file tests: a scratch folder, random
// bytes, whole files on disk, and Python or a command-line tool run as the outside reference.
#include "test_support/common/random_bytes_fixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class TQV736P;
namespace model_pages {
class ModelPanels;
}

// The key the file tests encipher with; never the product's key.
inline const QString kTestFileKey = QStringLiteral("00112233445566778899AABBCCDDEEFF");

QByteArray ReadFileBytes(const QString& path);
void WriteFileBytes(const QString& path, const QByteArray& bytes);

// Runs a program to its end; fails the test when it cannot start or exits with an error.
// Returns its standard output.
QByteArray RunTool(const QString& program, const QStringList& arguments);
// python3 -c script arguments...
QByteArray RunPython(const QString& script, const QStringList& arguments = {});

class ScratchFolder
{
public:
    QString Path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// What a second-family panel needs to exist in a test (the services of model_pages::ModelPanels),
// installed for the fixture's life.
class DrivePanels
{
public:
    DrivePanels();
    ~DrivePanels();
    DrivePanels(const DrivePanels&) = delete;
    DrivePanels& operator=(const DrivePanels&) = delete;

    // A panel at the defaults of the catalogue's newest firmware.
    std::unique_ptr<TQV736P> NewPanel() const;

private:
    std::unique_ptr<model_pages::ModelPanels> panels_;
};
