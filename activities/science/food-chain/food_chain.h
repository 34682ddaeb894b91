#pragma once

#include <list>

#include "activities/common/flourish.h"
#include "activities/common/sound_settings.h"
#include "activities/science/food-chain/lesson.h"

namespace activities::food_chain {

class Turn;

/// A food web that the child fills with animals in five steps. A slot's first child is its cover,
/// and its second the tile that was put there.
class FoodChain final : public Activity, public SoundSwitches {
 public:
  static inline Ref<FoodChain> Instance;

  Ref<Object> animalsContainer, arrowsContainer, optionsScroller, animalsTemplate, overlay;
  std::vector<Sprite> animalsImages;  ///< Named after their slots; those of the first step first.
  int attempts = 0;                   ///< Wrong answers before one is prefilled.
  float speed = 0.7f;                 ///< Of the arrows' filling.
  Ref<Canvas> mainMenuCanvas, gamePlay, PopUpsCanvas;
  Ref<Object> mainPopup, instructionPopup1, instructionPopup2, guessAgain, resultPanel, decompose;
  Ref<ParticleSystem> particleEffec;
  Ref<Animator> anim;
  Ref<AudioSource> voiceOvers;
  AudioClip normalButtonAudioClip, dragAudioClip, correctAnswerAudioClip, wrongAnswerAudioClip,
      winningAudioClip;
  Ref<Object> gameLogo, playButton, tutorialBtn, settingBtn, vesk, sun, settingsImg, gamePlayHome,
      gamePlayVesk;

  void GotToGamePlay();
  void Play();
  void PlayAgain();
  void OnClickPopups(const std::string& name);
  void ClosePopups(int popUpNo);
  void OpenSettings();
  void CloseSettings();
  void ButtonClick() { PlaySound(normalButtonAudioClip); }

  void Declare(Members& members) override {
    Activity::Declare(members);
    SoundSwitches::Declare(members);
    FIELDS(animalsContainer, arrowsContainer, optionsScroller, animalsTemplate, overlay,
           animalsImages, mainMenuCanvas, gamePlay, PopUpsCanvas, mainPopup, instructionPopup1,
           instructionPopup2, guessAgain, resultPanel, decompose, particleEffec, anim, voiceOvers,
           normalButtonAudioClip, dragAudioClip, correctAnswerAudioClip, wrongAnswerAudioClip,
           winningAudioClip, gameLogo, playButton, tutorialBtn, settingBtn, vesk, sun, settingsImg,
           gamePlayHome, gamePlayVesk);
    OPTIONAL_FIELDS(attempts, speed);
    HANDLERS(GotToGamePlay, Play, PlayAgain, OnClickPopups, ClosePopups, OpenSettings,
             CloseSettings, ButtonClick);
  }
  void Validate() const override;

 protected:
  void Awake() override { Instance = this; }
  void OnEnable() override {
    DragMe::objectDropped.Subscribe(this, &FoodChain::AlphabetHasDropped);
  }
  void OnDisable() override { DragMe::objectDropped.Unsubscribe(this); }
  void Start() override;
  void Update() override;

 private:
  // The rules, in food_chain.cpp.
  Ref<Object> Slot(const std::string& name) const { return animalsContainer->Child(name); }
  Ref<Object> Strip() const { return optionsScroller->Child("OptionsContainer"); }
  Routine PopImagesStep1();
  void PopImages(size_t from, size_t to);
  void OpenSlots();
  void AlphabetHasDropped(Ref<Object> droppedObject, Ref<Object> objectParent,
                          Ref<Object> droppingContainer);
  void ExerciseCompleteChecking();
  Routine RightAnswer();
  void WrongAnswer();
  Routine PrefilledAnswer(Prefill prefill);
  Wait Feed(const Feeding& feeding);
  Routine Explain(Speech speech, float voiceDelay);
  void MoveToNextStep();
  Routine Decompose();
  void DeleteOldInstances();

  // The menu and the popups, in food_chain_screens.cpp.
  Routine MainMenuAnimation();
  void ShowLessonScreen();
  void SunAnimation();
  void AnimateCorrectTile(Ref<Object> tile);
  void Voice(const std::string& path);
  Routine MainPopup();
  Routine StartGame();
  Routine AwaitTurn(const Turn& turn);
  Routine Say(Speech speech, float voiceDelay);
  Routine VoiceAfter(float seconds, std::string path);
  Routine InstructionPopup(Speech speech);
  Routine GuessAgain(std::string instruction);
  Routine ins(std::vector<std::string> texts);
  Routine closeInstructionPopupsAnimations();
  Routine Results();
  Routine CloseResultPopup();

  /// All that a replay starts afresh.
  struct Progress {
    size_t step = 0;
    bool isDecided = false;    ///< The step is answered and is being explained.
    bool isPrefilled = false;  ///< The first of the step's two slots was.
    bool isStarted = false;
    bool endGame = false;
    int noOfTries = 0;
    Arrows arrows;
    std::vector<Vec2> positions;  ///< Of the slots, before the decomposers took them.
  } lesson;
  Ref<Task> co, guessing;
  /// The popups beside the web that wait to speak; the first one speaks.
  std::list<const Turn*> speakers;
  friend class Turn;
};

/// A place in the line of the popups beside the web, which share one place and so speak in turn.
/// It is held by a routine, and left when that routine ends or is stopped.
class Turn {
 public:
  enum Kind {
    lesson,   ///< Waits for those before it; a replay gives way to it.
    replay,   ///< Waits for those before it.
    closing,  ///< Goes first, for the moment that the popups take to leave.
  };
  Turn(FoodChain& chain, Kind kind);
  ~Turn();
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

  const Kind kind;
  bool IsFirst() const { return chain_->speakers.front() == this; }

 private:
  Ref<FoodChain> chain_;
  std::list<const Turn*>::iterator place_;
};

/// Ends the routine, if it still runs.
inline void Stop(const Ref<Task>& task) {
  if (task) task->Stop();
}

}  // namespace activities::food_chain
