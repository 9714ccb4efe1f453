#pragma once
// What the loop address grid shows, switched by the check buttons of its toolbar; all on
// once a panel is linked.
struct SLoopGridOptions {
    bool ShowPicture = true;
    bool ShowLabels = true;
    bool ShowDL = true;
    bool ShowInputs = true;
    bool ShowOutputs = true;
};
