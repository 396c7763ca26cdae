#pragma once

#include <string>
#include <vector>

#include "platform/render/model.h"

namespace od {

/// The root nodes of a shipped binary glTF file, in the engine's space and colours. Its images are
/// left undecoded. Throws `AssetError`, whatever is wrong with the file.
std::vector<ModelNode> readGltf(const std::string& assetName);

} // namespace od
