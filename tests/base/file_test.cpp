/*
 * Checks that a failed atomic write leaves the old file whole, and that a capped file moves its
 * full content aside.
 */
#include "base/file.h"

#include <gtest/gtest.h>

namespace bonko {
namespace {

TEST(File, AFailedWriteKeepsTheOldBytes)
{
    const TemporaryFolder folder;
    const Path file = folder.path() / "new" / "data";
    EXPECT_FALSE(ReadFileIfExists(file));
    WriteFileAtomically(file, "old");

    // Writes to /dev/full fail for lack of space, so the temporary file breaks before it can
    // replace the real one.
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    EXPECT_THROW(WriteFileAtomically(file, "new"), std::system_error);
    EXPECT_EQ(ReadFile(file), "old");
}

TEST(File, ACappedFileStartsAgainWhenFull)
{
    const TemporaryFolder folder;
    const Path file = folder.path() / "log";
    for (const char* line : {"aaaa", "bbbb", "cccc"})
        AppendToCappedFile(file, line, 10);
    // Two lines make 8 bytes of the 10 allowed. A third would make 12, so the first two move to
    // ".old".
    EXPECT_EQ(ReadFile(file), "cccc");
    EXPECT_EQ(ReadFile(file.string() + ".old"), "aaaabbbb");
}

}
}
