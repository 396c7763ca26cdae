#pragma once

namespace od {

struct Managers;

/// Everything three-dimensional in the gameplay scene.
void buildOffice(Managers& managers);

} // namespace od
