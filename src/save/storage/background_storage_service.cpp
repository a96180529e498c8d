#include "save/storage/background_storage_service.h"

#include "base/log.h"
#include "reactive/vorlan_rx.h"

namespace bonko::inline Vorlan::inline SaveGameSystem::inline StorageServices {
namespace {

/// How long a failed write rests when no new change comes along.
constexpr std::uint64_t kRetryMilliseconds = 500;

void RequireFolderSafeId(std::string_view databaseId)
{
    using namespace std::string_view_literals;
    if (databaseId.find_first_of("/\\\0"sv) != std::string_view::npos)
        throw std::invalid_argument("A database id cannot hold a path separator or NUL");
}

void LogOnMainThread(std::exception_ptr error)
{
    VorlanRx::RunAction([error] { Log::Exception(error); });
}

}

BackgroundStorageService::~BackgroundStorageService()
{
    if (m_taskUpdateToDisk)
        m_taskUpdateToDisk.Wait();
}

void BackgroundStorageService::OpenService(const Database& served)
{
    RequireFolderSafeId(served.DatabaseId());
    OpenFiles(served.DatabaseId());
    database = served;
    if (mode == WriterMode::Background)
        StartThreadUpdateToDisk();

    // An earlier observer of the same emission may have logged out, and this one is still called.
    const std::weak_ptr<bool> open = openToken;
    disposables.Add(VorlanRx::onApplicationPause().Subscribe([this, open](bool pause) {
        if (!open.expired())
            OnPauseEvent(pause);
    }));
    disposables.Add(VorlanRx::onApplicationQuit().Subscribe([this, open] {
        if (!open.expired())
            OnQuitEvent();
    }));
}

void BackgroundStorageService::OnPauseEvent(bool pause)
{
    if (pause)
        SaveAllChangesImmediately();
}

void BackgroundStorageService::OnQuitEvent()
{
    SaveAllChangesImmediately();
}

void BackgroundStorageService::CloseService()
{
    if (!database)
        return;
    {
        const std::scoped_lock lock(database.databaseLock());
        if (isServiceClosed)
            return;
        TakeSnapshots();
        isServiceClosed = true;
    }
    openToken.reset();
    disposables.Dispose();
    JoinWriter();
    if (IsTaskUpdateToDiskFaulted())
        Log::Exception(m_taskUpdateToDisk.exception());
    WriteWaiting();
    // This was the last try. A writer that could not be joined must find nothing to do.
    const std::scoped_lock lock(writeMutex, waitingMutex);
    waiting = {};
}

void BackgroundStorageService::SaveAllChangesImmediately()
{
    if (!database)
        return;
    TakeSnapshots();
    WriteWaiting();
}

void BackgroundStorageService::SetDatabaseChanged(const Database& served)
{
    const std::scoped_lock lock(served.databaseLock());
    databaseChanged = true;
    lastTimeSetChanges = currentMillisecond.load();
}

void BackgroundStorageService::SetNodeChanged(const SGNode& node)
{
    const std::scoped_lock lock(node.databaseLock());
    if (!node.HasNodeId())
        throw std::logic_error("Không thể set changed cho node không có nodeId");
    hashSetNodeChanged.try_emplace(node.NodeId(), node);
    lastTimeSetChanges = currentMillisecond.load();
}

bool BackgroundStorageService::HasUnwrittenChanges()
{
    if (!database)
        return false;
    const std::scoped_lock marksLock(database.databaseLock());
    const std::scoped_lock waitingLock(waitingMutex);
    return databaseChanged || !hashSetNodeChanged.empty() || !waiting.empty() || isWriting;
}

void BackgroundStorageService::StartThreadUpdateToDisk()
{
    JoinWriter();
    {
        const std::scoped_lock lock(sleepMutex);
        m_continueThreadUpdateToDisk = true;
    }
    m_taskUpdateToDisk = Task<>::Run([this, open = std::weak_ptr(openToken)] {
        try {
            while (SleepOneTick())
                Tick();
        } catch (...) {
            RestartOnMainThread(std::current_exception(), open);
            throw;
        }
    });
}

void BackgroundStorageService::StopThreadUpdateToDisk()
{
    const std::scoped_lock lock(sleepMutex);
    m_continueThreadUpdateToDisk = false;
    wake.notify_all();
}

void BackgroundStorageService::JoinWriter()
{
    StopThreadUpdateToDisk();
    // The writer may be waiting for the database lock. Should our caller hold it, the destructor does the waiting.
    if (m_taskUpdateToDisk && !database.databaseLock().IsHeldByThisThread())
        m_taskUpdateToDisk.Wait();
}

bool BackgroundStorageService::SleepOneTick()
{
    std::unique_lock lock(sleepMutex);
    return !wake.wait_for(lock, std::chrono::milliseconds(timing.tick),
                          [this] { return !m_continueThreadUpdateToDisk; });
}

void BackgroundStorageService::RestartOnMainThread(std::exception_ptr error, std::weak_ptr<bool> open)
{
    VorlanRx::RunAction([this, error, open] {
        if (open.expired())
            return;
        Log::Exception(error);
        Log::Info("Thread Update To Disk error -> restart...");
        StartThreadUpdateToDisk();
        Log::Info("Thread Update To Disk restart success");
    });
}

void BackgroundStorageService::Tick()
{
    const std::uint64_t now = currentMillisecond += timing.tick;
    const bool quiet = now - lastTimeSetChanges > timing.checkPerMillisecond;
    const bool overdue = now - lastTimeUpdateAllChangesToDisk > timing.maxMillisecondIgnoreSave;
    if (!quiet && !overdue)
        return;

    lastTimeUpdateAllChangesToDisk = now;
    const bool wasFailing = lastWriteFailed;
    isUpdatingAllChangesToDisk = true;
    try {
        if (TakeSnapshots() || now >= nextRetryTime) {
            nextRetryTime = now + kRetryMilliseconds;
            WriteWaiting();
        }
    } catch (...) {
        isUpdatingAllChangesToDisk = false;
        // Only the first failure in a row is news.
        if (!wasFailing)
            throw;
    }
    isUpdatingAllChangesToDisk = false;
}

bool BackgroundStorageService::TakeSnapshots()
{
    const std::scoped_lock lock(database.databaseLock());
    if (isServiceClosed || (!databaseChanged && hashSetNodeChanged.empty()))
        return false;

    Snapshots fresh;
    try {
        if (databaseChanged)
            fresh.database = database.ToJsonNode();
        databaseChanged = false;
    } catch (...) {
        // The nodes wait too: their ids must not reach the disk before the sequence that issued them.
        LogOnMainThread(std::current_exception());
        return false;
    }
    for (const auto& [id, node] : std::exchange(hashSetNodeChanged, {})) {
        try {
            fresh.nodes.emplace(id, node.IsDeleted() ? std::nullopt : std::optional(node.ToJsonNode()));
        } catch (...) {
            LogOnMainThread(std::current_exception());
        }
    }

    const std::scoped_lock waitingLock(waitingMutex);
    fresh.AddOlder(std::move(waiting));
    waiting = std::move(fresh);
    return true;
}

void BackgroundStorageService::WriteWaiting()
{
    const std::scoped_lock writeLock(writeMutex);
    Snapshots snapshots;
    {
        const std::scoped_lock lock(waitingMutex);
        if (waiting.empty())
            return;
        std::swap(snapshots, waiting);
        isWriting = true;
    }
    try {
        Write(snapshots);
    } catch (...) {
        EndWrite(std::move(snapshots));
        throw;
    }
    EndWrite(std::move(snapshots));
}

void BackgroundStorageService::EndWrite(Snapshots unwritten)
{
    lastWriteFailed = !unwritten.empty();
    const std::scoped_lock lock(waitingMutex);
    waiting.AddOlder(std::move(unwritten));
    isWriting = false;
}

void BackgroundStorageService::Snapshots::AddOlder(Snapshots older)
{
    if (!database)
        database = std::move(older.database);
    nodes.merge(older.nodes);
}

}
