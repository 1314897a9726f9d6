// Markers for what serves only while a scene is being authored: they hide it when the game runs.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/scene/Component.h"

namespace Velmora::Script::Utils {

/// The game is always playing and never in an editor or sandbox, so every flag that is set takes effect.
class DisplayableOperator : public Component {
public:
    static void Describe(TypeBuilder<DisplayableOperator>& type);

    void TrySetRendererEnable(bool isEnabled);
    void SetAllFalse();

    bool TryNotRenderIfPlaying = false;
    bool TryNotRenderIfNotInEditor = false;
    bool InActiveIfPlaying = false;
    bool InActiveIfNotInEditor = false;
    bool InActiveIfNotInSandBox = true;
    bool DisableIfPlaying = false;

protected:
    /// Before and after the flags are applied.
    virtual void InnerAwakeStart() {}
    virtual void InnerAwake() {}

private:
    void OnCreate() override;
};

/// Only switches itself off.
class RunTimeDisable final : public DisplayableOperator {
    void InnerAwakeStart() override;
};

/// Switches its node off.
class RunTimeInActive final : public DisplayableOperator {
    void InnerAwakeStart() override;
};

}  // namespace Velmora::Script::Utils
