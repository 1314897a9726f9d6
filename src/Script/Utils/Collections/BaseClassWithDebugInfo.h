// Gives an object a name and a debugging flag, which it can take over from its owner.
#pragma once

#include "Script/Utils/Toolkit.h"

#include <string>

namespace Velmora::Script::Utils {

class BaseClassWithDebugInfo {
public:
    BaseClassWithDebugInfo() = default;
    BaseClassWithDebugInfo(const BaseClassWithDebugInfo&) = delete;
    BaseClassWithDebugInfo& operator=(const BaseClassWithDebugInfo&) = delete;
    virtual ~BaseClassWithDebugInfo() = default;

    /// The flag at the end of the chain of owners.
    bool IsDebugging() const
    {
        return IsDebuggingControlledByExternal && _target ? _target->IsDebugging() : _isDebugging;
    }
    void SetIsDebugging(bool isDebugging) { _isDebugging = isDebugging; }

    const BaseClassWithDebugInfo* ExternalDebugInfoTarget() const { return _target; }
    /// The owner must outlive this object, or take itself back first.
    void SetExternalDebuggingTarget(const BaseClassWithDebugInfo* owner) { _target = owner; }

    std::string Name;
    bool IsDebuggingControlledByExternal = true;

private:
    const BaseClassWithDebugInfo* _target = nullptr;
    bool _isDebugging = false;
};

using IBaseClassWithDebugInfo = BaseClassWithDebugInfo;
using SerializableClassWithDebugInfo = BaseClassWithDebugInfo;

}  // namespace Velmora::Script::Utils
