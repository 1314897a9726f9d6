/*
 * Lays one value tree over another without touching either input, since the working copies share
 * storage only until they are changed. Merge walks the entries of the changes and hands keys that
 * both sides have to MergeEntry, which either joins lists or recurses into Merge.
 * OverrideDescendants applies path-keyed changes one after another through OverrideAt, which walks
 * down by child name and ends in the same Merge or in a removal.
 */
#include "content/source/Merge.h"

#include "content/source/Functions.h"

#include <fmt/format.h>

#include <algorithm>

namespace Velmora::Content {

namespace {

Value MergeEntry(const Value& base, const Value::Entry& change)
{
    const Value::Tag tag = change.Value.GetTag();
    // Untagged `children` are joined to the base's, while `!replace` falls through to Merge, which
    // returns the new value alone.
    if (tag == Value::Tag::Append || (change.Key == "children" && tag != Value::Tag::Replace)) {
        return CallFunction("concat", {base, change.Value}, change.Where);
    }
    return Merge(base, change.Value);
}

Value OverrideAt(Value node, std::string_view path, const Value::Entry& change)
{
    // For "arm/hand" the name is "arm" and the recursion gets "hand"; without a slash the name is
    // the whole path.
    const std::string_view name = path.substr(0, path.find('/'));
    const std::span<const Value> items = node.Optional("children").Items();
    std::vector<Value> children(items.begin(), items.end());
    std::vector<std::string> names;
    for (const Value& child : children) {
        names.push_back(child.Get<std::string>("name", ""));
    }
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        const std::vector<std::string_view> known(names.begin(), names.end());
        throw SourceError(change.Where, DescribeUnknown("child", name, known));
    }
    const auto child = children.begin() + (found - names.begin());
    if (name.size() < path.size()) {
        *child = OverrideAt(*child, path.substr(name.size() + 1), change);
    } else if (change.Value.GetTag() == Value::Tag::Remove) {
        // Merge does not look for `!remove` on the value it is given, and a null one would leave
        // the child as it was.
        children.erase(child);
    } else {
        *child = Merge(*child, change.Value);
    }
    node.Set("children", Value::List(std::move(children), node.Where()));
    return node;
}

}  // namespace

Value Merge(const Value& base, const Value& changes)
{
    if (changes.GetTag() != Value::Tag::Replace && changes.IsNull()) {
        return base;
    }
    if (changes.GetTag() == Value::Tag::Replace || !base.IsMap() || !changes.IsMap()) {
        // The tag has done its work here, so it is cleared and cannot act again in a later merge.
        return changes.Tagged(Value::Tag::None);
    }
    Value merged = base;
    for (const Value::Entry& change : changes.Entries()) {
        // `old` points into the entries of `merged`, so it may be used only until Set or Remove
        // changes them.
        const Value* old = merged.Find(change.Key);
        if (change.Value.GetTag() != Value::Tag::Remove) {
            merged.Set(change.Key, old ? MergeEntry(*old, change) : change.Value, change.Where);
        } else if (old) {
            merged.Remove(change.Key);
        } else {
            throw SourceError(change.Where, fmt::format("there is no '{}' to remove", change.Key));
        }
    }
    return merged;
}

Value OverrideDescendants(Value root, const Value& overrides)
{
    for (const Value::Entry& change : overrides.Entries()) {
        // Each override sees the result of those before it: after "arm" is removed, "arm/hand"
        // fails as an unknown child.
        root = OverrideAt(std::move(root), change.Key, change);
    }
    return root;
}

}  // namespace Velmora::Content
