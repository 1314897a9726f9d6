// The whole game, for the fuzz targets that reach a reader through the managers, as the player's game does.
#pragma once

#include "core/startup/Managers.h"
#include "platform/net/Http.h"
#include "platform/storage/Preferences.h"
#include "platform/vendor/Messaging.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmora::Fuzz {

/// The server: the answer to a request, or none to leave it unanswered.
using Server = std::function<std::optional<Platform::HttpResponse>(const Platform::HttpRequest&)>;

/// One for each input. The engine and its loaded bundles live on from one to the next, since loading them would cost
/// far more than the input; the managers, the data folder, the preferences and the scene are new each time.
class FuzzGame {
public:
    static constexpr char ApiUrl[] = "https://game.example/api/";

    FuzzGame();
    ~FuzzGame();

    /// The game in play, started once for every input of the targets whose reader works on a running game. Each call
    /// closes the panels that the last input opened, takes the server offline and forgets its requests.
    static FuzzGame& InPlay();
    FuzzGame(const FuzzGame&) = delete;
    FuzzGame& operator=(const FuzzGame&) = delete;

    /// What the game finds at start. Write the files first.
    std::filesystem::path Data() const;
    static Platform::Preferences& Preferences() { return Platform::Preferences::Get(); }
    /// Offline until set.
    void SetServer(Server server);
    const std::vector<Platform::HttpRequest>& Requests() const;

    /// Every manager, run until they are ready. Again for a restart over the same data.
    void Start();
    /// As closing the game does: what it saves is on the disk afterwards.
    void Stop();
    void RunFrames(int count);
    void RunFor(double seconds);

    /// A message from the phone's side to an object of the game.
    void SendFromAndroid(const std::string& objectName, std::string_view method, const std::string& text);
    /// As if the player had opened a link.
    void OpenLink(const std::string& url);
    /// As if the player had tapped a notification.
    void TapNotification(Platform::MessageData data);
    /// What the social network answers when the game asks for the player's profile. Its login always succeeds.
    void SetSocialProfile(std::string json);

    /// How many bonus codes have been looked up. Fails unless each request stays on its look-up: whatever a link
    /// holds steers neither the path nor the query.
    int BonusLookUps() const;
};

/// An answer of status 200.
Platform::HttpResponse Ok(std::string_view body);

}  // namespace Velmora::Fuzz
