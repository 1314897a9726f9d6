// Runs a change of the player's state once for every write to the disk that it makes, with that write going wrong.
#pragma once

#include "platform/storage/FileFaults.h"
#include "support/JsonFiles.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Velmora {

struct WriteFault {
    using Kind = Platform::Files::FaultInjector::Fault;

    Kind Fault;
    int Point;

    std::string Name() const { return fmt::format("{} at write {}", Fault == Kind::Stop ? "stop" : "fail", Point); }
};

/// `trial` sets its scene, makes the change while a `FaultInjector` of the fault lives, closes the game with it still
/// living, and returns the write points reached. Each point fails once, as on a full disk, and then stops every write
/// from it on, as a kill does; the first run with no point left ends it.
inline void ForEachWriteFault(const std::function<int(const WriteFault&)>& trial)
{
    for (const WriteFault::Kind fault : {WriteFault::Kind::Fail, WriteFault::Kind::Stop}) {
        for (int point = 0;; ++point) {
            const int reached = trial({fault, point});
            if (point == 0) {
                ASSERT_GT(reached, 0) << "the change writes nothing, so the faults test nothing";
            }
            if (point >= reached) {
                break;
            }
        }
    }
}

/// Everything that the next start reads, flattened to "file key" and the value's JSON.
using PersistedState = std::map<std::string, std::string>;

/// The save as the game loads it, its backup standing in for a damaged file, and the preferences. Only the entries
/// whose "file key" begins with one of `kept`, when it names any.
inline PersistedState ReadPersistedState(const std::filesystem::path& folder, std::vector<std::string> kept = {})
{
    const auto isKept = [&kept](const std::string& name) {
        return kept.empty() ||
               std::ranges::any_of(kept, [&name](const std::string& prefix) { return name.starts_with(prefix); });
    };
    nlohmann::json save = ReadJsonDocument(folder / "sync_data");
    if (!save.is_object()) {
        save = ReadJsonDocument(folder / "sync_data.bak");
    }
    PersistedState state;
    for (const auto& [file, document] :
         {std::pair{"sync_data", save}, {"prefs.json", ReadJsonDocument(folder / "prefs.json")}}) {
        if (!document.is_object()) {
            continue;
        }
        for (const auto& [key, value] : document.items()) {
            if (std::string name = fmt::format("{} {}", file, key); isKept(name)) {
                state.emplace(std::move(name), value.dump());
            }
        }
    }
    return state;
}

}  // namespace Velmora
