/*
 * Covers the player's arrival: the name card at the reception desk, the biometric scan with its
 * cutscene, and the glass door. NameCard tests begin with the name panel already open, type a name
 * and check how it is stored and how the laptop shows it. StoredName puts a name into prefs before
 * the scene starts and so bypasses the input field. Reception tests start at a later objective and
 * move the player across the two door mats, whose order decides whether the door opens or shuts.
 */
#include "game/stations/door_controller.h"
#include "game/stations/id_card_ui.h"
#include "game/stations/text_dot_controller.h"
#include "tests/game/office_test.h"

namespace od {
namespace {

class NameCard : public OfficeTest {
protected:
    // Opens the panel the way a new player does. The last wait leaves the test 0.6 seconds after
    // the tap, and the voice test counts on that.
    NameCard() {
        launch();
        enterOffice();
        press("WelcomeContinue");
        runFor(0.5s);
        face("Reception");
        tapAction();
        runFor(0.6s);
    }
};

TEST_F(NameCard, ABlankNameGetsAWarningForTwoSecondsAndAnotherTry) {
    const SceneObject& warning = *world().findComponent<IDCardUI_TMP>()->warningPanel;
    // Spaces alone count as blank, so nothing is stored and the task stays at EnterName.
    type("   ");
    press("SaveName");
    EXPECT_TRUE(warning.isShown());
    EXPECT_EQ(audio().timesPlayed("Error"), 1);
    runFor(2.1s);
    EXPECT_FALSE(warning.isShown());
    EXPECT_FALSE(prefs().has("PlayerName"));
    EXPECT_EQ(currentTask(), TaskType::EnterName);

    // The trailing space is cut off and the ë is kept. Enter saves just as the button does.
    type("Zoë B ");
    strike(Key::Enter);
    runFor(0.4s);
    EXPECT_EQ(prefs().getString("PlayerName"), "Zoë B");
    EXPECT_EQ(currentTask(), TaskType::BiometricScan);
    EXPECT_TRUE(hasControls());
}

TEST_F(NameCard, TheVoiceAsksForTheNameASecondAfterThePanelOpens) {
    // Together with the 0.6 seconds of the constructor the checks fall at 0.9 and 1.1 seconds, on
    // either side of the one second.
    runFor(0.3s);
    EXPECT_EQ(audio().timesPlayed("FillYourName"), 0);
    runFor(0.2s);
    EXPECT_EQ(audio().timesPlayed("FillYourName"), 1);
}

TEST_F(NameCard, SavingTwiceReportsOnceAndTheNameIsNeverMarkup) {
    // The name has 17 characters. Read as markup, the 15 of the tag would vanish and the labels
    // would hold just 2.
    const std::string name = "<color=#FF0000>Al";
    type(name);
    press("SaveName");
    // A second report would complete the scan as well, so the task must still be BiometricScan.
    tap(*world().find("SaveName"));
    EXPECT_EQ(currentTask(), TaskType::BiometricScan);
    for (const auto label : {laptop().userNameText, laptop().userNameTextUpperBar})
        EXPECT_EQ(label->textInfo().characters.size(), name.size());
}

/// Whether each character's advance lies across the label's rectangle.
bool liesWithin(TextLabel& label) {
    // The rectangle is grown by 1 before the comparison. A label without characters passes, since
    // all_of is true for an empty range.
    const Rect box = label.rect().bounds().grown(1);
    return std::ranges::all_of(label.textInfo().characters, [&](const CharacterInfo& character) {
        return box.min.x <= character.origin && character.end <= box.max.x;
    });
}

bool endsInEllipsis(TextLabel& label) {
    const auto& characters = label.textInfo().characters;
    // Compares glyph addresses: the last character must use the very glyph that the label's
    // typeface has for U+2026. An empty label gives false.
    return !characters.empty() &&
           characters.back().glyph == &perRun<Fonts>().glyph(label.style().typeface, U'\u2026');
}

TEST_F(NameCard, TheFieldTakesAsMuchAsTheCardAndTheLaptopShowWhole) {
    // W is among the widest letters, so a name of twenty is a hard case for the width. The field
    // drops the other ten, and what it accepts must fit on the laptop without being shortened.
    type(std::string(30, 'W'));
    TextField& field = *world().findComponent<IDCardUI_TMP>()->nameInputField;
    EXPECT_EQ(field.text(), std::string(20, 'W'));
    EXPECT_TRUE(liesWithin(*field.label));
    press("SaveName");
    for (const auto label : {laptop().userNameText, laptop().userNameTextUpperBar}) {
        EXPECT_TRUE(liesWithin(*label));
        EXPECT_FALSE(endsInEllipsis(*label));
    }
}

using StoredName = OfficeTest;

TEST_F(StoredName, AnEditedStoresEndlessNameIsCutShortWhereverItShows) {
    // Written straight to prefs, past the limit of the input field, and before the scene starts.
    // The labels have to cut such a name themselves, which the ellipsis proves.
    prefs().setString("PlayerName", std::string(10'000, 'M'));
    startAt(ObjectiveName::SitAtDesk);
    for (const auto label : {laptop().userNameText, laptop().userNameTextUpperBar}) {
        EXPECT_TRUE(liesWithin(*label));
        EXPECT_TRUE(endsInEllipsis(*label));
    }
}

class Reception : public OfficeTest {
protected:
    static SceneObject& doorMat(std::string_view side) {
        return *world().find(fmt::format("volume.Door{}", side));
    }

    /// False if two seconds of walking do not take the player past the mat on that side.
    bool walkPast(std::string_view side) {
        SceneObject& mat = doorMat(side);
        lookAt(mat);
        const SceneObject& body = *player().player;
        key(Key::W, true);
        // The player has passed the mat once it lies behind the body, that is, at a negative z in
        // the body's own space. W is released in either case, so a failed walk does not run on
        // into the next step.
        const bool arrived = runUntil([&] { return body.toLocal(mat.position()).z < 0; }, 2s);
        key(Key::W, false);
        runFor(0.6s);
        return arrived;
    }
};

TEST_F(Reception, TheScanTakesThePlayerThroughTheDoor) {
    startAt(ObjectiveName::BiometricScan);
    face("Biometric");
    tapAction();
    // The player is hidden and without controls during the scan; the cutscene has a propPlayer of
    // its own, which must be gone again at the end.
    EXPECT_FALSE(hasControls() || player().player->isShown());

    waitFor("the scanner's label", [] { return bool(world().findComponent<TextDotController>()); });
    const TextLabel& label = *world().findComponent<TextDotController>()->loadingText;
    // Moves the samples to the middle of each half-second step, away from the moments at which the
    // text changes. After three dots the text starts again without any.
    runFor(0.25s);
    for (const char* text : {"Scanning", "Scanning.", "Scanning..", "Scanning...", "Scanning"}) {
        EXPECT_EQ(label.text(), text);
        runFor(0.5s);
    }

    waitFor("the controls", &hasControls);
    runFor(1s);
    EXPECT_EQ(currentTask(), TaskType::SitAtDesk);
    EXPECT_THAT(player().player->position(),
                IsNear(player().biometricFinalPosition->position(), 0.1f));
    EXPECT_FALSE(CutsceneManager::instance->propPlayer->isShown());
    // At SitAtDesk the door does not let the player out yet; the door tests below start at
    // LaptopLogin.
    EXPECT_FALSE(walkPast("Outside")) << "the door is in use too early";
}

TEST_F(Reception, TheOtherCutscenesLeaveThePlayerAndTheTaskAlone) {
    startAt(ObjectiveName::BiometricScan);
    CutsceneManager::instance->PlayCutscene(CutsceneManager::CutsceneType::CoffeeBreak);
    CutsceneManager::instance->PlayCutscene(CutsceneManager::CutsceneType::Intro);
    EXPECT_TRUE(hasControls());
    waitFor("the intro's end", [this] { return logged("[Cutscene Ended] Intro") == 1; });
    // Two cutscenes were asked for but one start is logged, so CoffeeBreak starts nothing. The
    // intro runs to its end without taking the controls or completing the scan.
    EXPECT_EQ(logged("[Cutscene Started]"), 1);
    EXPECT_EQ(currentTask(), TaskType::BiometricScan);
}

TEST_F(Reception, TheDoorOpensOnOneSideAndShutsOnTheOtherAlsoForAPlayerWhoTurnsBack) {
    startAt(ObjectiveName::LaptopLogin);
    // Standing on the outer mat opens the door and walking past the inner one shuts it. On the way
    // back the inner mat opens it and the outer one shuts it, which makes two sounds of each kind.
    standAt(doorMat("Outside").position());
    EXPECT_TRUE(DoorController::instance->isDoorOpen);
    ASSERT_TRUE(walkPast("Inside"));
    EXPECT_FALSE(DoorController::instance->isDoorOpen);
    EXPECT_TRUE(walkPast("Outside"));
    EXPECT_EQ(audio().timesPlayed("DoorOpening"), 2);
    EXPECT_EQ(audio().timesPlayed("DoorClosing"), 2);
}

TEST_F(Reception, ADoorWithoutAnAnimatorSaysSoAndStaysShut) {
    startAt(ObjectiveName::LaptopLogin);
    // Without an animator the call reports an error and must leave isDoorOpen false, or the flag
    // would claim a door that never moved.
    DoorController::instance->doorAnimator = {};
    DoorController::instance->OpenGlassDoor();
    EXPECT_THAT(takeErrors(), ::testing::ElementsAre("Animator not assigned!"));
    EXPECT_FALSE(DoorController::instance->isDoorOpen);
}

} // namespace
} // namespace od
