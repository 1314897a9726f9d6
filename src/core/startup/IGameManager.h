// The contract between the registry and its managers.
#pragma once

#include "engine/scene/Component.h"

namespace Velmora {

enum class ManagerStatus { Shutdown, Initializing, Started };

class IGameManager {
public:
    virtual ManagerStatus Status() const = 0;
    /// Called once, in start order, when every manager exists. All start in one frame: long work goes into a routine.
    virtual void Startup() = 0;

protected:
    ~IGameManager() = default;
};

/// The base of every manager: a component on the registry's node, which lasts for the whole run.
class GameManager : public Component, public IGameManager {
public:
    ManagerStatus Status() const final { return _status; }
    bool IsStarted() const { return _status == ManagerStatus::Started; }

    /// `co_await Managers::Account().UntilStarted();`
    Until UntilStarted() const
    {
        return Until([self = Ref<const GameManager>(this)] { return self && self->IsStarted(); });
    }

protected:
    void SetStatus(ManagerStatus status) { _status = status; }

private:
    ManagerStatus _status = ManagerStatus::Shutdown;
};

}  // namespace Velmora
