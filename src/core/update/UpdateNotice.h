// What the server wants the player to read before playing: as a rule, a request to install a newer version.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

struct UpdateNotice {
    struct Choice {
        std::string Title;
        /// "update", "openUrl", "cancel" or "skip". Any other does nothing.
        std::string Action;
        std::string Url;
    };

    int Id = 0;
    std::string Title;
    std::string Message;
    /// Never empty, since the level waits for the notice to be answered.
    std::vector<Choice> Buttons;

    /// None when the server's answer holds no notice. Throws when it is unreadable.
    static std::optional<UpdateNotice> FromAnswer(std::string_view answer);
};

}  // namespace Velmora
