// Loading the document: whose progress it holds, and what the saves that a start could not read and kept give back at a
// later start that can read them.
#include "core/sync/SyncDataManager.h"

#include "Script/Utils/Global/DictionaryExtension.h"
#include "core/account/AccountManager.h"
#include "core/startup/Managers.h"
#include "core/sync/SyncSchema.h"
#include "core/sync/SyncUserDataKeys.h"
#include "platform/base/Digest.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/tasks/Workers.h"

#include <array>

namespace Velmora {

namespace Files = Platform::Files;
using Platform::Workers;

namespace {

/// A damaged file is set aside, since left in place the next save would turn it into the backup; one that cannot be
/// read is kept apart, and the start goes on without it.
std::optional<Json> ReadDocument(const std::filesystem::path& file, Files::Departure& fate)
{
    std::optional<Json> document;
    Files::ReadStored(
        file, [&document](std::string&& text) { return (document = JsonUtils::Parse(text)).has_value(); }, &fate);
    return document;
}

std::string NameOf(const std::filesystem::path& file)
{
    return file.filename().native();
}

/// Anything but what the device keeps for itself.
bool HoldsProgress(const Json& document)
{
    return std::ranges::any_of(document.items(),
                               [](const auto& entry) { return !SyncSchema::IsDeviceOnly(entry.key()); });
}

Json* NotesIn(Json& document)
{
    const auto notes = document.find(SyncUserDataKeys::KEPT);
    return notes != document.end() && notes->is_object() ? &*notes : nullptr;
}

/// The id that a document names under the key, if any.
std::optional<std::int64_t> IdIn(const Json& document, std::string_view key)
{
    const auto id = document.find(key);
    return id != document.end() && id->is_number_integer() ? NumberOf<std::int64_t>(*id) : std::nullopt;
}

}  // namespace

SyncDataManager::Loaded SyncDataManager::Load()
{
    Loaded loaded;
    // Until a kept save reads again, all that tells whose it is may be a note: the account whose progress the start
    // went on with, which was the kept one's. A file that could not even be kept yet is noted under its own name, for
    // the kept file that a later write makes of it.
    std::vector<std::string>& unread = loaded.Unread;
    std::optional<Json> document;
    for (const std::filesystem::path& file : {_dataFileName, GetBackupFileName()}) {
        Files::Departure fate;
        document = ReadDocument(file, fate);
        if (document) {
            if (file != _dataFileName) {
                Log::Warning("The saved progress comes from its backup");
            }
            loaded.ReadOrMissing.push_back(NameOf(file));
            break;
        }
        if (fate.Done == Files::Departure::Fate::Kept) {
            loaded.Kept.push_back(fate.To);
            if (Files::IsFile(fate.To)) {
                unread.push_back(NameOf(fate.To));
            }
        } else if (fate.Done == Files::Departure::Fate::Stays && Files::IsFile(file)) {
            unread.push_back(NameOf(file));
        } else {
            loaded.ReadOrMissing.push_back(NameOf(file));
        }
    }
    Data() = document.value_or(Json::object());
    // A save of an earlier version says whose it is from now on, before any change of the account may reach the disk.
    if (AdoptOwner()) {
        ++_revision;
        SaveData();
    }
    if (unread.empty()) {
        return loaded;
    }
    Json& notes = Data()[std::string(SyncUserDataKeys::KEPT)];
    if (!notes.is_object()) {
        notes = Json::object();
    }
    // And the prizes that the start found unpaid, of which the kept save may have paid some.
    const Json pending = PrizeNames();
    for (const std::string& name : unread) {
        Json note = Json::object();
        if (Data().contains(SyncUserDataKeys::OWNER) || Managers::Account().IsRegistered()) {
            note[std::string(SyncUserDataKeys::OWNER)] = OwnerOfSave();
        }
        if (!pending.empty()) {
            note[std::string(SyncUserDataKeys::PRIZES)] = pending;
        }
        notes[name] = std::move(note);
    }
    ++_revision;
    SaveData();
    return loaded;
}

std::int64_t SyncDataManager::OwnerOfSave() const
{
    const Json* owner = GetValue(SyncUserDataKeys::OWNER);
    const std::optional<std::int64_t> id =
        owner && owner->is_number_integer() ? NumberOf<std::int64_t>(*owner) : std::nullopt;
    return id.value_or(Managers::Account().GetUserId());
}

bool SyncDataManager::AdoptOwner()
{
    if (Data().contains(SyncUserDataKeys::OWNER) || !HoldsProgress(Data()) || !Managers::Account().IsRegistered()) {
        return false;
    }
    SetOwner(Managers::Account().GetUserId());
    return true;
}

void SyncDataManager::SetOwner(std::int64_t owner)
{
    Data()[std::string(SyncUserDataKeys::OWNER)] = owner;
    // A kept save that names no account, and was kept while the document named none, is the same player's.
    if (Json* notes = NotesIn(Data())) {
        for (Json& note : *notes) {
            if (note.is_object() && !note.contains(SyncUserDataKeys::OWNER)) {
                note[std::string(SyncUserDataKeys::OWNER)] = owner;
            }
        }
    }
}

Json SyncDataManager::PrizeNames() const
{
    Json names = Json::array();
    if (const Json* prizes = GetDictionary(SyncUserDataKeys::PRIZES)) {
        for (const auto& prize : prizes->items()) {
            names.push_back(prize.key());
        }
    }
    return names;
}

void SyncDataManager::GiveBackKept(const Loaded& loaded)
{
    // A backup that an earlier start could not read, nor keep, is still there unread when the file read well, and the
    // next save would replace it: it is kept first, and its note goes with it.
    const std::string backup = NameOf(GetBackupFileName());
    const auto isAmong = [](const std::vector<std::string>& names, const std::string& name) {
        return std::ranges::find(names, name) != names.end();
    };
    if (const Json* notes = GetDictionary(SyncUserDataKeys::KEPT);
        notes && notes->contains(backup) && !isAmong(loaded.ReadOrMissing, backup) && !isAmong(loaded.Unread, backup) &&
        Files::IsFile(GetBackupFileName())) {
        Log::Warning("{}, which could not be read before, {}", GetBackupFileName().native(),
                     Files::Keep(GetBackupFileName()).Told());
    }
    std::vector<std::filesystem::path> kept = Files::KeptOf(_dataFileName);
    std::ranges::move(Files::KeptOf(GetBackupFileName()), std::back_inserter(kept));
    if (Json* notes = NotesIn(Data())) {
        const Json noted = *notes;
        const std::array sources{NameOf(_dataFileName), NameOf(GetBackupFileName())};
        for (const std::filesystem::path& file : kept) {
            // A file kept by a later write of the start that could not read it takes what was noted of it then.
            const std::string name = NameOf(file);
            const std::string source = name.substr(0, name.rfind(Files::KeptEnding));
            if (!notes->contains(name) && notes->contains(source)) {
                (*notes)[name] = (*notes)[source];
                notes->erase(source);
            }
        }
        // Notes of files that are gone are of no more use, and a name may be taken again by another.
        for (auto note = notes->begin(); note != notes->end();) {
            const bool isSource = std::ranges::find(sources, note.key()) != sources.end();
            const bool isThere =
                isSource ? std::ranges::find(loaded.ReadOrMissing, note.key()) == loaded.ReadOrMissing.end() &&
                               Files::Exists(_dataFileName.parent_path() / note.key())
                         : std::ranges::any_of(kept, [&](const auto& file) { return NameOf(file) == note.key(); });
            note = isThere ? std::next(note) : notes->erase(note);
        }
        const bool isChanged = *notes != noted;
        if (notes->empty()) {
            Data().erase(std::string(SyncUserDataKeys::KEPT));
        }
        if (isChanged) {
            ++_revision;
            SaveData();
        }
    }
    for (const std::filesystem::path& file : kept) {
        if (std::ranges::find(loaded.Kept, file) != loaded.Kept.end()) {
            continue;  // It has just failed to read.
        }
        if (const std::optional<std::string> bytes = Files::ReadKept(file)) {
            TakeKept(file, *bytes);
        }
    }
}

void SyncDataManager::TakeKept(const std::filesystem::path& file, const std::string& bytes)
{
    using SyncUserDataKeys::KEPT;
    using SyncUserDataKeys::OWNER;

    const std::string name = NameOf(file);
    const std::string digest = Platform::Digest::Md5(bytes);
    const Json* note = GetDictionaryMember(KEPT, name);
    if (note && note->is_object() && DictionaryExtension::GetString(*note, "given") == digest) {
        LetGoOfKept(file);  // Taken at an earlier start, which could not remove it.
        return;
    }
    const std::optional<Json> kept = JsonUtils::Parse(bytes);
    // What it says itself comes first, and then what was noted of it.
    std::optional<std::int64_t> owner = kept ? IdIn(*kept, OWNER) : std::nullopt;
    if (!owner && note && note->is_object()) {
        // A note that names nobody was made while neither the save nor the device named an account, and would have
        // been given the first that it named.
        owner = IdIn(*note, OWNER).value_or(OwnerOfSave());
    } else if (!owner && !GetValue(OWNER) && !Managers::Account().IsRegistered()) {
        owner = OwnerOfSave();  // Neither names anybody: both are the progress of a player who has no account yet.
    }
    const AccountManager& account = Managers::Account();
    const bool isOwn = owner && account.IsSameAccount(*owner, OwnerOfSave());
    // A save that still holds the progress of the account that the device has left for the kept one's, as at a sign-in
    // whose copy is not merged yet, takes it as it would take that copy.
    const bool isDevicesAccount = owner && account.IsRegistered() && account.IsSameAccount(*owner, account.GetUserId());
    // Where the save has held nothing, and named nobody, since the start that kept this one, as when its backup failed
    // too, the kept one takes its place, as it would have had it read. A sign-out or a deletion forgets the notes, so
    // this never gives the next player the progress of the one before.
    const bool isInPlaceOfIt = note && !GetValue(OWNER) && !HoldsProgress(Data());
    if (kept && !isOwn && !isDevicesAccount && !isInPlaceOfIt) {
        Log::Info("{} reads again, but holds the progress of another account than this device's, so it stays as it is",
                  file.native());
        return;
    }
    Json merged = Data();
    // Without a note, nothing was saved since the start that kept it, so the kept save may have paid any prize here.
    const Json pending =
        note && note->is_object() ? note->value(SyncUserDataKeys::PRIZES, Json::array()) : PrizeNames();
    if (!kept ||
        !MergeKept(*this, _balances, *kept, pending, isOwn ? CopyOf::OwnAccount : CopyOf::AnotherAccount, merged)) {
        Files::SetAsideDamaged(file);
        if (Json* notes = NotesIn(Data())) {
            notes->erase(name);
        }
        return;
    }
    Log::Info("{} reads again, and the progress that it holds is taken into the save", file.native());
    Data() = std::move(merged);
    if (!isOwn && owner) {
        SetOwner(*owner);
    }
    Json& given = Data()[std::string(KEPT)][name];
    given = {{"given", digest}};
    if (owner) {
        given[std::string(OWNER)] = *owner;
    }
    ++_revision;
    _hasLocalChange = true;
    SaveData();
    LetGoOfKept(file);
}

void SyncDataManager::LetGoOfKept(std::filesystem::path kept)
{
    // Both the file and its backup must hold what it gave, so that no start that falls back on the backup finds
    // neither: a write, and one more, which turns the first into the backup.
    WhenSaved(Guard([this, kept = std::move(kept)] {
        if (_isClosing) {
            return;
        }
        ++_revision;
        SaveData();
        WhenSaved(Guard([this, kept] {
            if (_isClosing || _isBackupFailing || WayOfWriting() != BackupWay::Kept) {
                return;  // It waits for a later start.
            }
            Workers::Get().Run([kept] {
                if (const std::error_code error = Files::Remove(kept)) {
                    Log::Warning("{} cannot be removed yet: {}", kept.native(), error.message());
                }
            });
        }));
    }));
}

}  // namespace Velmora
