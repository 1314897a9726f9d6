/*
 * Gives each new object a slot and that slot's current generation, and calls an id alive while the
 * two still match. Retiring raises the generation, which empties every reference at once, and
 * frees the slot for the next object.
 */
#include "engine/base/Object.h"

#include <vector>

namespace Velmora {
namespace {

struct SlotTable {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

SlotTable& Slots()
{
    // Never destroyed: objects held by other statics still retire during exit.
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

bool ObjectId::IsAlive() const
{
    return Generation != 0 && Slots().generations[Slot] == Generation;
}

Object::Object()
{
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
    }
    _id.Slot = table.free.back();
    _id.Generation = table.generations[_id.Slot];
    table.free.pop_back();
}

Object::~Object()
{
    Retire();
}

void Object::Retire()
{
    // After an early Retire the id no longer matches, so the destructor does not free the slot
    // twice.
    if (_id.IsAlive()) {
        ++Slots().generations[_id.Slot];
        Slots().free.push_back(_id.Slot);
    }
}

}  // namespace Velmora
