// An object whose set-up has a soft part, redone on every reuse, and a hard part that only a hard reset undoes.
#pragma once

#include "skins/IResettable.h"

namespace Velmora::Script::Skin {

class Reusable : public IResettable {
public:
    virtual ~Reusable() = default;

    /// The soft part, then the hard part.
    void InitReusable();
    void ResetResettable(bool isHard) override;
    void ResetReusable(bool isHard) { ResetResettable(isHard); }
    void DestroyReusable();

    // Each returns whether there was anything to do.
    bool InitSoftPart() { return Turn(_isSoftPartInit, true, &Reusable::InnerInitSoftPart); }
    bool InitHardPart() { return Turn(_isHardPartInit, true, &Reusable::InnerInitHardPart); }
    bool ResetSoftPart() { return Turn(_isSoftPartInit, false, &Reusable::InnerResetSoftPart); }
    bool ResetHardPart() { return Turn(_isHardPartInit, false, &Reusable::InnerResetHardPart); }

    bool IsSoftPartInit() const { return _isSoftPartInit; }
    bool IsHardPartInit() const { return _isHardPartInit; }
    bool IsFullyInit() const { return _isSoftPartInit && _isHardPartInit; }

private:
    virtual void InnerInitSoftPart() {}
    virtual void InnerResetSoftPart() {}
    virtual void InnerInitHardPart() {}
    virtual void InnerResetHardPart() {}
    virtual void InnerDestroyReusable() {}

    bool Turn(bool& isInit, bool wanted, void (Reusable::*work)());

    bool _isSoftPartInit = false;
    bool _isHardPartInit = false;
};

}  // namespace Velmora::Script::Skin
