#pragma once
// What the user-mode settings page asks of the installation view beyond every page's host
// (IPageHost): the view's sound player, which real-time monitoring shares, and the view's own
// update after the working mode changed.
class IAudioPlayer;

class IUserModePageHost
{
public:
    virtual ~IUserModePageHost() = default;

    virtual IAudioPlayer& AudioPlayer() = 0;
    // The working mode changed: the view recomputes its visibility, reloads its captions
    // (which rebuilds the panel tree for the mode) and refreshes its buttons.
    virtual void WorkingModeChanged() = 0;
};
