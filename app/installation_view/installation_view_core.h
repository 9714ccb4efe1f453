#pragma once
// What every installation view of the program shares: the busy flag that keeps user commands
// from overlapping, the real-time connections running in the whole program (at most one may
// run), and the makers of a panel's link and of the alarm-sound player. The program's views
// share TQonInstallationViewCore, which forwards to the application core; tests make their own.
#include <QtGlobal>
#include <functional>
#include <memory>
#include <vector>

class IAudioPlayer;
class IPanelViewLink;
class IRealTimePoller;
class TQVPanel;

class TInstallationViewCore
{
public:
    using PanelViewLinkFactory = std::function<std::unique_ptr<IPanelViewLink>(TQVPanel& panel)>;
    using AudioPlayerFactory = std::function<std::unique_ptr<IAudioPlayer>()>;

    // Panels get no link until a factory is set; views play sounds through Qt Multimedia.
    TInstallationViewCore();
    virtual ~TInstallationViewCore();
    TInstallationViewCore(const TInstallationViewCore&) = delete;
    TInstallationViewCore& operator=(const TInstallationViewCore&) = delete;

    virtual bool FlagBusy() const { return busy_; }
    virtual void SetFlagBusy(bool busy) { busy_ = busy; }

    // The panels' polling threads the views show (not owned); a view adds the thread of its
    // selected panel and removes it before the thread goes.
    void AddPoller(const IRealTimePoller& poller);
    void RemovePoller(const IRealTimePoller& poller);
    // The number of those threads that are running real time now (the application core
    // counts the polling threads of every panel of every open installation).
    virtual int GetNumberOfActiveTealTimeConnections() const;

    void SetPanelViewLinkFactory(PanelViewLinkFactory factory) { linkFactory_ = std::move(factory); }
    void SetAudioPlayerFactory(AudioPlayerFactory factory) { playerFactory_ = std::move(factory); }
    // The panel's link; nullptr without a factory.
    std::unique_ptr<IPanelViewLink> CreatePanelViewLink(TQVPanel& panel) const;
    std::unique_ptr<IAudioPlayer> CreateAudioPlayer() const;

private:
    bool busy_ = false;
    std::vector<const IRealTimePoller*> pollers_;
    PanelViewLinkFactory linkFactory_;
    AudioPlayerFactory playerFactory_;
};
