// SPDX-License-Identifier: GPL-3.0-or-later
// The host's errno values map onto the game's input/output codes and fixed messages.
#include "platform/Error.h"

#include "Locales.h"
#include "TempDir.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct ErrnoCase
{
    int err;
    int code;
    const char *message;
};

TEST(IoErrorTest, MapsErrnoOntoCodesAndMessages)
{
    const ErrnoCase cases[] = {
        { ENOENT, 2, "File not found" },
        { ENOTDIR, 3, "Invalid filename" },
        { ENAMETOOLONG, 3, "Invalid filename" },
        { EMFILE, 4, "Too many open files" },
        { ENFILE, 4, "Too many open files" },
        { EACCES, 5, "File access denied" },
        { EPERM, 5, "File access denied" },
        { EROFS, 5, "File access denied" },
        { ENOSPC, 101, "Disk full" },
        { EDQUOT, 101, "Disk full" },
        { EISDIR, EISDIR, "I/O error 21" },
        { EIO, EIO, "I/O error 5" }, // shares its number with "File access denied"
        { EINVAL, EINVAL, "I/O error 22" },
        // A file-size limit (ulimit -f), and a score file locked for too long.
        { EFBIG, EFBIG, "I/O error 27" },
        { EWOULDBLOCK, EWOULDBLOCK, "I/O error 11" },
    };
    for (const auto &c : cases) {
        platform::IoError e = platform::ioErrorFromErrno(c.err);
        EXPECT_EQ(e.code(), c.code) << "errno " << c.err;
        EXPECT_STREQ(e.what(), c.message) << "errno " << c.err;
    }
}

TEST(IoErrorTest, CodesOutsideTheHostTableHaveTheirOwnMessages)
{
    EXPECT_EQ(platform::ioMessage(100), "Read beyond end of file");
    EXPECT_EQ(platform::ioMessage(106), "Invalid numeric input");
    EXPECT_EQ(platform::ioMessage(999), "I/O error 999");
}

TEST(FileOpenErrorTest, NamesTheFullPathAndTheTidiedReason)
{
    testing_support::TempDir dir;
    platform::FileOpenError e = platform::fileOpenError("1.resurs", ENOENT);
    EXPECT_EQ(std::string(e.what()),
        "Cannot open file \"" + (dir.path() / "1.resurs").string()
            + "\". No such file or directory");
    EXPECT_EQ(std::string(platform::fileOpenError("/abs/x", EACCES).what()),
        "Cannot open file \"/abs/x\". Permission denied");
}

// The game's folder deleted while it runs has no path any more (getcwd fails); the message
// still names the file by the folder's full path from start-up.
TEST(FileOpenErrorTest, NamesTheFolderFromStartUpWhenItHasBeenDeleted)
{
    {
        testing_support::TempDir dir;
        platform::rememberWorkingFolder();
        std::filesystem::remove(dir.path());
        ASSERT_FALSE(std::filesystem::exists(dir.path()));
        EXPECT_EQ(std::string(platform::fileOpenError("1.resurs", ENOENT).what()),
            "Cannot open file \"" + (dir.path() / "1.resurs").string()
                + "\". No such file or directory");
    }
    // Another folder, deleted too, was never noted: its path is unknown, so the bare name.
    testing_support::TempDir other;
    std::filesystem::remove(other.path());
    EXPECT_EQ(std::string(platform::fileOpenError("1.resurs", ENOENT).what()),
        "Cannot open file \"1.resurs\". No such file or directory");
}

// The player's desktop may well run in Russian, where the system's own texts are translated
// (and UTF-8, which the window would take for Windows-1251); the messages stay English.
TEST(FileOpenErrorTest, TheReasonIsEnglishWhateverTheLocale)
{
    testing_support::TempDir dir;
    const std::optional<std::string> locPath
        = testing_support::russianLocale(dir.path() / "locales");
    if (!locPath)
        GTEST_SKIP() << "no Russian locale to be had (Debian package locales)";
    if (!locPath->empty())
        ::setenv("LOCPATH", locPath->c_str(), 1);
    std::setlocale(LC_ALL, "ru_RU.UTF-8");
    const bool translated = std::strcmp(std::strerror(ENOENT), "No such file or directory") != 0;
    const std::string message = platform::fileOpenError("1.resurs", ENOENT).what();
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
    if (!translated)
        GTEST_SKIP() << "no translated system texts (Debian package libc-l10n)";
    EXPECT_EQ(message,
        "Cannot open file \"" + (dir.path() / "1.resurs").string()
            + "\". No such file or directory");
}

} // namespace
