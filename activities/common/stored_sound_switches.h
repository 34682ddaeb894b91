#pragma once

#include "activities/common/activity.h"

namespace activities {

/// An audio source that is on or off as a preference key says. A missing key is off.
struct StoredSwitch {
  std::string key;
  Ref<AudioSource> source;

  bool IsOn() const;
  /// Switches the source and stores the choice.
  void Set(bool on) const;
  /// Switches the source by what is stored, and returns that.
  bool Apply() const;
  /// Returns whether it is now on.
  bool Flip() const;
};

/// Writes "ON" or "OFF" on a switch's caption, "Fill Area/OnOffTxt" under the slider, so that it
/// clears the knob at the other end: "OFF" to the right, "ON" as the activity places it.
void ShowOnOff(const Slider& slider, bool on, Align onAlign);

/// For a manager that plays on audio sources of its own, and keeps their switches under the keys
/// "sound" and "music"; goes with the "own-audio" prefab. Activities differ in which key goes with
/// which source, so each names it: `Effects("sound").Flip()`.
struct StoredSoundSwitches {
  Ref<AudioSource> audioSource;  ///< Plays every effect; its child "BackgroundSound" the tune.

  StoredSwitch Effects(std::string key) const { return {std::move(key), audioSource}; }
  StoredSwitch Background(std::string key) const;
  void PlayEffect(const AudioClip& clip) const { audioSource->PlayOneShot(clip); }

  void Declare(Members& members) { FIELDS(audioSource); }
};

}  // namespace activities
