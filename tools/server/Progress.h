// How an upload changes the server's copy of a player's progress.
#pragma once

#include "Script/Utils/Global/JsonUtils.h"

namespace Velmora::Server {

/// An upload from a further level replaces the copy, as it does in the game. One from the same level may hold only what
/// the copy lacks, and is merged into it. One from an earlier level is out of date: it changes nothing, and gives
/// false.
bool ApplyUpload(const Json& upload, Json& copy);

}  // namespace Velmora::Server
