/*
 * Writes small binary glTF files into the run's folder, loads them through the engine and checks
 * what comes out. A single valid triangle file, built in memory, serves as the base, and the
 * damage tests alter a piece of its description or a byte at a time. Whatever is wrong with a
 * model must surface as an AssetError that names the file. The last two tests use a broken image
 * to see when a texture is read, reported and let go.
 */
#include "platform/render/model.h"

#include <fstream>

#include "platform/core/assets.h"
#include "platform/render/gltf_reader.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/elements.h"
#include "tests/support/engine_test.h"

namespace od {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class Models : public EngineTest {
protected:
    // Binary mode keeps newline bytes as they are, and the stream closes at the end of the
    // statement, so the file is complete before it is loaded.
    void ship(const std::string& name, const std::string& bytes) {
        perRun<Assets>().folder = folder.path();
        std::ofstream(folder.path() / name, std::ios::binary) << bytes;
    }

    /// One triangle under a turned parent, with `from` in its description replaced by `to`.
    static std::string triangleFile(const std::string& from = "", const std::string& to = "") {
        std::string json = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[0]}],
            "nodes":[{"name":"Arm","translation":[1,2,3],"rotation":[0,0.7071068,0,0.7071068],
                      "children":[1]},{"name":"Hand","mesh":0}],
            "meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1}]}],
            "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
                {"bufferView":0,"byteOffset":36,"componentType":5121,"count":3,"type":"SCALAR"}],
            "bufferViews":[{"buffer":0,"byteLength":40}],"buffers":[{"byteLength":40}]})";
        // Replaces the first occurrence. If `from` is not in the text, replace throws, so a
        // misspelt case cannot pass as a valid file. Padding with spaces keeps the length at 1024
        // whatever was put in.
        json.replace(json.find(from), from.size(), to).resize(1024, ' ');
        const auto raw = [](auto value) {
            return std::string(reinterpret_cast<const char*>(&value), sizeof value);
        };
        // Two chunks, each with its length and type before its data. The second holds 9 floats (36
        // bytes), three one-byte indices and a byte of padding, 40 in all. The explicit 4 keeps
        // the zero that ends the chunk's type.
        const std::string body = raw(1024) + "JSON" + json + raw(40) + std::string("BIN\0", 4) +
                                 raw(std::array<float, 9>{0, 0, 0, 1, 0, 0, 0, 1, 2}) +
                                 raw(std::array<char, 4>{0, 1, 2, 0});
        // The length in the header counts its own 12 bytes too: 8 + 1024 + 8 + 40 + 12 = 1092.
        return "glTF" + raw(2) + raw(int(body.size()) + 12) + body;
    }
};

TEST_F(Models, NodesBecomeObjectsInTheEnginesSpace) {
    ship("arm.glb", triangleFile());
    SceneObject& eye = createObject("Eye");
    eye.layer = Layer::ViewModel;
    // The file names no layer, so the new objects take that of the parent they are put under.
    SceneObject& hand = Model::load("arm.glb").instantiate("Arm", &eye).descendant("Hand");

    EXPECT_EQ(hand.layer, Layer::ViewModel);
    // In the file's own space that corner is at (3, 3, 3).
    const Vec3 corner = hand.get<MeshRenderer>()->parts.at(0).mesh->corner(2);
    // The corner (0, 1, 2) is turned to (2, 1, 0) by the arm and moved by (1, 2, 3); the engine's
    // z runs the other way.
    EXPECT_THAT(hand.toWorld(corner), IsNear(Vec3(3, 3, -3)));
    EXPECT_THAT([] { Model::load("arm.glb").node("Foot"); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr("arm.glb"), HasSubstr("Foot"))));
}

TEST_F(Models, ADamagedFileIsAnErrorThatNamesIt) {
    // In turn: no bytes; a cut inside the second chunk's header; more corners than the data holds;
    // an index beyond the corners; an offset so large that adding to it wraps around; a view that
    // runs past its buffer; a missing view, by number and by absence; a missing accessor; a
    // missing material; and a node that is its own ancestor, which would make a simple walk
    // endless.
    for (const std::string& damaged : {
             std::string(),
             triangleFile().substr(0, 1050),
             triangleFile(R"("count":3,"type":"VEC3")", R"("count":4,"type":"VEC3")"),
             triangleFile(R"("count":3,"type":"VEC3")", R"("count":2,"type":"VEC3")"),
             triangleFile(R"("byteOffset":36)", R"("byteOffset":18446744073709551615)"),
             triangleFile(R"("buffer":0)", R"("buffer":0,"byteOffset":8)"),
             triangleFile(R"("bufferView":0,"byteOffset")", R"("bufferView":7,"byteOffset")"),
             triangleFile(R"("bufferView":0,"byteOffset")", R"("byteOffset")"),
             triangleFile(R"("POSITION":0)", R"("POSITION":9)"),
             triangleFile(R"("indices":1)", R"("indices":1,"material":0)"),
             triangleFile(R"("mesh":0)", R"("children":[0])"),
         }) {
        ship("bad.glb", damaged);
        EXPECT_THAT([] { Model::load("bad.glb"); }, ThrowsMessage<AssetError>(HasSubstr("bad.glb")))
            << damaged;
    }
}

TEST_F(Models, NoChangedByteCrashesTheReader) {
    const std::string sound = triangleFile();
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Most spaces are padding, and skipping them saves thousands of reads.
        if (sound[i] == ' ') continue;
        for (const char byte : {'9', '\xFF', '\0'}) {
            ship("bad.glb", std::string(sound).replace(i, 1, 1, byte));
            try {
                // Either outcome is fine, a model or an AssetError. Another exception fails the
                // test.
                readGltf("bad.glb");
            } catch (const AssetError&) {
            }
        }
    }
}

TEST_F(Models, ADamagedImageIsReportedOnceAndOnlyWhenNeeded) {
    ship("poster.png", "not an image");
    const auto texture = Texture::load("poster.png");
    EXPECT_TRUE(takeErrors().empty());

    // Asking for the size is what first needs the pixels. The damaged image then counts as a
    // single pixel.
    EXPECT_EQ(texture->size(), glm::ivec2(1));
    texture->releasePixels();
    // Needs the pixels a second time after their release, and must not report the same damage
    // again.
    texture->bitmap();
    EXPECT_THAT(takeErrors(), ::testing::ElementsAre(HasSubstr("poster.png")));
}

TEST_F(Models, APictureIsSharedWhileAScenesShowsItAndGoesWithTheLast) {
    ship("poster.png", "not an image");
    // Weak, so that the test itself does not keep the texture alive. That the image is damaged
    // does not matter to the sharing.
    std::weak_ptr<Texture> shown;
    sceneLoader().add("Hall", [&] {
        SceneObject& canvas = addCanvas("Canvas", 0);
        shown = addPicture(canvas, filling(), "poster.png").texture;
        EXPECT_EQ(addPicture(canvas, filling(), "poster.png").texture, shown.lock());
    });
    sceneLoader().add("Empty", [] {});
    sceneLoader().load(0);
    runFrames();
    EXPECT_FALSE(shown.expired());

    sceneLoader().load(1);
    runFrames();
    EXPECT_TRUE(shown.expired());
}

} // namespace
} // namespace od
