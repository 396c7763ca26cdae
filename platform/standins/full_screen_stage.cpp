/*
 * Plays one full-screen ad at a time: `play` either reports a failure or takes the stage, and
 * `open`, `pay`, the reward countdown and `close` follow on later frames. `current_` holds the
 * running ad and owns its delayed steps, so destroying it cancels whatever has not happened yet.
 */
#include "platform/standins/full_screen_stage.h"

#include "platform/core/application.h"
#include "platform/core/random.h"
#include "platform/standins/answers.h"

namespace od {
namespace {

constexpr int kSecondsToReward = 5;

const char* whyItCannotShow(const Showing& showing, bool stageIsTaken) {
    if (!showing.ready) return "The ad is not ready.";
    if (stageIsTaken) return "Another ad is showing.";
    // The random failure is drawn last, only for an ad that could otherwise show.
    if (randomSource().chance(showing.network.settings.showFailure))
        return "The ad could not be displayed.";
    return nullptr;
}

} // namespace

void FullScreenStage::play(Showing showing) {
    showing.network.record("show", showing.kind);
    if (const char* problem = whyItCannotShow(showing, current_ != nullptr)) {
        // Owned by `failures_`, since a refused ad has no performance of its own and `current_`
        // may be another ad's.
        return answerAfter(failures_, 0,
                           [problem, failed = std::move(showing.failed)] { failed(problem); });
    }
    // Taken before the view opens, so a second `play` in the same frame is already refused.
    current_ = std::make_unique<Performance>(std::move(showing));
    answerAfter(*current_, 0, [this] { open(); });
}

void FullScreenStage::open() {
    const Showing& showing = current_->showing;
    FullScreenView& view = current_->view;
    application().setCovered(true);
    view = openFullScreenView(showing.network.caption(showing.kind));
    view.visit->onClick.add(*current_, showing.clicked);
    // Closing destroys the performance that owns this handler, so it waits until the click is
    // over. After a double click the second `close` is dropped with its owner.
    view.close->onClick.add(*current_, [this] { answerAfter(*current_, 0, [this] { close(); }); });
    showing.opened();

    answerAfter(*current_, 0, [this] { pay(); });
    if (showing.kind == AdKind::Rewarded || showing.kind == AdKind::RewardedInterstitial)
        countDown(kSecondsToReward);
}

void FullScreenStage::pay() {
    const Showing& showing = current_->showing;
    showing.network.recordPaid(showing.kind);
    showing.paid();
    if (randomSource().chance(showing.network.settings.click)) showing.clicked();
}

// Starting from 5, it shows 5, 4, 3, 2, 1 a second apart and rewards at 0. Closing earlier cancels
// the next step, and with it the reward.
void FullScreenStage::countDown(int secondsLeft) {
    const FullScreenView& view = current_->view;
    view.close->object().name = secondsLeft > 0 ? "AdSkip" : "AdClose";
    if (secondsLeft == 0) {
        view.status->setText("Reward earned");
        return current_->showing.rewarded();
    }
    view.status->setText(fmt::format("Reward in {}", secondsLeft));
    answerAfter(*current_, 1, [this, secondsLeft] { countDown(secondsLeft - 1); });
}

void FullScreenStage::close() {
    // Empties the stage first, so that `closed` may call `play` for another ad, while `ended`
    // keeps this one alive to the end of the function. The next ad opens on a later frame, so its
    // cover is set after this one is lifted.
    const std::unique_ptr<Performance> ended = std::move(current_);
    ended->view.root->destroy();
    ended->showing.network.record("close", ended->showing.kind);
    ended->showing.closed();
    application().setCovered(false);
}

} // namespace od
