// Moves every enabled clip player on, once a frame.
#pragma once

#include "engine/base/Object.h"
#include "platform/base/Service.h"

#include <vector>

namespace Velmora {

class ClipPlayer;

class ClipRunner final : public Service<ClipRunner> {
public:
    void Add(ClipPlayer& player);
    void Remove(ClipPlayer& player);
    void Advance();

private:
    std::vector<Ref<ClipPlayer>> _players;
};

}  // namespace Velmora
