#pragma once

#include "bridge/bridge.h"

namespace activities {

using namespace bridge;
using namespace engine;

/// Plays an effect on the shared sound manager, which a scene has from the `sound-manager` prefab.
inline void PlaySound(const AudioClip& clip) {
  Require(static_cast<bool>(SoundManagerDravu::Instance),
          "a sound is played, but the scene has no sound manager: add the sound-manager prefab");
  SoundManagerDravu::Instance->PlayAudioClip(clip);
}

/// For a `Validate`: that `holder` has a child at `path` with a `T`, which the code looks up by
/// name.
template <class T>
void RequireChild(const Ref<Object>& holder, std::string_view path) {
  const Ref<Object> child = holder->FindChild(path);
  Require(child && child->Find<T>(), fmt::format("{} needs a child {}", holder->Path(), path));
}

/// What the manager of every activity does alike: Back, Home and the tutorial button.
class Activity : public Component {
 public:
  /// Returns the child to the host.
  void BackToVesk() { ReturnToHost(app()); }
  /// Starts the scene afresh.
  virtual void Home() { app().ReloadScene(); }
  virtual void Tutorial() { app().host.ShowToast("Under Construction. Coming Soon!"); }

  void Declare(Members& members) override { HANDLERS(BackToVesk, Home, Tutorial); }

 protected:
  void FixedUpdate() override;

  /// The control that was pressed last.
  Ref<Object> Selected() const { return app().events.selected; }

  /// Reloads the scene with a note to skip the menu, which `TakeReplayFlag` then finds, once.
  void ReloadForReplay(const std::string& key);
  bool TakeReplayFlag(const std::string& key);
};

}  // namespace activities
