#pragma once
// The loop page's edits of its loop: add devices through the add-device dialog, remove the
// selected devices (asking about those other outputs use as trigger points), copy the
// selected device into the console's copy buffer and paste it at the first free address (in
// the grid at the focused cell when that address is free). The add dialog starts at the
// grid's focused cell.
#include <QString>

class TFrameLoopPage;

// The copy buffer's tag of a loop device.
inline const QString kLoopDeviceCopyTag = QStringLiteral("CpLoopDevice");

class TLoopPageEdits
{
public:
    explicit TLoopPageEdits(TFrameLoopPage& page) : page_(page) {}

    void tbtn1AddClick();
    void tbtn2RemoveClick();
    void tbtn3CopyClick();
    void tbtn4PasteClick();

private:
    // A new device of the model at the address on the page's physical loop, with the label
    // and enabling the add dialog's options gave it; nothing when the loop does not take the
    // model.
    void AddNewDevice(int address, int type, int subtype, const QString& label, bool enabled);
    // Refreshes the list, toolbar and tree captions after the device list changed.
    void AfterDeviceListChange();

    TFrameLoopPage& page_;
};
