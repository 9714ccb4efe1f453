// The right panel of the loop page hosts the editor of the selected devices: every selection
// change stores the shown editor's edits, frees it and shows a new one linked to the newly
// selected devices in address order; no selection, no editor. A switch to the grid stores
// the edits too, and a click in the grid shows the clicked device.
#include "app/page_framework/frame_selected_object.h"
#include "common/xml/named.h"
#include "pages/loop_zone/loop_grid/loop_grid_panel.h"
#include "pages/loop_zone/loop_page/tests/loop_page_fixture.h"
#include "panel_model/devices/qv_loop_device.h"
#include "test_support/panel_model/installation_fixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QItemSelectionModel>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {
// An editor that notes what the host asks of it.
class NotingEditor : public TFrameSelectedObject
{
public:
    NotingEditor(QWidget* parent, QStringList& log) : TFrameSelectedObject(parent), log_(log) {}
    void CaricaLingua() override {}
    void DataToForm() override { log_ << u"DataToForm "_s + Linked(); }
    void FormToData() override { log_ << u"FormToData "_s + Linked(); }

private:
    QString Linked() const
    {
        QStringList names;
        for (const TNamed* object : linkedObjectsList())
            names << QString::number(static_cast<const TQVLoopDevice*>(object)->addressOnLoop());
        return names.join(u',');
    }
    QStringList& log_;
};

class LoopPageEditorHost : public LoopPageTest
{
protected:
    LoopPageEditorHost()
    {
        for (const int address : {2, 5, 9})
            Add(address);
        page->EditorHost().SetEditorMaker([this](QWidget* parent) {
            auto* editor = new NotingEditor(parent, log);
            editors << editor;
            return editor;
        });
        Open();
    }
    void SelectOnly(const QList<int>& addresses)
    {
        page->ClearSelection();
        Select(addresses);
    }

    QStringList log;
    QList<QPointer<NotingEditor>> editors;
};
} // namespace

TEST_F(LoopPageEditorHost, TheEditorIsLinkedToTheSelectedDevicesInAddressOrder)
{
    Select({9, 2});
    ASSERT_NE(page->EditorHost().Editor(), nullptr);
    EXPECT_TRUE(page->sbRightScrollArea->widget()->isAncestorOf(page->EditorHost().Editor()));
    EXPECT_EQ(log.last(), u"DataToForm 2,9"_s);
    EXPECT_FALSE(host.busy);
}

TEST_F(LoopPageEditorHost, ASelectionChangeStoresTheEditsThenFreesTheEditor)
{
    Select({5});
    log.clear();
    SelectOnly({9});
    EXPECT_EQ(log, (QStringList{u"FormToData 5"_s, u"DataToForm 9"_s}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editors.first().isNull());
    // The user unselects every row.
    page->lvDevices->selectionModel()->clearSelection();
    EXPECT_EQ(page->EditorHost().Editor(), nullptr);
    EXPECT_EQ(log.last(), u"FormToData 9"_s);
}

TEST_F(LoopPageEditorHost, WhileAnotherCommandRunsASelectionChangeLeavesTheEditor)
{
    Select({5});
    log.clear();
    host.busy = true;
    Select({9});
    EXPECT_EQ(log, QStringList());
    host.busy = false;
}

TEST_F(LoopPageEditorHost, ClosingThePageStoresTheEditsAndUnlinksTheEditor)
{
    Select({2, 5});
    NotingEditor* editor = editors.last();
    log.clear();
    page->FormToData();
    EXPECT_EQ(log, QStringList{u"FormToData 2,5"_s});
    EXPECT_TRUE(editor->linkedObjectsList().isEmpty());
}

TEST_F(LoopPageEditorHost, SwitchingViewsStoresTheEditsAndAGridClickShowsTheClickedDevice)
{
    Select({5});
    log.clear();
    page->tbtnListGrid->trigger();
    EXPECT_EQ(log, QStringList{u"FormToData 5"_s});
    EXPECT_EQ(page->EditorHost().Editor(), nullptr);
    page->pnlGridView->SelectSlot(8);
    EXPECT_EQ(log.last(), u"DataToForm 9"_s);
    log.clear();
    page->pnlGridView->SelectSlot(1);
    EXPECT_EQ(log, (QStringList{u"FormToData 9"_s, u"DataToForm 2"_s}));
}

TEST_F(LoopPageEditorHost, WithNothingSelectedTheRightPanelAsksForADevice)
{
    const auto* prompt = page->sbRightScrollArea->findChild<QLabel*>(u"lblNoSelection"_s);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), u"Select a device to edit it"_s);
    EXPECT_TRUE(prompt->isVisible());
    Select({5});
    EXPECT_FALSE(prompt->isVisible()) << "the editor takes its place";
    page->lvDevices->clearSelection();
    EXPECT_TRUE(prompt->isVisible());
}

namespace {
class LoopPageFirstFamily : public LoopPageTest
{
protected:
    LoopPageFirstFamily() : LoopPageTest(Epanel_Variant::pvQV783) {}
};
} // namespace

// A first-family panel's devices have no editor: beside a selected device the right panel
// says so instead of showing an empty form, and viewing the page keeps the file as it is.
TEST_F(LoopPageFirstFamily, TheRightPanelSaysTheDevicesHaveNoSettingsToEdit)
{
    for (const int address : {2, 5})
        Add(address).SetName(u"Room %1"_s.arg(address));
    const QString before = InstallationXml(*installation);
    Open();
    Select({5});
    EXPECT_EQ(page->EditorHost().Editor(), nullptr);
    EXPECT_EQ(page->sbRightScrollArea->findChild<TFrameSelectedObject*>(), nullptr);
    const auto* note = page->sbRightScrollArea->findChild<QLabel*>(u"lblNoSelection"_s);
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), u"The devices of this panel have no settings to edit here"_s);
    page->FormToData();
    EXPECT_EQ(InstallationXml(*installation).toStdString(), before.toStdString());
}
