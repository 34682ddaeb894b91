/*
 * Handles the menus around a race and keeps their state in stored preferences. Start reads the
 * replay flag to decide whether to go straight to the selection screen, then applies both sound
 * switches. Each switch flips its stored value first and then updates its audio source and button
 * from it, so the two cannot disagree.
 */
#include "activities/racing/common/race_menus.h"

namespace activities {
namespace {

constexpr char kPlayAgainKey[] = "isPlayAgain_SQ";
constexpr char kMusicKey[] = "music_SQ";
constexpr char kSoundKey[] = "sound_SQ";

}  // namespace

void RaceMenus::Declare(Members& members) {
  Activity::Declare(members);
  FIELDS(menuCanvas, optionPopup, audioSource, buttonClickSound, musicBtn, soundBtn, audioOnSprite,
         audioOffSprite, audioOnColor, audioOffColor);
  HANDLERS(PlayAgain, Options, Music, Sound, ButtonClickSound);
  members.AddField(names.selectionCanvas, selectionCanvas, true);
  members.AddField(names.selectionSound, selectionSound, true);
  members.AddHandler(names.GotoSelectionCanvas, this, &RaceMenus::GotoSelectionCanvas);
  members.AddHandler(names.SelectionSound, this, &RaceMenus::SelectionSound);
}

void RaceMenus::Start() {
  // The flag is only read here: it holds until Home or the end of the run.
  if (app().prefs.GetInt(kPlayAgainKey) == 1) ShowSelection();
  UpdateMusicUI();
  UpdateSoundUI();
}

// Without this, the next run would skip the menu.
void RaceMenus::OnQuit() { app().prefs.SetInt(kPlayAgainKey, 0); }

void RaceMenus::GotoSelectionCanvas() {
  ButtonClickSound();
  ShowSelection();
}

void RaceMenus::ShowSelection() {
  selectionCanvas->SetActive(true);
  menuCanvas->SetActive(false);
}

void RaceMenus::PlayAgain() {
  ButtonClickSound();
  ReloadForReplay(kPlayAgainKey);
}

// The pause lets the click be heard before the reload. The flag is cleared before it, since the
// reloaded scene's Start would otherwise open the selection screen.
Routine RaceMenus::GotoHomeAfterPlaySound() {
  ButtonClickSound();
  co_await Seconds(0.2f);
  app().prefs.SetInt(kPlayAgainKey, 0);
  app().ReloadScene();
}

void RaceMenus::Tutorial() {
  ButtonClickSound();
  Activity::Tutorial();
}

void RaceMenus::Options() {
  ButtonClickSound();
  optionPopup->SetActive(true);
}

void RaceMenus::Music() {
  Flip(kMusicKey);
  UpdateMusicUI();
  ButtonClickSound();
}

void RaceMenus::Sound() {
  Flip(kSoundKey);
  UpdateSoundUI();
  ButtonClickSound();  // Last, so that it is heard only when the effects have just come on.
}

// Only 1 counts as on, so any other stored value flips to 1.
void RaceMenus::Flip(const std::string& key) {
  app().prefs.SetInt(key, app().prefs.GetInt(key) == 1 ? 0 : 1);
}

void RaceMenus::UpdateMusicUI() {
  ShowSwitch(kMusicKey, *audioSource->object->Child<AudioSource>("BackgroundSound"), *musicBtn);
}

// Clicks and effects play through audioSource itself, while the music has a child source, so
// either can be silenced alone.
void RaceMenus::UpdateSoundUI() { ShowSwitch(kSoundKey, *audioSource, *soundBtn); }

void RaceMenus::ShowSwitch(const std::string& key, AudioSource& source, Image& button) {
  const bool on = app().prefs.GetInt(key) == 1;
  source.SetEnabled(on);
  button.sprite = on ? audioOnSprite : audioOffSprite;
  button.object->Child<Label>("Text")->color = on ? audioOnColor : audioOffColor;
}

// On the first pick previousSelectedCar is empty and nothing rolls back. Only "CarImg" moves, so
// the rest of the choice stays in place.
Sprite CarChoice::Select(Ref<Object> choice) {
  if (previousSelectedCar) tween::MoveLocalY(previousSelectedCar->Child("CarImg"), 0, 1);
  tween::MoveLocalY(choice->Child("CarImg"), -70, 1);
  previousSelectedCar = choice;
  return choice->Child<Image>("CarImg")->sprite;
}

}  // namespace activities
