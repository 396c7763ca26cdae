/*
 * Checks that a column places its active rows below each other with a gap, and does so again when
 * rows change. Each change is followed by a frame, after which the top edges of the shown rows are
 * compared.
 */
#include "platform/ui/column.h"

#include <gmock/gmock.h>

#include "platform/ui/elements.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

using Columns = EngineTest;

TEST_F(Columns, RowsStackAgainWhenOneIsHiddenResizedOrReplaced) {
    SceneObject& column = addArea(addCanvas("Tasks", 0), "List", centred({0, 0}, {400, 600}));
    column.add<Column>(10.0f);
    const auto addRow = [&](const char* name, float height) -> SceneObject& {
        return addArea(column, name, alignedTo(anchor::kTop, {0, 0}, {400, height}));
    };
    const auto tops = [&] {
        runFrames();
        std::vector<float> shown;
        for (const SceneObject* row : column.children()) {
            if (row->isActive()) shown.push_back(row->get<UiRect>()->worldBounds().max.y);
        }
        return shown;
    };

    SceneObject& first = addRow("First", 100);
    SceneObject& second = addRow("Second", 50);
    addRow("Third", 80);
    // The list is 600 high around 0, so it starts at 300. The next tops are 300 - 100 - 10 = 190
    // and 190 - 50 - 10 = 130.
    EXPECT_THAT(tops(), ::testing::ElementsAre(300, 190, 130));
    second.hide();
    EXPECT_THAT(tops(), ::testing::ElementsAre(300, 190));
    first.get<UiRect>()->setPlace(alignedTo(anchor::kTop, {0, 0}, {400, 40}));
    EXPECT_THAT(tops(), ::testing::ElementsAre(300, 250));
    first.destroy();
    runFrames();
    addRow("Fourth", 20);
    EXPECT_THAT(tops(), ::testing::ElementsAre(300, 210));
    second.show();
    // Second returns to its old place before Third, not to the end: 300 - 50 - 10 = 240, then 240
    // - 80 - 10 = 150.
    EXPECT_THAT(tops(), ::testing::ElementsAre(300, 240, 150));
}

} // namespace
} // namespace od
