/*
 * Passes each line to every living `LogSink`, in the order they were made. A sink registers the
 * address of its own writer and removes it on destruction, both under the one lock that `Write`
 * holds while it calls the writers.
 */
#include "base/log.h"

#include <mutex>
#include <vector>

namespace bonko {
namespace {

// Not a `Global`: the log must outlast every world, to report on its teardown.
struct Sinks {
    // Recursive, so that a writer may itself log without deadlock. It must not make or destroy a
    // sink, which would change the list being walked.
    std::recursive_mutex mutex;
    std::vector<const LogSink::Writer*> writers;
};

Sinks& AllSinks()
{
    static Sinks sinks;
    return sinks;
}

}

std::string_view ToString(LogLevel level)
{
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: break;
    }
    return "exception";
}

LogSink::LogSink(Writer writer) : writer(std::move(writer))
{
    const std::scoped_lock lock(AllSinks().mutex);
    // `this->` matters: the plain name is the parameter, which dies with the constructor.
    AllSinks().writers.push_back(&this->writer);
}

LogSink::~LogSink()
{
    // Waits for a line in progress on another thread, so the writer is not called after it is
    // gone.
    const std::scoped_lock lock(AllSinks().mutex);
    std::erase(AllSinks().writers, &writer);
}

void Log::Write(LogLevel level, std::string_view line)
{
    const std::scoped_lock lock(AllSinks().mutex);
    for (const LogSink::Writer* writer : AllSinks().writers)
        (*writer)(level, line);
}

void Log::Exception(const std::exception& exception)
{
    Write(LogLevel::Exception, exception.what());
}

void Log::Exception(const std::exception_ptr& exception)
{
    try {
        // Rethrowing a null pointer is undefined; one is ignored and logs nothing.
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        Exception(known);
    } catch (...) {
        Write(LogLevel::Exception, "Unknown exception");
    }
}

}
