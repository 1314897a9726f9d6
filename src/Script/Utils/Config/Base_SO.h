// The base of configuration assets: a debugging flag, and a text that code can add notes to.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/base/Asset.h"

namespace Velmora {
template <class T>
class TypeBuilder;
}

namespace Velmora::Script::Utils {

class Base_SO : public Asset {
public:
    static void Describe(TypeBuilder<Base_SO>& type);

    /// With `suffix`, the old text comes last.
    void AddDebugInfo(const std::string& info, bool suffix)
    {
        DebugInfo = suffix ? info + " | " + DebugInfo : DebugInfo + " | " + info;
    }
    std::string TryGetDebugInfoWithPath() const { return "[Info = " + DebugInfo + "; Path ]"; }

    bool IsDebugging = false;
    std::string DebugInfo;
};

}  // namespace Velmora::Script::Utils
