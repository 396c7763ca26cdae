/*
 * Checks how a label turns text into characters and vertices, and how the results are drawn.
 * Setting a text or style changes what textInfo() reports, and its mesh is what the tests inspect
 * or spoil. Further tests paint the whole interface into a draw list and count vertices or
 * batches, or take a font file away and read the log.
 */
#include "platform/core/assets.h"
#include "platform/text/unicode.h"
#include "platform/ui/draw_list.h"
#include "platform/ui/elements.h"
#include "platform/ui/ui.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

class Labels : public EngineTest {
protected:
    Color32 colorOf(std::size_t character) {
        const TextInfo& info = label.textInfo();
        return info.mesh.colors.at(info.characters.at(character).vertexIndex);
    }

    SceneObject& canvas = addCanvas("Canvas", 0);
    TextLabel& label = addLabel(canvas, centred({0, 0}, {300, 100}), "", {.size = 40});
};

TEST_F(Labels, TagsColourTheirTextUnlessTheLabelIsPlain) {
    label.setText("a<color=#FF0000>b</color>c<color=#nope>");
    // The valid tags vanish and leave a, b and c. The tag with the bad colour stays as its 13
    // visible characters.
    EXPECT_EQ(label.textInfo().characters.size(), 3 + 13);
    EXPECT_EQ(colorOf(1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(colorOf(2), Color32{});

    label.setStyle({.richText = false});
    EXPECT_EQ(label.textInfo().characters.size(), label.text().size());
}

TEST_F(Labels, LongTextWrapsThenShrinksAndThenIsCutShortToStayInItsRectangle) {
    const std::string word(10'000, 'W');
    std::string words;
    for (int i = 0; i < 2'000; ++i) words += "Anna ";
    const struct {
        std::string text;
        bool cut;
    } cases[] = {{"Take this to the manager", false},
                 {"Averyveryverylongwordindeed", false},
                 {"Take this to the manager, and then water all four of the plants", false},
                 {word, true},
                 {words, true}};
    for (const auto& [text, cut] : cases) {
        label.setText(text);
        const TextInfo& info = label.textInfo();
        for (const Vec3& vertex : info.mesh.vertices) {
            // The 12 units of margin let glyphs reach slightly over the edge of the 300 by 100
            // rectangle.
            ASSERT_TRUE(label.rect().bounds().grown(12).contains(Vec2(vertex))) << text.size();
        }
        // Glyphs are compared by address, so this has to be the Regular typeface that the label
        // itself uses.
        const Glyph* ellipsis = &perRun<Fonts>().glyph(Typeface::Regular, U'\u2026');
        EXPECT_EQ(info.characters.back().glyph == ellipsis, cut) << text.size();
        EXPECT_EQ(info.characters.size() < text.size(), cut);
    }
}

TEST_F(Labels, BrokenTextIsRepairedAndBrokenVerticesAreNotDrawn) {
    // The stray byte FF becomes one replacement character, and the four-byte sequence cut off
    // after two bytes becomes a single one too.
    EXPECT_EQ(toCodePoints("a\xFF\xF0\x9F"), U"a\uFFFD\uFFFD");

    label.setText("a b");
    label.textInfo().mesh.vertices[0].x = NAN;
    label.uploadVertices();
    DrawList list;
    ui().paint(list);
    // Of the two visible letters, a has lost its whole quad through one bad vertex, so the 4
    // vertices of b remain.
    EXPECT_EQ(list.vertices.size(), 4);
}

TEST_F(Labels, AMissingFontIsNamedOnceAndItsCharactersAreBlank) {
    // Remembered before the folder is switched, because the one font that stays available is
    // copied from here.
    const std::filesystem::path shipped = perRun<Assets>().folder;
    perRun<Assets>().folder = folder.path();
    std::filesystem::create_directory(folder.path() / "fonts");
    std::filesystem::copy(shipped / "fonts/Inter-Medium.otf", folder.path() / "fonts");

    TextLabel& icon =
        addLabel(canvas, centred({0, 200}, {100, 100}), "", {.typeface = Typeface::Icons});
    for (const char* text : {"\uE88A", "\uE8B8", "\uE88A"}) {
        icon.setText(text);
        label.setText(text);
        EXPECT_FALSE(icon.textInfo().characters.at(0).isVisible);
        EXPECT_TRUE(label.textInfo().characters.at(0).isVisible);
    }
    EXPECT_THAT(takeErrors(),
                ::testing::ElementsAre(::testing::HasSubstr("fonts/MaterialIcons-Regular.ttf")));
    relaunch();
    EXPECT_EQ(logged("MaterialIcons-Regular.ttf: No such file or directory (3 times in this run)"),
              1);
}

TEST_F(Labels, SeparateButtonsShareTheirBatchesButOverlapKeepsItsOrder) {
    const auto addCaptioned = [&](float x) {
        Image& box = addImage(canvas, "Box", centred({x, 200}, {200, 80}), {.cornerRadius = 20});
        addLabel(box.object(), filling(), "OK", {});
    };
    DrawList list;
    for (const float x : {-300.0f, 0.0f, 300.0f}) addCaptioned(x);
    ui().paint(list);
    EXPECT_EQ(list.batches().size(), 2);

    addCaptioned(10);
    ui().paint(list);
    // The first three boxes lie apart, so all boxes form one batch and all captions another. The
    // box at 10 spans -90 to 110 and overlaps the middle one, so it must be drawn after that
    // caption: two more batches.
    EXPECT_EQ(list.batches().size(), 4);
}

} // namespace
} // namespace od
