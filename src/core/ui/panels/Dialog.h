// The base of a dialog's own component, which sits beside the `Panel` on the dialog's root.
#pragma once

#include "core/ui/controls/ButtonExtensions.h"
#include "core/ui/panels/Panel.h"

namespace Velmora {

class Dialog : public Component {
public:
    void Close() { Panel::DestroyPanel(&GetNode()); }

protected:
    Panel& GetPanel() const { return GetNode().Require<Panel>(); }

    /// A node of the dialog, or its component.
    template <class T = Node>
    T& Part(std::string_view path) const
    {
        return GetNode().Require<T>(path);
    }

    /// `OnClick("SafeArea/Bg/CloseBtn", &Dialog::Close);`
    template <class Self>
    Button& OnClick(std::string_view path, void (Self::*method)())
    {
        return ButtonExtensions::Bind(GetNode(), path, static_cast<Self*>(this), method);
    }

    void OnClick(std::string_view path, void (*action)()) { Part<Button>(path).Clicked.Connect(this, action); }

    /// Opens another dialog under the same parent, and so over this one.
    InstanceHandle OpenBeside(std::string_view address) const { return Panel::Open(address, GetNode().Parent()); }
};

}  // namespace Velmora
