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

}  // namespace

void SyncDataManager::Startup()
{
    _dataFileName = Platform::Folders::Get().Data() / "sync_data";
    Load();
    SyncWithServer([this](bool) { SetStatus(ManagerStatus::Started); });
}

void SyncDataManager::OnDestroy()
{
    // The workers finish what they were given before the process ends.
    if (IsDirty()) {
        Write();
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
    Workers::Get().Run([error, file = _dataFileName, backup = GetBackupFileName(),
                        text = JsonUtils::Serialize(Data())] { *error = Files::WriteWithBackup(file, text, backup); },
                       Guard([this, error, revision = _revision] { OnWritten(revision, *error); }));
}

void SyncDataManager::OnWritten(std::uint64_t revision, std::error_code error)
{
    _isWriting = false;
    if (error) {
        Log::Warning("The progress could not be saved: {}", error.message());
    } else {
        _writtenRevision = std::max(_writtenRevision, revision);
    }
    if (std::exchange(_isSaveWaiting, false)) {
        Write();
    }
    RunSaveWaiters();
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
    Workers::Get().Run([file = _dataFileName, backup = GetBackupFileName()] {
        Files::Remove(backup);
        Files::Remove(file);
    });
    Data() = Json::object();
    _writtenRevision = _revision;
    _isSaveWaiting = false;
    _hasLocalChange = false;
    NotifyAccountChanged();
    RunSaveWaiters();
    OnDataUpdated.Emit();
}

}  // namespace Velmora
