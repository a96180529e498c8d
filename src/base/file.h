#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Every failure here is a `std::system_error` that names the file.
namespace bonko {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);
/// None only when there is no such file; any other failure throws.
std::optional<std::string> ReadFileIfExists(const Path& path);

/// Replaces a file so that a kill or a full disk leaves the old bytes or the new, never a mixture, and
/// returns once the new ones are on the disk. Makes missing folders.
void WriteFileAtomically(const Path& path, std::string_view bytes);

/// Appends to a file that keeps to about `maxBytes`: once full it becomes NAME.old and starts again.
void AppendToCappedFile(const Path& path, std::string_view bytes, std::uintmax_t maxBytes);

/// The running program, and its folder.
Path ProgramFile();
Path ProgramFolder();

/// A fresh folder under the system's temporary one, removed with everything in it on destruction.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& path() const { return folder; }

private:
    Path folder;
};

}
