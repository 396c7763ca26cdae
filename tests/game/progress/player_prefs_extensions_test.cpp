/*
 * Stores booleans, vectors, colours and moments through the typed helpers and reads the plain
 * prefs beneath them, fixing both the stored form and the fallback to a default.
 */
#include "game/progress/player_prefs_extensions.h"

#include "platform/storage/prefs.h"
#include "tests/support/engine_test.h"

namespace od::PlayerPrefsExtensions {
namespace {

using TypedPrefs = EngineTest;

TEST_F(TypedPrefs, OnlyAStoredOneIsTrue) {
    EXPECT_TRUE(GetBool("flag", true));
    SetBool("flag", true);
    EXPECT_EQ(prefs().getInt("flag"), 1);
    // The key exists, so the default of true no longer counts, and 2 is not 1.
    prefs().setInt("flag", 2);
    EXPECT_FALSE(GetBool("flag", true));
}

TEST_F(TypedPrefs, EachComponentHasItsOwnKeyAndItsOwnDefault) {
    SetVector2("place", {1, 2});
    EXPECT_EQ(prefs().getFloat("place_y"), 2);
    // Only x and y were stored, so z is missing and takes its own default, 9.
    EXPECT_EQ(GetVector3("place", {7, 8, 9}), Vec3(1, 2, 9));

    SetColor("ink", {0.1f, 0.2f, 0.3f, 0.4f});
    prefs().remove("ink_b");
    EXPECT_EQ(GetColor("ink", kWhite), (Color{0.1f, 0.2f, 1, 0.4f}));
}

TEST_F(TypedPrefs, AMomentIsStoredAsTicksAndUnreadableTextGivesTheDefault) {
    const UtcTime moment(Ticks(7));
    SetDateTime("when", moment);
    EXPECT_EQ(prefs().getString("when"), "621355968000000007");
    EXPECT_EQ(GetDateTime("when", {}), moment);

    // In turn: empty, no digits, trailing letters, a negative count, and a number too big for 64
    // bits.
    for (const char* text : {"", "soon", "12x", "-5", "99999999999999999999"}) {
        prefs().setString("when", text);
        EXPECT_EQ(GetDateTime("when", moment), moment) << text;
    }
}

} // namespace
} // namespace od::PlayerPrefsExtensions
