/*
 * Checks that the key-value store keeps values, types and removals across runs, through damaged
 * files, full disks, read-only files, hand edits and kills. Some tests relaunch the fixture's own
 * store; others open a Prefs on the test folder, and the end of its scope ends that run. Lowered
 * limits and lost rights are confined to a child process, which reports by its exit code before
 * the parent reads what reached the disk.
 */
#include "platform/storage/prefs.h"

#include <csignal>
#include <fstream>

#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/random.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

namespace fs = std::filesystem;
using ::testing::ExitedWithCode;

using Store = EngineTest;

constexpr uid_t kNobody = 65534;

/// In a child process: from here on, file modes bind it as they bind a player, even under root.
void loseRootsRights(const fs::path& folder) {
    if (geteuid() != 0) return;
    // The order matters: after setuid the process may no longer give the folder away or change its
    // own group. Owning the folder lets the child still create files in it.
    if (chown(folder.c_str(), kNobody, kNobody) != 0 || setgid(kNobody) != 0 ||
        setuid(kNobody) != 0) {
        _exit(2);
    }
}

/// As a disk that has `bytes` left, for every file that grows.
void leaveRoomFor(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The hard limit stays as it is, so that a later call can raise the soft one again.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

/// Changes the store behind the game's back, as a person with a database tool would.
void editByHand(const fs::path& file, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
}

TEST_F(Store, ValuesOutlastTheRunWithTheirTypes) {
    // The explicit length of 31 bytes, with ë counted as two, keeps the zero byte and the text
    // behind it.
    const std::string awkward("Zoë'); DROP TABLE prefs;--\0end", 31);
    relaunchOnDisk();
    prefs().setInt("Coins", -7);
    prefs().setFloat("Volume", 2);
    prefs().setString("Name", awkward);
    prefs().setString("Digits", "12");
    prefs().setInt("Gone", 1);
    prefs().remove("Gone");

    relaunch();
    EXPECT_EQ(prefs().getInt("Coins"), -7);
    EXPECT_EQ(prefs().getFloat("Volume"), 2);
    EXPECT_EQ(prefs().getString("Name"), awkward);
    EXPECT_FALSE(prefs().has("Gone"));
    // Types are not converted: neither the text 12 nor the whole float 2 reads as an integer, so
    // both give the fallback.
    EXPECT_EQ(prefs().getInt("Digits", 5), 5);
    EXPECT_EQ(prefs().getInt("Volume", 5), 5);
}

TEST_F(Store, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    for (const char* rubbish : {"the first of two files that are no database", "the second"}) {
        // The running store leaves the folder before its file is overwritten. The second round
        // thus ruins the good store that the first one made.
        settings.dataFolder.clear();
        relaunch();
        std::ofstream(folder.path() / "prefs.sqlite") << rubbish;
        relaunchOnDisk();
        prefs().setInt("Coins", 1);
    }
    EXPECT_EQ(logged("is damaged"), 2);
    EXPECT_EQ(fs::file_size(folder.path() / "prefs.sqlite.damaged-1"), 43);
    EXPECT_EQ(fs::file_size(folder.path() / "prefs.sqlite.damaged-2"), 10);

    relaunch();
    EXPECT_EQ(prefs().getInt("Coins"), 1);
}

TEST_F(Store, PlayGoesOnWhenNothingCanBeWritten) {
    Prefs(folder.path()).setInt("Coins", 5);
    const auto playOn = [&] {
        Prefs store(folder.path());
        store.setInt("Coins", store.getInt("Coins") + 1);
        store.setInt("Coins", store.getInt("Coins") + 1);
        _exit(store.getInt("Coins") == 7 && logged("saved") == 1 ? 0 : 1);
    };
    const auto fillTheDisk = [] {
        constexpr rlimit kNothing{0, 0};
        // Unless ignored, this signal kills the process at the first write beyond the limit, and
        // the store would never see an error.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &kNothing);
    };
    const auto loseTheRightToWrite = [&] {
        constexpr uid_t kNobody = 65534;
        // The mode belongs to the folder and outlasts the child, so the parent has to restore it.
        fs::permissions(folder.path(), fs::perms(0555));
        if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
    };

    EXPECT_EXIT((fillTheDisk(), playOn()), ExitedWithCode(0), "");
    EXPECT_EXIT((loseTheRightToWrite(), playOn()), ExitedWithCode(0), "");
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(Prefs(folder.path()).getInt("Coins"), 5);
}

TEST_F(Store, AFullDiskLosesNoChangeOnceThereIsRoomAgain) {
    {
        Prefs store(folder.path());
        store.setInt("Coins", 100);
        store.setInt("DayIndexKey", 1);
        store.setInt("isDocPrinted", 1);
    }
    const auto fillAndFree = [&] {
        std::signal(SIGXFSZ, SIG_IGN);
        {
            Prefs store(folder.path());
            leaveRoomFor(0);
            store.setInt("Coins", 150);
            store.setInt("DayIndexKey", 2);
            store.remove("isDocPrinted");
            leaveRoomFor(RLIM_INFINITY);
            // The first change with room again also saves the three that were held back: Coins
            // 150, DayIndexKey 2 and the removal. The 200 below meets a full disk until the store
            // ends, so 150 is what remains.
            store.setInt("Music", 0);
            leaveRoomFor(0);
            store.setInt("Coins", 200);
        }
        _exit(logged("cannot be saved") == 1 && logged("saved again") == 1 &&
                      logged("were never saved: Coins") == 1
                  ? 0
                  : 1);
    };
    EXPECT_EXIT(fillAndFree(), ExitedWithCode(0), "");

    const Prefs store(folder.path());
    EXPECT_EQ(store.getInt("Coins"), 150);
    EXPECT_EQ(store.getInt("DayIndexKey"), 2);
    EXPECT_FALSE(store.has("isDocPrinted"));
    EXPECT_EQ(store.getInt("Music", 1), 0);
}

TEST_F(Store, AFileThatWasReadOnlyIsSavedToOnceItCanBe) {
    const fs::path file = folder.path() / "prefs.sqlite";
    const auto readOnly = [&](bool yes) { fs::permissions(file, fs::perms(yes ? 0444 : 0644)); };
    const auto spells = [&] {
        // Comes before the first store, so that the file belongs to the user who later changes its
        // mode.
        loseRootsRights(folder.path());
        Prefs(folder.path()).setInt("Coins", 600);
        readOnly(true);
        // This run leaves side files that it could not write, and that a later run cannot.
        Prefs(folder.path()).setInt("Coins", 650);
        readOnly(false);
        Prefs(folder.path()).setInt("DayIndexKey", 2);

        readOnly(true);
        Prefs store(folder.path());
        // 700 cannot be saved yet and waits in the open store; the change of Music, once the file
        // is writable, saves both.
        store.setInt("Coins", 700);
        readOnly(false);
        store.setInt("Music", 0);
        _exit(logged("cannot be saved") == 1 && logged("saved again") == 1 ? 0 : 1);
    };
    EXPECT_EXIT(spells(), ExitedWithCode(0), "");

    const Prefs store(folder.path());
    EXPECT_EQ(store.getInt("Coins"), 700);
    EXPECT_EQ(store.getInt("DayIndexKey"), 2);
    EXPECT_EQ(store.getInt("Music", 1), 0);
}

TEST_F(Store, AValueOfAnotherTypeReadsAsTheFallbackAndIsNamedOnce) {
    const fs::path file = folder.path() / "prefs.sqlite";
    Prefs(folder.path()).setInt("Coins", 600);
    editByHand(file,
               "INSERT OR REPLACE INTO prefs VALUES ('Coins', '700'), ('DayIndexKey', 3.5),"
               "('Music', x'0102'), ('PlayerName', NULL), ('Vibration', 1)");
    relaunchOnDisk();
    // The second pass shows that a bad value is not named again: the four bad ones give four lines
    // in all, and Vibration gives none.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(prefs().getInt("Coins", 100), 100);
        EXPECT_EQ(prefs().getInt("DayIndexKey"), 0);
        EXPECT_FALSE(prefs().has("Music"));
        EXPECT_EQ(prefs().getInt("Music", 1), 1);
        EXPECT_EQ(prefs().getString("PlayerName", "Robin"), "Robin");
        EXPECT_EQ(prefs().getInt("Vibration"), 1);
    }
    EXPECT_THAT(
        logLines(),
        ::testing::UnorderedElementsAre(
            R"(The stored "Coins" is the text "700", not an integer: it reads as 100, )"
            "and its next change replaces it.",
            ::testing::HasSubstr(R"("DayIndexKey" is the real number 3.5, not an integer)"),
            ::testing::HasSubstr(R"("Music" is a blob of 2 bytes, not a number or a text)"),
            ::testing::HasSubstr(R"("PlayerName" is NULL, not a text: it reads as "Robin")")));

    // 100 equals the fallback that was just read, yet it has to be written, because the file still
    // holds the text 700.
    prefs().setInt("Coins", 100);
    relaunch();
    EXPECT_EQ(prefs().getInt("Coins"), 100);
    EXPECT_EQ(logged("Coins"), 1);
}

TEST_F(Store, AKillAtAnyMomentLosesNoWriteThatHadReturned) {
    const fs::path path = folder.path();
    // Shared memory lets the parent read the counter of the child that it kills; ordinary memory
    // would be separate after the fork.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& written = *new (shared) std::atomic<int>(0);

    for (int round = 0; round < 20; ++round) {
        const int goal = written + randomSource().range(1, 300);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Prefs store(path);
            while (true) {
                // The store is written before the counter. A kill between the two leaves, say, 121
                // stored and 120 counted, hence the difference of 1 allowed below.
                store.setInt("Count", written + 1);
                if (++written % 50 == 0) store.flush();
            }
        }
        while (written < goal) sched_yield();
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        EXPECT_THAT(Prefs(path).getInt("Count") - written, ::testing::AnyOf(0, 1));
    }
    EXPECT_THAT(logLines(), ::testing::IsEmpty());
    munmap(shared, sizeof(std::atomic<int>));
}

} // namespace
} // namespace od
