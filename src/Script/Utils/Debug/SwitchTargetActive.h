// A button or toggle that shows and hides another node, and remembers the choice.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/scene/Node.h"

namespace Velmora {
class Button;
class Label;
class Toggle;
}  // namespace Velmora

namespace Velmora::Script::Utils {

/// Without a target it does nothing.
class SwitchTargetActive final : public Component {
public:
    static void Describe(TypeBuilder<SwitchTargetActive>& type);

    void OnClick_Switch();
    std::string PrefsKey() const { return "Debug_Switch_" + ShowName(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void UpdateText();
    std::string ShowName() const { return _specifyShowName.empty() && _target ? _target->Name() : _specifyShowName; }

    Ref<Node> _target;
    Ref<Button> _button;
    Ref<Label> _buttonText;
    Ref<Toggle> _toggle;
    std::string _specifyShowName;
    bool _isSavePrefs = true;
};

}  // namespace Velmora::Script::Utils
