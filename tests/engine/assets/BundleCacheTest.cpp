/*
 * Downloads bundles from a pretend server and checks which answers are cached, when the cache
 * replaces a request, and how damaged archives are treated. The number of downloaded bytes tells
 * the two sources apart: zero means that the cache answered.
 */
#include "engine/assets/BundleCache.h"

#include "engine/assets/ZipArchive.h"
#include "platform/base/Digest.h"
#include "support/EngineTest.h"

namespace Velmora {
namespace {

Bytes Archive(Bytes contents)
{
    const ZipArchive::Entry entries[] = {{"index", std::move(contents)}};
    return ZipArchive::Pack(entries, ZipArchive::Compression::Deflate);
}

class BundleDownloads : public EngineTest {
protected:
    // Package is initialized before this body runs, so it can already be served.
    BundleDownloads() { Serve(200, Package); }

    void Serve(int status, ByteView body)
    {
        const Platform::HttpResponse response{.Status = status, .Body = std::string(AsText(body))};
        // The response is captured by value, so later requests still find the body when the
        // caller's bytes are gone.
        Outside().Http.SetServer([response](const Platform::HttpRequest&) { return response; });
    }

    DownloadHandle Download(std::string_view hash, std::uint32_t crc = 0)
    {
        // The cache files this address under "levels", the last part of the path without extension
        // or query, which is the name the clearing calls use.
        const DownloadHandle download = BundleCache::Download("https://example.org/7/levels.zip?a=b", hash, crc);
        RunFrames(2);
        EXPECT_TRUE(download.IsDone());
        return download;
    }

    // Asking has a side effect: a miss downloads the version and normally stores it, so a second
    // question would be answered with true.
    bool IsCached(std::string_view hash) { return Download(hash).Result().DownloadedBytes == 0; }

    const Bytes Package = Archive({1, 2, 3});
};

TEST_F(BundleDownloads, ServesAVersionFromTheCacheUntilItIsCleared)
{
    EXPECT_EQ(Download("../one").Result().DownloadedBytes, Package.size());
    EXPECT_EQ(Download("../one", Platform::Digest::Crc32(Package)).Result().Bundle->ReadBytes("index"),
              (Bytes{1, 2, 3}));
    EXPECT_EQ(Outside().Http.Requests().size(), 1u);

    // This miss also puts "two" into the cache, which the next lines rely on.
    EXPECT_FALSE(IsCached("two"));
    BundleCache::ClearOtherVersions("levels", "two");
    EXPECT_TRUE(IsCached("two"));
    EXPECT_FALSE(IsCached("../one"));
    BundleCache::ClearAllVersions("levels");
    EXPECT_FALSE(IsCached("two"));
}

TEST_F(BundleDownloads, KeepsNothingOfABadAnswer)
{
    EXPECT_EQ(Download("one", 1234).Error(), "CRC mismatch");
    Serve(404, Package);
    EXPECT_FALSE(Download("one").Succeeded());
    Serve(200, AsBytes("<html>"));
    const DownloadHandle page = Download("one");
    // The request itself succeeded, so the page counts as a download without a bundle. It must not
    // be cached either, as the last check shows.
    EXPECT_TRUE(page.Succeeded() && !page.Result().Bundle);

    Serve(200, Package);
    EXPECT_FALSE(IsCached("one"));
}

TEST_F(BundleDownloads, FetchesADamagedCopyAgain)
{
    Download("one");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Outside().Data / "bundle-cache")) {
        if (entry.is_regular_file()) {
            // Cutting the file short loses the end of the archive, where a zip keeps its
            // directory.
            std::filesystem::resize_file(entry, Package.size() / 2);
        }
    }
    EXPECT_FALSE(IsCached("one"));
}

TEST(ForeignBundle, GivesTheTrueBytesOrNoneWhateverIsDoneToIt)
{
    const Bytes contents(500, 7);
    const Bytes sound = Archive(contents);
    for (std::size_t place = 0; place < sound.size(); ++place) {
        Bytes damaged = sound;
        damaged[place] ^= 0x81;
        if (const auto bundle = AssetBundle::LoadFromMemory("levels", damaged)) {
            // A damaged archive may fail to open or may refuse the entry, and value_or lets that
            // refusal pass. Only wrong bytes are a failure.
            EXPECT_EQ(bundle->ReadBytes("index").value_or(contents), contents) << "byte " << place;
        }
    }
    EXPECT_FALSE(AssetBundle::LoadFromMemory("levels", {}));
    // The archive itself opens, but an entry one byte over the limit is not unpacked.
    EXPECT_FALSE(AssetBundle::LoadFromMemory("bomb", Archive(Bytes(ZipArchive::LargestEntry + 1)))->ReadBytes("index"));
}

}  // namespace
}  // namespace Velmora
