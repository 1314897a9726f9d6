// Leads a player who owns nothing to the free building, to the card's button, and back to the puzzle.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace Velmora {

class Assistant;
class UISpriteAnim;

/// The controller adds it to its own node, with the free building in the middle of the screen.
class BuildTutorial final : public Component {
public:
    static constexpr std::string_view GoButtonPath = "City/Prefab/GoToGameBtn.prefab";

    /// Above the card.
    void UpdateAssistantSiblingIndex();
    /// The card has opened.
    void PlayClickBuildAnim();
    /// The building is bought.
    void PlayClickUpgradeAnim();

private:
    void OnCreate() override;
    void OnStart() override { LoadInitHand(); }

    void LoadInitAssistant();
    void LoadInitGoBtn();
    void LoadInitHand();
    /// Under the city's screen canvas. `prepare` is not called once the tutorial is gone.
    template <class T>
    void Load(std::string_view address, std::function<void(T&)> prepare);

    /// Stops the hand at a new place, while the assistant changes to another line. The place is found again when the
    /// screen changes.
    void PointAt(std::function<Vec3()> place, std::string_view key);

    Ref<Assistant> _assistant;
    Ref<UISpriteAnim> _hand;
    Ref<Node> _goOutBtn;
    TweenHandle _sequence;
    std::function<Vec3()> _handPlace;
};

}  // namespace Velmora
