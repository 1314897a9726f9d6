#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerHandlers.h"
#include "platform/system/UrlOpener.h"

namespace Velmora {
namespace {

/// Opens the link that is tapped in its node's label.
class HyperlinkParser final : public Component, public IPointerClickHandler {
    void OnPointerClick(const PointerEvent& event) override
    {
        if (const auto link = GetNode().Require<Label>().LinkAt(event.Position)) {
            Platform::UrlOpener::Get().Open(*link);
        }
    }
};

VELMORA_COMPONENT(HyperlinkParser);

}  // namespace
}  // namespace Velmora
