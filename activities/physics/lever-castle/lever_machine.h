#pragma once

#include "activities/common/stored_sound_switches.h"

namespace activities::lever {

/// The lever castle: a ball on a lever over a fulcrum that the child slides, and a castle whose
/// parts must be knocked down one at a time, each before its clock runs out.
class LeverMachine final : public Activity, public StoredSoundSwitches {
 public:
  static inline Ref<LeverMachine> Instance;
  /// Time ran out with blocks of the focused part down: they fly back, and so does the ball.
  static inline Event<> buildingCompleted;
  /// A part other than the last is down, and stays down.
  static inline Event<> makeBlocksDeaf;
  /// Every fallen block flies back.
  static inline Event<> resetCastle;

  Ref<Rigidbody> lever;
  Ref<Object> fulcrum, forceArea;
  float speed = 0;  ///< Of the throw's angular impulse.
  Ref<Object> fulcrumLeftLimit, fulcurmRightLimit;
  float timeForDestroy = 60;  ///< Seconds for one part.
  Ref<Label> timmerTxt;
  Ref<Object> ball;
  Color ballTrailLineMaterial;
  Ref<Object> messagesPopup, popUp;
  std::string instructionMsg, directionMsg, loseMsg, wrongHitMsg;
  Ref<Object> sky, rainEffect, rainAudioSource;
  Sprite sunnySprite, rainySprite;
  bool isChangeWeather = false;
  Ref<Object> menuCanvas, gameCanvas, tutorialCanvas;
  Ref<Object> settingsPopup, audioPopup, congratulationPopup;
  AudioClip buttonSound, messagesSound, popupSound, congratulationSound;
  AudioClip rightHitSound, wrongHitSound, blockFallSound;

  /// Blocks of the focused part that reached the ground since the count was last cleared.
  int fallenBlocksCount = 0;

  // Handlers.
  void Play();
  void Goto();
  void Reset();
  void PlayAgain();
  void ChangingWeather();
  void Information();
  void Settings();
  void Exit();
  void Home() override;
  void Tutorial() override;
  void SwitchMusicState();
  void SwitchSoundState();
  void ButtonClickSound() { PlayEffect(buttonSound); }
  void PlayBackgroundAudio(AudioClip clip);

  // For the ball and the blocks.
  void PlayEffect(const AudioClip& clip) const { audioSource->PlayOneShot(clip); }
  /// A block reached the ground; only those of the focused part count.
  void BlockFell(const Object& block);
  bool IsPlaying() const { return isGameStarted; }
  int FocusedPart() const { return currentCastlePart; }
  Routine ShowMessages(float appearingDuration, float duration, std::string textMessage);
  Routine BlinkFocusedPart(float blinkDuration);

  void Declare(Members& members) override;
  void Validate() const override;

 protected:
  void Awake() override { Instance = this; }
  void Start() override;
  void Update() override;

 private:
  void StartGame();
  void CastleInfo();
  void FocusedCastlePart();
  void InitCastleBlocksTag();
  void ApplyForce();
  void AdjustFulcrum(Vec2 mousePosition);
  void Clock();
  void TargertAccomplishChecking();
  void CastlePartDestroyTimeChecking();
  void CastlePartHasDemolished();
  void CastleHasDemolished();
  Routine ShowPopup(float duration, std::string textMessage);
  /// The message strip and the popup: a card with a "Text" that an animator brings in.
  static void ShowCard(const Ref<Object>& card, const std::string& state, const std::string& text);
  static void HideCard(const Ref<Object>& card);
  Routine JumpToNextPart();
  Routine ResetTimmerAfterWait();

  /// Whether a collider with that tag lies under the finger.
  Ref<Object> TouchedWith(const std::string& tag) const;
  /// A popup that covers the screen stands between the finger and the lever; the small card of a
  /// lost countdown does not, since the next countdown runs under it.
  bool Covered() const;
  Ref<Object> FocusedPartObject() const { return currentCastlePartsList[currentCastlePart]; }
  Ref<Slider> SliderOf(const std::string& name) const;

  Ref<Object> currentCastle;
  std::vector<Ref<Object>> currentCastlePartsList;
  int currentCastlePart = 0;
  int totalBlocksCount = 0;
  float timeLeft = 0;
  bool isTimeOver = false, isCriticalTime = true, isGameStarted = false;
  Ref<Task> instruction, nextPart, timerRestart;
  Ref<Slider> musicSlider, soundSlider;
};

/// "mm:ss" of the minutes and whole seconds left; nothing below zero is shown.
std::string ClockText(float secondsLeft);

}  // namespace activities::lever
