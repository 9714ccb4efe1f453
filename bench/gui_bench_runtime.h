#pragma once
// What a benchmark of the GUI layer sets before its QApplication: the program's folder layout
// (the build folder, parent of the benchmark's folder, holds the catalogue, languages and
// pictures) and the offscreen platform, unless the caller chose others.
#include <QByteArray>
#include <QtGlobal>
#include <filesystem>

inline void SetRuntimeFolder()
{
    if (qEnvironmentVariableIsEmpty("QV_RUNTIME_DIR")) {
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
        qputenv("QV_RUNTIME_DIR", QByteArray::fromStdString(program.parent_path().parent_path().string()));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}
