// A labelled field for tuning a number while the game runs.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

namespace Velmora {
class Label;
class TextField;
}  // namespace Velmora

namespace Velmora::Script::Utils {

/// Unless authored, its parts are the children "label" and "input", and "Placeholder" somewhere below the input.
class LabelInput final : public Component {
public:
    static constexpr std::string_view C_Seperator = " : ";

    static void Describe(TypeBuilder<LabelInput>& type);

    /// The last valid number.
    std::optional<float> Value() const { return _value; }
    void SetValue(float value);
    /// The hint and, with `ShowTextWithFormat`, what stands before the number.
    void SetFormatStr(std::string format);
    void Refresh();

    Signal<float> OnEvent_ValidSubmit;
    Signal<float> OnEvent_EndEdit;
    bool UpdateLabelAsInputValue = false;

private:
    void OnCreate() override;
    void OnChangeInputString(std::string_view text, const Signal<float>& signal);
    void UpdateText();
    std::string GetCurrentPrefix() const;

    Ref<Label> _label;
    Ref<TextField> _input;
    Ref<Label> _placeholder;
    std::string _formatStr;
    std::string _labelStr;
    bool _showTextWithFormat = false;
    bool _useNameAsFormat = true;
    int _preciseDigits = 2;

    std::string _hint;
    std::optional<float> _value;
};

}  // namespace Velmora::Script::Utils
