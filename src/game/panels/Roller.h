// The multiplier bar: a cursor sweeps over its cells until the player stops it.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Velmora {

class CanvasGroup;
class Image;
class MultipleItem;

class Roller final : public Component {
public:
    /// Starts the sweep from the first cell, which it announces at once.
    void EnableRunner();
    /// The selection holds, and the cursor settles on it.
    void StopRoller() { _sequence.Kill(); }

    CanvasGroup& CanvasGp() const;

    /// With each cell as it becomes the selected one.
    Signal<const MultipleItem&> OnRollerScrollingEvent;

private:
    void OnCreate() override;
    void OnDisable() override { StopRoller(); }

    Routine EnableRunnerInternal();
    void StartSweep();
    void Select(MultipleItem& item);

    std::vector<Ref<MultipleItem>> _items;
    Ref<MultipleItem> _selected;
    Ref<Node> _cursor;
    Ref<Image> _cursorImg;
    TweenHandle _sequence;
    RoutineHandle _runner;
};

}  // namespace Velmora
