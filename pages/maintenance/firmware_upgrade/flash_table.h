#pragma once
// The plan of a firmware upgrade: which package images go to which processors, in which order,
// along which path, and whether the panel's main-controller version allows it. Pure functions
// over the ticked rows, the package and the panel, so every rule is tested without a panel.
#include "panel_link/transport/comm_types.h"
#include "panel_model/enumerations/panel_types.h"

#include <QList>
#include <QString>
#include <cstdint>

class TFWPackage;
class TQVPanel;

// One planned flash.
struct SFlashTableItem {
    EMcuId_Type FirmwareType = EMcuId_Type::mfNONE;
    // Repeater or MFI number from 1; 0 for the panel's own processors.
    std::uint8_t PeripheralIdx = 0;
    std::uint8_t IndexInFwPack = 0;
    // Major and minor of the package entry, "a.b".
    QString verString;

    bool operator==(const SFlashTableItem&) const = default;
};

// A processor row the user ticked: its kind and its index on its parent (repeater or MFI from 0).
struct SUpgradeRow {
    EMcuId_Type kind = EMcuId_Type::mfNONE;
    std::uint8_t indexOnParent = 0;
};

// How a processor is reached: not at all on that family, through the peripheral boot loader
// (32 KB LPC2103 images) or through the panel's block bridge mode.
enum class EFlashPath { None, BootLoader, Bridge };
EFlashPath FlashPathOf(Epanel_Type family, EMcuId_Type kind);

// Every package entry of the panel's product for each ticked row the family can flash, rows in
// order, entries in table order.
QList<SFlashTableItem> BuildFlashTable(const QList<SUpgradeRow>& ticked, const TFWPackage& package,
                                       std::uint16_t productCode, Epanel_Type family);

// The main controller goes last; over USB on the second family the auxiliary controller after it
// (the panel restarts when its main controller is done, and over USB the auxiliary one is reached
// through it). The order among the other items stays.
void OrderFlashTable(QList<SFlashTableItem>& table, Epanel_Type family, EcommChanType channel);

enum class EMainCtrlCheck { Passed, Denied, NotManaged };
// The main-controller items against the panel's version and the catalogue: a downgrade below
// the current version's threshold is denied, a version the catalogue does not list for the
// panel's variant (or any other downgrade) is not managed. The last main-controller item decides.
EMainCtrlCheck CheckMainController(const QList<SFlashTableItem>& table, const TQVPanel& panel);

// Where a flash is sent: the panel address byte and the peripheral code. Raises for a repeater
// number outside 1 to 8, an MFI number outside 1 to 4 or a kind without a peripheral.
struct SFlashTarget {
    std::uint8_t address = 0;
    std::uint8_t peripheral = 0;
};
SFlashTarget FlashTargetOf(const SFlashTableItem& item, std::uint8_t panelAddress);

// The panel's address byte: '>' for the master, '1' to '7' for the slaves.
std::uint8_t PanelAddressOf(const TQVPanel& panel);

// Whether the panel restarts after the run: a main-controller item, or an auxiliary item last
// over USB.
bool AwaitsRestart(const QList<SFlashTableItem>& table, EcommChanType channel);

// "NONE", "SERIAL", "TCP", "USB".
QString CommChanTypeToText(EcommChanType kind);
