// Lets content name an event. For the source files of types that describe such a field.
#pragma once

#include "engine/anim/Clip.h"
#include "engine/reflect/FieldCodec.h"

namespace Velmora {

template <>
struct FieldCodec<EventName> : PlainCodec<FieldShape::Kind::EventName> {
    static void Read(EventName& field, const FieldValue& value) { field.Name = value.AsText(); }
};

}  // namespace Velmora
