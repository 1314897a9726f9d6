// The part of the player's state that follows the account: kept in a file, and in step with the server's copy.
#pragma once

#include "core/startup/IGameManager.h"
#include "core/sync/CloudCopy.h"
#include "core/sync/SyncDocument.h"
#include "core/sync/SyncMerger.h"
#include "engine/base/Signal.h"
#include "platform/base/Waiters.h"

#include <filesystem>

namespace Velmora {

namespace Platform::Files {
struct BackedUp;
}

class SyncDataManager final : public GameManager, public SyncDocument, public SyncMerger {
public:
    using Callback = std::function<void(bool isOk)>;

    // The server's answers to an upload.
    static constexpr int RESULT_OK = 0;
    static constexpr int RESULT_DATA_IS_OLD = 40001001;

    /// Raised when the document has changed under its readers: after a merge, and after `DeleteAll`.
    Signal<> OnDataUpdated;

    int UploadIntervalSeconds = 300;

    /// Loads the document at once, and reports started when the first synchronisation has ended.
    void Startup() override;
    void NotifyChanged() override;

    /// Turn it off around a batch of changes to have them written together.
    bool AutoSave() const { return _autoSave; }
    void SetAutoSave(bool autoSave);
    void SaveData();
    /// Some change has not reached the disk yet.
    bool IsDirty() const { return _writtenRevision < _revision; }
    /// `then` follows once every change made so far is on the disk: at once when nothing is waiting. A save that fails
    /// is tried again soon, and at every change, until the disk takes it.
    void WhenSaved(std::function<void()> then);
    /// Forgets the player, on the disk too, where `WhenSaved` waits for it. The file and its backup go, and until they
    /// have, the save is written without a backup. Gives what it forgot.
    Json DeleteAll();
    /// Undoes `DeleteAll`, where the disk would not let the player go: the document comes back, and is saved with its
    /// backup, as before.
    void TakeBack(Json document);
    /// Until as many `ResumeWrites`, changes wait in memory, and none is written, not even at exit, so that what a
    /// start must find first, as the account's record beside the progress, can reach the disk first.
    void HoldWrites() { ++_writeHolds; }
    void ResumeWrites();

    /// How a write treats the backup.
    enum class BackupWay {
        /// The former file becomes the backup.
        Kept,
        /// Only the file is written.
        LetGo,
        /// The backup takes the same contents first, and then the file, so that neither holds the former ones.
        InStep,
        /// Both go, and the file comes back only with something in it.
        Forgetting,
    };

    /// Makes sure, before the account changes, that no start can fall back on a backup of the progress from before.
    /// From now on the save is written `meanwhile`: `LetGo` for progress that is to be forgotten, `InStep` for
    /// progress that stays. Once the writes before have ended, the file is written once more, and the backup is
    /// removed, or set aside where something blocks it (`LetGo`), or takes the same contents (`InStep`). Calls back
    /// true when nothing that a start could read is left at the backup's path but what the file holds, and the file
    /// took the write; false otherwise, and the save is backed up again. The time without the usual backup ends when
    /// `DeleteAll` has reached the disk, or with `KeepBackup`.
    void LetGoOfBackup(Callback callback, BackupWay meanwhile);
    /// Writes the save with its backup again, at once, so that the backup holds the progress as before.
    void KeepBackup();
    /// The same, once every change made so far is on the disk.
    void KeepBackupOnceSaved();

    /// Fetches, merges and uploads what the server lacks. Succeeds at once for an anonymous player, and fails at once
    /// while another exchange runs, or when the server no longer knows the account.
    void SyncWithServer(Callback callback = {});
    void UploadIfDirty();
    /// Brings the server up to date with every change of this device, merging first when that is due, and calls back
    /// true once it holds them all. An exchange that is running is waited for, and so are the claims being paid.
    /// Succeeds at once for an anonymous player.
    void UploadAllChanges(Callback callback);
    /// A balance to which claims add, and what the game reads when the document lacks it.
    void RegisterBalance(std::string_view key, int fallback);
    /// Notes a claim that has added these amounts to the balances for good, under an id of its own, so that the server
    /// must come to hold them: until a copy from the server holds the id, or an upload of it that the server accepts,
    /// a merge that takes a balance from a copy that lacks the id adds the amount again.
    void AddUnsent(std::initializer_list<std::pair<std::string_view, int>> amounts);
    /// Answers meant for the former account are dropped, and nothing is uploaded before the new one's copy is merged.
    void NotifyAccountChanged();

private:
    void OnDestroy() override;

    std::filesystem::path GetBackupFileName() const;
    /// What a start's load did with the file and its backup.
    struct Loaded {
        /// Kept under names of their own, as they could not be read.
        std::vector<std::filesystem::path> Kept;
        /// The names of those that were read, or missing, so that nothing unread stands at their paths.
        std::vector<std::string> ReadOrMissing;
        /// The names under which those that could not be read are noted.
        std::vector<std::string> Unread;
    };
    Loaded Load();
    /// Of the prizes that the document notes unpaid.
    Json PrizeNames() const;
    /// The account whose progress the document holds: the one that it names, or while it names none, the device's.
    std::int64_t OwnerOfSave() const;
    /// A document that holds progress and names nobody takes the device's account, once there is one; so do the saves
    /// that were kept beside it, unless they name another. True when it did.
    bool AdoptOwner();
    void SetOwner(std::int64_t owner);
    /// Gives back what the saves kept at earlier starts hold, where they read now and are this document's account's.
    void GiveBackKept(const Loaded& loaded);
    /// Takes what the kept file holds, unless it took it before, or it is another account's; sets it aside where it is
    /// damaged.
    void TakeKept(const std::filesystem::path& kept, const std::string& bytes);
    /// Removes a kept file once the file and its backup both hold what it gave back.
    void LetGoOfKept(std::filesystem::path kept);
    /// Reads the sets and dictionaries as a copy's are read, once at the start, so that what a damaged disk left in
    /// them leaves the save.
    void KeepSoundMembers();
    void Write();
    BackupWay WayOfWriting() const;
    void OnWritten(std::uint64_t revision, BackupWay way, const Platform::Files::BackedUp& written);
    Routine SaveAgainSoon();
    void RunSaveWaiters();

    Routine Synchronize(Callback callback);
    Routine CheckLocalChanges();
    Routine SendAllChanges(Callback callback);
    bool HasUnsentChanges() const;
    /// Nothing is uploaded meanwhile.
    bool IsPayingClaims() const;
    void FetchServerData(Callback callback);
    /// The merge of a large copy takes long, so it is worked out off the main thread, and again if the document
    /// changes meanwhile; after a few such tries, in the frame.
    void MergeInBackground(std::shared_ptr<const std::string> answer, Callback callback, int tries = 0);
    void TakeMerged(Json& document, Json& updates);
    /// Of the claims that the server may lack, those whose ids an upload carries.
    std::vector<std::string> UnsentIn(const Json& body) const;
    void TakeOffUnsent(const std::vector<std::string>& claims);
    std::int64_t NewClaimId();
    /// Puts the money under a new id in "unsent", and the id in the set of them.
    void NoteUnsent(Json money);
    /// A save of the former layout notes unsent amounts by balance alone; they become one claim.
    void NameUnsentClaims();
    void UploadServer(const Json& data);
    void Post(Json body, std::vector<std::string> carried, std::uint64_t revision);
    void OnUploaded(std::uint64_t revision, const std::vector<std::string>& carried, const std::string& response);

    std::filesystem::path _dataFileName;
    /// Counts the changes, so that a write or an upload settles only those that it holds.
    std::uint64_t _revision = 0;
    std::uint64_t _writtenRevision = 0;
    Waiters _saveWaiters;
    bool _isWriting = false;
    bool _isSaveWaiting = false;
    bool _autoSave = true;
    bool _isFailing = false;
    bool _isBackupFailing = false;
    bool _isClosing = false;
    bool _isRetryDue = false;
    /// The files must go before anything is written again.
    bool _isForgetting = false;
    bool _isBackupLetGo = false;
    BackupWay _wayWhileLetGo = BackupWay::LetGo;
    std::uint64_t _forgottenRevision = 0;
    int _writeHolds = 0;

    Balances _balances;

    /// Counts the accounts, so that an answer can tell whether it is still wanted.
    int _accountSerial = 0;
    bool _hasLocalChange = false;
    bool _isSyncing = false;
    bool _needFetchServerData = true;
    bool _didScheduleUpdate = false;
};

}  // namespace Velmora
