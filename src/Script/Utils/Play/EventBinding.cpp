/*
 * Resolves authored bindings by name: each component on the target node whose described type has
 * the event is connected to the signal.
 */
#include "Script/Utils/Play/EventBinding.h"

#include "engine/anim/EventNameCodec.h"
#include "engine/reflect/Describe.h"

namespace Velmora::Script::Utils {

void EventBinding::Describe(TypeBuilder<EventBinding>& type)
{
    type.Field("Target", &EventBinding::Target).Field("Call", &EventBinding::Call);
}

void Bind(Signal<>& signal, const EventBindings& bindings, const Component& owner)
{
    for (const EventBinding& binding : bindings) {
        const Node& target = binding.Target ? *binding.Target : owner.GetNode();
        for (const auto& component : target.Components()) {
            // An undescribed type or an unknown event name is skipped silently. If several
            // components have the event, each of them is called.
            const ComponentType* type = TypeRegistry::FindComponent(typeid(*component));
            if (const EventInfo* event = type ? type->Info().FindEvent(binding.Call.Name) : nullptr) {
                signal.Connect(component.get(),
                               [event, receiver = dynamic_cast<void*>(component.get())] { event->Call(receiver, {}); });
            }
        }
    }
}

}  // namespace Velmora::Script::Utils
