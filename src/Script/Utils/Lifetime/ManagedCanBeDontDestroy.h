// A component whose root can be parked to survive scene loads. A copy that a later scene brings destroys itself.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/scene/Component.h"

namespace Velmora::Script::Utils {

class ManagedCanBeDontDestroy : public Component {
public:
    static void Describe(TypeBuilder<ManagedCanBeDontDestroy>& type);

    bool IsIndestructible = false;
    bool IsLogSetRootIndestructibleError = true;
    bool IsReplaceWhenDuplicate = false;

protected:
    void OnCreate() override;

    /// False when this copy has been refused.
    virtual bool StartAwake();
    /// The subclass's own start, which a refused copy never reaches.
    virtual void InnerAwake() {}
};

}  // namespace Velmora::Script::Utils
