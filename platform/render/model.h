#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/mesh_renderer.h"

namespace od {

struct ModelNode {
    std::string name;
    /// In its parent's space.
    Pose pose;
    Vec3 scale{1};
    std::vector<MeshPart> parts;
    std::vector<ModelNode> children;
};

/// The contents of a binary glTF file. Instances share its meshes and materials.
class Model {
public:
    /// The run's model for a shipped file, as in "models/props.glb". Throws `AssetError`.
    static const Model& load(std::string_view assetName);

    const std::vector<ModelNode>& roots() const { return roots_; }
    /// The node of that name, at any depth. Throws `AssetError` if there is none.
    const ModelNode& node(std::string_view name) const;

    /// Makes an object for that node and each of its descendants, named as they are and with a
    /// `MeshRenderer` where they have a mesh. Under a `parent`, all take the parent's layer.
    SceneObject& instantiate(std::string_view nodeName, SceneObject* parent = nullptr) const;
    /// The same for every root, under one object named after the file.
    SceneObject& instantiateAll(SceneObject* parent = nullptr) const;

private:
    explicit Model(std::string assetName);

    std::string assetName_;
    std::vector<ModelNode> roots_;
};

} // namespace od
