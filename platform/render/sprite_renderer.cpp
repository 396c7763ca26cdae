/*
 * Draws the shared quad with a material of its own, sized and turned through the matrix alone.
 */
#include "platform/render/sprite_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace od {

void SpriteRenderer::collect(Quat viewRotation, std::vector<MeshDraw>& draws) {
    Mat4 matrix = object().matrix();
    if (billboard) {
        // Of the object's pose only scale and position remain; the position goes in afterwards, so
        // that the scale does not affect it.
        matrix = glm::scale(glm::mat4_cast(viewRotation), object().scale());
        matrix[3] = Vec4(object().position(), 1);
    }
    material_.texture = texture;
    draws.push_back(
        {&object(), Mesh::quad().get(), &material_, glm::scale(matrix, Vec3(size, 1)), color});
}

std::unique_ptr<Component> SpriteRenderer::copy() const {
    return std::make_unique<SpriteRenderer>(*this);
}

} // namespace od
