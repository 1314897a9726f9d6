#include "engine/reflect/Describe.h"

namespace Velmora {
namespace {

/// Keeps a node that is only there for debugging out of sight.
class ShowDebug final : public Component {
    void OnCreate() override { GetNode().SetActive(false); }
};

VELMORA_COMPONENT(ShowDebug);

}  // namespace
}  // namespace Velmora
