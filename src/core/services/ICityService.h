// What the core asks of the city. `BuildManager` implements it.
#pragma once

#include <functional>

namespace Velmora {

class ICityService {
public:
    /// Travels into the city's scenes, and calls back on arrival. The callback may be empty.
    virtual void StartCo_AsyncGoToCityScene(std::function<void()> callback) = 0;

    /// Counted from 0.
    virtual int CurrentCityId() const = 0;
    virtual int GetAllUpgradeCount() const = 0;

protected:
    ~ICityService() = default;
};

}  // namespace Velmora
