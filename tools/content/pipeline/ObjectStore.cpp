/*
 * Keeps blobs as plain files in one folder, named by digest, with the file system as the only
 * index. Writing goes through a temporary file that is renamed over its target, so a write in
 * progress never shows under a digest.
 */
#include "content/pipeline/ObjectStore.h"

#include "platform/storage/Files.h"

#include <fmt/format.h>

#include <fstream>
#include <random>

namespace Velmora::Content {

bool ObjectStore::Has(const std::string& digest) const
{
    // An empty file is what a power cut leaves of one that was not synced.
    std::error_code error;
    // On failure file_size gives the largest number there is, which is above 0, so the error has
    // to be tested as well.
    return std::filesystem::file_size(_folder / digest, error) > 0 && !error;
}

Bytes ObjectStore::Read(const std::string& digest) const
{
    std::optional<Bytes> bytes = Platform::Files::ReadBytes(_folder / digest);
    if (!bytes) {
        throw std::runtime_error(fmt::format("cannot read {}", (_folder / digest).string()));
    }
    return std::move(*bytes);
}

void ObjectStore::Write(const std::string& digest, ByteView bytes) const
{
    ReplaceFile(_folder / digest, bytes);
}

void ObjectStore::RemoveAllBut(const std::set<std::string>& digests) const
{
    std::error_code ignored;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(_folder, ignored)) {
        if (!digests.contains(entry.path().filename())) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

void ReplaceFile(const std::filesystem::path& path, ByteView bytes)
{
    std::filesystem::create_directories(path.parent_path());
    // The random part keeps two writers of one path apart, and staying in the same folder keeps
    // the rename within one file system.
    const std::filesystem::path temporary = fmt::format("{}.{:08x}.tmp", path.string(), std::random_device()());
    std::ofstream file(temporary, std::ios::binary);
    file << AsText(bytes);
    // Closing flushes what is left, so a full disk may show only now; the test has to come after
    // it.
    file.close();
    if (!file) {
        Platform::Files::Remove(temporary);
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
    std::filesystem::rename(temporary, path);
}

}  // namespace Velmora::Content
