#include "platform/storage/Preferences.h"

#include "platform/base/Clock.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/tasks/Workers.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace Velmora::Platform {

namespace {

/// A damaged file is set aside, since left in place a write would make it the backup; one that cannot be read is kept
/// apart, and the store goes on without it.
std::optional<Json> DocumentOf(std::string_view text)
{
    auto parsed = Json::parse(text, nullptr, false);
    return parsed.is_object() ? std::optional(std::move(parsed)) : std::nullopt;
}

/// Adds to `kept` where it went when it could not be read, and was kept.
std::optional<Json> ReadDocument(const std::filesystem::path& file, std::vector<std::filesystem::path>& kept)
{
    std::optional<Json> document;
    Files::Departure fate;
    Files::ReadStored(
        file, [&document](std::string&& text) { return (document = DocumentOf(text)).has_value(); }, &fate);
    if (fate.Done == Files::Departure::Fate::Kept) {
        kept.push_back(fate.To);
    } else if (!document && fate.Done == Files::Departure::Fate::Stays && Files::Exists(file)) {
        kept.push_back(file);  // To be kept by the next write that reaches it.
    }
    return document;
}

}  // namespace

/// What the worker shares with the main thread. It holds only the newest text, so a slow disk builds no backlog.
struct Preferences::Outbox {
    std::filesystem::path File;
    std::filesystem::path Backup;
    std::mutex Mutex;
    std::optional<std::string> Text;
    /// The change that `Text` holds, and the last one on the disk.
    std::uint64_t TextRevision = 0;
    std::uint64_t WrittenRevision = 0;
    bool HasFailed = false;
    /// The file has the last text and the backup does not, until a write reaches both.
    bool DoesBackupLag = false;

    void Put(std::string text, std::uint64_t revision)
    {
        const std::scoped_lock lock(Mutex);
        Text = std::move(text);
        TextRevision = revision;
    }

    /// Every write goes to the backup first and then to the file. A backup one write behind, as the save keeps, would
    /// let a start that falls back on it undo whatever the file held last: a sign-in, a claim that the save has
    /// settled, a deletion, a consent withdrawn, a setting. Each step replaces one file at a stroke, so a kill anywhere
    /// leaves both whole: the file with the old text or the new, and the backup with the file's or the one being
    /// written. A backup that cannot be written holds back neither the file nor what waits for it; the next write tries
    /// it again.
    void Write()
    {
        std::unique_lock lock(Mutex);
        const std::optional<std::string> text = std::exchange(Text, std::nullopt);
        const std::uint64_t revision = TextRevision;
        lock.unlock();
        if (text) {
            WriteText(*text, revision);
        }
    }

    /// Whether both took the text, or the backup's path holds nothing that a start could fall back on.
    bool WriteText(const std::string& text, std::uint64_t revision)
    {
        const Files::BackedUp written = Files::WriteWithBackupInStep(File, text, Backup);
        const bool isBackupSound = !written.BackupError || !Files::IsFile(Backup);
        const std::scoped_lock lock(Mutex);
        if (written.Error && !std::exchange(HasFailed, true)) {
            Log::Warning("{}: cannot save the preferences: {}", File.native(), written.Error.message());
        }
        if (written.Error) {
            return false;
        }
        HasFailed = false;
        WrittenRevision = std::max(WrittenRevision, revision);
        if (written.BackupError && !std::exchange(DoesBackupLag, true)) {
            Log::Warning("{}: the preferences go on without their backup: {}", Backup.native(),
                         written.BackupError.message());
        }
        DoesBackupLag = static_cast<bool>(written.BackupError);
        return isBackupSound;
    }

    std::uint64_t Written()
    {
        const std::scoped_lock lock(Mutex);
        return WrittenRevision;
    }

    bool Failed()
    {
        const std::scoped_lock lock(Mutex);
        return HasFailed;
    }

    /// Only what the worker wrote, so for when it is idle.
    bool IsBehind() const { return HasFailed || DoesBackupLag; }
};

Preferences::Preferences() = default;

Preferences::Preferences(std::filesystem::path file) : _outbox(std::make_shared<Outbox>())
{
    _outbox->Backup = std::filesystem::path(file) += ".bak";
    _outbox->File = std::move(file);
    Load();
}

Preferences::~Preferences()
{
    if (!_outbox) {
        return;
    }
    Workers::Get().WaitUntilIdle();
    // Also for a backup that lags, which the next change would have mended.
    if (_isDirty || _outbox->IsBehind()) {
        _outbox->Put(Serialize(), _revision);
        _outbox->Write();
    }
}

template <class T>
const T* Preferences::Find(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Preferences::Has(std::string_view key) const
{
    return _values.contains(key);
}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) const
{
    const auto* value = Find<std::int32_t>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    return FindString(key).value_or(std::string(fallback));
}

std::optional<std::string> Preferences::FindString(std::string_view key) const
{
    const auto* value = Find<std::string>(key);
    return value ? std::optional(*value) : std::nullopt;
}

void Preferences::SetInt(std::string_view key, std::int32_t value)
{
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value)
{
    if (const auto found = _values.find(key); found == _values.end() || found->second != value) {
        _values.insert_or_assign(std::string(key), std::move(value));
        Changed();
    }
}

void Preferences::Delete(std::string_view key)
{
    if (_values.erase(std::string(key)) > 0) {
        Changed();
    }
}

void Preferences::DeleteAll()
{
    if (!_values.empty()) {
        _values.clear();
        Changed();
    }
}

Preferences::Snapshot Preferences::TakeSnapshot() const
{
    Snapshot snapshot;
    snapshot._values = _values;
    return snapshot;
}

void Preferences::Restore(const Snapshot& snapshot)
{
    if (_values != snapshot._values) {
        _values = snapshot._values;
        Changed();
    }
}

void Preferences::Changed()
{
    _isDirty = true;
    ++_revision;
}

void Preferences::Flush()
{
    constexpr double RetryDelay = 1;

    if (!_outbox) {
        return;
    }
    const double now = Clock::Exists() ? Clock::Get().Elapsed() : 0;
    if (!_isDirty && now >= _retryAt && _outbox->Failed()) {
        _isDirty = true;
    }
    if (!std::exchange(_isDirty, false)) {
        return;
    }
    _retryAt = now + RetryDelay;
    _outbox->Put(Serialize(), _revision);
    // The store may be gone by the time the main thread hears of the write.
    const std::weak_ptr<Outbox> outbox = _outbox;
    Workers::Get().Run([outbox = _outbox.get()] { outbox->Write(); },
                       [this, outbox] {
                           if (outbox.lock()) {
                               RunWaiters();
                           }
                       });
}

void Preferences::Hold(std::string_view key)
{
    const auto [held, isNew] = _held.try_emplace(std::string(key));
    if (isNew) {
        const auto value = _values.find(key);
        held->second.OnDisk = value == _values.end() ? std::nullopt : std::optional(value->second);
    }
    ++held->second.Holds;
}

void Preferences::Release(std::string_view key)
{
    const auto held = _held.find(key);
    if (held == _held.end() || --held->second.Holds > 0) {
        return;
    }
    _held.erase(held);
    Changed();
    Flush();
}

void Preferences::WhenWritten(std::function<void()> then)
{
    if (!_outbox || (!_isDirty && _outbox->Written() >= _revision)) {
        then();
        return;
    }
    _waiters.Add(_revision, std::move(then));
    // Otherwise a write that failed would be tried again only with the next change.
    _isDirty |= _outbox->Failed();
    Flush();
}

void Preferences::WriteThrough(std::function<void(bool isThrough)> then)
{
    if (!_outbox) {
        then(true);
        return;
    }
    // A write of its own, since only a write that it makes itself can tell whether the backup takes one.
    _isDirty = false;
    const auto isThrough = std::make_shared<bool>(false);
    const std::weak_ptr<Outbox> outbox = _outbox;
    Workers::Get().Run([outbox = _outbox.get(), text = Serialize(), revision = _revision,
                        isThrough] { *isThrough = outbox->WriteText(text, revision); },
                       [this, outbox, isThrough, then = std::move(then)] {
                           if (outbox.lock()) {
                               RunWaiters();
                               then(*isThrough);
                           }
                       });
}

void Preferences::RunWaiters()
{
    _waiters.RunUpTo(_outbox->Written());
}

void Preferences::Load()
{
    const std::filesystem::path& file = _outbox->File;
    std::optional<Json> document = ReadDocument(file, _keptNow);
    if (!document && (document = ReadDocument(_outbox->Backup, _keptNow))) {
        Log::Warning("{}: the preferences come from their backup", file.native());
    }
    if (!document) {
        _beganEmpty = true;
        return;
    }
    for (const auto& [key, value] : document->items()) {
        if (value.is_string()) {
            _values.emplace(key, value.get<std::string>());
        } else if (const auto number = value.is_number_integer() ? NumberOf<std::int32_t>(value) : std::nullopt) {
            _values.emplace(key, *number);
        } else {
            Log::Warning("{}: \"{}\" is neither a 32-bit integer nor a text", file.native(), key);
        }
    }
}

bool Preferences::HasKept() const
{
    return _outbox &&
           (!_keptNow.empty() || !Files::KeptOf(_outbox->File).empty() || !Files::KeptOf(_outbox->Backup).empty());
}

std::vector<Preferences::KeptFile> Preferences::ReadKept() const
{
    std::vector<std::pair<std::filesystem::file_time_type, KeptFile>> found;
    if (!_outbox) {
        return {};
    }
    for (const std::filesystem::path& store : {_outbox->File, _outbox->Backup}) {
        for (std::filesystem::path& kept : Files::KeptOf(store)) {
            if (std::ranges::find(_keptNow, kept) != _keptNow.end()) {
                continue;  // It has just failed to read.
            }
            const std::optional<std::string> text = Files::ReadKept(kept);
            const std::optional<Json> document = text ? DocumentOf(*text) : std::nullopt;
            if (text && !document) {
                Files::SetAsideDamaged(kept);
            }
            if (!document) {
                continue;
            }
            std::error_code unknown;
            const std::filesystem::file_time_type written = std::filesystem::last_write_time(kept, unknown);
            KeptFile& file = found.emplace_back(written, KeptFile{.Path = std::move(kept)}).second;
            for (const auto& [key, value] : document->items()) {
                if (value.is_string()) {
                    file.Texts.emplace(key, value.get<std::string>());
                }
            }
        }
    }
    std::ranges::stable_sort(found, std::ranges::greater(), &decltype(found)::value_type::first);
    std::vector<KeptFile> kept;
    for (auto& [written, file] : found) {
        kept.push_back(std::move(file));
    }
    return kept;
}

void Preferences::LetGoOfKept(std::filesystem::path kept)
{
    WriteThrough([kept = std::move(kept)](bool isThrough) {
        if (!isThrough) {
            return;
        }
        Workers::Get().Run([kept] {
            if (const std::error_code error = Files::Remove(kept)) {
                Log::Warning("{} cannot be removed yet: {}", kept.native(), error.message());
            }
        });
    });
}

std::string Preferences::Serialize() const
{
    auto document = Json::object();
    const auto put = [&document](const std::string& key, const Value& value) {
        std::visit([&entry = document[key]](const auto& held) { entry = held; }, value);
    };
    for (const auto& [key, value] : _values) {
        put(key, value);
    }
    for (const auto& [key, held] : _held) {
        if (held.OnDisk) {
            put(key, *held.OnDisk);
        } else {
            document.erase(key);
        }
    }
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace Velmora::Platform
