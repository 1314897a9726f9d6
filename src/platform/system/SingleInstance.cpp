/*
 * The first process locks the data folder and holds the lock through its open descriptor. A later
 * one finds it taken and can leave its link as a file in the inbox, which the first empties
 * through TakeHandedOver.
 */
#include "platform/system/SingleInstance.h"

#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <chrono>
#include <set>

namespace Velmora::Platform {
namespace {

constexpr std::string_view LinkEnding = ".link";

}  // namespace

// The lock needs the descriptor, so _claim must stay declared before _isFirst.
SingleInstance::SingleInstance(const std::filesystem::path& dataFolder)
    : _inbox(dataFolder / "inbox"), _claim(open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      // On a file system without locks, playing unguarded beats not playing.
      _isFirst(flock(_claim.Number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
{
}

std::error_code SingleInstance::HandOver(std::string_view link) const
{
    // Padding to twenty digits makes the order of names the order of time: unpadded, 1000 would
    // sort before 950. The process id keeps two starts in the same tick apart.
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    return Files::Write(_inbox / fmt::format("{:020}-{}{}", now, getpid(), LinkEnding), link);
}

std::vector<std::string> SingleInstance::TakeHandedOver()
{
    // A folder is listed in no set order, so the set sorts the paths. An inbox that cannot be
    // listed gives an empty answer.
    std::set<std::filesystem::path> letters;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(_inbox, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().extension() == LinkEnding) {
            letters.insert(entry->path());
        }
    }

    std::vector<std::string> links;
    for (const std::filesystem::path& letter : letters) {
        // One that cannot be removed would arrive again in every frame.
        if (std::optional<std::string> link = Files::ReadText(letter); link && !Files::Remove(letter)) {
            links.push_back(std::move(*link));
        }
    }
    return links;
}

}  // namespace Velmora::Platform
