/*
 * Reads and writes ZIP archives in memory or from a file through libzip, turning its failures into
 * `ContentError`. Both constructors open the archive read-only and list its names, and `Read` then
 * unpacks one entry at a time. `Pack` writes into a growing memory source and copies the finished
 * bytes out. Much of the care goes into ownership, as libzip takes over sources and archives only
 * when a call succeeds.
 */
#include "engine/assets/ZipArchive.h"

#include "engine/base/Asset.h"

#include <fmt/format.h>
#include <zip.h>

namespace Velmora {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

/// The archive takes a share in the source.
Archive Open(const Source& source, int flags)
{
    zip_error_t error;
    zip_error_init(&error);
    Archive archive(source ? zip_open_from_source(source.get(), flags, &error) : nullptr, zip_discard);
    // The text belongs to `error`, so it is copied before `zip_error_fini` frees it.
    const std::string reason = source ? zip_error_strerror(&error) : "Cannot be opened";
    zip_error_fini(&error);
    if (!archive) {
        throw ContentError(reason);
    }
    // A successful open takes over the caller's reference. The extra one lets `source` and the
    // archive each free their own.
    zip_source_keep(source.get());
    return archive;
}

Source MemorySource(ByteView bytes)
{
    // The zero means that libzip neither copies nor frees the bytes, so they must outlive the
    // source.
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

void AddEntry(zip_t* archive, const ZipArchive::Entry& entry, ZipArchive::Compression compression)
{
    // DOS dates hold the day in bits 0 to 4, the month from bit 5 and the years since 1980 from
    // bit 9, which gives 33 here. A fixed date keeps the packed bytes the same from run to run.
    constexpr zip_uint16_t FirstOfJanuary1980 = 1 << 5 | 1;
    Source contents = MemorySource(entry.Contents);
    const zip_int64_t index = zip_file_add(archive, entry.Name.c_str(), contents.get(), ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        throw ContentError(fmt::format("{}: {}", entry.Name, zip_strerror(archive)));
    }
    // The archive owns the source once it is added; before that, a throw still frees it here.
    contents.release();
    const bool isDeflated = compression == ZipArchive::Compression::Deflate;
    zip_set_file_compression(archive, index, isDeflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    zip_file_set_dostime(archive, index, 0, FirstOfJanuary1980, 0);
}

}  // namespace

ZipArchive::ZipArchive(const std::filesystem::path& file)
    : _zip(Open(Source(zip_source_file_create(file.c_str(), 0, -1, nullptr), zip_source_free), ZIP_RDONLY))
{
    ListNames();
}

// `_memory` is declared before `_zip`, so it is filled before the archive opens on it and
// destroyed after the archive is closed.
ZipArchive::ZipArchive(Bytes bytes) : _memory(std::move(bytes)), _zip(Open(MemorySource(_memory), ZIP_RDONLY))
{
    ListNames();
}

void ZipArchive::ListNames()
{
    const zip_int64_t count = zip_get_num_entries(_zip.get(), 0);
    // Refuses an empty archive as well as one with too many entries.
    if (count <= 0 || count > static_cast<zip_int64_t>(MostEntries)) {
        throw ContentError(fmt::format("an archive of {} entries", count));
    }
    for (zip_int64_t index = 0; index < count; ++index) {
        if (const char* name = zip_get_name(_zip.get(), index, 0)) {
            _names.emplace_back(name);
        }
    }
}

Bytes ZipArchive::Read(const std::string& name) const
{
    zip_stat_t status;
    const bool isListed = zip_stat(_zip.get(), name.c_str(), 0, &status) == 0;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        isListed ? zip_fopen_index(_zip.get(), status.index, 0) : nullptr, zip_fclose);
    if (!file) {
        throw ContentError(zip_strerror(_zip.get()));
    }
    // Checked before the buffer is allocated, so that a false size cannot claim huge memory;
    // exactly 64 MiB still passes.
    if (status.size > LargestEntry) {
        throw ContentError(fmt::format("an entry of {} bytes", status.size));
    }
    // Reading on past the end has the checksum verified, and shows up an entry that is longer than it claims.
    Bytes bytes(status.size);
    std::uint8_t beyond = 0;
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw ContentError("the entry is damaged");
    }
    return bytes;
}

Bytes ZipArchive::Pack(std::span<const Entry> entries, Compression compression)
{
    // Held here so that the written bytes survive `zip_close`, which gives up the archive's own
    // share.
    const Source buffer = MemorySource({});
    Archive archive = Open(buffer, ZIP_TRUNCATE);
    for (const Entry& entry : entries) {
        AddEntry(archive.get(), entry, compression);
    }
    // The entries are read and compressed only now, so their contents must stay alive until this
    // call.
    if (zip_close(archive.get()) != 0) {
        throw ContentError(zip_strerror(archive.get()));
    }
    // A successful close has already freed the archive; discarding it too would free it twice.
    archive.release();

    zip_stat_t status;
    if (zip_source_stat(buffer.get(), &status) != 0 || zip_source_open(buffer.get()) != 0) {
        throw ContentError("an archive needs at least one entry");
    }
    Bytes bytes(status.size);
    zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    return bytes;
}

}  // namespace Velmora
