/*
 * Checks that a View picks the same triangles, in the same order, whether its WorkerPool has
 * helpers or none. The fixture poses the camera by a named node of a layout model and collects the
 * live drawables' mesh draws for it. Two views then look with that same camera and list, and their
 * items and indices are compared. Both must forget at the same looks, or they would start from
 * different states.
 */
#include "platform/render/view.h"

#include "platform/core/screen.h"
#include "platform/render/model.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

/// What a look chose, in a form that tells where two looks differ.
std::vector<std::string> choices(const View& view) {
    std::vector<std::string> lines;
    for (const auto* items : {&view.opaque, &view.transparent}) {
        for (const View::Item& item : *items) {
            lines.push_back(fmt::format("{} from {}: {} in ({}, {}) to ({}, {})",
                                        item.draw->object->name, item.firstIndex, item.indexCount,
                                        item.area.min.x, item.area.min.y, item.area.max.x,
                                        item.area.max.y));
        }
    }
    return lines;
}

class Choosing : public EngineTest {
protected:
    Choosing() {
        screen().size = {1280, 720};
        Model::load("models/office.glb").instantiateAll();
    }

    // The returned list belongs to the fixture and is refilled by the next call, so finish with
    // one node's draws before asking for another's.
    const std::vector<MeshDraw>& drawsFrom(const std::string& node) {
        camera.object().setPose(Model::load("models/layout.glb").node(node).pose);
        draws_.clear();
        for (Drawable* drawable : Drawable::live()) {
            drawable->collect(camera.object().rotation(), draws_);
        }
        return draws_;
    }

    Camera& camera = createObject("Camera").add<Camera>();

private:
    std::vector<MeshDraw> draws_;
};

TEST_F(Choosing, SharedOutOverThreadsItChoosesTheSameTrianglesInTheSameOrderAsAlone) {
    WorkerPool noHelp(0);
    WorkerPool threeHelpers(3);
    View alone(View::Of::World, noHelp);
    View shared(View::Of::World, threeHelpers);
    for (const std::string node : {"view.Menu", "view.Printer", "view.Laptop", "view.Menu"}) {
        // Afresh, as when the camera moves, and then keeping what it can of the last look.
        for (int look = 0; look < 6; ++look) {
            const std::vector<MeshDraw>& draws = drawsFrom(node);
            // Looks 0 to 4 start from nothing; look 5 follows look 4 with the pose unchanged and
            // may reuse its result.
            if (look < 5) {
                alone.forget();
                shared.forget();
            }
            alone.look(camera, screen().size, draws);
            shared.look(camera, screen().size, draws);
            // Two empty looks would agree as well, so the comparison means something only if
            // triangles were chosen.
            ASSERT_FALSE(alone.indices.empty());
            EXPECT_EQ(choices(shared), choices(alone)) << node;
            EXPECT_EQ(shared.indices, alone.indices) << node;
        }
    }
}

} // namespace
} // namespace od
