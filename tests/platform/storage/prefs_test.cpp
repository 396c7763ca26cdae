#include "platform/storage/prefs.h"

#include <csignal>
#include <fstream>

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

TEST_F(Store, ValuesOutlastTheRunWithTheirTypes) {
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
    EXPECT_EQ(prefs().getInt("Digits", 5), 5);
    EXPECT_EQ(prefs().getInt("Volume", 5), 5);
}

TEST_F(Store, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    for (const char* rubbish : {"the first of two files that are no database", "the second"}) {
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
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &kNothing);
    };
    const auto loseTheRightToWrite = [&] {
        constexpr uid_t kNobody = 65534;
        fs::permissions(folder.path(), fs::perms(0555));
        if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
    };

    EXPECT_EXIT((fillTheDisk(), playOn()), ExitedWithCode(0), "");
    EXPECT_EXIT((loseTheRightToWrite(), playOn()), ExitedWithCode(0), "");
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(Prefs(folder.path()).getInt("Coins"), 5);
}

TEST_F(Store, AKillAtAnyMomentLosesNoWriteThatHadReturned) {
    const fs::path path = folder.path();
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
