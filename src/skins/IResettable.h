// What can be put back to where it started.
#pragma once

namespace Velmora {

class IResettable {
public:
    /// A soft reset makes it ready to be used again; a hard one also lets go of what it has loaded.
    virtual void ResetResettable(bool isHard) = 0;

protected:
    ~IResettable() = default;
};

}  // namespace Velmora
