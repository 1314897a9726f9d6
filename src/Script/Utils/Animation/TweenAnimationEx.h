// Prepares a fade and plays it on request. Its operations are meant to be bound to a `ComponentPlayExecutor`.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Node.h"
#include "platform/base/EnumNames.h"

#include <optional>

namespace Velmora::Script::Utils {

class TweenAnimationEx final : public Component {
public:
    enum class EAnimationType { Unset, Fade };
    enum class ETargetType { Unset, Renderer, SpriteRenderer, Text };

    static void Describe(TypeBuilder<TweenAnimationEx>& type);

    /// Without a target of the chosen type, it fades this node's graphic. Throws `std::out_of_range` unless it is a
    /// fade.
    void CreateTween();
    void StartTween();
    /// A graphic is not reset.
    void ResetToOrgValue();

    EAnimationType AnmType = EAnimationType::Fade;
    ETargetType TargetType = ETargetType::Unset;
    /// This node, unless authored.
    Ref<Node> Target;
    float EndValue = 0;
    float Duration = 0;

private:
    struct Alpha {
        Ref<Component> Owner;
        std::function<float()> Get;
        std::function<void(float)> Set;
    };

    void OnStart() override { CreateTween(); }
    void OnDestroy() override { _tween.Kill(); }

    Alpha FindTargetAlpha() const;

    TweenHandle _tween;
    Alpha _alpha;
    std::optional<float> _orgValue;
};

VELMORA_ENUM(TweenAnimationEx::EAnimationType, Unset, Fade);
VELMORA_ENUM(TweenAnimationEx::ETargetType, Unset, Renderer, SpriteRenderer, Text);

}  // namespace Velmora::Script::Utils
