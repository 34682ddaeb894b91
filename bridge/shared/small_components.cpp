/*
 * Small scene components: a brief shrink on a clicked button, shakes and swells for menu objects,
 * and one object that outlives scene changes. The animation handlers share two helpers, one that
 * shakes a position and one that punches the scale of a list of objects. Nothing here waits for a
 * tween to end; the click alone is timed, by a routine.
 */
#include "bridge/shared/small_components.h"

#include "engine/engine.h"

namespace bridge {

using namespace engine;

namespace {

void Jiggle(const Ref<Object>& levelButton) {
  tween::ShakePosition(levelButton, 0.2f, {7, 7}, 1, 90);
  Log("working");
}

void Swell(std::initializer_list<Ref<Object>> objects, float by, float duration) {
  for (const auto& object : objects) tween::PunchScale(object, {by, by}, duration, 1, 1);
}

}  // namespace

REGISTER(EventTriggerHandler);
REGISTER(ButtonClick);
REGISTER(AnimationManager);
REGISTER(MoveContent);
REGISTER(DontDestroy);

void ButtonClick::Start() {
  // The listener tests its Ref first, so a click that arrives once the component is gone starts no
  // routine.
  object->Get<Button>()->onClick.AddListener([self = Ref(this)] {
    if (self) self->StartRoutine(self->Scaling());
  });
  object->scale = from;
}

Routine ButtonClick::Scaling() {
  object->scale = to;
  co_await Seconds(3 * kFixedStep);
  object->scale = from;
}

void AnimationManager::mainMenuAnimation() {
  tween::ShakeScale(gameLogo, 0.5f, {0.3f, 0.3f}, 3, 90);
}
void AnimationManager::easyButtonAnimation() { Jiggle(easyButton); }
void AnimationManager::mediumButtonAnimation() { Jiggle(mediumButton); }
void AnimationManager::hardButtonAnimation() { Jiggle(hardButton); }
void AnimationManager::gameplayAnimation() { Swell({gamePlayHome, gamePlayVesk}, 0.25f, 1); }
void AnimationManager::doScale() { tween::Scale(hardButton, 0.5f, 1); }
void AnimationManager::backToHomeAnimation() {
  Swell({easyButton, mediumButton, hardButton}, 0.15f, 0.3f);
}

void AnimationManager::selectLevelAnimations() {
  Swell({home, Vesk}, 0.25f, 1);
  Swell({easyButton, mediumButton, hardButton}, 0.15f, 0.3f);
  tween::ShakeScale(selectLevelPlayButton, 0.5f, {0.5f, 0.5f}, 3, 90);
}

void DontDestroy::Awake() {
  // A later copy returns before it can claim `instance` or be kept, so the first one stays in
  // charge.
  if (instance) return object->Destroy();
  instance = this;
  app().scene.Keep(object);
}

}  // namespace bridge
