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

Routine AtEndOfFrame(std::function<void()> action)
{
    co_await EndOfFrame();
    action();
}

/// Leaves nothing at the backup's path that a start could fall back on: removes it, or sets aside what stands in the
/// way. Fails only where a file that a read opens stays.
std::error_code ClearAway(const std::filesystem::path& backup)
{
    const std::error_code error = Files::RemoveBackup(backup);
    return error && Files::IsFile(backup) ? error : std::error_code();
}

Files::BackedUp Store(const std::filesystem::path& file, const std::filesystem::path& backup, std::string_view text,
                      SyncDataManager::BackupWay way, bool isEmpty)
{
    using enum SyncDataManager::BackupWay;
    switch (way) {
    case Kept:
        return Files::WriteWithBackup(file, text, backup);
    case LetGo:
        return {.Error = Files::Write(file, text)};
    case InStep:
        return Files::WriteWithBackupInStep(file, text, backup);
    case Forgetting:
        break;
    }
    // Until a deletion has reached the disk, no write may keep what was deleted, not even as the backup. One that a
    // start could read and that will not go fails the write, and so holds back what waits for it.
    if (const std::error_code error = ClearAway(backup)) {
        return {.Error = error};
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
    const Loaded loaded = Load();
    KeepSoundMembers();
    NameUnsentClaims();
    GiveBackKept(loaded);
    SyncWithServer([this](bool) { SetStatus(ManagerStatus::Started); });
}

void SyncDataManager::OnDestroy()
{
    // The last save is made here and now, so that what waits for it, as a preference that must follow it, can still.
    _isClosing = true;
    if (IsDirty() && !_dataFileName.empty() && _writeHolds == 0) {
        Workers::Get().WaitUntilIdle();
        _isSaveWaiting = false;
        const BackupWay way = WayOfWriting();
        OnWritten(_revision, way,
                  Store(_dataFileName, GetBackupFileName(), JsonUtils::Serialize(Data()), way, Data().empty()));
    }
}

std::filesystem::path SyncDataManager::GetBackupFileName() const
{
    return std::filesystem::path(_dataFileName) += ".bak";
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
    if (_writeHolds > 0) {
        _isSaveWaiting = true;  // For `ResumeWrites`.
        return;
    }
    AdoptOwner();
    _isWriting = true;
    const auto written = std::make_shared<Files::BackedUp>();
    Workers::Get().Run(
        [written, file = _dataFileName, backup = GetBackupFileName(), text = JsonUtils::Serialize(Data()),
         way = WayOfWriting(), isEmpty = Data().empty()] { *written = Store(file, backup, text, way, isEmpty); },
        Guard([this, written, revision = _revision, way = WayOfWriting()] { OnWritten(revision, way, *written); }));
}

SyncDataManager::BackupWay SyncDataManager::WayOfWriting() const
{
    if (_isForgetting) {
        return BackupWay::Forgetting;
    }
    return _isBackupLetGo ? _wayWhileLetGo : BackupWay::Kept;
}

void SyncDataManager::OnWritten(std::uint64_t revision, BackupWay way, const Files::BackedUp& written)
{
    _isWriting = false;
    const std::error_code& error = written.Error;
    if (!error) {
        _writtenRevision = std::max(_writtenRevision, revision);
        if (_isForgetting && _forgottenRevision <= revision) {
            // The disk has forgotten the player, so the next write may keep a backup of what comes after.
            _isForgetting = false;
            _isBackupLetGo = false;
        }
        _isFailing = false;
        if (written.BackupError && !std::exchange(_isBackupFailing, true)) {
            Log::Warning("The progress goes on without its backup: {}", written.BackupError.message());
        }
        if (way == BackupWay::Kept || way == BackupWay::InStep) {
            _isBackupFailing = static_cast<bool>(written.BackupError);
        }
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

void SyncDataManager::LetGoOfBackup(Callback callback, BackupWay meanwhile)
{
    _isBackupLetGo = true;
    _wayWhileLetGo = meanwhile;
    // After the writes given before, which may still make a backup. The file is written once more, so that a disk that
    // will not take its writes, or a file that will not be replaced, holds back what cannot be forgotten. Progress that
    // stays is never left without a copy: the backup takes the file's contents, where progress that goes takes it
    // along.
    const auto isSure = std::make_shared<bool>(false);
    Workers::Get().Run(
        [isSure, file = _dataFileName, backup = GetBackupFileName(), text = JsonUtils::Serialize(Data()), meanwhile] {
            if (meanwhile == BackupWay::InStep) {
                const Files::BackedUp written = Files::WriteWithBackupInStep(file, text, backup);
                *isSure = !written.Error && (!written.BackupError || !Files::IsFile(backup));
            } else {
                *isSure = !ClearAway(backup) && !Files::Write(file, text);
            }
        },
        Guard([this, isSure, callback = std::move(callback)] {
            if (!*isSure) {
                KeepBackup();
            }
            callback(*isSure);
        }));
}

void SyncDataManager::KeepBackup()
{
    if (std::exchange(_isBackupLetGo, false) && !_isForgetting) {
        SaveData();
    }
}

void SyncDataManager::KeepBackupOnceSaved()
{
    WhenSaved([this] {
        if (!_isClosing) {
            KeepBackup();
        }
    });
}

Json SyncDataManager::DeleteAll()
{
    Json forgotten = std::exchange(Data(), Json::object());
    // A change of the disk like any other, which is saved, tried again when it fails, and waited for by `WhenSaved`.
    _forgottenRevision = ++_revision;
    _isForgetting = true;
    _hasLocalChange = false;
    NotifyAccountChanged();
    SaveData();
    OnDataUpdated.Emit();
    return forgotten;
}

void SyncDataManager::TakeBack(Json document)
{
    Data() = std::move(document);
    // A write of the forgetting that is under way may still land; this one follows it.
    _isForgetting = false;
    _isBackupLetGo = false;
    ++_revision;
    SaveData();
    OnDataUpdated.Emit();
}

void SyncDataManager::ResumeWrites()
{
    if (--_writeHolds == 0 && std::exchange(_isSaveWaiting, false)) {
        SaveData();
    }
}

}  // namespace Velmora
