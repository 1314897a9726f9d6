/*
 * Opens and closes a skin's bundle, with hooks for subclasses and signals for listeners.
 */
#include "skins/catalogue/SkinRes.h"

#include "core/assets/AssetBundleHelper.h"
#include "platform/base/Log.h"

#include <utility>

namespace Velmora {

void SkinRes::LoadAb()
{
    // Set before loading and kept on failure, so another attempt needs an UnLoadAb first.
    if (std::exchange(_isAbLoaded, true)) {
        return;
    }
    _abLoaded = AssetBundleHelper::LoadWithoutCache(AbName);
    if (_abLoaded) {
        InternalLoad(*_abLoaded);
    } else {
        _isInvalid = true;
        Log::Error("the skin bundle {} is missing", AbName);
    }
    OnAbLoaded.Emit();
}

void SkinRes::UnLoadAb()
{
    if (!std::exchange(_isAbLoaded, false)) {
        return;
    }
    // Listeners run while the bundle and the record's assets are still held.
    BeforeAbUnload.Emit();
    InternalUnload();
    if (const auto bundle = std::exchange(_abLoaded, nullptr)) {
        bundle->Unload();
    }
}

void SkinRes::ResetResettable(bool isHard)
{
    if (isHard) {
        UnLoadAb();
    }
}

}  // namespace Velmora
