#pragma once
// The installation tree of the graphic maps page, the source of what is dropped on a map:
// the installation, its panels, their physical loops, the loops' devices by address and,
// under an input/output module, its input and output channels. Devices and channels carry
// what a map point made from them is bound to.
#include <QPoint>
#include <QString>
#include <optional>

class QTreeWidget;
class QTreeWidgetItem;
class TQVInstallation;
class TQVLoopDevice;
class TTavrinGraphicMapNode;
class TlanguageMngr;

struct SDroppedObject {
    TQVLoopDevice* device = nullptr;
    quint8 chanIdx = 0; // 0 the whole device, 1-4 input channel, 5-8 output channel
    QString name;
};

void FillInstallationTree(QTreeWidget& tree, const TQVInstallation& installation, const TlanguageMngr* language);

// What the item carries; nothing for the installation, panels and loops.
std::optional<SDroppedObject> DroppedObjectOf(const QTreeWidgetItem* item);

// A new point at the end of the page's children, bound to the object, with the device's
// 48 x 48 picture.
TTavrinGraphicMapNode& AddDroppedPoint(TTavrinGraphicMapNode& page, const SDroppedObject& object, QPoint at);
