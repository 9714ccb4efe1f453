/*
 * Lays out the area under the title bar. A left part holds a page's content above an optional
 * bottom panel; a right panel stacks the action toolbar over a scroll area. Each side panel sits
 * behind a thin strip that hides or shows it on a click. A panel's open state is its fixed size:
 * zero means hidden, so its maximum size tells whether it is open. Each strip draws an arrow from
 * the shared 11 x 11 list, and its hint follows the panel's state.
 */
#include "app/page_framework/frame_page.h"

#include "app/page_framework/control_hint.h"
#include "app/pictures/gui_shared.h"
#include "app/widgets/paint_box.h"
#include "common/text/language_mngr.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The strips are one pixel wider than the 11-pixel arrows they carry.
constexpr int kStripThickness = 12;
constexpr int kArrowSize = 11;

// Draws an arrow of the shared 11 x 11 list.
void DrawArrow(QPainter& painter, QPoint topLeft, int image)
{
    // Without the shared image lists, no arrow is drawn.
    if (const TguiShared* shared = guiShared())
        shared->img11x11.Draw(painter, topLeft, image);
}
} // namespace

TFramePage::TFramePage(QWidget* parent)
    : TFramePageSimple(parent),
      pnlLeft(new QWidget(pnlClient)),
      pnlBottom(new QWidget(pnlLeft)),
      PnlBottomHider(new QWidget(pnlLeft)),
      pbxBottom(new TPaintBox(PnlBottomHider)),
      pnlRightHider(new QWidget(pnlClient)),
      pbxRight(new TPaintBox(pnlRightHider)),
      pnlRight(new QWidget(pnlClient)),
      tbActions(new QToolBar(pnlRight)),
      sbRightScrollArea(new QScrollArea(pnlRight)),
      sbRightScrollLayout(nullptr)
{
    pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    PnlBottomHider->setObjectName(QStringLiteral("PnlBottomHider"));
    pnlRightHider->setObjectName(QStringLiteral("pnlRightHider"));
    pnlRight->setObjectName(QStringLiteral("pnlRight"));
    tbActions->setObjectName(QStringLiteral("tbActions"));

    // The stretch at index 0 keeps the place that SetLeftContent fills. It pushes the strip and
    // the bottom panel to the bottom of the left part.
    auto* leftLayout = new QVBoxLayout(pnlLeft);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    leftLayout->addStretch(1);
    leftLayout->addWidget(PnlBottomHider);
    leftLayout->addWidget(pnlBottom);
    PnlBottomHider->setFixedHeight(kStripThickness);
    PnlBottomHider->setCursor(Qt::PointingHandCursor);
    (new QVBoxLayout(PnlBottomHider))->setContentsMargins(0, 0, 0, 0);
    PnlBottomHider->layout()->addWidget(pbxBottom);
    // A fixed height makes the maximum height equal the current one, which BottomPanelHeight
    // relies on.
    pnlBottom->setFixedHeight(initialPnlBottomSize);

    pnlRightHider->setFixedWidth(kStripThickness);
    pnlRightHider->setCursor(Qt::PointingHandCursor);
    (new QVBoxLayout(pnlRightHider))->setContentsMargins(0, 0, 0, 0);
    pnlRightHider->layout()->addWidget(pbxRight);
    pnlRight->setFixedWidth(initialPnlRightSize);

    // The toolbar keeps its own height; the scroll area takes all the rest.
    auto* rightLayout = new QVBoxLayout(pnlRight);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(tbActions);
    rightLayout->addWidget(sbRightScrollArea, 1);
    sbRightScrollArea->setWidgetResizable(true);
    // The trailing stretch packs what comes before it at the top of the scrolled area.
    auto* scrolled = new QWidget;
    sbRightScrollLayout = new QVBoxLayout(scrolled);
    sbRightScrollLayout->addStretch(1);
    sbRightScrollArea->setWidget(scrolled);

    // The left part takes all spare width; the strip and the right panel keep their fixed widths.
    auto* clientLayout = new QHBoxLayout(pnlClient);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    clientLayout->addWidget(pnlLeft, 1);
    clientLayout->addWidget(pnlRightHider);
    clientLayout->addWidget(pnlRight);

    tbActions->setIconSize(QSize(28, 28));
    // widgetForAction finds the button only after the action is in the toolbar, hence the order.
    // With MenuButtonPopup, the button's main part triggers the action and its arrow opens the
    // menu.
    const auto addAction = [this](const char* name, int image, bool dropDown) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        if (const TguiShared* shared = guiShared())
            action->setIcon(shared->img32x32.Icon(image));
        tbActions->addAction(action);
        if (dropDown) {
            action->setMenu(new QMenu(this));
            if (auto* button = qobject_cast<QToolButton*>(tbActions->widgetForAction(action)))
                button->setPopupMode(QToolButton::MenuButtonPopup);
        }
        return action;
    };
    tbtn1Add = addAction("tbtn1Add", kToolbarImages[0], false);
    tbtn2Remove = addAction("tbtn2Remove", kToolbarImages[1], false);
    tbtn3Copy = addAction("tbtn3Copy", kToolbarImages[2], false);
    tbtn4Paste = addAction("tbtn4Paste", kToolbarImages[3], false);
    tbtn5Upload = addAction("tbtn5Upload", kToolbarImages[4], true);
    tbtn6Download = addAction("tbtn6Download", kToolbarImages[5], true);
    tbtn7Selection = addAction("tbtn7Selection", kToolbarImages[6], true);
    tbtn8Details = addAction("tbtn8Details", kToolbarImages[7], false);
    tbtn9Print = addAction("tbtn9Print", kToolbarImages[8], false);

    pbxRight->OnPaint = [this](QPainter& painter) {
        // height / 2 - 5 centres the 11-pixel arrow; for a height of 100, it spans rows 45 to 55.
        // Image 1 is drawn while the panel is open, 0 while it is closed.
        DrawArrow(painter, QPoint(0, pbxRight->height() / 2 - 5), RightPanelWidth() > 0 ? 1 : 0);
    };
    pbxBottom->OnPaint = [this](QPainter& painter) {
        // Image 3 is drawn while the bottom panel is open, 2 while it is closed.
        DrawArrow(painter, QPoint(pbxBottom->width() / 2 - 5, 0), BottomPanelHeight() > 0 ? 3 : 2);
    };
    pbxRight->setMinimumSize(kArrowSize, kArrowSize);
    pbxBottom->setMinimumSize(kArrowSize, kArrowSize);
    // A click on an arrow toggles its panel through the signal. The event filters below catch
    // releases on the rest of the strip.
    connect(pbxRight, &TPaintBox::clicked, this, &TFramePage::ToggleRightPanel);
    connect(pbxBottom, &TPaintBox::clicked, this, &TFramePage::ToggleBottomPanel);
    pnlRightHider->installEventFilter(this);
    PnlBottomHider->installEventFilter(this);
}

bool TFramePage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == pnlRightHider)
            ToggleRightPanel();
        else if (watched == PnlBottomHider)
            ToggleBottomPanel();
    }
    // The event is never consumed here; the base class still sees it.
    return TFramePageSimple::eventFilter(watched, event);
}

// Only a leading spacer is removed. A later call therefore finds a widget at index 0 and adds its
// content above the earlier content.
void TFramePage::SetLeftContent(QWidget* content)
{
    auto* layout = static_cast<QVBoxLayout*>(pnlLeft->layout());
    QLayoutItem* stretch = layout->itemAt(0);
    if (stretch != nullptr && stretch->spacerItem() != nullptr)
        delete layout->takeAt(0);
    layout->insertWidget(0, content, 1);
}

void TFramePage::InitActionToolbar(const ActionToolbarButtons& buttons)
{
    const std::pair<QAction*, bool> shown[] = {
        {tbtn1Add, buttons.add},           {tbtn2Remove, buttons.remove},     {tbtn3Copy, buttons.copy},
        {tbtn4Paste, buttons.paste},       {tbtn5Upload, buttons.upload},     {tbtn6Download, buttons.download},
        {tbtn7Selection, buttons.select},  {tbtn8Details, buttons.details},   {tbtn9Print, buttons.print},
    };
    for (const auto& [button, visible] : shown)
        button->setVisible(visible);
}

// A strip shows only for a visible panel that may hide. A positive size becomes both the current
// size and the size a toggle restores; a size of 0 keeps the previous ones.
void TFramePage::InitSidePanels(const SidePanels& panels)
{
    const SidePanel& right = panels.right;
    pnlRight->setVisible(right.visible);
    pnlRightHider->setVisible(right.visible && right.canHide);
    if (right.visible && right.size > 0) {
        pnlRight->setFixedWidth(right.size);
        initialPnlRightSize = right.size;
    }
    const SidePanel& bottom = panels.bottom;
    pnlBottom->setVisible(bottom.visible);
    PnlBottomHider->setVisible(bottom.visible && bottom.canHide);
    if (bottom.visible && bottom.size > 0) {
        pnlBottom->setFixedHeight(bottom.size);
        initialPnlBottomSize = bottom.size;
    }
}

int TFramePage::RightPanelWidth() const
{
    return pnlRight->maximumWidth();
}

int TFramePage::BottomPanelHeight() const
{
    return pnlBottom->maximumHeight();
}

// A closed panel gets back its restore size, and an open one gets 0; with a restore size of 200,
// the width goes 200, 0, 200.
void TFramePage::ToggleRightPanel()
{
    pnlRight->setFixedWidth(RightPanelWidth() <= 0 ? initialPnlRightSize : 0);
    // The hint and the arrow both depend on the new size, so both are redone.
    RefreshStripHints();
    pbxRight->update();
}

void TFramePage::ToggleBottomPanel()
{
    pnlBottom->setFixedHeight(BottomPanelHeight() <= 0 ? initialPnlBottomSize : 0);
    RefreshStripHints();
    pbxBottom->update();
}

// Only two parts, title and text, are joined here, so ParseControlHint finds no picture index and
// the tip has no picture.
QString TFramePage::StripHint(const char* panelName, bool open) const
{
    return linkedLang->CaricaStringa(QLatin1String(panelName)) + u'|'
           + linkedLang->CaricaStringa(open ? QStringLiteral("Click to Hide") : QStringLiteral("Click to Show"));
}

void TFramePage::RefreshStripHints()
{
    // Without a language manager, the hints stay as they were.
    if (linkedLang == nullptr)
        return;
    SetControlHint(pbxRight, StripHint("Right Panel", RightPanelWidth() > 0));
    SetControlHint(pbxBottom, StripHint("Bottom Panel", BottomPanelHeight() > 0));
}

void TFramePage::CaricaLingua()
{
    if (linkedLang == nullptr)
        return;
    // Both hints are written as for open panels, whatever the panels' current state;
    // RefreshStripHints writes the state-dependent ones after a toggle.
    SetControlHint(pbxRight, StripHint("Right Panel", true));
    SetControlHint(pbxBottom, StripHint("Bottom Panel", true));
}
