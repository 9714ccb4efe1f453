#pragma once
// What the user-mode settings page asks of the installation view that shows it: the view's
// sound player and progress area, the pictures of the shared list, the user's choice of a
// sound file and the unlock code typed on the keypad, and the view's own update after the
// working mode changed.
#include <QIcon>
#include <QString>
#include <optional>

class IAudioPlayer;
class TInstallationProgress;

class IUserModePageHost
{
public:
    virtual ~IUserModePageHost() = default;

    virtual IAudioPlayer& AudioPlayer() = 0;
    virtual TInstallationProgress& Progress() = 0;
    // The picture at that position of the shared 20 x 20 list.
    virtual QIcon Image20(int index) const = 0;
    // The sound file the user picks in the open dialog (title given), starting at the current
    // file; empty when the user cancels.
    virtual QString ChooseAudioFile(const QString& title, const QString& currentFile) = 0;
    // The code the user types on the masked keypad with that caption; nothing when the user
    // leaves the keypad without OK.
    virtual std::optional<QString> EnterUnlockCode(const QString& caption) = 0;
    // The working mode changed: the view recomputes its visibility, reloads its captions
    // (which rebuilds the panel tree for the mode) and refreshes its buttons.
    virtual void WorkingModeChanged() = 0;
};
