// Views a value as another type.
#pragma once

#include "Script/Utils/Toolkit.h"

namespace Velmora::Script::Utils::UnSafeUtils {

/// Nothing is converted or checked: meant for one type that is known under two names.
template <class To, class From>
To& UnsafeAs(From& value)
{
    return reinterpret_cast<To&>(value);
}

}  // namespace Velmora::Script::Utils::UnSafeUtils
