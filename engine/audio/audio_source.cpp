/*
 * Starts sounds on the app's speaker and keeps a list of those under way, each with its end on the
 * game's clock. That list decides what is playing, what to stop and which voices a volume change
 * must reach.
 */
#include "engine/audio/audio_source.h"

#include "engine/app.h"
#include "engine/scene/registry.h"

namespace engine {

REGISTER(AudioSource);

void AudioSource::Play() {
  // Only the source's own clip restarts; one-shots play on.
  std::erase_if(playing_, [&](const Playing& each) {
    if (!each.oneShot) app().speaker.Stop(each.voice);
    return !each.oneShot;
  });
  Begin(clip, false);
}

void AudioSource::PlayOneShot(AudioClip shot) { Begin(shot, true); }

void AudioSource::Stop() {
  for (const Playing& each : std::exchange(playing_, {})) app().speaker.Stop(each.voice);
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(playing_,
                             [&](const Playing& each) { return each.end > app().time.now; });
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
  std::erase_if(playing_, [&](const Playing& each) { return each.end <= app().time.now; });
  // The speaker is told only when `volume` has changed since the last look.
  if (std::exchange(heardVolume_, volume) == volume) return;
  for (const Playing& each : playing_) app().speaker.SetVolume(each.voice, volume);
}

void AudioSource::Begin(const AudioClip& sound, bool oneShot) {
  // Not `Running`: a source may be asked to play by a hook that runs just before its own.
  if (!sound || !Enabled() || !object->ActiveInHierarchy()) return;
  const bool endless = loop && !oneShot;
  // An endless sound never reaches its end, so it stays listed until it is stopped.
  const double end = endless ? HUGE_VAL : app().time.now + sound->length;
  playing_.push_back({app().speaker.Play(sound, volume, endless), end, oneShot});
}

}  // namespace engine
