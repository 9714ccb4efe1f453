// The panel tree: its nodes in both working modes, the page each node opens, the selection
// veto of the communicator nodes and the selection mark, over a real tree view.
#include "app/installation_view/panel_tree_model.h"
#include "common/text/language_mngr.h"
#include "panel_model/communicators/qv733_ip.h"
#include "panel_model/communicators/qv733_pstn.h"
#include "panel_model/panel/qv_panel.h"
#include "test_support/app/installation_view_fixture.h"
#include "test_support/panel_model/panel_fixture.h"

#include <QAbstractItemModelTester>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {
// One expected tree row. Position is the node's index in a parent-first walk: the children of
// Communicators, 8 to 10, come before Clock, 11.
struct ExpectedNode {
    int position;
    int parent;  // position of the parent; -1 top level
    const char* caption;
    int image;
    EswPage_Type page;
    int parameter;
};

// Asserts the node count first, so every lookup by position stays in range. Each node's parent is
// then identified through its position role, with -1 for a top-level node.
void ExpectNodes(const TPanelTreeModel& model, const std::vector<ExpectedNode>& expected)
{
    ASSERT_EQ(model.NodeCount(), static_cast<int>(expected.size()));
    for (const ExpectedNode& node : expected) {
        const QModelIndex index = model.IndexAtPosition(node.position);
        EXPECT_EQ(index.data().toString(), QString::fromUtf8(node.caption)) << "node " << node.position;
        EXPECT_EQ(index.data(TPanelTreeModel::ImageIndexRole).toInt(), node.image) << "node " << node.position;
        EXPECT_EQ(model.PageOf(index), node.page) << "node " << node.position;
        EXPECT_EQ(model.ParameterOf(index), node.parameter) << "node " << node.position;
        EXPECT_EQ(index.data(TPanelTreeModel::PositionRole).toInt(), node.position);
        const QModelIndex parent = model.parent(index);
        EXPECT_EQ(parent.isValid() ? parent.data(TPanelTreeModel::PositionRole).toInt() : -1, node.parent)
            << "node " << node.position;
    }
}

// Links the model to the installation and language manager before any build. The tester checks
// every model change and aborts the test on the first inconsistency. Being declared after the
// model, it is constructed after it and destroyed before it.
class PanelTree : public ::testing::Test
{
protected:
    PanelTree()
    {
        model.LinkInstallation(&installation);
        model.LinkLangMngr(&services.langMngr());
    }

    PanelTestServices services;
    PanelList installation;
    TPanelTreeModel model;
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};
} // namespace

// The counts in brackets are the devices in each loop. Devices 1 and 2 give "Loop 1 (2)", and
// device 3, added with last argument 2, gives "Loop 3 (1)". Loop nodes carry their 1-based number
// as parameter; every other node carries 0. In installer mode only the panel root starts expanded.
TEST_F(PanelTree, InstallerModeListsEveryPageOfASecondFamilyPanel)
{
    TQVPanel& panel = installation.Add(NewSecondFamilyPanel(Epanel_Variant::pvQV736NE));
    AddLoopDevice(panel, 0, 1, ELoopDevice_Type::dt326KM, 0);
    AddLoopDevice(panel, 0, 2, ELoopDevice_Type::dt326KM, 0);
    AddLoopDevice(panel, 0, 3, ELoopDevice_Type::dt326KM, 2);
    model.BuildPanelTree(EpanelNet_Type::pntMASTER);

    EXPECT_EQ(model.SelectedPanel(), &panel);
    ExpectNodes(model, {
                           {0, -1, "QV736-1.14.2.0", 83, EswPage_Type::ptPANEL_DETAILS, 0},
                           {1, 0, "Loop 1 (2)", 1, EswPage_Type::ptLOOP, 1},
                           {2, 0, "Loop 2 (0)", 1, EswPage_Type::ptLOOP, 2},
                           {3, 0, "Loop 3 (1)", 1, EswPage_Type::ptLOOP, 3},
                           {4, 0, "Zones", 2, EswPage_Type::ptZONE, 0},
                           {5, 0, "Panel outputs", 3, EswPage_Type::ptOUTPUTS, 0},
                           {6, 0, "General options", 4, EswPage_Type::ptOPTIONS, 0},
                           {7, 0, "Communicators", 5, EswPage_Type::ptCOMMUNICATORS, 0},
                           {8, 7, "PSTN", 6, EswPage_Type::ptPSTN, 0},
                           {9, 7, "IP", 7, EswPage_Type::ptIP, 0},
                           {10, 7, "Events", 8, EswPage_Type::ptEVENTS, 0},
                           {11, 0, "Clock", 13, EswPage_Type::ptCLOCK, 0},
                           {12, 0, "Log", 14, EswPage_Type::ptLOG, 0},
                           {13, 0, "Utilities", 34, EswPage_Type::ptUTILS, 0},
                           {14, -1, "User Mode", 16, EswPage_Type::ptUSER_MODE, 0},
                           {15, 14, "Graphic Maps", 18, EswPage_Type::ptGRAPHIC_MAPS, 0},
                       });
    EXPECT_TRUE(model.StartsExpanded(model.IndexAtPosition(0)));
    EXPECT_FALSE(model.StartsExpanded(model.IndexAtPosition(14)));
}

// The root image depends on family and variant: second-family E and G give 35, NE gives 83, and
// the first-family QV763 gives 0.
TEST_F(PanelTree, RootPictureFollowsFamilyAndVariant)
{
    struct Case {
        bool secondFamily;
        Epanel_Variant variant;
        int image;
    };
    const Case cases[] = {{true, Epanel_Variant::pvQV736E, 35},
                          {true, Epanel_Variant::pvQV736G, 35},
                          {true, Epanel_Variant::pvQV736NE, 83},
                          {false, Epanel_Variant::pvQV763, 0}};
    for (const Case& c : cases) {
        // Clearing the list leaves exactly one panel for each rebuild.
        installation.panels.clear();
        installation.Add(c.secondFamily ? NewSecondFamilyPanel(c.variant) : NewFirstFamilyPanel(c.variant));
        model.BuildPanelTree(EpanelNet_Type::pntMASTER);
        EXPECT_EQ(model.IndexAtPosition(0).data(TPanelTreeModel::ImageIndexRole).toInt(), c.image)
            << static_cast<int>(c.variant);
    }
}

// The device added with loop argument 1 appears under Loop 2, which leaves Loop 1 empty. The count
// is two loop nodes plus the thirteen non-loop nodes seen in the installer tree. Zones follows at
// position 3, right after the loops.
TEST_F(PanelTree, TwoLogicLoopsOfOnePhysicalLoopGiveLoopsOneAndTwo)
{
    TQVPanel& panel = installation.Add(NewFirstFamilyPanel(Epanel_Variant::pvQV783));
    AddLoopDevice(panel, 1, 7, ELoopDevice_Type::dt326KM);
    model.BuildPanelTree(EpanelNet_Type::pntMASTER);

    EXPECT_EQ(model.NodeCount(), 2 + 13);
    EXPECT_EQ(model.IndexAtPosition(1).data().toString(), u"Loop 1 (0)");
    EXPECT_EQ(model.IndexAtPosition(2).data().toString(), u"Loop 2 (1)");
    EXPECT_EQ(model.PageOf(model.IndexAtPosition(2)), EswPage_Type::ptLOOP);
    EXPECT_EQ(model.ParameterOf(model.IndexAtPosition(2)), 2);
    EXPECT_EQ(model.PageOf(model.IndexAtPosition(3)), EswPage_Type::ptZONE);
}

// User mode keeps only the root, Zones, User Mode and Graphic Maps, and both top-level nodes start
// expanded.
TEST_F(PanelTree, UserModeOffersZonesUserModeAndGraphicMaps)
{
    installation.Add(NewSecondFamilyPanel());
    installation.mode = EWorkingMode::wmUSER_MODE;
    model.BuildPanelTree(EpanelNet_Type::pntMASTER);

    ExpectNodes(model, {
                           {0, -1, "QV736-1.14.2.0", 35, EswPage_Type::ptPANEL_DETAILS, 0},
                           {1, 0, "Zones", 2, EswPage_Type::ptZONE, 0},
                           {2, -1, "User Mode", 16, EswPage_Type::ptUSER_MODE, 0},
                           {3, 2, "Graphic Maps", 18, EswPage_Type::ptGRAPHIC_MAPS, 0},
                       });
    EXPECT_TRUE(model.StartsExpanded(model.IndexAtPosition(0)));
    EXPECT_TRUE(model.StartsExpanded(model.IndexAtPosition(2)));
}

// The installation holds only a master panel, so building for another net type finds no panel and
// leaves the tree empty.
TEST_F(PanelTree, WithoutThePanelTheTreeIsEmpty)
{
    installation.Add(NewSecondFamilyPanel());
    model.BuildPanelTree(EpanelNet_Type::pntSLAVE_2);
    EXPECT_EQ(model.NodeCount(), 0);
    EXPECT_EQ(model.SelectedPanel(), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(PanelTree, CommunicatorNodesNeedTheirCommunicator)
{
    TQVPanel& panel = installation.Add(NewSecondFamilyPanel());
    model.BuildPanelTree(EpanelNet_Type::pntMASTER);
    // Loop nodes sit at positions 1 to L, so the later nodes are found by offset. With L = 3, PSTN
    // is at 8, as in the installer listing.
    const int L = panel.TOTAL_PHISICAL_LOOPS_NUM();
    const QModelIndex pstnNode = model.IndexAtPosition(L + 5);
    const QModelIndex ipNode = model.IndexAtPosition(L + 6);
    const QModelIndex eventsNode = model.IndexAtPosition(L + 7);

    using P = Epresence_Type;
    struct Case {
        P pstn;
        P ip;
        bool overTcp;
        bool pstnAllowed;
        bool ipAllowed;
        bool eventsAllowed;
    };
    // PSTN needs its communicator present and enabled. IP needs its communicator present, enabled
    // or not, or a connection over TCP. Events needs either communicator present and enabled; TCP
    // alone is not enough.
    const Case cases[] = {
        {P::prtNOT_PRESENT, P::prtNOT_PRESENT, false, false, false, false},
        {P::prtPRESENT_NOT_ENABLED, P::prtNOT_PRESENT, false, false, false, false},
        {P::prtPRESENT_AND_ENABLED, P::prtNOT_PRESENT, false, true, false, true},
        {P::prtNOT_PRESENT, P::prtPRESENT_NOT_ENABLED, false, false, true, false},
        {P::prtNOT_PRESENT, P::prtPRESENT_AND_ENABLED, false, false, true, true},
        {P::prtNOT_PRESENT, P::prtNOT_PRESENT, true, false, true, false},
    };
    for (const Case& c : cases) {
        // Presence changes without a rebuild, so CanSelect reads the communicator state at call
        // time.
        panel.CommunicatorPSTN()->Presence = c.pstn;
        panel.CommunicatorIP()->Presence = c.ip;
        const auto label = ::testing::Message() << static_cast<int>(c.pstn) << "/" << static_cast<int>(c.ip) << "/" << c.overTcp;
        EXPECT_EQ(model.CanSelect(pstnNode, c.overTcp), c.pstnAllowed) << label;
        EXPECT_EQ(model.CanSelect(ipNode, c.overTcp), c.ipAllowed) << label;
        EXPECT_EQ(model.CanSelect(eventsNode, c.overTcp), c.eventsAllowed) << label;
        // The Communicators node itself is selectable in every case.
        EXPECT_TRUE(model.CanSelect(model.IndexAtPosition(L + 4), c.overTcp)) << label;
    }
}

// Captions are fixed at build time: a device added afterwards shows only after
// AggiornaTestoLoopSuAlbero refreshes the loop texts.
TEST_F(PanelTree, LoopCaptionsFollowTheModelAfterARead)
{
    TQVPanel& panel = installation.Add(NewSecondFamilyPanel());
    model.BuildPanelTree(EpanelNet_Type::pntMASTER);
    AddLoopDevice(panel, 0, 5, ELoopDevice_Type::dt326KM, 1);
    EXPECT_EQ(model.IndexAtPosition(2).data().toString(), u"Loop 2 (0)");

    model.AggiornaTestoLoopSuAlbero();
    EXPECT_EQ(model.IndexAtPosition(2).data().toString(), u"Loop 2 (1)");
}

TEST_F(PanelTree, OneNodeCarriesTheSelectionMark)
{
    installation.Add(NewSecondFamilyPanel());
    model.BuildPanelTree(EpanelNet_Type::pntMASTER);
    // Collects every position whose state image equals the selection mark.
    auto marks = [this] {
        std::vector<int> marked;
        for (int position = 0; position < model.NodeCount(); ++position) {
            if (model.IndexAtPosition(position).data(TPanelTreeModel::StateImageRole).toInt() ==
                TPanelTreeModel::kSelectedStateImage)
                marked.push_back(position);
        }
        return marked;
    };
    // Marking a second node moves the mark rather than adding one, so only 6 remains.
    model.MarkSelectedNode(model.IndexAtPosition(4));
    model.MarkSelectedNode(model.IndexAtPosition(6));
    EXPECT_EQ(marks(), std::vector<int>{6});
    model.RemoveSelectedNodePicture();
    EXPECT_TRUE(marks().empty());
}

// The two top-level rows are the panel root and User Mode; Graphic Maps is the first child of row
// 1. Pictures come from the icon lookup, keyed by image index, when the view asks for the
// decoration role.
TEST_F(PanelTree, TreeViewShowsTheNodesWithTheirPictures)
{
    installation.Add(NewSecondFamilyPanel());
    std::vector<int> iconsAsked;
    // Records each image index requested and returns a filled 20x20 pixmap, so the icon is never
    // null.
    model.SetIconLookup([&iconsAsked](int image) {
        iconsAsked.push_back(image);
        QPixmap picture(20, 20);
        picture.fill(Qt::red);
        return QIcon(picture);
    });
    model.BuildPanelTree(EpanelNet_Type::pntMASTER);
    QTreeView view;
    view.setModel(&model);
    view.expandAll();
    view.show();

    EXPECT_EQ(view.model()->rowCount(), 2);
    const QModelIndex graphicMaps = model.index(0, 0, model.index(1, 0));
    EXPECT_EQ(graphicMaps.data().toString(), u"Graphic Maps");
    EXPECT_FALSE(graphicMaps.data(Qt::DecorationRole).value<QIcon>().isNull());
    view.setCurrentIndex(graphicMaps);
    EXPECT_EQ(model.PageOf(view.currentIndex()), EswPage_Type::ptGRAPHIC_MAPS);
    // 18 is the Graphic Maps image, so the view must have asked for it.
    EXPECT_NE(std::find(iconsAsked.begin(), iconsAsked.end(), 18), iconsAsked.end());
}
