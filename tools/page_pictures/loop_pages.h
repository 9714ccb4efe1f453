#pragma once
// The loop pages of an installation view, opened through its panel tree as the user does.
#include <functional>

class QTableView;
class QWidget;
class TFrameLoopPage;
class TQVLoopDevice;

// Opens the loop page of each loop node of the view's panel tree, in tree order, and hands it
// to `visit` until that returns true.
void VisitLoopPages(QWidget& view, const std::function<bool(TFrameLoopPage&)>& visit);
// The device in the row of a loop page's device list, as the list is sorted.
TQVLoopDevice* ListedDevice(const QTableView& list, int row);
