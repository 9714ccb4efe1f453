// The installation files as the program's File Save writes them, byte for byte: the largest
// installation (the benchmarks') and each family's installation of the page pictures keep the
// SHA-256 of their ".xml" and ".qvi" files, and a ".qvi" file opened and saved again gives the
// same ".xml" bytes. The installations are made deterministic first: the clock stopped, the
// program's version, the customer's serial and the communicators' supervision start fixed, the
// map node ids numbered from 1.
#include "app/shell/frm_main.h"
#include "app/shell/qon_core.h"
#include "common/events/panel_communicator.h"
#include "common/maps/graphic_map_node.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/console_fixture.h"
#include "test_support/app/scripted_dialogs.h"
#include "test_support/app/stopped_clock.h"
#include "test_support/panel_model/installation_fixture.h"
#include "tools/page_pictures/populated_installations.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <memory>
#include <vector>

namespace {
std::string Sha256OfFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
}

// Map node ids come from a process-wide counter, so they depend on the nodes made before in the
// process: number the nodes 1, 2, ... in breadth-first order, the links between them kept.
void NumberMapNodes(TTavrinGraphicMapNode& root)
{
    std::vector<TTavrinGraphicMapNode*> nodes{&root};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (int child = 0; child < nodes[i]->ChildCount(); ++child)
            nodes.push_back(nodes[i]->ChildNode(child));
    }
    std::map<quint32, quint32> numbers;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        numbers[nodes[i]->Id] = static_cast<quint32>(i + 1);
    for (TTavrinGraphicMapNode* node : nodes) {
        node->Id = numbers.at(node->Id);
        if (node->ObjData.mapNodeRef != 0)
            node->ObjData.mapNodeRef = numbers.at(node->ObjData.mapNodeRef);
    }
}

// What the installation took from the clocks and the random generator, fixed.
void MakeDeterministic(TQVInstallation& installation)
{
    installation.CustomerData().Serial = QStringLiteral("3380140326092653589_7");
    const QDateTime supervisionStart(QDate(2026, 3, 14), QTime(9, 0));
    for (int p = 0; p < installation.PanelsCount(); ++p) {
        const TQVPanel& panel = *installation.PanelsByIdx(p);
        for (quint8 c = 0; c < panel.NUM_COMMUNICATORS(); ++c)
            panel.GetRawCommunicator(c)->SupervisionStartTime = supervisionStart;
    }
    NumberMapNodes(installation.RtData().graphicMapRoot());
}

std::unique_ptr<TQVInstallation> PicturedInstallation(std::size_t family)
{
    return std::move(PopulatedInstallations(380).at(family).installation);
}

struct FileBytesCase {
    const char* name;
    std::unique_ptr<TQVInstallation> (*make)();
    const char* xmlSha256;
    const char* qviSha256;
};

void PrintTo(const FileBytesCase& c, std::ostream* out)
{
    *out << c.name;
}

const FileBytesCase kCases[] = {
    {"LargestNetwork", &LargestNetworkInstallation, "21d173efe862774c1d5a1527debb5270f402f8e264428bbf81fdaf1d5368ebe1",
     "1aa66c99ee1ef3524895f751453b1519c3c1ab8cf51ea77f8bcac7a7259505e6"},
    {"PicturedFirstFamily", [] { return PicturedInstallation(0); }, "1ff959fb2df17bae5942102f2aad8a0e69026b9fa1fa5fee33ed31b673b3c331",
     "e481c5106caff308a689285f25691f16b4cf247022202929e28fec7da8000c29"},
    {"PicturedSecondFamily", [] { return PicturedInstallation(1); }, "773baa58e88015846f80877ffc5d5cc1d16b341b03417a4c99b56b303466a287",
     "1693edc994c6deda24c149b97a6d2b8b9f73466c3193fb797a8555de07dd0c16"},
};

struct InstallationFileBytes : ::testing::TestWithParam<FileBytesCase> {
    QString File(const char* name) const { return files.filePath(QLatin1String(name)); }

    ScriptedDialogs dialogs;
    ScratchConsole console;
    TfrmMain window{console.Core()};
    StoppedClock clock;
    QTemporaryDir files;
};
} // namespace

TEST_P(InstallationFileBytes, SaveWritesTheKeptBytesAndAReopenedFileSavesToThem)
{
    const FileBytesCase& c = GetParam();
    console.settings.config.Ver = QStringLiteral("1.0.0.1");
    std::unique_ptr<TQVInstallation> installation = c.make();
    MakeDeterministic(*installation);
    auto& installations = console.Core().Installations();
    installations.push_back(std::move(installation));

    ASSERT_TRUE(window.SaveToXml(0, File("site.xml")));
    ASSERT_TRUE(window.SaveToXml(0, File("site.qvi")));
    const std::string xmlSha256 = Sha256OfFile(File("site.xml"));
    EXPECT_EQ(xmlSha256, c.xmlSha256);
    EXPECT_EQ(Sha256OfFile(File("site.qvi")), c.qviSha256);

    installations.clear();
    int index = -1;
    QString failure;
    ASSERT_TRUE(window.LoadFromXml(File("site.qvi"), index, failure)) << failure.toStdString();
    ASSERT_TRUE(window.SaveToXml(index, File("again.xml")));
    EXPECT_EQ(Sha256OfFile(File("again.xml")), xmlSha256);
}

INSTANTIATE_TEST_SUITE_P(Installations, InstallationFileBytes, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FileBytesCase>& param) { return std::string(param.param.name); });
