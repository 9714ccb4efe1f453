/*
 * Keeps the busy flag, the list of watched polling threads and the two factories. The player
 * factory starts as a maker of Qt audio players, while the link factory starts empty.
 */
#include "app/installation_view/installation_view_core.h"

#include "app/installation_view/panel_view_link.h"
#include "app/real_time/qt_audio_player.h"
#include "app/real_time/real_time_poller.h"

#include <algorithm>

TInstallationViewCore::TInstallationViewCore()
    : playerFactory_([]() -> std::unique_ptr<IAudioPlayer> { return std::make_unique<TQtAudioPlayer>(); })
{
}

TInstallationViewCore::~TInstallationViewCore() = default;

void TInstallationViewCore::AddPoller(const IRealTimePoller& poller)
{
    // Adding the same poller twice keeps a single entry, so the count below never counts it twice.
    if (std::find(pollers_.begin(), pollers_.end(), &poller) == pollers_.end())
        pollers_.push_back(&poller);
}

void TInstallationViewCore::RemovePoller(const IRealTimePoller& poller)
{
    // Removes by address; a poller that is not in the list is ignored.
    std::erase(pollers_, &poller);
}

int TInstallationViewCore::GetNumberOfActiveTealTimeConnections() const
{
    return static_cast<int>(std::count_if(pollers_.begin(), pollers_.end(),
                                          [](const IRealTimePoller* poller) { return poller->ThreadStatus() == tsRUNNING; }));
}

std::unique_ptr<IPanelViewLink> TInstallationViewCore::CreatePanelViewLink(TQVPanel& panel) const
{
    return linkFactory_ ? linkFactory_(panel) : nullptr;
}

std::unique_ptr<IAudioPlayer> TInstallationViewCore::CreateAudioPlayer() const
{
    return playerFactory_();
}
