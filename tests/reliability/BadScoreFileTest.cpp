// SPDX-License-Identifier: GPL-3.0-or-later
// Whatever stands in the game folder as a score file, and whatever the disk does, the end of a
// game, a reset and the score list either do their work or stop with the right error; a failed
// write leaves no foreign bytes, and the game goes on after it.
#include "Child.h"
#include "GameFakes.h"
#include "ProcessProbe.h"

#include "platform/Error.h"
#include "scores/Scores.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sched.h>
#include <sstream>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;
using testing_support::cp;
using testing_support::TempDir;
using namespace std::string_literals;

constexpr const char *kSingle = "1.resurs";

void symlinkTo(const TempDir &dir, const fs::path &target)
{
    fs::create_symlink(target, dir.path() / kSingle);
}

// The mount point of the file system that holds `folder`, as this process sees its mounts: the
// longest one that is `folder` or above it. "" when none is seen, as in a chroot whose root is
// a plain folder of a file system outside it.
fs::path mountHolding(const fs::path &folder)
{
    const std::string path = fs::canonical(folder).string();
    std::ifstream mounts("/proc/self/mountinfo");
    std::string line, best;
    while (std::getline(mounts, line)) {
        // The fifth field, with the kernel's octal escapes (\040 for a space) undone.
        std::istringstream fields(line);
        std::string field, point;
        for (int i = 0; i < 5; ++i)
            fields >> field;
        for (std::size_t i = 0; i < field.size(); ++i) {
            if (field[i] == '\\' && i + 3 < field.size()) {
                point += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
                i += 3;
            } else {
                point += field[i];
            }
        }
        const bool above = point == "/" || path == point || path.starts_with(point + "/");
        if (above && point.size() > best.size())
            best = point;
    }
    return best;
}

// In a child process only: a tmpfs of `size` over `folder`, in a mount namespace of the child's
// own, so that nobody else sees it and it goes with the child; the child then works in it.
// Only the mounts from the one holding `folder` down are made private, so `/` need not be a
// mount point (a container's root, a CI system's). Returns "" when mounted, else why not.
// Without the right to mount, a user namespace of our own may still mount a tmpfs.
std::string mountSmallDisk(const fs::path &folder, const std::string &size)
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return std::string("no mount namespace: ") + std::strerror(errno);
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    const fs::path holder = mountHolding(folder);
    if (holder.empty())
        return "the file system holding " + folder.string() + " has no mount point in sight";
    if (::mount(nullptr, holder.c_str(), nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return "mounts under " + holder.string() + " not private: " + std::strerror(errno);
    const std::string options = "size=" + size;
    if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
        return std::string("mount -t tmpfs: ") + std::strerror(errno);
    if (::chdir(folder.c_str()) != 0)
        return std::string("chdir: ") + std::strerror(errno);
    return "";
}

// Fills the disk that `name` is on, to its last byte.
void fillDisk(const std::string &name)
{
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        throw std::runtime_error("cannot create " + name);
    const std::string chunk(4096, 'x');
    while (::write(fd, chunk.data(), chunk.size()) > 0) { }
    while (::write(fd, chunk.data(), 1) > 0) { }
    ::close(fd);
}

struct ScoreFileCase
{
    const char *what;
    std::function<void(const TempDir &)> lay; // puts "1.resurs" in place
    std::string message; // the error's message; empty when the operation succeeds
};

const ScoreFileCase kBadScoreFiles[] = {
    { "missing", [](auto &) {}, "File not found" },
    { "a folder", [](auto &d) { fs::create_directory(d.path() / kSingle); }, "I/O error 21" },
    { "a symlink to a full disk", [](auto &d) { symlinkTo(d, "/dev/full"); }, "Disk full" },
    { "a dangling symlink", [](auto &d) { symlinkTo(d, d.path() / "gone"); }, "File not found" },
    // A pipe with no reader must not hold the game in open(): ENXIO at once.
    { "a named pipe", [](auto &d) { ASSERT_EQ(::mkfifo((d.path() / kSingle).c_str(), 0644), 0); },
        "I/O error 6" },
};

// The two ends of a single game of "КОТ", each written as its own line. Either game is over at its
// last key; its line, when it cannot be written, is kept and the next key retries it.
struct Ending
{
    const char *what;
    const char *before; // the keys before the last one
    const char *last;
    std::string line; // what the game writes
    bool stillInGame; // after a line that could not be written
};

const Ending kEndings[] = {
    { "lost at the sixth miss", "АБВГД", "Е", "Noname 0\r\n", false },
    { "won", "КО", "Т", "Noname 198\r\n", false },
};

class BadScoreFileTest : public gametest::GameTest
{
protected:
    void lay(const std::function<void(const TempDir &)> &make)
    {
        fs::remove_all(dir.path() / kSingle);
        fs::remove_all(dir.path() / "gone");
        make(dir);
    }

    // A single game of "КОТ" taken to its sixth miss; the last key ends it.
    void playToTheLastMiss()
    {
        writeWords("КОТ\r\n");
        window.marks[game::Mark::N22] = true;
        startGame(1);
        type("АБВГД");
        ASSERT_TRUE(state.InGame);
        ASSERT_EQ(state.Misses, 5);
    }

    // The single game of "КОТ" taken to the key that ends it as `ending` tells.
    void playToTheLastKey(const Ending &ending)
    {
        writeWords("КОТ\r\n");
        window.marks[game::Mark::N22] = true;
        startGame(1);
        type(ending.before);
        ASSERT_TRUE(state.InGame);
    }

    // The error a key press raises, or "" when it raises none.
    std::string pressForError(std::uint8_t key)
    {
        try {
            press(key);
        } catch (const platform::IoError &e) {
            return e.what();
        }
        return "";
    }
};

// The result line is not written, with an error box; the game is over, its line kept, and a later
// key press writes the line once the file is back.
TEST_F(BadScoreFileTest, TheEndOfAGameReportsTheFileAndCanBeRetried)
{
    for (const ScoreFileCase &c : kBadScoreFiles) {
        SCOPED_TRACE(c.what);
        playToTheLastMiss();
        lay(c.lay);
        const int descriptors = reliability::openDescriptors();
        EXPECT_EQ(pressForError(0xC5), c.message); // Е, the sixth miss
        EXPECT_EQ(reliability::openDescriptors(), descriptors) << "a descriptor leaked";
        EXPECT_FALSE(state.InGame);
        EXPECT_FALSE(fs::exists(dir.path() / "gone")) << "the append created a file";

        lay([](auto &) { scores::resetScoreFile(1); });
        EXPECT_EQ(pressForError('1'), ""); // a swallowed key writes the kept line
        EXPECT_FALSE(state.InGame);
        EXPECT_EQ(dir.read(kSingle), "Velmorin 40\r\nNoname 0\r\n");
    }
}

TEST_F(BadScoreFileTest, AResetReportsTheFileOrLeavesOnlyTheDefaultLine)
{
    const ScoreFileCase cases[] = {
        { "missing", [](auto &) {}, "" },
        { "a folder", [](auto &d) { fs::create_directory(d.path() / kSingle); }, "I/O error 21" },
        { "a symlink to a full disk", [](auto &d) { symlinkTo(d, "/dev/full"); }, "Disk full" },
        { "NUL bytes and lone CRs", [](auto &d) { d.write(kSingle, "\0\r\r\0"s); }, "" },
    };
    for (const ScoreFileCase &c : cases) {
        SCOPED_TRACE(c.what);
        lay(c.lay);
        const int descriptors = reliability::openDescriptors();
        std::string message;
        try {
            scores::resetScoreFile(1);
        } catch (const platform::IoError &e) {
            message = e.what();
        }
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(reliability::openDescriptors(), descriptors) << "a descriptor leaked";
        if (c.message.empty()) {
            EXPECT_EQ(dir.read(kSingle), "Velmorin 40\r\n");
        }
    }
}

TEST_F(BadScoreFileTest, TheListReportsWhatCannotBeShown)
{
    struct Case
    {
        const char *what;
        std::function<void(const TempDir &)> lay;
        const char *reason;
    };
    const Case cases[] = {
        { "missing", [](auto &) {}, "No such file or directory" },
        { "a folder", [](auto &d) { fs::create_directory(d.path() / kSingle); }, "Is a directory" },
        { "a dangling symlink", [](auto &d) { symlinkTo(d, d.path() / "gone"); },
            "No such file or directory" },
        // Reading either would block or never end.
        { "a named pipe",
            [](auto &d) { ASSERT_EQ(::mkfifo((d.path() / kSingle).c_str(), 0644), 0); },
            "Permission denied" },
        { "a symlink to /dev/zero", [](auto &d) { symlinkTo(d, "/dev/zero"); },
            "Permission denied" },
        // The last case: the folder is gone, and with it the path the system would give.
        { "the game's folder deleted while the game runs",
            [](auto &d) {
                platform::rememberWorkingFolder(); // as the game does at start-up
                fs::remove_all(d.path());
            },
            "No such file or directory" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        lay(c.lay);
        const int descriptors = reliability::openDescriptors();
        try {
            scores::loadScoreLines(kSingle);
            ADD_FAILURE() << "no error";
        } catch (const platform::FileOpenError &e) {
            EXPECT_EQ(std::string(e.what()),
                "Cannot open file \"" + (dir.path() / kSingle).string() + "\". " + c.reason);
        }
        EXPECT_EQ(reliability::openDescriptors(), descriptors) << "a descriptor leaked";
    }
}

// A disk whose free space ends inside the result line: write() takes part of the line, then
// fails with ENOSPC. The box says so, the file keeps none of the line, and once there is room the
// retry writes the line once, not glued onto a torn first half; a won game's label then shows
// the whole word.
TEST_F(BadScoreFileTest, AFullDiskLeavesTheFileAsItWasAndTheRetryWritesTheLineOnce)
{
    for (const Ending &ending : kEndings) {
        SCOPED_TRACE(ending.what);
        const auto child = reliability::runChild([&](reliability::ChildReport &report) {
            if (std::string why = mountSmallDisk(dir.path(), "64k"); !why.empty()) {
                report.put("skip", why);
                return;
            }
            playToTheLastKey(ending);
            // The file ends 6 bytes before a page boundary, so the line (10 bytes or more) gets
            // 6 bytes into its last page and finds no page for the rest.
            const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
            std::string before = "Velmorin 40\r\n";
            before += std::string(2 * page - 6 - before.size() - 4, 'A') + " 0\r\n";
            dir.write(kSingle, before);
            fillDisk("filler");
            struct statvfs disk = {};
            ::statvfs(".", &disk);
            report.put("free", std::to_string(disk.f_bavail));
            report.put("before", before);
            report.put("error", pressForError(static_cast<std::uint8_t>(cp(ending.last)[0])));
            report.put("after the error", dir.read(kSingle));
            report.put("in game", state.InGame ? "yes" : "no");
            report.put("error again", pressForError('1'));
            fs::remove("filler");
            window.label.clear();
            report.put("retry", pressForError('1'));
            report.put("after the retry", dir.read(kSingle));
            report.put("in game after the retry", state.InGame ? "yes" : "no");
            report.put("label", window.label);
            report.put("after another key", (press('1'), dir.read(kSingle)));
        });
        if (child.report.contains("skip"))
            GTEST_SKIP() << "no small disk to be had here (" << child.at("skip") << ")";
        ASSERT_TRUE(child.endedNormally()) << child.howItEnded() << ": " << child.at("exception");
        ASSERT_EQ(child.at("free"), "0") << "the disk was not full";
        // Compared past the unchanged first 8 KB, so that a failure shows the bytes that matter.
        const std::string before = child.at("before");
        auto added = [&before](const std::string &after) {
            return after.starts_with(before) ? after.substr(before.size()) : "<cut into the file>";
        };
        EXPECT_EQ(child.at("error"), "Disk full");
        EXPECT_EQ(added(child.at("after the error")), "") << "the failed line left bytes";
        EXPECT_EQ(child.at("in game"), ending.stillInGame ? "yes" : "no");
        EXPECT_EQ(child.at("error again"), "Disk full");
        EXPECT_EQ(child.at("retry"), "");
        EXPECT_EQ(added(child.at("after the retry")), ending.line);
        EXPECT_EQ(child.at("in game after the retry"), "no");
        EXPECT_EQ(child.at("label"), "КОТ");
        EXPECT_EQ(added(child.at("after another key")), ending.line) << "written twice";
    }
}

// A file-size limit (ulimit -f) that ends inside the line: the write fails with EFBIG instead of
// the signal ending the game, the file keeps none of the line, and the game plays on.
TEST_F(BadScoreFileTest, AFileSizeLimitIsAnErrorAndTheGamePlaysOn)
{
    const auto child = reliability::runChild([this](reliability::ChildReport &report) {
        std::signal(SIGXFSZ, SIG_DFL); // as a player's shell leaves it
        playToTheLastMiss();
        const std::string before = "Velmorin 40\r\n";
        dir.write(kSingle, before);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = before.size() + 6;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            throw std::runtime_error("setrlimit failed");
        report.put("error", pressForError(0xC5));
        report.put("after the error", dir.read(kSingle));
        limit.rlim_cur = unlimited;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        report.put("retry", pressForError('1'));
        report.put("after the retry", dir.read(kSingle));
    });
    ASSERT_TRUE(child.endedNormally()) << child.howItEnded() << ": " << child.at("exception");
    EXPECT_EQ(child.at("error"), "I/O error 27");
    EXPECT_EQ(child.at("after the error"), "Velmorin 40\r\n") << "the failed line left bytes";
    EXPECT_EQ(child.at("retry"), "");
    EXPECT_EQ(child.at("after the retry"), "Velmorin 40\r\nNoname 0\r\n");
}

// Another program that keeps the score file locked must not freeze the game: the end of a game
// and a reset wait a while, then report the file and leave it untouched; once the lock is gone
// the next key writes the line, a won game's as a lost game's.
TEST_F(BadScoreFileTest, AScoreFileLockedForGoodIsReportedAfterAWhile)
{
    for (const Ending &ending : kEndings) {
        SCOPED_TRACE(ending.what);
        playToTheLastKey(ending);
        dir.write(kSingle, "Velmorin 40\r\n");
        const int holder = ::open(kSingle, O_RDONLY | O_CLOEXEC);
        ASSERT_GE(holder, 0);
        ASSERT_EQ(::flock(holder, LOCK_SH), 0);

        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(pressForError(static_cast<std::uint8_t>(cp(ending.last)[0])),
            "The file \"1.resurs\" is in use by another program");
        const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(state.InGame, ending.stillInGame);
        std::string resetError;
        try {
            scores::resetScoreFile(1);
        } catch (const platform::IoError &e) {
            resetError = e.what();
        }
        EXPECT_EQ(resetError, "The file \"1.resurs\" is in use by another program");
        EXPECT_EQ(dir.read(kSingle), "Velmorin 40\r\n");

        ::close(holder);
        window.label.clear();
        EXPECT_EQ(pressForError('1'), "");
        EXPECT_FALSE(state.InGame);
        EXPECT_EQ(dir.read(kSingle), "Velmorin 40\r\n" + ending.line);
        EXPECT_EQ(window.label, "КОТ");
        press('1');
        EXPECT_EQ(dir.read(kSingle), "Velmorin 40\r\n" + ending.line) << "written twice";
        std::printf("[ figures  ] a score file locked by another program (%s): reported after "
                    "%.2f s\n",
            ending.what, waited.count());
    }
}

// The list reads under a shared lock: a line that another process is still writing, under the
// writers' exclusive lock, is shown whole once it is done, never its first half; a process that
// keeps the lock for good has the list report the file after a while rather than freeze.
TEST_F(BadScoreFileTest, TheListWaitsForALineBeingWrittenAndNeverShowsHalfOfIt)
{
    dir.write(kSingle, "A 1\r\n");
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // The writer: half a line, the parent told, a pause, the rest; then, told to, it keeps
        // the lock until it is killed.
        const int fd = ::open(kSingle, O_WRONLY | O_APPEND | O_CLOEXEC);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(fd, "Velmo", 5) != 5
            || ::write(ready[1], "h", 1) != 1)
            ::_exit(2);
        ::usleep(300 * 1000);
        if (::write(fd, "rin 40\r\n", 8) != 8 || ::flock(fd, LOCK_UN) != 0)
            ::_exit(2);
        char c;
        if (::read(go[0], &c, 1) != 1 || ::flock(fd, LOCK_EX) != 0
            || ::write(ready[1], "l", 1) != 1)
            ::_exit(2);
        for (;;)
            ::pause();
    }
    // Killed and waited for however the test ends, so that no writer outlives it.
    struct Reaper
    {
        pid_t pid;
        int status = 0;
        void reap()
        {
            const pid_t child = std::exchange(pid, -1);
            if (child > 0) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
            }
        }
        ~Reaper() { reap(); }
    } reaper { writer };
    ::close(ready[1]);
    ::close(go[0]);
    char seen = 0;
    ASSERT_EQ(::read(ready[0], &seen, 1), 1);
    ASSERT_EQ(seen, 'h');
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> shown = scores::loadScoreLines(kSingle);
    const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(shown, (std::vector<std::string> { "A 1", "Velmorin 40" }));
    EXPECT_GE(waited.count(), 0.1) << "the list did not wait for the writer";

    ASSERT_EQ(::write(go[1], "g", 1), 1);
    ASSERT_EQ(::read(ready[0], &seen, 1), 1);
    ASSERT_EQ(seen, 'l');
    std::string error;
    const auto held = std::chrono::steady_clock::now();
    try {
        scores::loadScoreLines(kSingle);
    } catch (const platform::FileOpenError &e) {
        error = e.what();
    }
    const std::chrono::duration<double> gaveUp = std::chrono::steady_clock::now() - held;
    const pid_t pid = reaper.pid;
    reaper.reap();
    ::close(ready[0]);
    ::close(go[1]);
    EXPECT_TRUE(WIFSIGNALED(reaper.status) && WTERMSIG(reaper.status) == SIGKILL)
        << "the writer " << pid << " failed";
    EXPECT_NE(error.find("Resource temporarily unavailable"), std::string::npos) << error;
    EXPECT_NE(error.find(kSingle), std::string::npos) << error;
    EXPECT_EQ(scores::loadScoreLines(kSingle), (std::vector<std::string> { "A 1", "Velmorin 40" }));
    std::printf("[ figures  ] the list waited %.2f s for a line being written; a lock held for "
                "good was reported after %.2f s\n",
        waited.count(), gaveUp.count());
}

// Lines go into the score file itself, not into a new file put in its place: a symlink stays a
// symlink, the file keeps its permissions, and a copy that has it open sees the lines.
TEST_F(BadScoreFileTest, AppendsAndResetsKeepTheFileItself)
{
    dir.write("scores.txt", "A 1\r\n");
    fs::permissions(dir.path() / "scores.txt", fs::perms::owner_read | fs::perms::owner_write);
    symlinkTo(dir, dir.path() / "scores.txt");
    const int other = ::open(kSingle, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);

    scores::AppendLine(kSingle, "B 2");
    EXPECT_TRUE(fs::is_symlink(dir.path() / kSingle));
    EXPECT_EQ(dir.read("scores.txt"), "A 1\r\nB 2\r\n");
    scores::resetScoreFile(1);
    scores::AppendLine(kSingle, "C 3");
    EXPECT_TRUE(fs::is_symlink(dir.path() / kSingle));
    EXPECT_EQ(fs::status(dir.path() / "scores.txt").permissions() & fs::perms::all,
        fs::perms::owner_read | fs::perms::owner_write);
    char seen[64] = {};
    EXPECT_EQ(::pread(other, seen, sizeof seen - 1, 0), 18);
    EXPECT_STREQ(seen, "Velmorin 40\r\nC 3\r\n");
    ::close(other);
}

TEST_F(BadScoreFileTest, AMillionLinesAreAllShown)
{
    constexpr int kLines = 1'000'000;
    std::string content;
    for (int i = 0; i < kLines; ++i)
        content += scores::resultLine(cp("Игрок") + std::to_string(i), std::uint8_t(i)) + "\r\n";
    dir.write(kSingle, content);

    const std::vector<std::string> items = scores::loadScoreLines(kSingle);
    ASSERT_EQ(items.size(), std::size_t(kLines));
    for (int i = 0; i < kLines; i += 9973)
        EXPECT_EQ(items[i], scores::resultLine(cp("Игрок") + std::to_string(i), std::uint8_t(i)));
    EXPECT_EQ(items.back(), cp("Игрок999999 63"));
}

// Lines of any length, and files that are a huge hole after a few bytes: the list gets every
// line, each cut to what a row can show, and reads no further than the first NUL.
TEST_F(BadScoreFileTest, HugeLinesAndHolesAreReadOnlyAsFarAsShown)
{
    constexpr std::size_t kShown = 512;
    const std::string tenMB(10 * 1024 * 1024, '\xC0');
    struct Case
    {
        const char *what;
        std::string head; // the file's bytes
        long long size; // made this long with a hole, or 0
        std::vector<std::string> items;
        std::int64_t reads; // the most bytes the load may read
    };
    const Case cases[] = {
        { "a 10 MB line, then a short one", tenMB + "\r\nA 1\r\n", 0,
            { tenMB.substr(0, kShown), "A 1" }, std::int64_t(tenMB.size()) + (1 << 20) },
        { "a 10 MB line ended by a lone CR", "B 2\n" + tenMB + "\rC 3", 0,
            { "B 2", tenMB.substr(0, kShown), "C 3" }, std::int64_t(tenMB.size()) + (1 << 20) },
        { "a line of exactly the bound", std::string(kShown, 'x') + "\r\n", 0,
            { std::string(kShown, 'x') }, 1 << 20 },
        { "2 GB: 13 bytes, then a hole", "Velmorin 40\r\n", 2LL << 30, { "Velmorin 40" }, 1 << 20 },
        { "64 GB: 13 bytes, then a hole", "Velmorin 40\r\n", 64LL << 30, { "Velmorin 40" },
            1 << 20 },
        { "64 GB, all hole", "", 64LL << 30, {}, 1 << 20 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        dir.write(kSingle, c.head);
        if (c.size > 0) {
            ASSERT_EQ(::truncate(kSingle, off_t(c.size)), 0);
        }
        const int descriptors = reliability::openDescriptors();
        const std::int64_t readBefore = reliability::bytesRead();
        EXPECT_EQ(scores::loadScoreLines(kSingle, kShown), c.items);
        EXPECT_LT(reliability::bytesRead() - readBefore, c.reads) << "read past what is shown";
        EXPECT_EQ(reliability::openDescriptors(), descriptors) << "a descriptor leaked";
        fs::remove(dir.path() / kSingle);
    }
}

// A line break or NUL in the player's name would split the result into lines of its own.
TEST_F(BadScoreFileTest, ANameWithLineBreaksIsWrittenAsOneLine)
{
    const struct
    {
        const char *what;
        std::string name;
        std::string written;
    } cases[] = {
        { "CR, LF and NUL", "A\rB\nC\0D"s, "A B C D" },
        { "CR LF at the end", "Noname\r\n", "Noname  " },
        { "only NULs", "\0\0"s, "  " },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        lay([](auto &) { scores::resetScoreFile(1); });
        window.name = c.name;
        playToTheLastMiss();
        EXPECT_EQ(pressForError(0xC5), "");
        EXPECT_EQ(dir.read(kSingle), "Velmorin 40\r\n" + c.written + " 0\r\n");
    }
}

} // namespace
