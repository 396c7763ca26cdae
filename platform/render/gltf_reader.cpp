/*
 * Turns the bytes of a binary glTF file into a tree of `ModelNode`s. tinygltf parses the
 * container, then `GltfReader` converts images, materials, meshes and nodes in that order, since
 * each stage looks up the results of the one before by index. Vertex data and indices pass through
 * `Elements`, which checks their extent before anything is read. Problems are thrown as plain
 * exceptions with a short text, and `readGltf` catches them and adds the path. On the way z is
 * negated and linear colours become sRGB.
 */
#include "platform/render/gltf_reader.h"

#include <cstring>
#include <span>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "platform/core/assets.h"

namespace od {
namespace {

// Roots are at depth 0, so the deepest node accepted is at depth 63. This bounds the recursion of
// `readNodes`.
constexpr int kDeepestNode = 64;

void require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

// tinygltf marks an absent reference with -1, which is refused here too, so optional references
// must be tested before the call. The result points into `list`.
template <class T>
const T& entry(const std::vector<T>& list, int index) {
    require(index >= 0 && std::size_t(index) < list.size(), "it refers to something it lacks");
    return list[index];
}

/// The file's space is right-handed.
Vec3 mirrored(Vec3 vector) {
    return {vector.x, vector.y, -vector.z};
}

// Alpha is not a light value and passes unchanged. A linear 0.5 becomes about 0.735.
Color fromLinear(Vec4 linear) {
    const Vec4 shown = glm::convertLinearToSRGB(linear);
    return {shown.r, shown.g, shown.b, shown.a};
}

std::span<const std::uint8_t> bytesOf(const tinygltf::Model& file, int viewIndex) {
    const tinygltf::BufferView& view = entry(file.bufferViews, viewIndex);
    const std::span buffer(entry(file.buffers, view.buffer).data);
    // The offset is checked first, so the subtraction can't wrap below zero. With 100 bytes, an
    // offset of 90 and a length of 20, 20 is compared with 10 and refused.
    require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
            "its data is cut short");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

/// An accessor's elements, checked to lie within the file.
class Elements {
public:
    // Keeps a reference to the accessor and a span over the buffer, so the model must outlive this
    // object.
    Elements(const tinygltf::Model& file, int index) : accessor_(entry(file.accessors, index)) {
        // Without a stride in the file this is the size of one packed element; it is -1 if the
        // stride doesn't suit the type.
        const int stride = accessor_.ByteStride(entry(file.bufferViews, accessor_.bufferView));
        componentSize_ = tinygltf::GetComponentSizeInBytes(accessor_.componentType);
        components_ = tinygltf::GetNumComponentsInType(accessor_.type);
        // More than four components would overrun the `Vec4` that `vector` fills.
        require(stride > 0 && componentSize_ > 0 && components_ > 0 && components_ <= 4,
                "it has data of an unknown type");
        stride_ = stride;
        bytes_ = bytesOf(file, accessor_.bufferView);
        // The last element needs only its own bytes, not a full stride: three elements of three
        // floats at a stride of 16 take 2 * 16 + 12 = 44. For a count of zero this wraps, but the
        // check below then fails before it looks at the result.
        const std::size_t last = (size() - 1) * stride_ + components_ * componentSize_;
        // An enormous count or offset is turned away before the sum is looked at, as the sum may
        // have wrapped.
        require(size() > 0 && std::max(size(), accessor_.byteOffset) <= bytes_.size() &&
                    accessor_.byteOffset + last <= bytes_.size(),
                "its data is cut short");
    }

    std::size_t size() const { return accessor_.count; }

    /// Missing components are 1.
    Vec4 vector(std::size_t index) const {
        // A colour stored as RGB thus comes out with an alpha of 1.
        Vec4 value(1);
        for (int i = 0; i < components_; ++i) value[i] = float(component(index, i));
        if (!accessor_.normalized) return value;
        // Normalized integers stand for 0 to 1: a byte of 51 becomes 0.2.
        const float full = componentSize_ == 1 ? 255 : 65535;
        for (int i = 0; i < components_; ++i) value[i] /= full;
        return value;
    }

    // A double holds each 32-bit index exactly, which a float does not above 2^24. That is why
    // `readIndices` calls this and not `vector`.
    double component(std::size_t index, int which = 0) const {
        const std::size_t offset = accessor_.byteOffset + index * stride_ + which * componentSize_;
        switch (accessor_.componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return read<std::uint8_t>(offset);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return read<std::uint16_t>(offset);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return read<std::uint32_t>(offset);
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return read<float>(offset);
            // Signed integers get this far, since the constructor knows their size, and are
            // refused here.
            default: throw std::runtime_error("it has data of an unknown type");
        }
    }

private:
    template <class T>
    T read(std::size_t offset) const {
        T value;
        // The offset need not be aligned for `T`, so the bytes are copied rather than cast.
        std::memcpy(&value, &bytes_[offset], sizeof value);
        // A NaN would otherwise spread into bounds and every sum made with the vertex.
        require(std::isfinite(value), "it has a number that is not finite");
        return value;
    }

    const tinygltf::Accessor& accessor_;
    std::span<const std::uint8_t> bytes_;
    std::size_t stride_ = 0;
    int componentSize_ = 0;
    int components_ = 0;
};

class GltfReader {
public:
    explicit GltfReader(std::string assetName) : assetName_(std::move(assetName)) {}

    // Call it once per reader, because the lists and the node count carry on from where they
    // stand.
    std::vector<ModelNode> read(const std::string& bytes) {
        parse(bytes);
        for (const auto& image : file_.images) textures_.push_back(readImage(image));
        for (const auto& material : file_.materials) materials_.push_back(readMaterial(material));
        for (const auto& mesh : file_.meshes) meshes_.push_back(readParts(mesh));
        // A file that names no default scene has -1 there and gets its first scene.
        return readNodes(entry(file_.scenes, std::max(file_.defaultScene, 0)).nodes, 0);
    }

private:
    void parse(const std::string& bytes) {
        tinygltf::TinyGLTF parser;
        // Claiming success without decoding keeps tinygltf from unpacking the pixels; `readImage`
        // passes the encoded bytes on.
        parser.SetImageLoader([](auto...) { return true; }, nullptr);
        std::string error;
        std::string warning;
        if (!parser.LoadBinaryFromMemory(&file_, &error, &warning,
                                         reinterpret_cast<const unsigned char*>(bytes.data()),
                                         bytes.size())) {
            // Only the first line is kept. If there is no line break, `find` gives npos and
            // `substr` takes the whole text.
            throw std::runtime_error("it is damaged: " + error.substr(0, error.find('\n')));
        }
    }

    std::shared_ptr<Texture> textureBeside(const std::string& fileName) const {
        // Folders in the name are dropped: "art/b.png" in "models/a.glb" loads "models/b.png".
        const std::filesystem::path name = std::filesystem::path(fileName).filename();
        return Texture::load(std::filesystem::path(assetName_).replace_filename(name).string());
    }

    std::shared_ptr<Texture> readImage(const tinygltf::Image& image) const {
        // A negative view means that the image is not embedded but named by its file.
        if (image.bufferView < 0) return textureBeside(image.uri);
        const auto bytes = bytesOf(file_, image.bufferView);
        return std::make_shared<Texture>(assetName_, std::string(bytes.begin(), bytes.end()));
    }

    std::shared_ptr<const Material> readMaterial(const tinygltf::Material& source) const {
        const tinygltf::PbrMetallicRoughness& base = source.pbrMetallicRoughness;
        Material material{.transparent = source.alphaMode == "BLEND",
                          .doubleSided = source.doubleSided};
        if (base.baseColorFactor.size() == 4) {
            material.color = fromLinear(glm::make_vec4(base.baseColorFactor.data()));
        }
        if (const int index = base.baseColorTexture.index; index >= 0) {
            // The index leads to a glTF texture, whose `source` is the image. `textures_` has one
            // entry per image, so the first index must not be used on it directly.
            material.texture = entry(textures_, entry(file_.textures, index).source);
        }
        if (source.extras.Has("lightMap")) {
            material.lightMap = textureBeside(source.extras.Get("lightMap").Get<std::string>());
        }
        material.unlit = source.extras.Has("unlit") && source.extras.Get("unlit").Get<bool>();
        return std::make_shared<Material>(std::move(material));
    }

    std::vector<MeshPart> readParts(const tinygltf::Mesh& mesh) const {
        std::vector<MeshPart> parts;
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            // Strips, fans, lines and points are refused, because `Mesh` takes its indices in
            // threes.
            require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "it has a mesh without triangles");
            parts.push_back({std::make_shared<Mesh>(readVertices(primitive), readIndices(primitive),
                                                    MeshUse::Drawn),
                             primitive.material < 0 ? std::make_shared<Material>()
                                                    : entry(materials_, primitive.material)});
        }
        return parts;
    }

    std::vector<MeshVertex> readVertices(const tinygltf::Primitive& primitive) const {
        std::vector<MeshVertex> vertices;
        // Copies one attribute into one member of each vertex. An attribute that the primitive
        // lacks leaves the defaults of `MeshVertex`; the first one found sets the number of
        // vertices, and the others must match it.
        const auto fill = [&](const char* attribute, auto member, auto convert) {
            const auto found = primitive.attributes.find(attribute);
            if (found == primitive.attributes.end()) return;
            const Elements elements(file_, found->second);
            if (vertices.empty()) vertices.resize(elements.size());
            require(elements.size() == vertices.size(), "a mesh's attributes differ in length");
            for (std::size_t i = 0; i < vertices.size(); ++i) {
                vertices[i].*member = convert(elements.vector(i));
            }
        };
        const auto pair = [](Vec4 value) { return Vec2(value); };
        fill("POSITION", &MeshVertex::position, mirrored);
        fill("NORMAL", &MeshVertex::normal, mirrored);
        fill("COLOR_0", &MeshVertex::color,
             [](Vec4 color) { return toColor32(fromLinear(color)); });
        fill("TEXCOORD_0", &MeshVertex::uv, pair);
        fill("TEXCOORD_1", &MeshVertex::lightMapUv, pair);
        return vertices;
    }

    std::vector<std::uint32_t> readIndices(const tinygltf::Primitive& primitive) const {
        // A primitive without indices has -1 here and is refused by `entry`. Indices beyond the
        // vertices are caught later, by `Mesh::assign`.
        const Elements elements(file_, primitive.indices);
        std::vector<std::uint32_t> indices(elements.size());
        for (std::size_t i = 0; i < indices.size(); ++i) {
            indices[i] = std::uint32_t(std::llround(elements.component(i)));
        }
        // The corners keep their order although z is negated: the viewing space is mirrored as
        // well, so they still run anticlockwise on screen.
        return indices;
    }

    std::vector<ModelNode> readNodes(const std::vector<int>& indices, int depth) {
        std::vector<ModelNode> nodes;
        for (const int index : indices) {
            // A tree visits each node once at most, so more visits than nodes means that some node
            // came up again. Two nodes that are each other's child fail at the third visit, as 3 >
            // 2.
            require(++nodesRead_ <= file_.nodes.size() && depth < kDeepestNode,
                    "its nodes do not form a tree");
            const tinygltf::Node& source = entry(file_.nodes, index);
            // The reference stays valid during the recursion, which fills a vector of its own.
            ModelNode& node = nodes.emplace_back(readNode(source));
            node.children = readNodes(source.children, depth + 1);
        }
        return nodes;
    }

    ModelNode readNode(const tinygltf::Node& source) const {
        require(source.matrix.empty(), "a node has a matrix in place of a pose");
        ModelNode node{source.name};
        if (source.translation.size() == 3) {
            node.pose.position = mirrored(glm::make_vec3(source.translation.data()));
        }
        if (source.rotation.size() == 4) {
            const Vec4 q = glm::make_vec4(source.rotation.data());
            // Mirroring z reverses turns about x and y but not about z. glTF stores x, y, z, w,
            // while this constructor takes w first.
            node.pose.rotation = glm::normalize(Quat(q.w, -q.x, -q.y, q.z));
        }
        // Scale is a factor along each axis, so mirroring leaves it alone.
        if (source.scale.size() == 3) node.scale = glm::make_vec3(source.scale.data());
        // Nodes that use the same mesh get their own list of parts but share the `Mesh` and
        // `Material` objects.
        if (source.mesh >= 0) node.parts = entry(meshes_, source.mesh);
        return node;
    }

    std::string assetName_;
    tinygltf::Model file_;
    std::vector<std::shared_ptr<Texture>> textures_;
    std::vector<std::shared_ptr<const Material>> materials_;
    std::vector<std::vector<MeshPart>> meshes_;
    // Counts over the whole walk, not per level.
    std::size_t nodesRead_ = 0;
};

} // namespace

std::vector<ModelNode> readGltf(const std::string& assetName) {
    // Outside the `try`, so an error in reading the asset passes on as it was thrown.
    const std::string bytes = readAsset(assetName);
    try {
        return GltfReader(assetName).read(bytes);
    } catch (const std::exception& error) {
        throw AssetError(assetPath(assetName), error.what());
    }
}

} // namespace od
