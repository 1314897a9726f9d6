/*
 * Advances the enabled players by the frame's game time, logging a failure so that the others
 * still move. Remove only empties a slot, and Advance drops empty slots after its loop, so indices
 * hold while events run.
 */
#include "engine/anim/ClipRunner.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace Velmora {

void ClipRunner::Add(ClipPlayer& player)
{
    _players.emplace_back(player);
}

void ClipRunner::Remove(ClipPlayer& player)
{
    // Emptied rather than erased, because a clip event may bring this about.
    std::ranges::replace(_players, player.Id(), Ref<ClipPlayer>(), &Ref<ClipPlayer>::Id);
}

void ClipRunner::Advance()
{
    const float delta = Time::Delta();
    // The count is fixed beforehand, so a player added by an event waits for the next frame.
    for (std::size_t i = 0, count = _players.size(); i < count; ++i) {
        ClipPlayer* player = _players[i].Get();
        if (!player || !player->IsPlaying()) {
            continue;
        }
        try {
            player->Advance(delta);
        } catch (const std::exception& error) {
            Log::Error("{}: {}", player->GetNode().Path(), error.what());
        }
    }
    std::erase(_players, nullptr);
}

}  // namespace Velmora
