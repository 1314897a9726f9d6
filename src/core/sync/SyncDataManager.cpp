// The document on the device. The workers run tasks in order, so no write overtakes another write or a deletion.
#include "core/sync/SyncDataManager.h"

#include "core/sync/SyncSchema.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/tasks/Workers.h"

namespace Velmora {

namespace Files = Platform::Files;
using Platform::Workers;

namespace {

/// A damaged file is set aside, since left in place the next save would turn it into the backup; one that cannot be
/// read is kept apart, and the start goes on without it.
std::optional<Json> ReadDocument(const std::filesystem::path& file)
{
    std::optional<Json> document;
    Files::ReadStored(file,
                      [&document](std::string&& text) { return (document = JsonUtils::Parse(text)).has_value(); });
    return document;
}

Routine AtEndOfFrame(std::function<void()> action)
{
    co_await EndOfFrame();
    action();
}

/// Until a deletion has reached the disk, no write may keep what was deleted, not even as the backup. A backup is a
/// second copy, so one that cannot be written or removed holds back neither the file nor the exchange that waits for
/// it.
Files::BackedUp Store(const std::filesystem::path& file, const std::filesystem::path& backup, std::string_view text,
                      bool isForgetting, bool isEmpty)
{
    if (!isForgetting) {
        return Files::WriteWithBackup(file, text, backup);
    }
    if (const std::error_code backupError = Files::RemoveBackup(backup)) {
        // The file, empty or not, stands in front of what the backup still holds, which a start reads only without it.
        return {.Error = Files::Write(file, text), .BackupError = backupError};
    }
    if (std::error_code error = Files::Remove(file)) {
        return {.Error = error};
    }
    return {.Error = isEmpty ? std::error_code() : Files::Write(file, text)};
}

}  // namespace

void SyncDataManager::Startup()
{
    _dataFileName = Platform::Folders::Get().Data() / "sync_data";
    Load();
    KeepSoundMembers();
    NameUnsentClaims();
    SyncWithServer([this](bool) { SetStatus(ManagerStatus::Started); });
}

void SyncDataManager::OnDestroy()
{
    // The last save is made here and now, so that what waits for it, as a preference that must follow it, can still.
    _isClosing = true;
    if (IsDirty() && !_dataFileName.empty()) {
        Workers::Get().WaitUntilIdle();
        _isSaveWaiting = false;
        OnWritten(_revision, Store(_dataFileName, GetBackupFileName(), JsonUtils::Serialize(Data()), _isForgetting,
                                   Data().empty()));
    }
}

std::filesystem::path SyncDataManager::GetBackupFileName() const
{
    return std::filesystem::path(_dataFileName) += ".bak";
}

void SyncDataManager::Load()
{
    std::optional<Json> document = ReadDocument(_dataFileName);
    if (!document && (document = ReadDocument(GetBackupFileName()))) {
        Log::Warning("The saved progress comes from its backup");
    }
    Data() = document.value_or(Json::object());
}

void SyncDataManager::KeepSoundMembers()
{
    const SyncSchema::SoundCheck check = SyncSchema::KeepSoundMembers(Data());
    for (const std::string& key : check.Refused) {
        Log::Warning("The saved progress holds a damaged \"{}\", which is left out", key);
    }
    for (const std::string& key : check.Trimmed) {
        Log::Warning("The saved progress holds damaged members of \"{}\", which are left out", key);
    }
    // Saved at once, for a damaged member may be all that makes the file long, and slow to write.
    if (check.IsChanged()) {
        ++_revision;
        SaveData();
    }
}

void SyncDataManager::NotifyChanged()
{
    ++_revision;
    _hasLocalChange = true;
    if (_autoSave) {
        SaveData();
    }
}

void SyncDataManager::SetAutoSave(bool autoSave)
{
    _autoSave = autoSave;
    if (_autoSave && IsDirty()) {
        SaveData();
    }
}

void SyncDataManager::SaveData()
{
    // A frame's changes are written together, so that the disk never holds a price without what it bought.
    if (!std::exchange(_isSaveWaiting, true) && !_isWriting) {
        StartRoutine(AtEndOfFrame([this] {
            if (std::exchange(_isSaveWaiting, false)) {
                Write();
            }
        }));
    }
}

void SyncDataManager::Write()
{
    if (_dataFileName.empty()) {
        return;  // Nothing has been loaded, so the file knows better.
    }
    _isWriting = true;
    const auto written = std::make_shared<Files::BackedUp>();
    Workers::Get().Run([written, file = _dataFileName, backup = GetBackupFileName(),
                        text = JsonUtils::Serialize(Data()), isForgetting = _isForgetting,
                        isEmpty = Data().empty()] { *written = Store(file, backup, text, isForgetting, isEmpty); },
                       Guard([this, written, revision = _revision] { OnWritten(revision, *written); }));
}

void SyncDataManager::OnWritten(std::uint64_t revision, const Files::BackedUp& written)
{
    _isWriting = false;
    const std::error_code& error = written.Error;
    if (!error) {
        _writtenRevision = std::max(_writtenRevision, revision);
        // A backup that could not be removed is tried again by the next write.
        _isForgetting &= _forgottenRevision > revision || written.BackupError;
        _isFailing = false;
        if (written.BackupError && !std::exchange(_isBackupFailing, true)) {
            Log::Warning("The progress goes on without its backup: {}", written.BackupError.message());
        }
        _isBackupFailing = static_cast<bool>(written.BackupError);
    } else if (!std::exchange(_isFailing, true)) {
        Log::Warning("The progress could not be saved: {}", error.message());
    }
    if (error && !_isClosing && !std::exchange(_isRetryDue, true)) {
        StartRoutine(SaveAgainSoon());
    }
    if (std::exchange(_isSaveWaiting, false)) {
        Write();
    }
    RunSaveWaiters();
}

Routine SyncDataManager::SaveAgainSoon()
{
    constexpr float RetryDelay = 1;

    co_await Seconds(RetryDelay);
    _isRetryDue = false;
    if (IsDirty()) {
        SaveData();
    }
}

void SyncDataManager::WhenSaved(std::function<void()> then)
{
    if (!IsDirty()) {
        then();
    } else {
        _saveWaiters.Add(_revision, std::move(then));
    }
}

void SyncDataManager::RunSaveWaiters()
{
    _saveWaiters.RunUpTo(_writtenRevision);
}

void SyncDataManager::DeleteAll()
{
    Data() = Json::object();
    // A change of the disk like any other, which is saved, tried again when it fails, and waited for by `WhenSaved`.
    _forgottenRevision = ++_revision;
    _isForgetting = true;
    _hasLocalChange = false;
    NotifyAccountChanged();
    SaveData();
    OnDataUpdated.Emit();
}

}  // namespace Velmora
