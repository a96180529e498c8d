#pragma once

#include "base/file.h"
#include "base/task.h"
#include "reactive/disposable.h"
#include "save/database.h"
#include "save/storage_service.h"

#include <condition_variable>
#include <map>

namespace bonko::inline Vorlan::inline SaveGameSystem::inline StorageServices {

/// When the writer runs a pass, in milliseconds of its own clock, which only its ticks move.
struct WriterTiming {
    /// The sleep between two ticks, and the clock's step.
    std::uint64_t tick = 20;
    /// A pass runs once the latest change is older than this...
    std::uint64_t checkPerMillisecond = 20;
    /// ...or the latest pass is older than this, even while changes keep coming.
    std::uint64_t maxMillisecondIgnoreSave = 100;
};

/// `Manual` starts no writer: the owner calls `Tick`.
enum class WriterMode { Background, Manual };

/// What every file-backed service shares: the change marks, the writer that turns them into files, and the flushes on
/// pause, quit and close.
///
/// A pass takes all its snapshots in one hold of the database lock and lays them over those still waiting. Whoever
/// holds `writeMutex` then writes all that waits, so an older snapshot can never land after a newer one.
/// Lock order: a subject's lock, the database lock, `writeMutex`, `waitingMutex`.
class BackgroundStorageService : public StorageService {
public:
    /// The database closes its service first, since a pass calls into the derived class.
    ~BackgroundStorageService() override;

    void OpenService(const Database& served) final;
    void CloseService() final;
    void SaveAllChangesImmediately() final;
    void SetDatabaseChanged(const Database& served) final;
    void SetNodeChanged(const SGNode& node) final;

    void StartThreadUpdateToDisk();
    /// The writer ends after its present tick.
    void StopThreadUpdateToDisk();
    bool IsTaskUpdateToDiskFinished() const { return m_taskUpdateToDisk && m_taskUpdateToDisk.isCompleted(); }
    bool IsTaskUpdateToDiskFaulted() const { return m_taskUpdateToDisk && m_taskUpdateToDisk.isFaulted(); }

    /// What the writer does after each sleep: steps its clock, and runs a pass if one is due.
    void Tick();

protected:
    static constexpr const char* dbFileName = "db.dat";
    static constexpr const char* dbPassFileName = "dbp.dat";

    /// Documents on their way to the disk.
    struct Snapshots {
        bool empty() const { return !database && nodes.empty(); }
        /// Takes over those of `older` that these do not replace.
        void AddOlder(Snapshots older);

        std::optional<SaveJson> database;
        /// By node id; none for a deleted node. The newest first, which puts children before the parents that name
        /// them.
        std::map<std::int64_t, std::optional<SaveJson>, std::greater<>> nodes;
    };

    BackgroundStorageService(WriterTiming timing, WriterMode mode) : timing(timing), mode(mode) {}

    /// Prepares the files, before the writer starts.
    virtual void OpenFiles(const std::string& databaseId) = 0;
    /// Stores the snapshots, and takes those that it stored out of them; the rest are tried again later.
    /// One thread at a time calls it. An exception in a pass restarts the writer; in a flush it reaches the caller.
    virtual void Write(Snapshots& snapshots) = 0;

    bool IsUpdatingAllChangesToDisk() const { return isUpdatingAllChangesToDisk; }
    bool HasUnwrittenChanges();

private:
    /// A pause writes everything at once; so does quitting, which would otherwise lose the last changes.
    void OnPauseEvent(bool pause);
    void OnQuitEvent();
    bool SleepOneTick();
    void JoinWriter();
    void RestartOnMainThread(std::exception_ptr error, std::weak_ptr<bool> open);
    /// False when nothing was marked.
    bool TakeSnapshots();
    void WriteWaiting();
    void EndWrite(Snapshots unwritten);

    const WriterTiming timing;
    const WriterMode mode;
    Database database;
    Disposables disposables;
    /// Expires at close, for the callbacks that may still come after it.
    std::shared_ptr<bool> openToken = std::make_shared<bool>();

    // Under the database lock.
    bool isServiceClosed = false;
    bool databaseChanged = false;
    std::map<std::int64_t, SGNode> hashSetNodeChanged;

    std::mutex writeMutex;
    std::mutex waitingMutex;
    Snapshots waiting;
    bool isWriting = false;
    std::atomic<bool> lastWriteFailed = false;

    Task<> m_taskUpdateToDisk;
    std::mutex sleepMutex;
    std::condition_variable wake;
    bool m_continueThreadUpdateToDisk = true;

    std::atomic<std::uint64_t> currentMillisecond = 0;
    std::atomic<std::uint64_t> lastTimeSetChanges = 0;
    std::uint64_t lastTimeUpdateAllChangesToDisk = 0;
    std::uint64_t nextRetryTime = 0;
    std::atomic<bool> isUpdatingAllChangesToDisk = false;
};

}
