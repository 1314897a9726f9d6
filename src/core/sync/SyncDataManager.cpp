// The document on the device. The workers run tasks in order, so no write overtakes another write or a deletion.
#include "core/sync/SyncDataManager.h"

#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/tasks/Workers.h"

namespace Velmora {

namespace Files = Platform::Files;
using Platform::Workers;

namespace {

std::optional<Json> ReadDocument(const std::filesystem::path& file)
{
    return JsonUtils::Parse(Files::ReadText(file).value_or(""));
}

Routine AtEndOfFrame(std::function<void()> action)
{
    co_await EndOfFrame();
    action();
}

/// Until a deletion has reached the disk, no write may keep what was deleted, not even as the backup.
std::error_code Store(const std::filesystem::path& file, const std::filesystem::path& backup, std::string_view text,
                      bool isForgetting, bool isEmpty)
{
    if (!isForgetting) {
        return Files::WriteWithBackup(file, text, backup);
    }
    if (std::error_code error = Files::Remove(backup)) {
        return error;
    }
    if (std::error_code error = Files::Remove(file)) {
        return error;
    }
    return isEmpty ? std::error_code() : Files::Write(file, text);
}

}  // namespace

void SyncDataManager::Startup()
{
    _dataFileName = Platform::Folders::Get().Data() / "sync_data";
    Load();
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
    if (!document) {
        // Left in place, the next save would turn it into the backup.
        if (Files::Exists(_dataFileName)) {
            Log::Warning("The saved progress is damaged; falling back on its backup");
            Files::SetAside(_dataFileName);
        }
        document = ReadDocument(GetBackupFileName());
    }
    Data() = document.value_or(Json::object());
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
    const auto error = std::make_shared<std::error_code>();
    Workers::Get().Run([error, file = _dataFileName, backup = GetBackupFileName(), text = JsonUtils::Serialize(Data()),
                        isForgetting = _isForgetting,
                        isEmpty = Data().empty()] { *error = Store(file, backup, text, isForgetting, isEmpty); },
                       Guard([this, error, revision = _revision] { OnWritten(revision, *error); }));
}

void SyncDataManager::OnWritten(std::uint64_t revision, std::error_code error)
{
    _isWriting = false;
    if (!error) {
        _writtenRevision = std::max(_writtenRevision, revision);
        _isForgetting &= _forgottenRevision > revision;
        _isFailing = false;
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
