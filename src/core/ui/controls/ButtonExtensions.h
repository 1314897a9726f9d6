// What dialogs do to their buttons.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace Velmora::ButtonExtensions {

/// Finds the button at `path` below `root` and lets it call a method of `owner`.
template <class Owner, class Method>
Button& Bind(Node& root, std::string_view path, Owner* owner, Method method)
{
    Button& button = root.Require<Button>(path);
    button.Clicked.Connect(owner, method);
    return button;
}

/// Whether the button is interactable is left alone, so the end of the block never wakes a button that was switched
/// off meanwhile.
void DisableTouchForSeconds(Button& button, float duration);

/// Switches it off, fades it away and then deactivates it.
void DoHide(Button& button);

}  // namespace Velmora::ButtonExtensions
