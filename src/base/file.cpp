/*
 * Reads, replaces and appends to whole files over POSIX descriptors, and makes scratch folders.
 * Reads and writes go through a short-lived `OpenFile`, which closes its descriptor on leaving
 * scope and turns a failed call into an exception through `Fail`. Replacing a file depends on its
 * order: write a draft, sync it, rename it over the target, then sync the folder.
 */
#include "base/file.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace bonko {
namespace {

[[noreturn]] void Fail(std::string_view action, const Path& path)
{
    // Copied first, because building the message allocates and may change `errno`.
    const int cause = errno;
    throw std::system_error(cause, std::generic_category(), "Cannot " + std::string(action) + " " + path.string());
}

class OpenFile {
public:
    OpenFile(const Path& path, int flags) : path(path), descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666))
    {
        // A constructor that throws never runs the destructor, so `close` is not given a negative
        // descriptor.
        if (descriptor < 0)
            Fail("open", path);
    }
    ~OpenFile() { ::close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const
    {
        std::string bytes;
        char block[16384];
        // Only end of file gives 0 and ends the loop; an error gives -1, which enters the body,
        // where an interrupted read is tried again.
        while (const ssize_t count = ::read(descriptor, block, sizeof block)) {
            if (count > 0)
                bytes.append(block, static_cast<size_t>(count));
            else if (errno != EINTR)
                Fail("read", path);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const
    {
        // One call may take only part of the bytes: if 4 of 10 are written, the next round offers
        // the other 6.
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<size_t>(count));
            else if (errno != EINTR)
                Fail("write", path);
        }
    }

    void Sync() const
    {
        if (::fsync(descriptor) != 0)
            Fail("sync", path);
    }

private:
    Path path;
    int descriptor;
};

}

std::string ReadFile(const Path& path)
{
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<std::string> ReadFileIfExists(const Path& path)
{
    if (::access(path.c_str(), F_OK) != 0 && errno == ENOENT)
        return std::nullopt;
    return ReadFile(path);
}

void WriteFileAtomically(const Path& path, std::string_view bytes)
{
    const Path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::filesystem::create_directories(folder);
    // Beside the target, because a rename cannot cross file systems.
    const Path draft = path.string() + ".tmp";
    try {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.WriteAll(bytes);
        // Must come before the rename, or a power cut could leave the new name on the disk without
        // its bytes.
        file.Sync();
        std::filesystem::rename(draft, path);
    } catch (const std::system_error&) {
        ::unlink(draft.c_str());
        throw;
    }
    // The rename lives in the folder, which has to reach the disk too.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void AppendToCappedFile(const Path& path, std::string_view bytes, std::uintmax_t maxBytes)
{
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(path, missing);
    // `file_size` returns the largest integer on failure, so `missing` is tested first. With a cap
    // of 100, a file of 90 takes 10 more bytes but is moved aside for 20, replacing any earlier
    // .old file.
    if (!missing && size + bytes.size() > maxBytes)
        std::filesystem::rename(path, path.string() + ".old");
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
}

Path ProgramFile()
{
    return std::filesystem::read_symlink("/proc/self/exe");
}

Path ProgramFolder()
{
    return ProgramFile().parent_path();
}

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "bonko-XXXXXX";
    // `mkdtemp` overwrites the X's in place, so `name` then holds the real path.
    if (!::mkdtemp(name.data()))
        Fail("create", name);
    folder = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}
