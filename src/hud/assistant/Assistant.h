// The fox in the attendant's cap, who guides the player with a speech bubble.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

class Label;

/// The fox beside a bubble that unrolls sideways, or above one that unfolds.
enum class AssistantStructure { LeftAndRight, UpAndDown };

/// Every text is a key of the string table.
class Assistant final : public Component {
public:
    static constexpr std::string_view PATH = "Assistant/Assistant.prefab";

    /// The fox pops up, and then the bubble.
    void PlayInitAnimOnLrStructure(std::string_view key);
    /// `pos` is measured from the middle of the parent.
    void PlayInitAnimOnUdStructure(std::string_view key, std::optional<Vec3> pos = std::nullopt);

    /// These two unroll and roll up the bubble beside the fox. Each takes over from whatever it was doing.
    void PlayPopInDialogAnim(std::string_view key);
    void PlayPopOutDialogAnim(std::function<void()> callback = {});
    /// Unfolds the bubble under the fox.
    void PlayFadeInDialogAnim(std::string_view key);

    void PlayAvatarAnim();
    void UpdateContentText(std::string_view key);
    void Fadeout();

    Signal<> OnShowTutorialHandEvent;

private:
    void OnCreate() override;

    void UseStructure(AssistantStructure structure);
    void MoveBubble(Routine motion);
    Routine Introduce(std::string key);
    Routine Unroll();
    Routine RollUp(std::function<void()> callback);
    void FadeLrContent(float alpha);

    AssistantStructure _structure = AssistantStructure::LeftAndRight;
    Ref<Node> _lrStructure;
    Ref<Node> _lrMask;
    Ref<Label> _lrContent;
    Ref<Node> _udStructure;
    Ref<Node> _udDialog;
    Ref<Label> _udContent;
    RoutineHandle _bubbleMotion;
    bool _hasSpoken = false;
};

}  // namespace Velmora
