/*
 * Puts the place of a fault in front of its message, and keeps one copy of each path so that a
 * Location can hold a mere view.
 */
#include "content/source/SourceError.h"

#include <fmt/format.h>

#include <mutex>
#include <set>

namespace Velmora::Content {

Location Location::In(std::string_view path, int line)
{
    static std::mutex mutex;
    // Set nodes do not move when others are added, so views handed out earlier stay valid.
    static std::set<std::string, std::less<>> paths;
    const std::scoped_lock lock(mutex);
    return {*paths.emplace(path).first, line};
}

SourceError::SourceError(Location where, std::string_view message)
    : std::runtime_error(fmt::format("content/{}:{}: {}", where.File, where.Line, message))
{
}

SourceError SourceError::WithNote(Location where, std::string_view note) const
{
    // Uses the inherited constructor, since what() already begins with a place.
    return SourceError(fmt::format("{}\n    content/{}:{}: {}", what(), where.File, where.Line, note));
}

}  // namespace Velmora::Content
