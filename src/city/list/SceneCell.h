// The card of one city scene: open, locked, or the one after the last, which is yet to come.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace Velmora {

class Button;
class Image;

class SceneCell final : public Component {
public:
    static constexpr std::string_view PATH = "ScenePanel/Prefab/SceneCell.prefab";

    void Init(int id);
    /// After the scene on display has changed.
    void RefreshDisplay();
    void OnClicked();

    /// The trip to its scene has begun.
    Signal<> OnSceneChanged;

private:
    void OnCreate() override;
    void InitLockScene();
    void InitUnlockScene();
    void LoadPicture(std::string_view address, Color tint);

    /// Holds all but the title.
    Ref<Node> _city;
    Ref<Button> _button;
    int _id = 0;
};

}  // namespace Velmora
