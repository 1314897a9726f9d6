// The fixture of tests that open the core's dialogs and tap them.
#pragma once

#include "core/OnlineTest.h"
#include "core/ui/panels/Panel.h"
#include "drive/NodePath.h"
#include "engine/ui/Label.h"

namespace Velmora {

/// Nodes are named as the driver names them: "AboutPanel/BackBtn".
class DialogTest : public OnlineTest {
protected:
    /// Lets loads and panel animations end.
    void Settle() { RunFor(0.3); }

    void Open(std::string_view address)
    {
        Panel::Open(address);
        Settle();
    }

    /// The topmost that shows, or null.
    Node* Find(const std::string& path) { return FindBelow(Root(), Drive::NodePath(path)); }

    Node& Get(const std::string& path)
    {
        Node* node = Find(path);
        return node ? *node : throw std::runtime_error(path + " does not show");
    }

    std::string TextOf(const std::string& path) { return Get(path).Require<Label>().PlainText(); }

    void Click(const std::string& path)
    {
        Tap(Interface::ScreenRect(Get(path)).Center());
        Settle();
    }

    std::vector<std::string> TakeEvents() { return std::exchange(Analytics().Events, {}); }
    const std::vector<std::string>& OpenedUrls() { return Outside().Urls.Opened(); }

    static constexpr char StorePage[] = "market://details?id=app.velmora.play";

private:
    static Node* FindBelow(Node& node, const Drive::NodePath& path)
    {
        if (!node.IsActive()) {
            return nullptr;
        }
        Node* topmost = path.Matches(node) ? &node : nullptr;
        for (Node* child : node.Children()) {
            if (Node* found = FindBelow(*child, path)) {
                topmost = found;
            }
        }
        return topmost;
    }
};

}  // namespace Velmora
