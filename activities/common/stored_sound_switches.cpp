/*
 * Keeps an audio source's on or off state in step with a stored preference, which is what IsOn
 * reads, and captions the switch that shows it.
 */
#include "activities/common/stored_sound_switches.h"

namespace activities {

bool StoredSwitch::IsOn() const { return source->app().prefs.GetInt(key) != 0; }

void StoredSwitch::Set(bool on) const {
  source->SetEnabled(on);
  source->app().prefs.SetInt(key, on);
}

bool StoredSwitch::Apply() const {
  source->SetEnabled(IsOn());
  return IsOn();
}

bool StoredSwitch::Flip() const {
  // Goes by the stored choice, not by whether the source is enabled at the moment.
  Set(!IsOn());
  return IsOn();
}

void ShowOnOff(const Slider& slider, bool on, Align onAlign) {
  const Ref<Label> label = slider.object->Child<Label>("Fill Area/OnOffTxt");
  label->text = on ? "ON" : "OFF";
  label->align = on ? onAlign : Align::right;
  label->verticalAlign = VerticalAlign::middle;
}

StoredSwitch StoredSoundSwitches::Background(std::string key) const {
  return {std::move(key), audioSource->object->Child<AudioSource>("BackgroundSound")};
}

}  // namespace activities
