/*
 * Makes a waking camera the stage's camera, in place of any before it.
 */
#include "engine/graphics/camera.h"

#include "engine/app.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER(Camera);

void Camera::Awake() { app().stage.camera = this; }

}  // namespace engine
