#include "bridge/shared/sound_manager.h"

#include "engine/app.h"
#include "engine/scene/registry.h"

namespace bridge {

REGISTER(SoundManagerDravu);

void SoundManagerDravu::Awake() {
  if (Instance) {
    object->SetActive(false);  // Or its music would sound for the one frame that it lives.
    object->Destroy();
  } else {
    Instance = this;
  }
  app().scene.Keep(object);
}

void SoundManagerDravu::SetBackgroundMusic(engine::AudioClip music) {
  const auto source = object->Child<engine::AudioSource>("MusicSource");
  source->clip = std::move(music);
  source->Play();
}

}  // namespace bridge
