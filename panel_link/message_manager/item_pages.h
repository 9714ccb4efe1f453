#pragma once
// The configuration pages the panel keeps one per item (zones, outputs, the daylight-saving
// table's pages): one row each says which items the panel has, where an item's page goes, how
// it is read into the model and written from it, and the texts of the operation. The message
// manager runs every row with one read and one write routine.
#include "panel_link/frames/qv_link_enumerations.h"
#include "panel_link/message_manager/mm_error_code.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>
#include <cstdint>

class TQVPanel;

// The items an operation covers: item 0 stands for first to last.
struct SItems {
    int first;
    int count;
};

inline SItems Items(int item, int first, int last)
{
    return item == 0 ? SItems{first, std::max(0, last - first + 1)} : SItems{item, 1};
}

struct SItemPage {
    struct SParams {
        std::uint8_t param1;
        std::uint8_t param2;
    };
    EqvProgrammingPage_Type page;
    int size;
    int firstItem;
    int (*lastItem)(const TQVPanel& panel);
    SParams (*params)(const TQVPanel& panel, int item);
    bool (*importPage)(TQVPanel& panel, int item, QByteArrayView page);
    QByteArray (*exportPage)(const TQVPanel& panel, int item);
    // The code of a page the model refuses.
    EmmErrorCode refusedCode;
    // A failed exchange adds the read's text to the detail on a line of its own.
    bool readTextAfterExchangeFailure;
    QString (*outOfRangeText)(int item);
    QString (*readText)(int item);
    QString (*writeText)(int item);
    // Put before the detail when the closing writing end fails.
    const char* endFailureText;
};

extern const SItemPage kZoneItemPages;
extern const SItemPage kOutputItemPages;
extern const SItemPage kDstTableItemPages;
