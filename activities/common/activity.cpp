#include "activities/common/activity.h"

#include <fmt/format.h>

namespace activities {
namespace {

/// The first manager under `object` that has sounds and no audio source of its own to play them
/// on, and so plays them on the shared sound manager; and those sounds.
std::pair<const Object*, std::vector<std::string_view>> SharedSoundsUnder(const Object& object) {
  for (const auto& component : object.Components()) {
    if (!dynamic_cast<Activity*>(component.get())) continue;
    const Members members = MembersOf(*component);
    if (!members.HasAudioSource() && !members.SoundFields().empty())
      return {&object, members.SoundFields()};
  }
  for (const Ref<Object>& child : object.Children()) {
    if (auto found = SharedSoundsUnder(*child); found.first) return found;
  }
  return {};
}

bool HasSoundManager(const Object& object) {
  if (object.Find<SoundManagerDravu>()) return true;
  return std::ranges::any_of(object.Children(),
                             [](const auto& child) { return HasSoundManager(*child); });
}

/// `PlaySound` would fail at the first tap, so the scene is refused when it is packed.
void RequireSoundManager(const Object& root) {
  const auto [game, sounds] = SharedSoundsUnder(root);
  if (game && !HasSoundManager(root)) {
    throw Error(
        "{} plays {} on the shared sound manager, which the scene lacks: add the "
        "sound-manager prefab",
        game->Path(), fmt::join(sounds, ", "));
  }
}

[[maybe_unused]] const bool kSoundManagerChecked = Registry::AddCheck(RequireSoundManager);

}  // namespace

void Activity::FixedUpdate() {
  if (app().input.BackHeld()) BackToVesk();
}

void Activity::ReloadForReplay(const std::string& key) {
  app().prefs.SetInt(key, 1);
  app().ReloadScene();
}

bool Activity::TakeReplayFlag(const std::string& key) {
  const bool replay = app().prefs.GetInt(key) == 1;
  if (replay) app().prefs.SetInt(key, 0);
  return replay;
}

}  // namespace activities
