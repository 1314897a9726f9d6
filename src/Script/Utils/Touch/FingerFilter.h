// Chooses the fingers that a touch control listens to.
#pragma once

#include "Script/Utils/Toolkit.h"
#include "engine/input/Gestures.h"

#include <set>
#include <vector>

namespace Velmora::Script::Utils {

/// Takes the fingers that did not start over the interface, and those added by hand.
class FingerFilter {
public:
    void AddFinger(const Finger& finger) { _added.insert(finger.Id); }
    void RemoveFinger(const Finger& finger) { _added.erase(finger.Id); }
    void RemoveAllFingers() { _added.clear(); }

    /// Forgets an added finger once it has lifted, since its id will be used again.
    std::vector<Finger> UpdateAndGetFingers()
    {
        std::vector<Finger> fingers;
        std::set<int> stillDown;
        for (const Finger& finger : Gestures::Fingers()) {
            const bool isAdded = _added.contains(finger.Id);
            if (isAdded || !finger.StartedOverInterface) {
                fingers.push_back(finger);
            }
            if (isAdded && !finger.IsLifted) {
                stillDown.insert(finger.Id);
            }
        }
        _added = std::move(stillDown);
        return fingers;
    }

private:
    std::set<int> _added;
};

}  // namespace Velmora::Script::Utils
