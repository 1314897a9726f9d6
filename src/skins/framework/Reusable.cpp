/*
 * Runs the hooks for setting up and resetting the two parts, with a flag for each so that a
 * repeated call does nothing.
 */
#include "skins/framework/Reusable.h"

#include <utility>

namespace Velmora::Script::Skin {

void Reusable::InitReusable()
{
    InitSoftPart();
    InitHardPart();
}

void Reusable::ResetResettable(bool isHard)
{
    ResetSoftPart();
    if (isHard) {
        ResetHardPart();
    }
}

void Reusable::DestroyReusable()
{
    // The hard reset comes first, so the destroy hook runs when both parts are already undone.
    ResetReusable(true);
    InnerDestroyReusable();
}

bool Reusable::Turn(bool& isInit, bool wanted, void (Reusable::*work)())
{
    // The flag changes before the hook runs, so a hook that asks for the same state again gets
    // false instead of recursing.
    if (std::exchange(isInit, wanted) == wanted) {
        return false;
    }
    (this->*work)();
    return true;
}

}  // namespace Velmora::Script::Skin
