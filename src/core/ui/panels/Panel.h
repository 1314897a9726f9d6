// What every dialog's root carries beside the dialog's own component: it fits the screen, opens and closes.
#pragma once

#include "engine/assets/Handle.h"
#include "engine/scene/Node.h"
#include "platform/base/EnumNames.h"

#include <functional>
#include <span>
#include <vector>

namespace Velmora {

enum class EnterAnimType { None, FadeIn, ZoomIn };
VELMORA_ENUM(EnterAnimType, None, FadeIn, ZoomIn);

enum class ExitAnimType { None, FadeOut, ShrinkOut };
VELMORA_ENUM(ExitAnimType, None, FadeOut, ShrinkOut);

class Panel final : public Component {
public:
    static constexpr float PANEL_LOAD_DURATION = 0.2f;

    static void Describe(TypeBuilder<Panel>& type);

    /// Starts loading a dialog under `parent`, or under the current canvas.
    static InstanceHandle Open(std::string_view address, Node* parent = nullptr);

    /// The same, and hands the dialog's component to `prepare` before its first frame.
    template <class Dialog>
    static InstanceHandle Open(std::string_view address, Node* parent, std::function<void(Dialog&)> prepare)
    {
        const InstanceHandle handle = Open(address, parent);
        handle.OnCompleted([prepare = std::move(prepare)](const InstanceHandle& done) {
            if (const Ref<Node> root = done.Result()) {
                prepare(root->Require<Dialog>());
            }
        });
        return handle;
    }

    /// Closes a dialog through its exit animations. Does nothing for null, or for a node that is no panel.
    static void DestroyPanel(Node* root);

    /// How many panels are enabled. While there is one, the level takes no input.
    static int ShowingCount() { return s_showingCount; }

    /// From the moment it is told to close, when its controls stop answering.
    bool IsClosing() const { return _isClosing; }

    void PlayEnterPanelAnim() { PlayMixEnterAnim(DefaultEnterAnimTypes); }
    void PlayMixEnterAnim(std::span<const EnterAnimType> types);
    void PlayEnterAnimOf(EnterAnimType type);
    void PlayFadeInAnim();
    void PlayZoomInAnim();

    void PlayExitAnim();
    void PlayMixExitAnim(std::span<const ExitAnimType> types);
    void PlayExitAnimOf(ExitAnimType type);
    void PlayFadeOutAnim();
    void PlayShrinkOutAnim();

    /// Fits the child "SafeArea" between the notch and the banner.
    void SetNotchPos();
    /// Gives the dialog a sort order of its own.
    void SetOrder(int order);

    static Routine ScheduleTask(float delay, std::function<void()> task);

    std::vector<EnterAnimType> DefaultEnterAnimTypes;
    std::vector<ExitAnimType> DefaultExitAnimTypes;
    std::function<void()> OnDestoryed;

private:
    void OnEnable() override { ++s_showingCount; }
    void OnDisable() override { --s_showingCount; }
    void OnStart() override;
    void OnDestroy() override;

    void BeginClosing();

    static inline int s_showingCount = 0;

    bool _isClosing = false;
};

}  // namespace Velmora
