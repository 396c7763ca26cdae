/*
 * Works the rating and offline dialogs by their buttons and reads the results from a journal of
 * analytics and review calls. The fixture first brings the splash scene and its services up, then
 * empties the journal, so a test sees only its own events. Rating tests choose a dialog type,
 * press buttons by name and compare the events in order.
 */
#include "monetization/services/google_play_review_manager.h"
#include "platform/standins/stand_ins.h"
#include "platform/storage/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/ui.h"
#include "scenes/splash/quorvex_root.h"
#include "tests/support/engine_test.h"
#include "tests/support/journal_reader.h"

namespace od {
namespace {

using ::testing::ElementsAre;

class LayerDialogs : public EngineTest {
protected:
    LayerDialogs() {
        provideStandIns();
        // Following starts before the scenes load, and the clearing at the end drops whatever the
        // start-up wrote.
        book.follow();
        sceneLoader().add("Splash", [] { addQuorvexRoot(); });
        sceneLoader().add("MainMenu", [] {});
        sceneLoader().load(0);
        runFor(2s);
        quorvex().initQuorvex({}, {}, false);
        runFor(1s);
        book.clear();
    }

    void askForRating(int dialogType) {
        // The custom dialog has to be allowed and its type chosen before the request. Type 1 has
        // stars, type 2 is a plain prompt.
        quorvex().byPassCutomRateUsDialog = false;
        GooglePlayReviewManager::Instance()->ReviewDialogType = dialogType;
        ASSERT_TRUE(quorvex().ShowRateUsDialog(7));
        runFrames();
    }

    void press(std::string_view name) {
        const Handle<SceneObject> button = world().find(name);
        // The click is emitted directly, so this check is what makes sure a player could really
        // get at the button.
        ASSERT_TRUE(button && ui().canReach(*button)) << name;
        button->get<Button>()->onClick.emit();
        runFrames();
    }

    std::vector<std::string> events() const {
        return book.column<std::string>("name", "analytics", "event");
    }

    JournalReader book;
};

TEST_F(LayerDialogs, StarsCountOnlyWhenSubmittedAndFewOfThemSkipTheStore) {
    askForRating(1);
    press("RateStar5");
    // Closing after five stars reports nothing, and neither does RateLater without a star. Only
    // the third request, with three stars submitted, yields events.
    press("RateClose");
    askForRating(1);
    press("RateLater");
    askForRating(1);
    press("RateStar3");
    press("RateLater");
    EXPECT_THAT(events(), ElementsAre("UserRatedInGame", "BadRatingGiven"));
    EXPECT_EQ(quorvex().getUserReviewValue(), 1);
    EXPECT_EQ(book.count("review", "launch"), 0);
}

TEST_F(LayerDialogs, FourStarsLeadOnToTheStore) {
    askForRating(1);
    press("RateStar4");
    // Once a star is chosen, RateLater submits the rating. Four stars then open a further step,
    // which leads to the store.
    press("RateLater");
    press("ReviewSubmit");
    EXPECT_THAT(events(),
                ElementsAre("UserRatedInGame", "GoodRatingGiven", "inAppReviewDialogShown"));
}

TEST_F(LayerDialogs, ThePromptAsksAgainAfterACancel) {
    askForRating(2);
    press("RateLater");
    askForRating(2);
    press("RateReview");
    EXPECT_THAT(events(), ElementsAre("UserCancelledRating", "UserRatedInGame"));
    EXPECT_EQ(book.count("review", "launch"), 1);
}

TEST_F(LayerDialogs, TheOfflineDialogStaysUntilARetrySucceeds) {
    quorvex().setEnableNoInternetCheck(true);
    servicesSettings().online = false;
    EXPECT_FALSE(quorvex().ShowInterestitial(Placeholders::GamePlay, "Spot"));
    runFrames();
    press("OfflineRetry");
    servicesSettings().online = true;
    // press needs a reachable button, so this second press also proves that the failed retry left
    // the dialog open. The loss of connection is still reported just once.
    press("OfflineRetry");
    EXPECT_FALSE(quorvex().NoInternetDialog->isShown());
    EXPECT_EQ(book.events("NoInternetConnection").size(), 1U);
}

} // namespace

} // namespace od
