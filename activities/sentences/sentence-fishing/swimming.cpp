/*
 * Each fixed step carries a thing that has passed the screen's widened bounds to the opposite
 * edge, then moves it sideways; the drifting art moves once a frame instead.
 */
#include "activities/sentences/sentence-fishing/swimming.h"

namespace activities::sentences {

REGISTER(ScreenWrapping);
REGISTER(ScreenWrappingFennimar);
using WaterController = waterController;  // A scene tells a component by its capital.
REGISTER(WaterController);

void ScreenWrappingFennimar::FixedUpdate() {
  const Rect water = constraints.Inset(Vec2(-margin));
  Vec2 at = object->Position();
  for (const int axis : {0, 1}) {
    // It lands exactly on the far edge, which the strict test below doesn't count as beyond, so it
    // isn't sent straight back.
    if (at[axis] < water.min[axis]) at[axis] = water.max[axis];
    if (at[axis] > water.max[axis]) at[axis] = water.min[axis];
  }
  object->SetPosition(at);
  MoveHorizontally();
}

void ScreenWrappingFennimar::MoveHorizontally() {
  const float forwards = direction == Direction::right ? 1 : -1;
  object->Translate({forwards * kFixedStep * horizontalSpeed, 0});
}

void waterController::Update() {
  object->Translate(rightorleft * speed * app().time.delta);
  if (object->LocalPosition().x < repitition) tween::MoveLocalX(object, startPOS.x, 9);
}

}  // namespace activities::sentences
