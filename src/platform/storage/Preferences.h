// The player's small persistent values: integers and texts by key. For the main thread.
#pragma once

#include "platform/base/Service.h"
#include "platform/base/Waiters.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Velmora::Platform {

/// Changes reach the disk in the background at the end of the frame that made them, all of a frame's together.
class Preferences : public Service<Preferences> {
    using Value = std::variant<std::int32_t, std::string>;

public:
    /// What the store holds at one moment, to be put back with `Restore`.
    class Snapshot {
        friend class Preferences;
        std::map<std::string, Value, std::less<>> _values;
    };

    /// A store that lives in memory only.
    Preferences();
    /// Beside the file is its backup, "<name>.bak", which every write reaches first, so that it never lags behind the
    /// file. The store falls back on it when the file is missing or damaged; a damaged file is set aside, and with no
    /// readable backup the store starts empty. A backup that cannot be written holds back no change of the file; the
    /// next write, or the exit, tries it again. `Workers` must outlive it.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();

    bool Has(std::string_view key) const;

    // A key that holds the other kind of value reads as absent.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::optional<std::string> FindString(std::string_view key) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetString(std::string_view key, std::string_view value);
    void Delete(std::string_view key);
    void DeleteAll();

    Snapshot TakeSnapshot() const;
    /// Every key as it was at the snapshot, as a change like any other. Holds stay as they are.
    void Restore(const Snapshot& snapshot);

    /// Starts writing whatever has changed, without waiting for the disk. A write that failed is tried again a second
    /// later, with the next change, and at exit.
    void Flush();

    /// Writes keep `key` at the value that it has now until as many `Release`, so that a change of it can follow what
    /// it depends on in another file. The other keys are written as ever; at exit a held key keeps that value.
    void Hold(std::string_view key);
    void Release(std::string_view key);
    /// `then` follows on the main thread once every change made so far is on the disk: in a later frame, or at once
    /// when nothing is waiting or the store lives in memory.
    void WhenWritten(std::function<void()> then);
    /// Writes every change made so far to the backup and the file, and tells on the main thread whether both took the
    /// write, so that a start that falls back on the backup finds it too. A backup's path that holds no file counts,
    /// since no start falls back on it. One try, in a later frame; at once when the store lives in memory.
    void WriteThrough(std::function<void(bool isThrough)> then);

    /// Neither the file nor its backup gave anything at this start: they were missing, damaged, or could not be read
    /// and were kept (`Files::Keep`).
    bool BeganEmpty() const { return _beganEmpty; }

    /// Some start could not read the file or its backup, and kept it under a name of its own (`Files::Keep`).
    bool HasKept() const;

    /// A file of the store that a start could not read and kept under a name of its own, as it reads now.
    struct KeptFile {
        std::filesystem::path Path;
        /// Its texts, by key.
        std::map<std::string, std::string, std::less<>> Texts;
    };
    /// The kept files of the store and of its backup that read now, the most recently written first, but those kept at
    /// this start. One that reads but is damaged is set aside as damaged, and one that still cannot be read stays, for
    /// the next start.
    std::vector<KeptFile> ReadKept() const;
    /// Removes a kept file once every change made so far has reached the file and its backup, so that no start finds
    /// the store without what was taken from the kept file. Where they do not take the write, it stays for a later
    /// start.
    void LetGoOfKept(std::filesystem::path kept);

private:
    struct Outbox;
    struct HeldKey {
        int Holds = 0;
        /// None when the disk has no such key.
        std::optional<Value> OnDisk;
    };

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Load();
    std::string Serialize() const;

    void Changed();
    void RunWaiters();

    std::map<std::string, Value, std::less<>> _values;
    std::map<std::string, HeldKey, std::less<>> _held;
    std::shared_ptr<Outbox> _outbox;
    std::uint64_t _revision = 0;
    Waiters _waiters;
    /// When a write that failed may be tried again, by the clock's `Elapsed`.
    double _retryAt = 0;
    bool _isDirty = false;
    /// Kept at this start, as they could not be read, or where they could not even be kept, left in place.
    std::vector<std::filesystem::path> _keptNow;
    bool _beganEmpty = false;
};

}  // namespace Velmora::Platform
