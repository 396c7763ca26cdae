/*
 * Runs the currency manager and the coin flight in a bare world and compares two views of one
 * balance: the number kept in prefs and the text on a label. The manager comes from a shared
 * helper, a flight is added where coins are needed, and frames are then run to let the animations
 * move. The stored number changes at once while the label catches up over time, so the tests check
 * them separately.
 */
#include <limits>

#include "game/progress/currency_manager.h"
#include "game/progress/moving_cash.h"
#include "platform/scene/scene_loader.h"
#include "platform/storage/prefs.h"
#include "platform/ui/elements.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

class Cash : public EngineTest {
protected:
    CurrencyManager& addCurrency() {
        Handle<CurrencyManager> currency;
        world().build([&] {
            label = addLabel(addCanvas("Bar", 0), filling(), "", {});
            currency = createObject("Currency").add<CurrencyManager>();
            currency->currentCash = 100;
            currency->levelCash = 50;
            currency->CashText = label;
        });
        return *currency;
    }

    static MovingCash& addCoinFlight(int numberOfCoins) {
        SceneObject& canvas = addCanvas("Overlay", 1);
        auto& flight = canvas.add<MovingCash>();
        flight.overlayCanvas = canvas.get<Canvas>();
        flight.Prefab = addImage(canvas, "Coin", centred({0, 0}, {40, 40}), {});
        flight.Prefab->object().hide();
        flight.startPosition = addArea(canvas, "Start", centred({-300, 0}, {0, 0}));
        flight.destination = flight.cashBar = addArea(canvas, "Bar", centred({500, 400}, {0, 0}));
        flight.movingCashParent = addArea(canvas, "Coins", filling());
        flight.numberOfCoins = numberOfCoins;
        flight.moveSpeed = 1;
        flight.spacing = 80;
        return flight;
    }

    // The default of -1 tells a key that was never written from a stored balance of 0.
    static int stored() { return prefs().getInt("Coins", -1); }

    Handle<TextLabel> label;
};

TEST_F(Cash, TheStartingBalanceIsStoredOnceAndSpendingSurvivesARelaunch) {
    relaunchOnDisk();
    CurrencyManager& currency = addCurrency();
    EXPECT_EQ(stored(), 100);

    // The balance is 100, so 101 is refused with one log line and an unchanged label, while
    // exactly 100 is allowed and leaves 0.
    EXPECT_FALSE(currency.SpendCash(101));
    EXPECT_EQ(logged("Not Enough Cash"), 1);
    EXPECT_EQ(label->text(), "100");
    EXPECT_TRUE(currency.SpendCash(100));

    relaunchOnDisk();
    // addCurrency sets currentCash to 100 again, so reading 0 here proves that a stored zero wins
    // over the starting value.
    EXPECT_EQ(addCurrency().currentCash, 0);
    EXPECT_EQ(label->text(), "0");
}

TEST_F(Cash, OnlyTheFirstManagerOutlivesItsScene) {
    sceneLoader().add("Empty", [] {});
    sceneLoader().load(0);
    runFrames();
    const Handle<CurrencyManager> first = addCurrency();
    const Handle<CurrencyManager> second = addCurrency();
    EXPECT_EQ(label->text(), "100");
    sceneLoader().load(0);
    runFrames();

    EXPECT_FALSE(second);
    ASSERT_EQ(CurrencyManager::Instance, first);
    first->AddCashSimple(5); // Its label has gone with the scene.
    runFor(2s);
    EXPECT_EQ(stored(), 105);
}

TEST_F(Cash, CreditsAreStoredAtOnceAndCountedUpWithHalvesToEven) {
    framesPerSecond = 16;
    CurrencyManager& currency = addCurrency();
    currency.AddCashSimple(3);
    // Both credits arrive before any frame has run, and neither may be lost: 100 + 3 + 5 = 108.
    currency.AddCashSimple(5);
    EXPECT_EQ(stored(), 108);
    runFor(2s);

    currency.AddCashSimple(8);
    // Eight units over one second at 16 frames a second add 0.5 a frame: 108, 108.5, 109, 109.5,
    // 110, 110.5, 111, 111.5. A half goes to the even neighbour, so 108.5 shows 108 but 109.5
    // shows 110.
    for (const char* shown : {"108", "108", "109", "110", "110", "110", "111", "112"}) {
        EXPECT_EQ(label->text(), shown);
        runFrames();
    }
    runFor(1s);
    EXPECT_EQ(label->text(), "116");
}

TEST_F(Cash, SpendingDuringACountUpLeavesTheTrueBalanceShowing) {
    CurrencyManager& currency = addCurrency();
    currency.AddCashSimple(50);
    runFor(0.5s);
    // The count towards 150 is still running here. If it went on after the spending, it would
    // write over the true result, 150 - 120 = 30.
    currency.SpendCash(120);
    runFor(1s);
    EXPECT_EQ(label->text(), "30");
}

TEST_F(Cash, TheBalanceStopsAtItsLimit) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // A balance of 100 plus this reward, doubled as well, would overflow an int, so the sum has to
    // be capped.
    addCurrency().levelCash = kMost;
    addCoinFlight(1).SpawnCoins(true);
    runFor(3s);
    EXPECT_EQ(stored(), kMost);
    EXPECT_EQ(label->text(), std::to_string(kMost));
}

TEST_F(Cash, CoinsBurstFlyAndCreditOnceJustAfterTheFirstLands) {
    struct Case {
        int coins;
        bool is2x;
        int balance;
    };
    // The level is worth 50: ten coins give 100 + 50, one doubled coin gives 100 + 2 * 50, and no
    // coins give nothing even when doubled.
    for (const auto [coins, is2x, balance] :
         {Case{10, false, 150}, {1, true, 200}, {0, true, 100}}) {
        relaunch();
        addCurrency();
        MovingCash& flight = addCoinFlight(coins);
        const auto& inFlight = flight.movingCashParent->children();
        flight.SpawnCoins(is2x);
        runFor(0.1s);
        ASSERT_EQ(inFlight.size(), coins);
        if (coins > 0) {
            EXPECT_NEAR(glm::distance(inFlight[0]->position(), Vec3(-300, 0, 0)), 80, 0.01);
        }

        // The credit falls between 1.15 and 1.25 seconds after the spawn. The later check finds
        // the same balance, so the coins that land afterwards add nothing.
        runFor(1.05s);
        EXPECT_EQ(stored(), 100);
        runFor(0.1s);
        EXPECT_EQ(stored(), balance);
        runFor(3s);
        EXPECT_EQ(stored(), balance);
        EXPECT_TRUE(inFlight.empty());
        EXPECT_EQ(flight.cashBar->localScale(), Vec3(1));
    }
}

} // namespace
} // namespace od
