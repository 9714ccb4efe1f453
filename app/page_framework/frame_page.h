#pragma once
// A page with a list on the left (pnlLeft) and an action area on the right (pnlRight: the
// action toolbar above a scroll area for the page's editors). The right panel and the bottom
// panel of the left area (pnlBottom) each collapse and come back with a click on their
// narrow strip (pnlRightHider, PnlBottomHider).
#include "app/page_framework/frame_page_simple.h"

#include <array>

class QAction;
class QScrollArea;
class QToolBar;
class QVBoxLayout;
class TPaintBox;

// The tool buttons a page shows, written with designated initializers
// ({.add = true, .print = true}); the others stay hidden.
struct ActionToolbarButtons {
    bool add = false;
    bool remove = false;
    bool copy = false;
    bool paste = false;
    bool upload = false;
    bool download = false;
    bool select = false;
    bool details = false;
    bool print = false;
};

// A side panel of a page: shown or not, its size (0 or less keeps the design size) and
// whether a click on its strip collapses it.
struct SidePanel {
    bool visible = false;
    int size = 0;
    bool canHide = false;
};

struct SidePanels {
    SidePanel right;
    SidePanel bottom;
};

class TFramePage : public TFramePageSimple
{
    Q_OBJECT

public:
    static constexpr int kDesignRightWidth = 320;
    static constexpr int kDesignBottomHeight = 160;
    // Pictures of the nine tool buttons in the shared 32 x 32 list, in the order of the toolbar.
    static constexpr std::array<int, 9> kToolbarImages{11, 12, 2, 3, 4, 5, 6, 7, 8};

    explicit TFramePage(QWidget* parent = nullptr);

    // Shows the tool buttons set here (the nine in the order of the toolbar).
    void InitActionToolbar(const ActionToolbarButtons& buttons);
    // Shows the right panel and its strip (the strip only when the panel may hide); a size above
    // 0 becomes its width and the width to restore. The same for the bottom panel.
    void InitSidePanels(const SidePanels& panels);
    // Hints of the two strips.
    void CaricaLingua() override;

    // Collapses the open panel or restores the collapsed one to its remembered size.
    void ToggleRightPanel();
    void ToggleBottomPanel();
    // The width of the right panel and the height of the bottom panel; 0 when collapsed.
    int RightPanelWidth() const;
    int BottomPanelHeight() const;

    // Where a page puts its list: above the bottom strip.
    void SetLeftContent(QWidget* content);
    // Where a page puts its editors: stacked in the scroll area of the right panel.
    QVBoxLayout* RightScrollLayout() const { return sbRightScrollLayout; }

    QWidget* pnlLeft;
    QWidget* pnlBottom;
    QWidget* PnlBottomHider;
    TPaintBox* pbxBottom;
    QWidget* pnlRightHider;
    TPaintBox* pbxRight;
    QWidget* pnlRight;
    QToolBar* tbActions;
    QScrollArea* sbRightScrollArea;
    QAction* tbtn1Add;
    QAction* tbtn2Remove;
    QAction* tbtn3Copy;
    QAction* tbtn4Paste;
    QAction* tbtn5Upload;    // reads from the panel; drop-down
    QAction* tbtn6Download;  // sends to the panel; drop-down
    QAction* tbtn7Selection; // drop-down
    QAction* tbtn8Details;
    QAction* tbtn9Print;

    int initialPnlRightSize = kDesignRightWidth;
    int initialPnlBottomSize = kDesignBottomHeight;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString StripHint(const char* panelName, bool open) const;
    void RefreshStripHints();

    QVBoxLayout* sbRightScrollLayout;
};
