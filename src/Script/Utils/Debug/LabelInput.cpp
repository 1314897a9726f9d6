/*
 * Keeps an optional number in step with a text field, with a label and a placeholder beside it.
 * Typed text goes through OnChangeInputString, which stores and announces a number that parses;
 * SetValue stores one without emitting a signal. Both end in UpdateText, which rewrites the field
 * from the stored number. OnCreate finds the parts and works out the hint, and the other methods
 * rely on those parts being there.
 */
#include "Script/Utils/Debug/LabelInput.h"

#include "Script/Utils/Extention/ExtentionHelper.Objects.h"
#include "Script/Utils/Extention/ExtentionHelper.Values.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/TextField.h"

namespace Velmora::Script::Utils {

VELMORA_COMPONENT(LabelInput);

void LabelInput::Describe(TypeBuilder<LabelInput>& type)
{
    type.Field("Label", &LabelInput::_label)
        .Field("Input", &LabelInput::_input)
        .Field("Placeholder", &LabelInput::_placeholder)
        .Field("FormatStr", &LabelInput::_formatStr)
        .Field("LabelStr", &LabelInput::_labelStr)
        .Field("ShowTextWithFormat", &LabelInput::_showTextWithFormat)
        .Field("UseNameAsFormat", &LabelInput::_useNameAsFormat)
        .Field("PreciseDigits", &LabelInput::_preciseDigits)
        .Field("UpdateLabelAsInputValue", &LabelInput::UpdateLabelAsInputValue);
}

void LabelInput::SetValue(float value)
{
    _value = value;
    UpdateText();
}

void LabelInput::SetFormatStr(std::string format)
{
    _formatStr = std::move(format);
    // The label's own text can serve as the hint, so it has to be read before Refresh writes over
    // it.
    const std::string& fallback = _useNameAsFormat ? GetNode().Name() : _label->Text();
    _hint = _formatStr.empty() ? fallback : _formatStr;
    Refresh();
}

void LabelInput::Refresh()
{
    // The label shows the first of these that is not empty: the authored label text, the hint, the
    // node's name.
    const std::string& fallback = _hint.empty() ? GetNode().Name() : _hint;
    _label->SetText(_labelStr.empty() ? fallback : _labelStr);
    if (_placeholder && !_hint.empty()) {
        _placeholder->SetText(_hint);
    }
    // Comes last because UpdateText may replace the label's text with that of the field.
    UpdateText();
}

void LabelInput::OnCreate()
{
    // Authored references win; the search is for those left empty.
    _label = _label ? _label : GetNode().Require<Label>("label");
    _input = _input ? _input : GetNode().Require<TextField>("input");
    if (!_placeholder) {
        _placeholder = ExtentionHelper::SafeGetComponent<Label>(_input->GetNode().FindDescendant("Placeholder"));
    }
    _input->Submitted.Connect(this,
                              [this](const std::string& text) { OnChangeInputString(text, OnEvent_ValidSubmit); });
    _input->EditEnded.Connect(this, [this](const std::string& text) { OnChangeInputString(text, OnEvent_EndEdit); });
    // Passing the authored format through the setter works out the hint and fills in all the texts
    // once the parts are known.
    SetFormatStr(_formatStr);
}

void LabelInput::OnChangeInputString(std::string_view text, const Signal<float>& signal)
{
    // The prefix is trimmed at its end, so with the format "Speed" the text is matched against
    // "Speed :" and still counts as prefixed if the last space was deleted. Text without the
    // prefix is parsed whole.
    const std::string prefix(TextUtils::TrimEnd(GetCurrentPrefix()));
    if (const auto number =
            ExtentionHelper::ConvertToStruct<float>(text.substr(text.starts_with(prefix) ? prefix.size() : 0))) {
        // Stored before the signal goes out, so a listener that asks for Value() gets the new
        // number.
        _value = number;
        signal.Emit(*number);
    }
    // Runs for bad input too, which puts the last valid number back in the field.
    UpdateText();
}

void LabelInput::UpdateText()
{
    // With two digits 1.5 becomes "1.50". Until there is a number, the prefix stands alone.
    _input->SetText(GetCurrentPrefix() + (_value ? fmt::format("{:.{}f}", *_value, _preciseDigits) : ""));
    if (UpdateLabelAsInputValue) {
        _label->SetText(_input->Text());
    }
}

std::string LabelInput::GetCurrentPrefix() const
{
    return _showTextWithFormat && !_formatStr.empty() ? _formatStr + std::string(C_Seperator) : "";
}

}  // namespace Velmora::Script::Utils
