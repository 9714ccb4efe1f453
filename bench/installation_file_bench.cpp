// The main window's File Save and File Open of the largest installation (8 first-family panels,
// 4000 devices), as the installer waits for them: ".qvi" (zlib at the default level) and ".xml"
// (indented text), written through QSaveFile, the status-bar progress stepped and window events
// handled as the program does, the worker thread polled every 10 ms. Each step is also timed
// alone in the same run, and the counters give its share of the whole:
// - saving: the tree (the installation's ToXmlNode), the text, the compression, the progress
//   updates (the compression with the window's progress minus without), the file writing;
// - opening: reading the file into the document (decompression and parse), building the
//   installation from it.
// What is left ("rest_share") is the waiting on the worker and the other window work.
#include "app/shell/frm_main.h"
#include "app/shell/installation_file.h"
#include "app/shell/qon_core.h"
#include "bench/gui_bench_runtime.h"
#include "common/xml/xml_document_bytes.h"
#include "panel_model/catalogue/qv_stuff_factory.h"
#include "panel_model/installation/qv_installation.h"
#include "test_support/app/console_fixture.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <map>
#include <memory>

namespace {
using Clock = std::chrono::steady_clock;

int argc = 1;
char programName[] = "installation_file_bench";
char* argv[] = {programName, nullptr};

QApplication& Application()
{
    SetRuntimeFolder();
    static QApplication application(argc, argv);
    return application;
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A console with the largest installation open, and a scratch folder for its files.
struct FileWorld {
    FileWorld()
    {
        console.Core().Installations().push_back(LargestNetworkInstallation());
        window.show();
    }
    QString File(InstallationFileForm form) const
    {
        return folder.filePath(form == InstallationFileForm::Compressed ? QStringLiteral("site.qvi") : QStringLiteral("site.xml"));
    }
    const TQVInstallation& Installation() { return *console.Core().Installations().front(); }

    QApplication& application = Application();
    ScriptedDialogs dialogs;
    ScratchConsole console;
    TfrmMain window{console.Core()};
    QTemporaryDir folder;
};

// Step times summed over the iterations, reported as milliseconds and shares of the whole.
class StepTimes
{
public:
    void Add(const char* step, double milliseconds) { steps_[step] += milliseconds; }
    void Report(benchmark::State& state, double wholeMilliseconds) const
    {
        const double iterations = static_cast<double>(state.iterations());
        double parts = 0;
        for (const auto& [step, milliseconds] : steps_) {
            state.counters[std::string(step) + "_ms"] = milliseconds / iterations;
            state.counters[std::string(step) + "_share"] = milliseconds / wholeMilliseconds;
            parts += milliseconds;
        }
        state.counters["whole_ms"] = wholeMilliseconds / iterations;
        state.counters["rest_share"] = (wholeMilliseconds - parts) / wholeMilliseconds;
    }

private:
    std::map<std::string, double> steps_;
};

void FileSave(benchmark::State& state, InstallationFileForm form)
{
    FileWorld world;
    const QString file = world.File(form);
    double whole = 0;
    StepTimes steps;
    for (auto _ : state) {
        auto start = Clock::now();
        if (!world.window.SaveToXml(0, file)) {
            state.SkipWithError("File Save failed");
            break;
        }
        whole += MillisecondsSince(start);

        state.PauseTiming();
        pugi::xml_document document;
        start = Clock::now();
        world.Installation().ToXmlNode(document.append_child("QONI"));
        steps.Add("tree", MillisecondsSince(start));
        start = Clock::now();
        const QByteArray text = XmlDocumentToBytes(document);
        steps.Add("text", MillisecondsSince(start));
        start = Clock::now();
        QByteArray bytes = InstallationFileBytes(text, form);
        const double compression = MillisecondsSince(start);
        steps.Add("compression", compression);
        if (form == InstallationFileForm::Compressed) {
            world.window.ResetPb(static_cast<int>(text.size() / kCompressionChunk) + 1);
            start = Clock::now();
            bytes = InstallationFileBytes(text, form, [&world](bool) { world.window.IncrementPb(1, QStringLiteral("Saving Data:"), QStringLiteral("Compressing and saving data")); });
            steps.Add("progress", MillisecondsSince(start) - compression);
        }
        start = Clock::now();
        WriteInstallationFile(file, bytes);
        steps.Add("write", MillisecondsSince(start));
        state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
        state.ResumeTiming();
    }
    steps.Report(state, whole);
}

void FileOpen(benchmark::State& state, InstallationFileForm form)
{
    FileWorld world;
    const QString file = world.File(form);
    if (!world.window.SaveToXml(0, file)) {
        state.SkipWithError("File Save failed");
        return;
    }
    auto& installations = world.console.Core().Installations();
    // An open file is not opened again.
    installations.clear();
    double whole = 0;
    StepTimes steps;
    for (auto _ : state) {
        int index = -1;
        QString failure;
        auto start = Clock::now();
        if (!world.window.LoadFromXml(file, index, failure)) {
            state.SkipWithError("File Open failed");
            break;
        }
        whole += MillisecondsSince(start);

        state.PauseTiming();
        installations.pop_back();
        pugi::xml_document document;
        start = Clock::now();
        ReadInstallationDocument(file, document);
        steps.Add("read", MillisecondsSince(start));
        start = Clock::now();
        const auto installation = TQVStuffFactory::CreateInstallationFromXml(document.document_element());
        steps.Add("build", MillisecondsSince(start));
        state.ResumeTiming();
    }
    steps.Report(state, whole);
}

void FileSaveQvi(benchmark::State& state)
{
    FileSave(state, InstallationFileForm::Compressed);
}
void FileSaveXml(benchmark::State& state)
{
    FileSave(state, InstallationFileForm::Plain);
}
void FileOpenQvi(benchmark::State& state)
{
    FileOpen(state, InstallationFileForm::Compressed);
}
void FileOpenXml(benchmark::State& state)
{
    FileOpen(state, InstallationFileForm::Plain);
}
} // namespace

BENCHMARK(FileSaveQvi)->Unit(benchmark::kMillisecond);
BENCHMARK(FileSaveXml)->Unit(benchmark::kMillisecond);
BENCHMARK(FileOpenQvi)->Unit(benchmark::kMillisecond);
BENCHMARK(FileOpenXml)->Unit(benchmark::kMillisecond);
