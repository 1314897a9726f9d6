#include "core/ui/panels/Panel.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Button.h"

namespace Velmora {
namespace {

/// Lets a template give a dialog a close button that the dialog's own component knows nothing of.
class ClosesPanel final : public Component {
    void OnCreate() override { GetNode().Require<Button>().Clicked.Connect(this, &ClosesPanel::Close); }

    void Close()
    {
        if (Panel* panel = GetNode().GetInParents<Panel>()) {
            panel->PlayExitAnim();
        }
    }
};

VELMORA_COMPONENT(ClosesPanel);

}  // namespace
}  // namespace Velmora
