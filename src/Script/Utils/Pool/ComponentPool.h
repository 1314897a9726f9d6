// A pool of components, whose nodes are active while they are lent.
#pragma once

#include "Script/Utils/Extention/ExtentionHelper.Objects.h"
#include "Script/Utils/Pool/BasePool.h"

namespace Velmora::Script::Utils {

// Adds node activation and a default way of releasing to BasePool by overriding its virtual steps;
// limits and bookkeeping stay in the base.
template <class T>
class ComponentPool final : public BasePool<Ref<T>> {
public:
    enum class EDefaultReleaseMethod { DestroyRelativeGo, DestroySelf };

    using BasePool<Ref<T>>::BasePool;

    Ref<T> GetItemFromPool() override
    {
        // Can be empty, for instance at the lent limit under NewGetReturnDefault.
        const Ref<T> item = Base::GetItemFromPool();
        if (IsAutoActive) {
            ExtentionHelper::TrySetActive(item, true);
        }
        return item;
    }

    bool ReturnItemToPool(Ref<T> item) override
    {
        const bool isTakenBack = Base::ReturnItemToPool(item);
        // An item that found no room was already released by the base call, so its node is left
        // alone. With a limit of 2 and 2 idle, a third return gives false and skips this.
        if (isTakenBack && IsAutoActive) {
            ExtentionHelper::TrySetActive(item, false);
        }
        return isTakenBack;
    }

    bool IsAutoActive = true;
    /// What releasing does while there is no `ItemDestructor`.
    EDefaultReleaseMethod DefaultReleaseMethod = EDefaultReleaseMethod::DestroyRelativeGo;

private:
    using Base = BasePool<Ref<T>>;

    void ReleaseItem(Ref<T> item) override
    {
        // The base depends on T, so its members are found only through this or a qualified name.
        if (this->ItemDestructor) {
            Base::ReleaseItem(item);
        } else if (DefaultReleaseMethod == EDefaultReleaseMethod::DestroySelf) {
            ExtentionHelper::DestroySelf(item);
        } else {
            ExtentionHelper::DestroyRelativeGo(item);
        }
    }
};

template <class T>
using ComponentTypePool = TypePool<T, ComponentPool<T>>;

}  // namespace Velmora::Script::Utils
