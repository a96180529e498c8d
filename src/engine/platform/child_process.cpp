#include "engine/platform/child_process.h"

#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace bonko {

/// A waiter thread notices the end without collecting it, and collects it under the lock. Until it has been
/// collected the number cannot go to another process, so a stop signal sent under the same lock reaches this one or
/// nobody.
struct ChildProcess::Watch {
    explicit Watch(pid_t id) : id(id), waiter([this] { Wait(); }) {}

    ~Watch()
    {
        {
            const std::lock_guard lock(mutex);
            if (!collected)
                kill(id, SIGTERM);
        }
        waiter.join();
    }

    void Wait()
    {
        siginfo_t info{};
        while (waitid(P_PID, id_t(id), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
        }
        const std::lock_guard lock(mutex);
        while (waitpid(id, nullptr, 0) < 0 && errno == EINTR) {
        }
        collected = true;
    }

    const pid_t id;
    std::mutex mutex;
    bool collected = false;
    std::thread waiter;
};

std::optional<ChildProcess> ChildProcess::Start(const Path& program, const std::vector<std::string>& arguments)
{
    // The C library reports a program that cannot run from the start, but an emulator's may not; this answers alike.
    if (access(program.c_str(), X_OK) != 0)
        return std::nullopt;
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY,
                                         0);
    pid_t id = 0;
    const int failure = posix_spawn(&id, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        return std::nullopt;
    return ChildProcess(std::make_unique<Watch>(id));
}

ChildProcess::ChildProcess(std::unique_ptr<Watch> watch) : watch(std::move(watch)) {}
ChildProcess::ChildProcess(ChildProcess&&) noexcept = default;
ChildProcess& ChildProcess::operator=(ChildProcess&&) noexcept = default;
ChildProcess::~ChildProcess() = default;

int ChildProcess::id() const
{
    return watch->id;
}

bool ChildProcess::ended() const
{
    const std::lock_guard lock(watch->mutex);
    return watch->collected;
}

}
