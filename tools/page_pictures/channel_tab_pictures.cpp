#include "tools/page_pictures/channel_tab_pictures.h"

#include "pages/loop_zone/loop_device_editor/frame_loop_device.h"
#include "pages/loop_zone/loop_page/frame_loop_page.h"
#include "panel_model/devices/qv_loop_device.h"
#include "panel_model/installation/qv_installation.h"
#include "panel_model/panel/qv_panel.h"
#include "tools/page_pictures/loop_pages.h"
#include "tools/page_pictures/page_walk.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>

namespace {
using enum ELoopDevice_Type;

// A tab pictured, on the first listed device of the model whose editor shows it.
struct SChannelTab {
    ELoopDevice_Type type;
    int page;  // of TFrameLoopDevice::pcDevProg
};
constexpr SChannelTab kChannelTabs[] = {
    {dtTOF322, TFrameLoopDevice::kFirstInPage}, {dtNXB322, TFrameLoopDevice::kFirstInPage},
    {dtVKH322, TFrameLoopDevice::kFirstInPage}, {dtJEV372, TFrameLoopDevice::kFirstOutPage},
    {dt365K, TFrameLoopDevice::kBasePage},      {dt365K, TFrameLoopDevice::kRemoteLedPage},
};

// Selects the listed devices of the tab's model in turn until one's editor shows the tab, and
// returns that editor; null when none does.
TFrameLoopDevice* SelectFirstWithTab(TFrameLoopPage& page, const SChannelTab& tab)
{
    QTableView& list = *page.lvDevices;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        const TQVLoopDevice* device = ListedDevice(list, row);
        if (device == nullptr || device->DeviceType() != tab.type)
            continue;
        const QModelIndex index = list.model()->index(row, 0);
        list.selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list.scrollTo(index);
        QCoreApplication::processEvents();
        auto* editor = qobject_cast<TFrameLoopDevice*>(page.EditorHost().Editor());
        if (editor != nullptr && editor->pcDevProg->isTabVisible(tab.page))
            return editor;
    }
    return nullptr;
}

// Pictures the page with its window as much taller as the right panel needs to show the
// editor whole (the output-channel editor is taller than the window), then gives the window
// its size back.
void PictureEditorWhole(PageWalk& walk, const QString& family, const QString& baseName, const QString& what, TFrameLoopPage& page)
{
    const QScrollArea& area = *page.sbRightScrollArea;
    const QWidget& editor = *area.widget();
    // Word-wrapped captions make the editor taller than its size hint at the panel's width.
    const int height = std::max(editor.sizeHint().height(), editor.heightForWidth(area.viewport()->width()));
    QWidget& window = *page.window();
    const QSize size = window.size();
    window.setFixedSize(size + QSize(0, std::max(0, height - area.viewport()->height())));
    walk.PictureWhole(family, baseName, what, page);
    window.setFixedSize(size);
    QCoreApplication::processEvents();
}
} // namespace

void PictureChannelTabs(PageWalk& walk, const QString& family, QWidget& view, const TQVInstallation& installation)
{
    const TQVPanel* panel = installation.GetPanel(EpanelNet_Type::pntMASTER);
    if (panel == nullptr || panel->PanelType() != Epanel_Type::ptQV736)
        return;
    // Each loop page opened once: the tabs its devices show are pictured there, the rest on the next.
    QList<const SChannelTab*> missing;
    for (const SChannelTab& tab : kChannelTabs)
        missing << &tab;
    VisitLoopPages(view, [&](TFrameLoopPage& page) {
        for (qsizetype i = 0; i < missing.size();) {
            const SChannelTab& tab = *missing[i];
            TFrameLoopDevice* editor = SelectFirstWithTab(page, tab);
            if (editor == nullptr) {
                ++i;
                continue;
            }
            editor->pcDevProg->setCurrentIndex(tab.page);
            // The new editor's height reaches the scroll area one layout pass later.
            QCoreApplication::processEvents();
            const QString model = TQVLoopDevice::GetDeviceTypeString(tab.type);
            const QString caption = editor->pcDevProg->tabText(tab.page);
            // loop-input-<model>-in1, loop-output-<model>-out1, loop-output-<model>-base, ...
            const QString kind = tab.page < TFrameLoopDevice::kFirstOutPage ? QStringLiteral("input") : QStringLiteral("output");
            const QString baseName = QStringLiteral("loop-%1-%2-%3").arg(kind, model.section(u' ', 0, 0), caption);
            PictureEditorWhole(walk, family, baseName.toLower().replace(u' ', u'-'),
                               QStringLiteral("Loop page, %1 selected, %2 tab").arg(model, caption), page);
            missing.removeAt(i);
        }
        page.ClearSelection();
        return missing.isEmpty();
    });
}
