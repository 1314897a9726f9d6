// A reload that has been scheduled for an ad unit, and how many came before it in a row.
#pragma once

#include "engine/scene/Routine.h"

#include <string>

namespace Velmora::QuibSdk {

class ReloadAdData {
public:
    ReloadAdData(int currentCount, RoutineHandle source) : _currentCount(currentCount), _source(std::move(source)) {}

    /// This one included.
    int getCurrentCount() const { return _currentCount; }
    RoutineHandle getCurrentSource() const { return _source; }
    std::string ToString() const { return "_currentCount:" + std::to_string(_currentCount); }

private:
    int _currentCount;
    RoutineHandle _source;
};

}  // namespace Velmora::QuibSdk
