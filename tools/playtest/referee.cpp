/*
 * Each frame, watch() compares the live game with the copy kept in day_ and turns the differences
 * into happenings for the scorebook. A day begins when another ObjectiveManager appears; in it
 * tries, ended tasks, coins, videos and review requests are noted, and the balance after them,
 * because the scorebook explains a change of cash by what it has already heard. Two sources are
 * not polled: the buy button's listener, and the log, whose lines wait behind a mutex for the next
 * watch(). Faults that come back from the scorebook are logged as errors last.
 */
#include "tools/playtest/referee.h"

#include <charconv>

#include "game/interaction/interactions.h"
#include "game/interaction/player_controller.h"
#include "game/progress/currency_manager.h"
#include "game/progress/moving_cash.h"
#include "game/props/cafe_collider.h"
#include "game/stations/desktop_controller.h"
#include "game/stations/id_card_ui.h"
#include "game/stations/printer_controller.h"
#include "game/ui/tutorial_controller.h"
#include "monetization/core/quorvex.h"
#include "platform/core/application.h"
#include "platform/core/clocks.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "tools/playtest/sight.h"

namespace od {
namespace {

/// Long enough for the coins' flight and for the count-up after it.
constexpr float kSettlingTime = 4;
constexpr std::string_view kReviewAsk = "Rate us level number : ";
/// What a rewarded video says once it has been watched long enough.
constexpr std::string_view kRewardEarned = "Reward earned";

// A null handle counts as not pressed, so a button that was not found needs no test by the caller.
bool isPressed(Handle<Button> button) {
    return button && button->isPressed();
}

bool isPressed(Element element) {
    return element && isPressed(element->get<Button>());
}

// Searches depth first, the root before its children, and takes hidden objects too. An object with
// the right name but no button does not end the search: its children are still looked at.
Handle<Button> buttonWithin(const SceneObject& root, std::string_view name) {
    if (root.name == name && root.get<Button>()) return root.get<Button>();
    for (const SceneObject* child : root.children()) {
        if (const Handle<Button> found = buttonWithin(*child, name)) return found;
    }
    return {};
}

Handle<Button> shopBuyButton() {
    return buttonWithin(*DesktopController::instance->shopPanel, "Buy");
}

// Tests the capsule as three spheres along its axis: the centres of both round ends and the
// middle. With height 2 and radius 0.5 they sit at -0.5, 0 and 0.5.
bool isInCafeteria() {
    // The physics counts a touch a little before the surfaces meet, and the body that it moves
    // is up to a step ahead of the pose that is drawn.
    constexpr float kContactMargin = 0.05f;
    constexpr float kStepsAhead = 2.0f / 50;
    const SceneObject& player = *PlayerController::instance->player;
    const Handle<CapsuleCollider> body = player.get<CapsuleCollider>();
    const Handle<Collider> room = CafeCollider::instance->object().get<Collider>();
    // The margin grows with speed: at 5 units a second it is 0.05 + 5 * 0.04 = 0.25.
    const float margin =
        kContactMargin + glm::length(player.get<RigidBody>()->velocity()) * kStepsAhead;
    const float reach = body->height() / 2 - body->radius();
    return std::ranges::any_of(std::array{-reach, 0.0f, reach}, [&](float along) {
        const Vec3 centre = player.toWorld(body->center() + Vec3(0, along, 0));
        const auto touching = physics().overlapSphere(centre, body->radius() + margin,
                                                      {.layers = {room->object().layer}});
        // The query is narrowed by layer alone, so other colliders of that layer can be among the
        // results. Only the room's own counts.
        return std::ranges::count(touching, room) > 0;
    });
}

/// Whether the controls that do `task` are in use: its own button, or its place.
bool isDoing(TaskType task) {
    using enum TaskType;
    const PlayerController& controls = *PlayerController::instance;
    const DesktopController& laptop = *DesktopController::instance;
    const TutorialController& tutorial = *TutorialController::instance;
    switch (task) {
        case EnterName: {
            const Handle<IDCardUI_TMP> card = world().findComponent<IDCardUI_TMP>();
            return card && isPressed(card->saveButton);
        }
        case LaptopLogin: return isPressed(laptop.logInButton);
        case DownloadDoc: return isPressed(laptop.downloadEmailButton);
        case SendDoc: return isPressed(laptop.printButton);
        case OpenShop:
            return isPressed(tutorial.storeDesktopBtn) || isPressed(tutorial.storeDockBtn);
        case OrderWateringCan: return isPressed(shopBuyButton());
        // A tap on the printer jams it in the revised report's objective.
        case PrintDoc:
            return isPressed(PrinterController::instance->printButton) ||
                   isPressed(controls.ClickButton);
        case GoToCafetria: return isInCafeteria();
        default: break;
    }
    // Tasks without a case of their own are done through an interaction, which is either tapped or
    // held. A task that has none is never seen as being done.
    const Interaction* way = interactionFor(task);
    return way && isPressed(way->tap ? controls.ClickButton : controls.holdButton);
}

/// The label of the rewarded video on screen that has earned its reward, if there is one.
Element earnedRewardOnScreen() {
    for (const auto& object : world().objects()) {
        const Handle<TextLabel> label = object->get<TextLabel>();
        if (label && label->text() == kRewardEarned && object->isShown()) return *object;
    }
    return {};
}

} // namespace

// hearing_ is the last member in the class, so the mutex and the list that overhear() uses exist
// before the first line can arrive and outlive the redirect. Keep it last.
Referee::Referee()
    : hearing_([this](LogLevel level, std::string_view line) {
          overhear(line);
          hearing_.passOn(level, line);
      }) {}

void Referee::watch() {
    // Outside a day the balance is still noted, so that the score's coins stay current.
    if (!isAtWork()) {
        if (day_.objectives) book_.note(seen::DayLeft{});
        day_ = {};
        if (CurrencyManager::Instance)
            book_.note(seen::Cash{CurrencyManager::Instance->currentCash});
        return;
    }
    if (day_.objectives != ObjectiveManager::instance) beginDay();
    // This look must come before followTasks(), which moves on to the next task: a task that ended
    // in this frame would otherwise be judged without its try. The second look is for the task
    // that is current afterwards, whose button may be down already.
    noteTry();
    followTasks();
    noteTry();
    followCoins();
    followVideos();
    followReviews();
    // The balance comes after everything that could explain it, and settling comes after the
    // balance, so that a credit of this very frame still counts for the day.
    book_.note(seen::Cash{CurrencyManager::Instance->currentCash});
    if (isDayOver() && !day_.settled) settleDay();
    for (const std::string& fault : book_.takeFaults()) logError(fault);
}

double Referee::secondsWithoutProgress() const {
    return clocks().wallTime() - progressAt_;
}

void Referee::beginDay() {
    if (day_.objectives) book_.note(seen::DayLeft{});
    const Handle<ObjectiveManager> objectives = ObjectiveManager::instance;
    day_ = {.objectives = objectives, .objectiveIndex = objectives->currentObjectiveIndex};
    progressAt_ = clocks().wallTime();
    const CurrencyManager& cash = *CurrencyManager::Instance;
    book_.note(seen::DayBegan{.cash = cash.currentCash,
                              .reward = cash.levelCash,
                              .canPrice = DesktopController::kWateringCanPrice});
    if (const Handle<Button> buy = shopBuyButton()) {
        // The tap is noted from the button's own event, so the scorebook knows of the purchase
        // before it is told the balance that follows.
        buy->onClick.add(listening_, [this] { book_.note(seen::CanBought{}); });
    }
    // Whatever was asked before the day began belongs to no day.
    const std::scoped_lock lock(heardMutex_);
    reviewsHeard_.clear();
}

void Referee::noteTry() {
    const ObjectiveManager& now = *day_.objectives;
    // After the last objective has ended, the index equals the size of the list and there is no
    // task left to try.
    if (day_.objectiveIndex >= std::ssize(now.allObjectives)) return;
    const auto& subtasks = now.allObjectives.at(day_.objectiveIndex).subtasks;
    if (isDoing(subtasks.at(day_.taskIndex).taskType)) book_.note(seen::TaskTried{});
}

void Referee::followTasks() {
    const ObjectiveManager& now = *day_.objectives;
    // Pairs compare by objective first, then by task. Going from (0, 0) to (1, 0) with two
    // subtasks in objective 0 notes two ended tasks and one ended objective, so no step is lost
    // when several fall between two looks.
    while (std::pair(day_.objectiveIndex, day_.taskIndex) <
           std::pair(now.currentObjectiveIndex, now.currentTaskIndex)) {
        const Objectives& objective = now.allObjectives.at(day_.objectiveIndex);
        book_.note(seen::TaskEnded{
            .task = std::string(nameOf(objective.subtasks.at(day_.taskIndex).taskType)),
            .objective = std::string(nameOf(objective.objectiveName))});
        progressAt_ = clocks().wallTime();
        if (++day_.taskIndex < std::ssize(objective.subtasks)) continue;
        day_.taskIndex = 0;
        // The increment moves to the next objective and also yields the number counted from 1:
        // index 0 is reported as 1.
        book_.note(seen::ObjectiveEnded{++day_.objectiveIndex});
    }
}

// A shown coin that belongs to no known flight is new, and all new coins of one frame make up one
// flight. A flight lands when the first of its coins is hidden or gone.
void Referee::followCoins() {
    const MovingCash& cash = *MovingCash::instance;
    Flight setOff;
    for (const Handle<SceneObject> coin : cash.movingCashParent->children()) {
        const auto isCoin = [&](const Flight& flight) {
            return std::ranges::count(flight.coins, coin) > 0;
        };
        if (coin->isShown() && std::ranges::none_of(day_.flights, isCoin)) {
            setOff.coins.push_back(coin);
        }
    }
    if (!setOff.coins.empty()) {
        // With 10 coins to a reward, 20 new coins are two rewards. Fewer than 10 still count as
        // one.
        book_.note(seen::RewardsSetOff{std::max(1, int(setOff.coins.size()) / cash.numberOfCoins)});
        day_.flights.push_back(std::move(setOff));
    }
    for (Flight& flight : day_.flights) {
        const auto hasLanded = [](Handle<SceneObject> coin) { return !coin || !coin->isShown(); };
        if (!flight.landed && std::ranges::any_of(flight.coins, hasLanded)) {
            flight.landed = true;
            book_.note(seen::RewardsLanded{});
        }
    }
    // A landed flight is kept until all its coins are gone. If it were dropped on landing, its
    // coins still in the air would look like a new flight.
    std::erase_if(day_.flights, [](const Flight& flight) {
        return std::ranges::none_of(flight.coins,
                                    [](Handle<SceneObject> coin) { return bool(coin); });
    });
}

void Referee::followVideos() {
    const bool outstanding = Quorvex::Instance()->isRewardOutstanding();
    // Only the change from not outstanding to outstanding is noted, so a request that lasts many
    // frames counts once.
    if (!std::exchange(day_.videoOutstanding, outstanding) && outstanding) {
        book_.note(seen::VideoRequested{});
    }
    if (application().hasFocus()) return;
    const Element earned = earnedRewardOnScreen();
    // The label stays up for many frames, and remembering it keeps one video from being counted
    // again in each.
    if (earned && earned != day_.adWatched) {
        day_.adWatched = earned;
        book_.note(seen::VideoWatched{});
    }
}

void Referee::followReviews() {
    std::vector<int> heard;
    {
        // overhear() takes the same mutex on whichever thread logs, so it is held only for the
        // swap and released before the scorebook is told.
        const std::scoped_lock lock(heardMutex_);
        heard.swap(reviewsHeard_);
    }
    for (const int objective : heard) book_.note(seen::ReviewAsked{objective});
}

void Referee::settleDay() {
    // Only time with the focus counts, so a day cannot settle while something else is in front of
    // the game.
    if (application().hasFocus()) day_.secondsOver += deltaTime();
    if (day_.secondsOver < kSettlingTime) return;
    day_.settled = true;
    book_.note(seen::DaySettled{});
}

// Runs on the thread that logged the line, so it only adds to the guarded list and leaves the
// scorebook alone. "Rate us level number : 3" gives 3; a line with no number right after the
// prefix, or one too large for an int, is dropped.
void Referee::overhear(std::string_view line) {
    if (!line.starts_with(kReviewAsk)) return;
    const std::string_view digits = line.substr(kReviewAsk.size());
    int objective = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), objective).ec != std::errc{})
        return;
    const std::scoped_lock lock(heardMutex_);
    reviewsHeard_.push_back(objective);
}

} // namespace od
