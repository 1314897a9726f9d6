/*
 * Compares nodes with a path from the last name upwards. Clone marks are stripped from the path
 * and from the nodes alike, so either may carry them.
 */
#include "drive/NodePath.h"

#include "engine/scene/Node.h"

#include <sstream>

namespace Velmora::Drive {
namespace {

std::string_view WithoutCloneMark(std::string_view name)
{
    constexpr std::string_view Mark = "(Clone)";
    // A clone of a clone carries the mark more than once.
    while (name.ends_with(Mark)) {
        name.remove_suffix(Mark.size());
    }
    return name;
}

}  // namespace

NodePath::NodePath(std::string text) : _text(std::move(text))
{
    std::istringstream names(_text);
    for (std::string name; std::getline(names, name, '/');) {
        // Skips empty names, so "/A//B" equals "A/B".
        if (!name.empty()) {
            _names.emplace_back(WithoutCloneMark(name));
        }
    }
}

bool NodePath::Matches(const Node& node) const
{
    auto wanted = _names.rbegin();
    // An empty path matches no node.
    if (wanted == _names.rend() || *wanted++ != NameOf(node)) {
        return false;
    }
    // Ancestors that do not fit are passed over: "A/C" matches C in A/B/C.
    for (const Node* ancestor = node.Parent(); ancestor && wanted != _names.rend(); ancestor = ancestor->Parent()) {
        if (*wanted == NameOf(*ancestor)) {
            ++wanted;
        }
    }
    return wanted == _names.rend();
}

std::string_view NodePath::NameOf(const Node& node)
{
    return WithoutCloneMark(node.Name());
}

std::string NodePath::Of(const Node& node)
{
    return (node.Parent() ? Of(*node.Parent()) + '/' : "").append(NameOf(node));
}

}  // namespace Velmora::Drive
