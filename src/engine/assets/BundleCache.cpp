/*
 * Fetches bundles over HTTP and keeps them on disk. Each download is a Downloader that the load
 * queue runs as a step, and it is written to be called repeatedly: the first call tries the cached
 * file or sends the request, and later ones look for the answer. A file lies in a folder for its
 * bundle's name and begins with a prefix for its version, which is what lets the clearing
 * functions remove the right ones.
 */
#include "engine/assets/BundleCache.h"

#include "engine/assets/LoadQueue.h"
#include "platform/base/Digest.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"

namespace Velmora {
namespace {

using namespace Platform;

// Names and hashes come from a server, so only their digests ever become part of a path.

std::filesystem::path FolderOf(std::string_view name)
{
    return Folders::Get().Data() / "bundle-cache" / Digest::Md5(name);
}

std::string PrefixOf(std::string_view hash)
{
    // Every file of one version starts with this, whichever URL it came from.
    return Digest::Md5(hash) + '-';
}

/// The steps of one download: the cached copy if it is sound, else the request, then its answer.
class Downloader {
public:
    // The query and fragment are cut off before the name is taken: "cars/city.zip?v=2" gives
    // "city". The file name still depends on the whole URL.
    Downloader(std::string_view url, std::string_view hash, std::uint32_t crc)
        : _name(AssetNameOf(url.substr(0, url.find_first_of("?#")))),
          _file(FolderOf(_name) / (PrefixOf(hash) + Digest::Md5(url))), _crc(crc)
    {
    }

    void operator()(Operation& load)
    {
        // No pointer means that nothing was sent, a pointer to an empty optional that the request
        // is under way, and a filled one that the answer is here. While it is under way, the call
        // does nothing.
        if (_answer) {
            if (*_answer) {
                Accept(**_answer, load);
            }
        } else if (const std::shared_ptr<AssetBundle> cached = ReadCached()) {
            load.Succeed(BundleDownload{cached, 0});
        } else {
            _answer = std::make_shared<std::optional<HttpResponse>>();
            // The callback shares the answer's storage instead of capturing this object, so it has
            // a valid place to write even if the Downloader has been moved or destroyed.
            Http::Get().Send({.Url = load.Name, .TimeoutSeconds = std::nullopt},
                             [answer = _answer](HttpResponse response) { *answer = std::move(response); });
        }
    }

private:
    bool HasRightChecksum(ByteView bytes) const { return _crc == 0 || Digest::Crc32(bytes) == _crc; }

    std::shared_ptr<AssetBundle> ReadCached() const
    {
        std::optional<Bytes> bytes = Files::ReadBytes(_file);
        // A file with the wrong checksum, or one that is no archive, counts as not cached and is
        // downloaded again.
        return bytes && HasRightChecksum(*bytes) ? AssetBundle::LoadFromMemory(_name, std::move(*bytes)) : nullptr;
    }

    void Accept(const HttpResponse& response, Operation& load) const
    {
        if (!response.IsOk()) {
            return load.Fail(response.Error.empty() ? fmt::format("HTTP status {}", response.Status) : response.Error);
        }
        const ByteView bytes = AsBytes(response.Body);
        if (!HasRightChecksum(bytes)) {
            return load.Fail("CRC mismatch");
        }
        const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(_name, {bytes.begin(), bytes.end()});
        // Only bytes that opened as a bundle are written. A failed write costs just the caching,
        // as the bundle is already in memory.
        if (const std::error_code error = bundle ? Files::Write(_file, bytes) : std::error_code()) {
            Log::Warning("Cannot write {}: {}", _file.string(), error.message());
        }
        load.Succeed(BundleDownload{bundle, bytes.size()});
    }

    std::string _name;
    // Must stay below the name, since members are initialized in this order and the path is built
    // from the name.
    std::filesystem::path _file;
    std::uint32_t _crc;
    /// Made when the request is sent, and filled when it is answered.
    std::shared_ptr<std::optional<HttpResponse>> _answer;
};

}  // namespace

DownloadHandle BundleCache::Download(std::string_view url, std::string_view hash, std::uint32_t crc)
{
    return DownloadHandle(LoadQueue::Get().Start(std::string(url), Downloader(url, hash, crc)));
}

void BundleCache::ClearAllVersions(std::string_view name)
{
    // A folder that does not exist is no failure here.
    std::error_code ignored;
    std::filesystem::remove_all(FolderOf(name), ignored);
}

void BundleCache::ClearOtherVersions(std::string_view name, std::string_view hash)
{
    std::error_code ignored;
    // If the folder cannot be opened, the iterator equals the end and the loop does not run.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(FolderOf(name), ignored)) {
        if (!entry.path().filename().string().starts_with(PrefixOf(hash))) {
            Files::Remove(entry.path());
        }
    }
}

}  // namespace Velmora
