// A short message that fades in, stays a moment and fades out by itself.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Velmora {

class Label;

class Toast final : public Component {
public:
    static constexpr std::string_view PATH = "Common/Prefab/Toast.prefab";

    static void Describe(TypeBuilder<Toast>& type);

    /// Shows an entry of the string table under `parent`, or under the current canvas.
    static void Show(std::string key, Node* parent = nullptr);

    Label& ContentText() const { return *_contentText; }
    /// Makes a toast that has not begun to fade stay for `KeepTime` from now.
    void RefreshStartTime();
    void SetLocalPosition(Vec3 position);

    float KeepTime = 1;

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Disappear();

    std::optional<float> _startTime;
    Ref<Label> _contentText;
};

}  // namespace Velmora
