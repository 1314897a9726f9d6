/*
 * Lets a developer turn the scene's camera and set its field of view, either in degrees or as a
 * focal length. The camera itself holds the only copy of the value: buttons, sliders and text
 * fields write to it, and the texts and sliders are then filled in again from it. Both ways of
 * setting the view meet in `ChangeFov`, which keeps the two pairs of controls in step.
 */
#include "core/visual/GameCanvas.h"

#include "Script/Utils/Extention/ExtentionHelper.Values.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "platform/base/Log.h"

namespace Velmora {

namespace {

// In millimetres: a frame of 35 mm film is 24 high.
constexpr float HalfFilmHeight = 12;

float FocalLengthOf(const Camera& camera)
{
    // Half the film's height over the tangent of half the angle. A view of 60 degrees gives 12 /
    // tan(30), about 20.8 mm.
    return HalfFilmHeight / std::tan(glm::radians(camera.FieldOfView()) / 2);
}

void ShowNumber(TextField& input, std::string_view title, float value)
{
    input.SetText(fmt::format("{} : {:.2f} (input float)", title, value));
}

}  // namespace

VELMORA_COMPONENT(GameCanvas);

void GameCanvas::Describe(TypeBuilder<GameCanvas>& type)
{
    type.Base<UIAdaptedCanvas>()
        .Field("CanvasTf", &GameCanvas::_canvasTf)
        .Field("DebugPanelTf", &GameCanvas::_debugPanelTf)
        .Field("CameraSettingPanel", &GameCanvas::_cameraSettingPanel)
        .Field("CameraMain", &GameCanvas::_cameraMain)
        .Field("SwitchCameraSettingButton", &GameCanvas::_switchCameraSettingButton)
        .Field("SwitchCameraSettingTxt", &GameCanvas::_switchCameraSettingTxt)
        .Field("FovInput", &GameCanvas::_fovInput)
        .Field("FovSlider", &GameCanvas::_fovSlider)
        .Field("FociInput", &GameCanvas::_fociInput)
        .Field("FociSlider", &GameCanvas::_fociSlider)
        .Field("UpBtn", &GameCanvas::_upBtn)
        .Field("DownBtn", &GameCanvas::_downBtn)
        .Field("CameraInfoTxt", &GameCanvas::_cameraInfoTxt)
        .Field("RotateDegreeInput", &GameCanvas::_rotateDegreeInput);
}

void GameCanvas::InnerAwake()
{
    // This one reference decides for all the others, which are used from here on without a test of
    // their own.
    if (!_cameraSettingPanel) {
        return;
    }
    _switchCameraSettingButton->Clicked.Connect(this, &GameCanvas::OnClick_SwitchCameraSetting);
    _fovInput->EditEnded.Connect(this, &GameCanvas::OnEndEdit_Fov);
    _fociInput->EditEnded.Connect(this, &GameCanvas::OnEndEdit_Foci);
    _fovSlider->Changed.Connect(this, &GameCanvas::ChangeFov);
    _fociSlider->Changed.Connect(this, &GameCanvas::ChangeFoci);
    _upBtn->Clicked.Connect(this, [this] { RotateCameraDirection(1); });
    _downBtn->Clicked.Connect(this, [this] { RotateCameraDirection(-1); });
}

void GameCanvas::RotateCamera(float degree, float multiplier)
{
    // The same turn goes to the place and to the rotation, so the camera circles the origin at a
    // constant distance and keeps facing it as it did before. Multiplying from the left makes it a
    // turn about the world's axis and not the camera's own.
    const Quat turn = FromEuler({degree * multiplier, 0, 0});
    Node& camera = _cameraMain->GetNode();
    camera.SetPosition(turn * camera.Position());
    camera.SetRotation(turn * camera.Rotation());
    UpdateCameraInfo();
}

void GameCanvas::ChangeFov(float degrees)
{
    _cameraMain->SetFieldOfView(degrees);
    UpdateText();
    UpdateSlider();
}

void GameCanvas::ChangeFoci(float millimetres)
{
    // The inverse of `FocalLengthOf`: 50 mm gives 2 * atan(12 / 50), about 27 degrees.
    ChangeFov(2 * glm::degrees(std::atan2(HalfFilmHeight, millimetres)));
}

void GameCanvas::OnEndEdit_Fov(const std::string& text)
{
    // Text that does not convert to a number leaves the camera alone, and the field keeps what was
    // typed until the next refresh.
    if (const std::optional<float> value = Toolkit::ExtentionHelper::ConvertToStruct<float>(text)) {
        ChangeFov(*value);
    }
}

void GameCanvas::OnEndEdit_Foci(const std::string& text)
{
    if (const std::optional<float> value = Toolkit::ExtentionHelper::ConvertToStruct<float>(text)) {
        ChangeFoci(*value);
    }
}

void GameCanvas::OnClick_SwitchCameraSetting()
{
    _cameraSettingPanel->SetActive(!_cameraSettingPanel->IsActive());
    // Has to follow the switch, since the button's text is chosen by whether the panel is now
    // active.
    RefreshView();
}

void GameCanvas::RefreshView()
{
    UpdateCameraInfo();
    UpdateDegreeInput();
    UpdateText();
    UpdateSlider();
    UpdateSettingBtnText();
}

void GameCanvas::UpdateCameraInfo()
{
    const Vec3 position = _cameraMain->GetNode().Position();
    const Quat rotation = _cameraMain->GetNode().Rotation();
    // The R figures are the x, y and z of the quaternion, not angles: a quarter turn about x shows
    // as 0.71, 0.00, 0.00.
    _cameraInfoTxt->SetText(fmt::format("P: ({:.2f}, {:.2f}, {:.2f}) \n R: {:.2f}, {:.2f}, {:.2f}", position.x,
                                        position.y, position.z, rotation.x, rotation.y, rotation.z));
}

void GameCanvas::UpdateDegreeInput()
{
    ShowNumber(*_rotateDegreeInput, "Degree per hit", _rotateDegree);
}

void GameCanvas::UpdateText()
{
    ShowNumber(*_fovInput, "Fov", _cameraMain->FieldOfView());
    ShowNumber(*_fociInput, "Foci", FocalLengthOf(*_cameraMain));
}

void GameCanvas::UpdateSlider()
{
    // Set silently because the sliders' `Changed` leads to `ChangeFov`, which calls this method
    // again.
    _fovSlider->SetValueSilently(_cameraMain->FieldOfView());
    _fociSlider->SetValueSilently(FocalLengthOf(*_cameraMain));
}

void GameCanvas::UpdateSettingBtnText()
{
    _switchCameraSettingTxt->SetText(
        fmt::format("{} camera setting", _cameraSettingPanel->IsActive() ? "Hide" : "Show"));
}

Node* GameCanvas::DebugValidation(std::string_view path) const
{
    Node* node = FindSceneObjectByPath(path);
    if (node && node->IsActive()) {
        // Only reports it: the node stays active and is still returned. A path that finds nothing
        // gives null without a message.
        Log::Error("{} should be disEnable by default", node->Name());
    }
    return node;
}

}  // namespace Velmora
