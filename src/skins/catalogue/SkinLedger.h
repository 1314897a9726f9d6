// Where the player's data keeps one type of skin, so that the rules are written once for all four.
#pragma once

#include "skins/catalogue/SkinType.h"

namespace Velmora {

class UserDataManager;

struct SkinLedger {
    /// Throws `std::out_of_range` for a type that is not real.
    static const SkinLedger& Of(SkinType skinType);

    int CurrentId() const;
    /// Leaves the previous id as it is.
    void SetCurrentId(int id) const;
    /// Remembers the skin that was worn, if this is another.
    void ChangeCurrentId(int id) const;

    bool IsOwned(int id) const;
    void AddOwned(int id) const;

    bool IsNotify() const;
    void SetNotify(bool isNotify) const;

    /// The last word of the type's analytics events.
    std::string_view EventWord;
    int DefaultId;

    int (UserDataManager::*ReadCurrent)() const;
    void (UserDataManager::*WriteCurrent)(int);
    /// Null for exhausts, whose previous id is not kept.
    void (UserDataManager::*WritePrevious)(int);
    bool (UserDataManager::*ReadOwned)(int) const;
    void (UserDataManager::*WriteOwned)(int);
    bool (UserDataManager::*ReadNotify)() const;
    void (UserDataManager::*WriteNotify)(bool);
};

}  // namespace Velmora
