#include "platform/standins/stand_ins.h"

#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "platform/core/application.h"
#include "platform/scene/world.h"
#include "platform/services/admob_ads.h"
#include "platform/services/analytics.h"
#include "platform/services/max_ads.h"
#include "platform/ui/button.h"
#include "tests/support/engine_test.h"
#include "tests/support/journal_reader.h"

namespace od {
namespace {

using StandIns = EngineTest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST_F(StandIns, ABadServicesFileIsRefusedWithItsFault) {
    // Each pair holds a faulty text and a part of the message it must raise. Only the first names
    // std::pair, since the type of the whole list is deduced from it.
    for (const auto& bad : {
             std::pair{R"({"max": {"fill": 2}})", "\"max.fill\" must be a number from 0 to 1"},
             {R"({"consent": {"delay": "soon"}})", "consent.delay"},
             {R"({"consent": {"status": "Maybe"}})", "consent.status"},
             {R"({"offline": [1]})", "\"offline[0]\" must be [from, to]"},
             {R"({"offline": [[1, 2, 3]]})", "\"offline[0]\""},
             {R"({"offline": [[0, 5], [9, 4]]})", "\"offline[1]\""},
             {R"({"offline": [[-1, 4]]})", "\"offline[0]\""},
             {R"({"offline": {"from": 1}})", "\"offline\" must be a list"},
             {R"({"onlin": false})", "\"onlin\" is not a known key: did you mean \"online\"?"},
             {R"({"admob": {"fil": 0}})",
              "\"admob.fil\" is not a known key: did you mean \"admob.fill\"?"},
             {R"({"device": {"freeMemoryMB": 9}})", "did you mean \"device.freeMemoryMb\"?"},
             {R"({"remote": 1})", "remote"},
             {R"({"online": tru)", "not valid JSON"},
             {"[]", "one JSON object"},
         }) {
        // A fault in a list is named with its index: in [[0, 5], [9, 4]] the second range ends
        // before it starts, so the message must say offline[1].
        EXPECT_THAT([&] { parseServicesSettings(bad.first); },
                    ThrowsMessage<ServicesFileError>(HasSubstr(bad.second)));
    }
    EXPECT_THAT([&] { readServicesFile(folder.path() / "absent.json"); },
                ThrowsMessage<ServicesFileError>(HasSubstr("absent.json")));
}

TEST_F(StandIns, EveryKeyOfTheServicesFileIsKnown) {
    // Unknown keys are refused, so a key that the parser does not know would throw here. The nulls
    // must be accepted too.
    const ServicesSettings settings = parseServicesSettings(R"({
        "online": true, "offline": [[0, 0.5], [10, 20]],
        "consent": {"delay": 0.2, "status": "NotRequired", "formRequired": false,
                    "canRequestAds": true, "error": null, "formError": null},
        "remote": {"delay": 0.3, "available": true, "values": {"AdsConfig": {"any": "key"}}},
        "attribution": {"delay": 0.5, "conversion": {"af_status": "Organic"}, "error": null},
        "max": {"initDelay": 0.3, "loadDelay": 0.5, "fill": 1, "showFailure": 0, "click": 0,
                "revenue": 0.004, "expiry": null},
        "admob": {"initDelay": 0.3, "loadDelay": 0.5, "fill": 1, "showFailure": 0, "click": 0,
                  "revenue": 0.003, "expiry": null, "initFailure": false},
        "secondAnalytics": {"initDelay": 0.2},
        "review": {"delay": 0.2, "loadError": null, "showError": null},
        "update": {"delay": 0.2, "checkError": null, "completeError": "ErrorUpdateUnavailable"},
        "device": {"freeMemoryMb": null, "battery": null, "discharging": null}
    })");
    EXPECT_THAT(settings.offline, ElementsAre(std::pair{0.0, 0.5}, std::pair{10.0, 20.0}));
    // A remote value written as an object is kept as JSON text, without the spaces.
    EXPECT_EQ(settings.remote.values.at("AdsConfig"), R"({"any":"key"})");
}

TEST_F(StandIns, TheJournalStartsEmptyKeepsTypesAndIsBounded) {
    const std::filesystem::path file = folder.path() / "journal.jsonl";
    // Written before the services exist, so finding the event on the first line proves that the
    // old content was cleared.
    std::ofstream(file) << "an earlier run\n";
    provideStandIns({}, folder.path());
    runFor(1.5s);
    // The byte FF is not valid UTF-8 and becomes U+FFFD, the integer stays 1, and the double keeps
    // its decimal point. The parameters stay in the order given, z, n, a, and are not sorted.
    Run::get<Analytics>().logEvent("Probe", {{"z", "\xFF"}, {"n", std::int64_t{1}}, {"a", 1.0}});
    std::string line;
    std::getline(std::ifstream(file), line);
    EXPECT_EQ(line, R"({"t":1.5,"service":"analytics","call":"event","name":"Probe",)"
                    "\"params\":{\"z\":\"\uFFFD\",\"n\":1,\"a\":1.0}}");

    // Each name is 1,048,576 characters long, so the ten ask for more than 10 MiB, and the file
    // must still keep to its limit.
    for (int i = 0; i < 10; ++i) Run::get<Analytics>().logEvent(std::string(1 << 20, 'x'), {});
    EXPECT_LE(std::filesystem::file_size(file), Journal::kLargestFile);
}

TEST_F(StandIns, AFullDiskLeavesTheJournalWholeLinesOnly) {
    constexpr rlim_t kRoom = 1000;
    const std::filesystem::path file = folder.path() / "journal.jsonl";
    provideStandIns({}, folder.path());
    // Run in the child process of EXPECT_EXIT, because the lowered limit holds for a whole process
    // and would hamper the tests that follow.
    const auto fillTheDisk = [&] {
        // Writing past the limit raises SIGXFSZ, which ends a process by default. When it is
        // ignored, the write fails with an error instead, much as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        // Read first because setrlimit() sets both limits, and only the soft one is to change.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = kRoom;
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int i = 0; i < 50; ++i) Run::get<Analytics>().logEvent("Probe", {{"n", i}});
        // Fifty events must bring one notice, not one for each lost line. The exit code carries
        // the verdict, and _exit() skips the cleanup that is still the parent's to do.
        _exit(logged("The journal stops") == 1 ? 0 : 1);
    };
    EXPECT_EXIT(fillTheDisk(), ::testing::ExitedWithCode(0), "");

    std::ifstream journal(file);
    int lines = 0;
    for (std::string line; std::getline(journal, line); ++lines) {
        EXPECT_TRUE(Json::accept(line)) << line;
    }
    EXPECT_GT(lines, 2);
    EXPECT_LE(std::filesystem::file_size(file), kRoom);
    // getline() left the stream in a failed state at the end, and seekg() would fail until that is
    // cleared. The last byte needs its own check because getline() also accepts a last line
    // without a newline.
    journal.clear();
    journal.seekg(-1, std::ios::end);
    EXPECT_EQ(journal.get(), '\n');
}

TEST_F(StandIns, AFullScreenAdPlaysInOrderAloneAndOnce) {
    provideStandIns(parseServicesSettings(R"({"admob": {"click": 1}})"));
    std::vector<std::shared_ptr<AdmobAd>> ads;
    for (int i = 0; i < 2; ++i) {
        Run::get<AdmobAds>().load(AdKind::Rewarded, "unit", {},
                                  [&](auto ad, const AdmobError&) { ads.push_back(ad); });
    }
    runFor(1s);
    ASSERT_EQ(ads.size(), 2U);

    std::vector<std::string> steps;
    const auto note = [&](const char* step) {
        // Accepts whatever arguments an event sends, so one helper serves them all. The step is
        // captured by value, as the parameter is gone when the event comes.
        return [&steps, step](auto&&...) { steps.emplace_back(step); };
    };
    application().focusChanged.add(
        tester, [&](bool has) { steps.emplace_back(has ? "focus" : "no focus"); });
    ads[0]->opened.add(tester, note("opened"));
    ads[0]->paid.add(tester, note("paid"));
    ads[0]->clicked.add(tester, note("clicked"));
    ads[0]->closed.add(tester, note("closed"));
    ads[1]->failedToShow.add(tester, note("other failed"));
    ads[0]->show(note("reward"));
    // show() returns before anything is reported; the steps come once time runs.
    EXPECT_TRUE(steps.empty());
    runFor(1s);
    // The first ad is on the screen by now, so the second is refused and its failure falls between
    // the first one's click and reward.
    ads[1]->show({});
    runFor(4.5s);
    // The ad stays up until its close button is pressed, and only then come "closed" and the
    // return of the focus.
    world().find("AdClose")->get<Button>()->onClick.emit();
    runFrames();
    EXPECT_THAT(steps, ElementsAre("no focus", "opened", "paid", "clicked", "other failed",
                                   "reward", "closed", "focus"));
    // An ad that has been shown is used up, and another showing needs a new load.
    EXPECT_FALSE(ads[0]->canShow());
}

TEST_F(StandIns, MaxMergesLoadsAndAnswersOfflineToo) {
    provideStandIns(parseServicesSettings(R"({"offline": [[0, 1]]})"));
    MaxAds& max = Run::get<MaxAds>();
    std::vector<bool> answers;
    max.events(AdKind::Interstitial).loaded.add(tester, [&](const MaxAdInfo&) {
        answers.push_back(true);
    });
    max.events(AdKind::Interstitial).loadFailed.add(tester, [&](const MaxError&) {
        answers.push_back(false);
    });
    for (int round = 0; round < 2; ++round) {
        // Two loads with no time between them share one answer. Round 0 falls in the offline
        // second and gets a failure, not silence; round 1 starts at 1 s, when the gap is over, and
        // succeeds. Four calls thus give two answers.
        max.load(AdKind::Interstitial, "unit");
        max.load(AdKind::Interstitial, "unit");
        runFor(1s);
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
}

} // namespace

} // namespace od
