// A skin record as the handle of its bundle, which is open for as long as the skin is worn.
#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/base/Signal.h"
#include "skins/IResettable.h"
#include "skins/catalogue/SkinInfo.h"

namespace Velmora {

/// What has been taken from the bundle lives on after it is unloaded.
class SkinRes : public SkinInfo, public IResettable {
public:
    /// Each does nothing when it has been done.
    void LoadAb();
    void UnLoadAb();
    /// A hard reset unloads.
    void ResetResettable(bool isHard) override;

    /// Also true after a load that failed.
    bool IsLoaded() const { return _isAbLoaded; }
    const std::shared_ptr<AssetBundle>& AbLoaded() const { return _abLoaded; }
    /// For the rest of the run, once a load has found no bundle.
    bool IsInvalid() const { return _isInvalid; }
    bool CheckValidation() const { return !_isInvalid; }

    /// After every attempt.
    Signal<> OnAbLoaded;
    Signal<> BeforeAbUnload;

protected:
    using SkinInfo::SkinInfo;

    /// Takes what the record hands out from a bundle that has just been opened.
    virtual void InternalLoad(AssetBundle& bundle) = 0;
    virtual void InternalUnload() = 0;

private:
    std::shared_ptr<AssetBundle> _abLoaded;
    bool _isAbLoaded = false;
    bool _isInvalid = false;
};

/// A sound in a bundle of its own, which several skins may share.
struct SkinSound {
    std::string AbAudioName;
    std::string ClipName;
};

}  // namespace Velmora
