// The festivals: times of the year that grant special skins.
#pragma once

#include "Script/Utils/Global/TimeUtils.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora {

struct FestivalEventData {
    struct Event {
        std::string Name;
        /// It is offered from the first of these local times to the second. At the third its skins are taken off.
        DateTime StartTime;
        DateTime DontShowDialogTime;
        DateTime EndTime;
        std::optional<int> CarSkinId;
        std::optional<int> ThemeSkinId;
        std::optional<int> GuardSkinId;
        /// The lowest at which it is offered.
        int LevelIndex = 0;
        /// Above 0.
        int Id = 0;
    };

    /// None is planned.
    static inline std::vector<Event> Events;
};

}  // namespace Velmora
