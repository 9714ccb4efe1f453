#pragma once
// A progress area a command drives: the installation view's area at its bottom, or the main
// window's status-bar progress for the file commands.
#include <QString>

class IProgressArea
{
public:
    virtual ~IProgressArea() = default;

    // Bar to 0 of max steps; the texts cleared.
    virtual void ResetPb(int max) = 0;
    // A non-empty text replaces its line; a step above 0 moves the bar on.
    virtual void IncrementPb(int val, const QString& BoldInfo, const QString& NormalInfo) = 0;
    virtual void ShowPb() = 0;
    virtual void HidePb() = 0;
};
