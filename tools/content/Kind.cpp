/*
 * Holds the process-wide registry of kinds, which owns them and keeps them sorted by ending.
 */
#include "content/Kind.h"

#include <map>

namespace Velmora::Content {

namespace {

std::map<std::string_view, std::unique_ptr<Kind>>& Kinds()
{
    // Built on first use, so registrations from static initialisers in other .cpp files work in
    // any order.
    static std::map<std::string_view, std::unique_ptr<Kind>> kinds;
    return kinds;
}

}  // namespace

bool Kind::Register(std::unique_ptr<Kind> kind)
{
    // Read before the move empties the pointer. A duplicate ending keeps the first kind and
    // returns false.
    const std::string_view ending = kind->Ending();
    return Kinds().emplace(ending, std::move(kind)).second;
}

const Kind* Kind::Find(std::string_view ending)
{
    const auto found = Kinds().find(ending);
    return found == Kinds().end() ? nullptr : found->second.get();
}

std::vector<std::string_view> Kind::Endings()
{
    std::vector<std::string_view> endings;
    for (const auto& [ending, kind] : Kinds()) {
        endings.push_back(ending);
    }
    return endings;
}

}  // namespace Velmora::Content
