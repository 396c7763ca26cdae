// Draws a model as the game would, to a PNG file.

#include <CLI/CLI.hpp>

#include "platform/desktop/window.h"
#include "platform/render/camera.h"
#include "platform/render/model.h"
#include "platform/render/outline.h"
#include "platform/render/renderer.h"
#include "platform/scene/world.h"

namespace od {
namespace {

// The command line as parsed in `main`. An empty string or pose means that the option was not
// given.
struct Options {
    std::string model;
    std::string output;
    std::string node;
    std::string view;
    std::vector<float> pose;
    std::string outlined;
    int repeat = 0;
    bool afresh = false;
};

// An explicit pose wins over a named view, and without either the camera is placed to fit the
// subject.
Pose viewPose(const Options& options, const SceneObject& subject) {
    if (const auto& p = options.pose; !p.empty()) {
        // Five numbers are read unchecked; `expected(5)` in `main` ensures that a pose has them.
        // Roll is fixed at 0.
        return {{p[0], p[1], p[2]}, fromEuler({p[3], p[4], 0})};
    }
    if (!options.view.empty()) return Model::load("models/layout.glb").node(options.view).pose;

    const Bounds bounds = meshBounds(subject);
    const Quat rotation = fromEuler({20, 205, 0});
    // Backs away from the centre against the view direction by 1.1 times the box's diagonal: a box
    // of 3 x 4 x 12 has a diagonal of 13, so the camera stands 14.3 away.
    return {bounds.center() - rotation * kForward * glm::length(bounds.size()) * 1.1f, rotation};
}

void drawModel(const Options& options) {
    // Comes before the window and the model and lives to the end of the function, as the drawing
    // below depends on it.
    const Engine engine({});
    Window::open(WindowMode::Offscreen);

    const Model& model = Model::load(options.model);
    SceneObject& subject =
        options.node.empty() ? model.instantiateAll() : model.instantiate(options.node);
    if (!options.outlined.empty()) {
        subject.add<Outline>(subject.descendant(options.outlined)).setEnabled(true);
    }

    SceneObject& eye = createObject("Camera");
    eye.add<Camera>().background = Color::hex(0xBFDDEE);
    // Needs the subject in place, because the default view measures its meshes.
    eye.setPose(viewPose(options, subject));

    auto& renderer = Run::get<Renderer>();
    savePng(renderer.capture(), options.output);
    // Read before the timed draws, so the counts belong to the saved picture.
    fmt::print("{} draw calls, {} triangles\n", renderer.statistics().drawCalls,
               renderer.statistics().triangles);
    if (options.repeat > 0) {
        // `afresh` matters just here, so without `--repeat` the flag changes nothing.
        renderer.keepsChoices = !options.afresh;
        const Renderer::DrawTimes times = renderer.medianDrawTimes(options.repeat);
        fmt::print("{:.3f} ms a picture ({:.3f} ms to hand it over), the median of {}\n",
                   times.frameMs, times.handedOverMs, options.repeat);
    }
}

} // namespace
} // namespace od

int main(int argc, char** argv) try {
    od::Options options;
    CLI::App app("Draws a model as the game would.");
    app.add_option("model", options.model, "Such as models/props.glb")->required();
    app.add_option("output", options.output, "The PNG file to write")->required();
    app.add_option("--node", options.node, "Draw this node alone");
    app.add_option("--view", options.view, "Look from a node of the layout, such as view.Menu");
    app.add_option("--pose", options.pose, "Look from X Y Z PITCH YAW")->expected(5);
    app.add_option("--outline", options.outlined, "Outline this node");
    // The range applies to a given value; left out, `repeat` stays 0 and the timing is skipped.
    app.add_option("--repeat", options.repeat, "Then draw it this many times, and time it")
        ->check(CLI::Range(1, 100'000));
    app.add_flag("--afresh", options.afresh,
                 "Choose what is in sight again in each of those, as when the camera moves");
    // Leaves `main` early on bad arguments or a request for help.
    CLI11_PARSE(app, argc, argv);
    od::drawModel(options);
} catch (const std::exception& error) {
    od::logError(error.what());
    return 1;
}
