/*
 * Reads glTF assets into trees of nodes, and builds scene objects from those trees. `load` reads
 * an asset on its first use in a run and afterwards returns the same model. Both ways of
 * instantiating walk the nodes from parent to child, and the new renderers share the meshes and
 * materials that the model holds.
 */
#include "platform/render/model.h"

#include <map>

#include "platform/core/assets.h"
#include "platform/render/gltf_reader.h"
#include "platform/scene/world.h"

namespace od {
namespace {

struct LoadedModels {
    std::map<std::string, Model, std::less<>> byName;
};

// Depth first, with a node before its children. Where names repeat, the first in that order is
// found and the others cannot be reached by name.
const ModelNode* findNode(const std::vector<ModelNode>& nodes, std::string_view name) {
    for (const ModelNode& node : nodes) {
        if (node.name == name) return &node;
        if (const ModelNode* found = findNode(node.children, name)) return found;
    }
    return nullptr;
}

SceneObject& createUnder(SceneObject* parent, std::string name) {
    if (!parent) return createObject(std::move(name));
    SceneObject& child = parent->addChild(std::move(name));
    // Each level copies from the one above, which carries the outermost parent's layer down the
    // whole tree.
    child.layer = parent->layer;
    return child;
}

SceneObject& instantiateNode(const ModelNode& node, SceneObject* parent) {
    SceneObject& object = createUnder(parent, node.name);
    object.setLocalPosition(node.pose.position);
    object.setLocalRotation(node.pose.rotation);
    object.setLocalScale(node.scale);
    if (!node.parts.empty()) object.add<MeshRenderer>(node.parts);
    for (const ModelNode& child : node.children) instantiateNode(child, &object);
    return object;
}

} // namespace

const Model& Model::load(std::string_view assetName) {
    auto& models = perRun<LoadedModels>().byName;
    const auto found = models.find(assetName);
    if (found != models.end()) return found->second;
    // The model is read before anything is stored, so a failed read leaves no entry and the next
    // call tries again. A map never moves its elements, so references given out earlier survive
    // later loads.
    return models.emplace(assetName, Model(std::string(assetName))).first->second;
}

Model::Model(std::string assetName)
    : assetName_(std::move(assetName)), roots_(readGltf(assetName_)) {}

const ModelNode& Model::node(std::string_view name) const {
    const ModelNode* found = findNode(roots_, name);
    if (!found) throw AssetError(assetPath(assetName_), fmt::format("it has no node \"{}\"", name));
    return *found;
}

SceneObject& Model::instantiate(std::string_view nodeName, SceneObject* parent) const {
    return instantiateNode(node(nodeName), parent);
}

SceneObject& Model::instantiateAll(SceneObject* parent) const {
    // For "models/props.glb" the object is called "props".
    SceneObject& whole = createUnder(parent, std::filesystem::path(assetName_).stem());
    for (const ModelNode& root : roots_) instantiateNode(root, &whole);
    return whole;
}

} // namespace od
