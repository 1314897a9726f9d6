// Plays the whole game through velmora-drive, in a data folder that goes away with the test.
#pragma once

#include "remote/RemoteGame.h"
#include "support/TempFolder.h"

namespace Velmora {

/// The test fails if the game logs an error that it does not take, or does not exit cleanly.
class Driver : private TempFolder, public RemoteGame {
public:
    explicit Driver(GameStart start = {});
    ~Driver();

    /// A JSON file of the data folder; null when it is missing or malformed.
    nlohmann::json ReadData(const std::string& name) const;
    /// What the stand-ins have been asked to do, in order.
    std::vector<nlohmann::json> Journal() const;
};

/// The variables of the game's environment that make its opens for reading of each file named as one of `names` fail
/// with `error`, as a failing disk or a process out of descriptors would: the first `times` of them, or all for -1.
std::vector<std::string> FailingOpens(const std::vector<std::string>& names, int times, int error);

}  // namespace Velmora
