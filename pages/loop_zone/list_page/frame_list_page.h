#pragma once
// What the loop, zones and outputs pages share: a list of rows, several selectable, the editor
// of the selected rows in the right panel and the action toolbar, whose read button has the
// menu "Read All" / "Read Selection", whose send button has "Send Selection" / "Send All" and
// whose selection button has "Select All" / "Invert Selection". Hints are built as title, "|",
// text and the balloon picture; in real time the read and send hints give the refusal.
#include "app/page_framework/frame_page.h"

#include <functional>
#include <initializer_list>

class QAbstractItemView;
class TPanelOperation;

class TFrameListPage : public TFramePage
{
    Q_OBJECT

public:
    // The object names of the selection button's two items (they differ between pages).
    struct SSelectionItemNames {
        const char* selectAll;
        const char* invert;
    };

    TFrameListPage(QWidget* parent, SSelectionItemNames selectionNames);

    bool RealTimeRuns() const;
    // Unselects every row (the grid's too, where the page has one).
    virtual void ClearSelection() = 0;

    // Opens a send of `count` rows under the operation: nothing when another command runs;
    // with no rows the notice that asks for a selection (unless `noticeWhenNone` is false);
    // otherwise the edits shown are stored and the selection cleared. True when the send goes on.
    bool OpenSend(const TPanelOperation& operation, qsizetype count, bool noticeWhenNone = true);

    QAction* UploadAll2;
    QAction* UploadSelection1;
    QAction* DownloadSelection1;
    QAction* DownloadAll1;

protected:
    struct SButtonHint {
        QAction* action;
        const char* title;
        const char* text;
    };

    // Only a second-family panel's devices, zones and outputs have an editor: a first-family
    // panel's would show a form that neither loads nor keeps anything, so the right panel says so.
    bool RowsHaveEditor() const;
    // Title, "|", text and the balloon's picture (the warning picture for a refusal).
    QString Hint(const char* title, const char* text, bool warning = false) const;
    // The toolbar buttons' hints, and the captions of the menu items of read, send and selection.
    void CaricaToolbarTexts(std::initializer_list<SButtonHint> hints);
    // The read and send buttons' hints: their own texts, or the refusal while real time runs.
    void ShowReadSendHints(bool realTime, SButtonHint read, SButtonHint send);
    // The action runs the work when triggered, under the slot guard named `where`.
    void Bind(QAction* action, const char* where, std::function<void()> work);
    // Select All and Invert Selection on the page's list.
    static void SelectAllRows(QAbstractItemView& list);
    static void InvertRows(QAbstractItemView& list);

    QAction* const selectAllItem_;
    QAction* const invertSelectionItem_;
};
