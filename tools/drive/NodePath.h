// How the driver's users name a node: its own name, after as many of its ancestors' names as it takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {
class Node;
}

namespace Velmora::Drive {

class NodePath {
public:
    /// Names joined by "/".
    explicit NodePath(std::string text);

    const std::string& Text() const { return _text; }

    /// Whether the node has the last name, and its ancestors the others in order, though not necessarily adjacent.
    bool Matches(const Node& node) const;

    /// A node's name as paths have it: without "(Clone)".
    static std::string_view NameOf(const Node& node);
    /// The whole path from the node's root.
    static std::string Of(const Node& node);

private:
    std::string _text;
    std::vector<std::string> _names;
};

}  // namespace Velmora::Drive
