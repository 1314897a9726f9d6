// Lists that the synchronised document uses as sets, and the one rule by which their members are told apart.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"

namespace Velmora::SyncSets {

/// The distinct members of `set` that `other` lacks, in the order of `set`. Members compare by kind and then by value,
/// at every depth, so that 5 and 5.0 are different members, and so are [5] and [5.0]; whole numbers compare by value,
/// however the library holds them.
Json ExtrasOf(const Json& set, const Json& other);

/// The members of a set, but the first of each.
Json Distinct(const Json& set);

/// Appends to `set` the distinct members of `other` that it lacks, in the order of `other`, and gives the distinct
/// members that only `set` had, in its own order. True in `isGrown` when anything was appended.
Json Unite(Json& set, const Json& other, bool* isGrown = nullptr);

}  // namespace Velmora::SyncSets
