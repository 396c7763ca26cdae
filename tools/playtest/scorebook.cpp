/*
 * Happenings enter one by one through note() and pile up in day_ as things expected: flights of
 * rewards to be paid, doubles, a purchase, review questions. When a balance arrives, read() looks
 * for a mix of these that leads from the old cash to the new, and take() strikes it off. A change
 * that nothing explains, or a debt left when the day settles, becomes a fault. So whatever
 * explains a balance must be noted before it.
 */
#include "tools/playtest/scorebook.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include <fmt/core.h>

#include "game/progress/stored_progress.h"

namespace od {
namespace {

constexpr int kCashCap = std::numeric_limits<int>::max();

} // namespace

void Scorebook::note(const Happening& happening) {
    // The other handlers use day_ without a test, so their happenings are dropped here when no day
    // is open, as after one has settled.
    const bool needsDay = !std::holds_alternative<seen::DayBegan>(happening) &&
                          !std::holds_alternative<seen::Cash>(happening);
    if (needsDay && !day_) return;
    std::visit([this](const auto& what) { on(what); }, happening);
}

void Scorebook::on(const seen::DayBegan& began) {
    // Replaces a day that is still open, with all its debts. The starting cash is stored so that
    // the first balance is compared with it.
    day_ = Day{.cash = began.cash, .reward = began.reward, .canPrice = began.canPrice};
    score_.coins = began.cash;
}

void Scorebook::on(const seen::TaskTried& /*tried*/) {
    day_->taskTried = true;
}

void Scorebook::on(const seen::TaskEnded& ended) {
    // The exchange uses up the try, so one try covers one task: if two tasks end after a single
    // try, the second is a fault.
    if (!std::exchange(day_->taskTried, false)) {
        fault(fmt::format("The task {} of {} ended by itself.", ended.task, ended.objective));
    }
    ++score_.tasks;
}

void Scorebook::on(const seen::ObjectiveEnded& ended) {
    ++day_->objectivesEnded;
    ++score_.objectives;
    day_->reviewsOwed.push_back(ended.number);
}

void Scorebook::on(const seen::RewardsSetOff& setOff) {
    day_->rewardsSetOff += setOff.rewards;
    // Rewards that set off together stay one entry, because read() takes a flight as paid whole or
    // not at all.
    day_->flights.push_back(setOff.rewards);
}

void Scorebook::on(const seen::RewardsLanded& /*landed*/) {
    ++day_->flightsLanded;
}

void Scorebook::on(const seen::VideoRequested& /*requested*/) {
    ++day_->videosRequested;
}

void Scorebook::on(const seen::VideoWatched& /*watched*/) {
    ++day_->videosWatched;
}

void Scorebook::on(const seen::CanBought& /*bought*/) {
    // A player too poor for it is given the can for nothing.
    if (!day_->canPaidFor && day_->cash >= day_->canPrice) day_->spendOwed = true;
}

void Scorebook::on(const seen::ReviewAsked& asked) {
    Day& day = *day_;
    const auto owed = std::ranges::find(day.reviewsOwed, asked.objective);
    if (owed == day.reviewsOwed.end()) {
        const bool again = std::ranges::count(day.reviewsAsked, asked.objective) > 0;
        fault(again ? fmt::format("The review gate was asked twice for objective {}.",
                                  asked.objective)
                    : fmt::format("The review gate was asked for objective {} before it ended.",
                                  asked.objective));
    } else {
        if (owed != day.reviewsOwed.begin()) {
            fault(fmt::format("The review gate was asked for objective {} before objective {}.",
                              asked.objective, day.reviewsOwed.front()));
        }
        // Everything up to the objective asked for is struck off. If 1, 2 and 3 are owed and 3 is
        // asked for, one fault names 1, and neither 1 nor 2 is reported again when the day
        // settles.
        day.reviewsOwed.erase(day.reviewsOwed.begin(), owed + 1);
    }
    day.reviewsAsked.push_back(asked.objective);
}

void Scorebook::on(const seen::Cash& now) {
    score_.coins = now.cash;
    if (!day_) return;
    // The new balance becomes the base even if nothing explains it, so one fault is not repeated
    // with each later frame.
    const int before = std::exchange(day_->cash, now.cash);
    const bool spendOwed = std::exchange(day_->spendOwed, false);
    // With a purchase owed, even an unchanged balance must be read: a price of 50 and a reward of
    // 50 in one frame cancel out. The reading that fits what was seen is tried first, then the
    // same with the purchase left out or added, which gives a more exact fault.
    if (before != now.cash || spendOwed) {
        if (const auto reading = read(before, now.cash, spendOwed)) {
            take(*reading);
        } else if (const auto unpaid = spendOwed ? read(before, now.cash, false) : std::nullopt) {
            fault("The watering can was handed over without being paid.");
            take(*unpaid);
        } else if (const auto spent = spendOwed ? std::nullopt : read(before, now.cash, true)) {
            fault(day_->canPaidFor ? "The watering can was paid for again."
                                   : "The watering can was paid for before it was bought.");
            take(*spent);
        } else {
            fault(fmt::format("The cash went from {} to {}, with {} rewards owed.", before,
                              now.cash, rewardsOwed()));
        }
    }
    payAtTheCap();
}

void Scorebook::on(const seen::DaySettled& /*settled*/) {
    payAtTheCap();
    const Day& day = *day_;
    if (const int owed = rewardsOwed()) {
        fault(fmt::format("{} of the day's rewards were never paid.", owed));
    }
    if (day.rewardsSetOff != day.objectivesEnded) {
        fault(fmt::format("{} objectives ended, and {} rewards were paid for them.",
                          day.objectivesEnded, day.rewardsSetOff));
    }
    // More doubles than watched videos are no fault, because read() allows a double for each
    // requested video, whether or not it was seen to its end.
    if (day.doubles < day.videosWatched) {
        fault(fmt::format("{} videos were watched to the end, and {} rewards were paid double.",
                          day.videosWatched, day.doubles));
    }
    for (const int objective : day.reviewsOwed) {
        fault(fmt::format("The review gate was never asked for objective {}.", objective));
    }
    // Doubles reach the score only here, so those of a day that is left early do not count, while
    // its tasks and objectives do.
    score_.doubled += day.doubles;
    ++score_.days;
    day_.reset();
}

void Scorebook::on(const seen::DayLeft& /*left*/) {
    day_.reset();
}

// Tries the fewest flights first, oldest first, and returns the first mix that fits. With a reward
// of 100, one flight of one reward and one watched video, 200 to 400 reads as one flight with one
// double: (1 + 1) * 100.
std::optional<Scorebook::Reading> Scorebook::read(int before, int after, bool spent) const {
    const Day& day = *day_;
    const std::int64_t spending = spent ? day.canPrice : 0;
    const int doublesAllowed = std::max(0, day.videosRequested - day.doubles);
    const int doublesDue = std::max(0, day.videosWatched - day.doubles);
    int rewards = 0;
    for (int flights = 0; flights <= std::ssize(day.flights); ++flights) {
        if (flights > 0) rewards += day.flights[flights - 1];
        // At the cap several readings fit, and the watched videos' doubles are the likeliest.
        std::vector<int> doubles{std::min(rewards, doublesDue)};
        for (int count = 0; count <= std::min(rewards, doublesAllowed); ++count) {
            doubles.push_back(count);
        }
        for (const int count : doubles) {
            // The product is taken in 64 bits, so a large reward cannot overflow before it is
            // added.
            const std::int64_t credit = std::int64_t{rewards + count} * day.reward;
            // A tap comes before the frame's credits, but either order would do.
            if (after == addToCounter(addToCounter(before, -spending), credit) ||
                after == addToCounter(addToCounter(before, credit), -spending)) {
                return Reading{.flights = flights, .doubles = count, .spent = spent};
            }
        }
    }
    return std::nullopt;
}

void Scorebook::take(const Reading& reading) {
    Day& day = *day_;
    day.flights.erase(day.flights.begin(), day.flights.begin() + reading.flights);
    day.flightsPaid += reading.flights;
    day.doubles += reading.doubles;
    if (reading.spent) day.canPaidFor = true;
}

void Scorebook::payAtTheCap() {
    Day& day = *day_;
    // Only landed flights are taken as paid: with two landed and one paid, one more is struck off,
    // and those in the air stay owed. Its doubles are the watched videos still without one, at
    // most one for each reward.
    while (day.cash == kCashCap && !day.flights.empty() && day.flightsPaid < day.flightsLanded) {
        const int rewards = day.flights.front();
        take({.flights = 1,
              .doubles = std::clamp(day.videosWatched - day.doubles, 0, rewards),
              .spent = false});
    }
}

int Scorebook::rewardsOwed() const {
    // Adds up rewards, not flights: flights of 1 and 2 make 3 owed.
    return std::accumulate(day_->flights.begin(), day_->flights.end(), 0);
}

} // namespace od
