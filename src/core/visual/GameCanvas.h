// The game scene's canvas, with the workings of a developer's panel for tuning the camera.
#pragma once

#include "Script/Utils/Lifetime/UIAdaptedCanvas.h"
#include "engine/scene/Node.h"

namespace Velmora {

class Button;
class Camera;
class Label;
class Slider;
class TextField;

/// A scene that has no such panel leaves every field out. One that has sets them all.
class GameCanvas final : public Toolkit::UIAdaptedCanvas {
public:
    static void Describe(TypeBuilder<GameCanvas>& type);

    /// About the world's x axis, through its origin.
    void RotateCamera(float degree, float multiplier);
    void RotateCameraDirection(float multiplier) { RotateCamera(_rotateDegree, multiplier); }
    void ChangeFov(float degrees);
    /// The focal length, in millimetres on 35 mm film.
    void ChangeFoci(float millimetres);
    void OnEndEdit_Fov(const std::string& text);
    void OnEndEdit_Foci(const std::string& text);
    void OnClick_SwitchCameraSetting();
    void RefreshView();

    Node* FindSceneObjectByPath(std::string_view path) const { return GetComponentByPath<Node>(path); }
    Node* FindDebugObjectByPath(std::string_view path) const
    {
        return _debugPanelTf ? _debugPanelTf->Find(path) : nullptr;
    }

    template <class T>
    T* GetComponentByPath(std::string_view path) const
    {
        return (_canvasTf ? *_canvasTf : GetNode()).Find<T>(path);
    }

    /// Finds a developer's node, and complains if a player would see it.
    Node* DebugValidation(std::string_view path) const;

private:
    void InnerAwake() override;

    void UpdateCameraInfo();
    void UpdateDegreeInput();
    void UpdateText();
    void UpdateSlider();
    void UpdateSettingBtnText();

    Ref<Node> _canvasTf;
    Ref<Node> _debugPanelTf;
    Ref<Node> _cameraSettingPanel;
    Ref<Camera> _cameraMain;
    Ref<Button> _switchCameraSettingButton;
    Ref<Label> _switchCameraSettingTxt;
    Ref<TextField> _fovInput;
    Ref<Slider> _fovSlider;
    Ref<TextField> _fociInput;
    Ref<Slider> _fociSlider;
    Ref<Button> _upBtn;
    Ref<Button> _downBtn;
    Ref<Label> _cameraInfoTxt;
    Ref<TextField> _rotateDegreeInput;

    float _rotateDegree = 1.1f;
};

}  // namespace Velmora
