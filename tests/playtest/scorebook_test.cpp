/*
 * Feeds recorded days to a scorebook and compares the faults that it finds, and its count of
 * doubled rewards, with those expected. A recording is a flat list of happenings, joined from
 * small helpers for a day's start, a finished objective and a payment. The scorebook receives them
 * one by one, so their order is part of each case.
 */
#include "tools/playtest/scorebook.h"

#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace od {
namespace {

using namespace seen;
using Happenings = std::vector<Happening>;

constexpr int kMost = std::numeric_limits<int>::max();

Happenings joined(std::initializer_list<Happenings> parts) {
    Happenings all;
    for (const Happenings& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

/// A day that begins with `cash`, for rewards of 50 and a can of 500.
Happenings dayWith(int cash) {
    return {DayBegan{.cash = cash, .reward = 50, .canPrice = 500}, Cash{cash}};
}

/// Objective `number`, of one task done by its own button.
Happenings ended(int number) {
    return {TaskTried{}, TaskEnded{"SendDoc", "SendDoc"}, ObjectiveEnded{number}};
}

/// A reward that lands and leaves `cash`.
Happenings paid(int cash) {
    return {RewardsSetOff{1}, RewardsLanded{}, Cash{cash}};
}

struct Recording {
    const char* name;
    Happenings happenings;
    // The exact messages in their order; an empty list means that the day must pass without a
    // fault.
    std::vector<std::string> faults;
    int doubled = 0;
};

// GoogleTest finds this by its name and prints the recording's name instead of its raw bytes.
void PrintTo(const Recording& recording, std::ostream* out) {
    *out << recording.name;
}

// In the fair day, 600 becomes 700 after a watched video, a gain of 2 * 50, then 750 by a plain
// reward and 250 after the can. The plain payment from 100 to 150 after a video is a fault. At the
// cap the total cannot rise, so an unchanged amount still counts as doubled; after the can, the
// next reward gives kMost - 500 + 50 = kMost - 450. In the last case objectives 7 and 8 are both
// done before 8 is asked for twice.
const std::array kRecordings{
    Recording{"AFairDay",
              joined({dayWith(600),
                      ended(1),
                      {VideoRequested{}, VideoWatched{}},
                      paid(700),
                      {ReviewAsked{1}},
                      ended(2),
                      paid(750),
                      {ReviewAsked{2}, CanBought{}},
                      {Cash{250}, DaySettled{}}}),
              {},
              1},
    Recording{"AWatchedVideoPaidPlain",
              joined({dayWith(100),
                      ended(1),
                      {VideoRequested{}, VideoWatched{}},
                      paid(150),
                      {ReviewAsked{1}, DaySettled{}}}),
              {"1 videos were watched to the end, and 0 rewards were paid double."}},
    Recording{"TheCanHandedOverUnpaid",
              joined({dayWith(600), {CanBought{}, Cash{600}}}),
              {"The watering can was handed over without being paid."}},
    Recording{"ATaskThatEndsByItself",
              joined({dayWith(100), {TaskEnded{"SendDoc", "SendDoc"}}}),
              {"The task SendDoc of SendDoc ended by itself."}},
    Recording{"PlayAtTheCap",
              joined({dayWith(kMost),
                      ended(1),
                      {VideoRequested{}, VideoWatched{}},
                      paid(kMost),
                      {ReviewAsked{1}, CanBought{}},
                      {Cash{kMost - 500}},
                      ended(2),
                      paid(kMost - 450),
                      {ReviewAsked{2}},
                      {DaySettled{}}}),
              {},
              1},
    Recording{"TheReviewAskedOutOfOrder",
              joined({dayWith(100),
                      ended(7),
                      ended(8),
                      paid(150),
                      paid(200),
                      {ReviewAsked{8}, ReviewAsked{8}, DaySettled{}}}),
              {"The review gate was asked for objective 8 before objective 7.",
               "The review gate was asked twice for objective 8."}},
};

class RecordedDay : public ::testing::TestWithParam<Recording> {};

TEST_P(RecordedDay, JudgesTheDayByWhatHappened) {
    Scorebook book;
    for (const Happening& happening : GetParam().happenings) book.note(happening);
    EXPECT_THAT(book.takeFaults(), ::testing::ElementsAreArray(GetParam().faults));
    EXPECT_EQ(book.score().doubled, GetParam().doubled);
}

// The empty first argument leaves out the prefix, and the recording's name becomes the name of its
// test.
INSTANTIATE_TEST_SUITE_P(, RecordedDay, ::testing::ValuesIn(kRecordings),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace od
