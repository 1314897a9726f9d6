/*
 * Describes a type by its named fields and events, and works on objects passed as void*. Read
 * fills the fields that content names, Clone copies and relinks each field, and Inherit takes over
 * a base's entries by wrapping them in a cast.
 */
#include "engine/reflect/TypeInfo.h"

#include <fmt/format.h>

#include <algorithm>

namespace Velmora {
namespace {

template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name)
{
    const auto found = std::ranges::find(entries, name, &Entry::Name);
    // The pointer leads into the vector, so a later Add may leave it dangling.
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view name) const
{
    return FindNamed(_fields, name);
}

const EventInfo* TypeInfo::FindEvent(std::string_view name) const
{
    return FindNamed(_events, name);
}

bool TypeInfo::IsA(std::type_index type) const
{
    return std::ranges::find(_lineage, type) != _lineage.end();
}

void TypeInfo::Read(void* object, const FieldValue& fields, std::string_view ignored) const
{
    for (const auto& [name, value] : fields.Members()) {
        if (name == ignored) {
            continue;
        }
        const FieldInfo* field = FindField(name);
        if (!field) {
            throw ContentError(fmt::format("unknown field \"{}\"", name));
        }
        try {
            field->Type->Read(field->Locate(object), value);
        } catch (const ContentError& error) {
            // Each level puts its name in front, so a nested failure reads "Outer: Inner: expected
            // a number, found true". Fields read before it keep their new values.
            throw ContentError(fmt::format("{}: {}", name, error.what()));
        }
    }
}

void TypeInfo::Clone(void* object, const void* original, const CloneMap& clones) const
{
    for (const FieldInfo& field : _fields) {
        // Both pointers may be the same object, as when a record is relinked in place.
        field.Type->Clone(field.Locate(object), field.Locate(const_cast<void*>(original)), clones);
    }
}

void TypeInfo::Add(FieldInfo field)
{
    _fields.push_back(std::move(field));
}

void TypeInfo::Add(EventInfo event)
{
    _events.push_back(std::move(event));
}

void TypeInfo::Inherit(const TypeInfo& base, void* (*upcast)(void*))
{
    _lineage.insert(_lineage.end(), base._lineage.begin(), base._lineage.end());
    for (const FieldInfo& field : base._fields) {
        // The cast is needed because a base may lie at another address within the object. The
        // entry is held by reference, so the base's description must outlive this one, as the
        // static in TypeOf does.
        Add(FieldInfo{field.Name, field.Type, [&field, upcast](void* object) { return field.Locate(upcast(object)); }});
    }
    for (const EventInfo& info : base._events) {
        Add(EventInfo{info.Name,
                      [&info, upcast](void* object, const ClipEvent& event) { info.Call(upcast(object), event); }});
    }
}

}  // namespace Velmora
