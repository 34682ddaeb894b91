/*
 * Runs the beginner's activity from an animated menu, through the level screen and an instruction
 * popup, to the board. Choosing a level just records it in level and isEasy. GotoGamePlayCanvas
 * opens the popup over the board, and closing that popup calls the base class's level method,
 * which starts the clock. The flags leftMenu_ and instructing_ make repeated taps harmless to that
 * sequence. The settings and tutorial panels run as separate routines beside it.
 */
#include "activities/common/flourish.h"
#include "activities/common/sound_settings.h"
#include "activities/sorting/sorting-beginner/beginner_board.h"

namespace activities {

/// Bucket sorting for the youngest: lively menus, and a clock that waits for the instructions.
class DravuBeginner final : public BeginnerBoard, private VolumeSliders {
 public:
  static inline Ref<DravuBeginner> Instance;

  Ref<Object> gameLogo, editionTxt, playBtn, settingsBtn, tutorialBtn;
  Ref<Object> playLayer, settingsLayer, tutorialLayer;  ///< The buttons' faces, which sink.
  Ref<Object> home, vesk, easybtn, mediumBtn, hardBtn;
  std::vector<Ref<Object>> menuStars, levelStars;
  Ref<Object> audioPanel, instructionPopUp;  ///< The body of each is its child "Background".
  AudioClip timesUpAudioClip, instructionPopupAudioClip;

  void Declare(Members& members) override {
    BeginnerBoard::Declare(members);
    VolumeSliders::Declare(members);
    FIELDS(gameLogo, editionTxt, playBtn, settingsBtn, tutorialBtn, playLayer, settingsLayer,
           tutorialLayer, home, vesk, easybtn, mediumBtn, hardBtn, menuStars, levelStars,
           audioPanel, instructionPopUp, timesUpAudioClip, instructionPopupAudioClip);
    HANDLERS(LevelSelection, OpenAudioPanel, CloseAudioPanel, OpenTutorialPanel, Closeinspopup);
  }

 private:
  void Awake() override { Instance = this; }

  void Start() override {
    Log("{}", app().host.PersistentDataFolder().string());
    UpdateMusicSlider();
    UpdateSoundSlider();
    StartRoutine(MenuAnimation());
  }

  // --- The menu and the level screen.

  static void Twinkle(const std::vector<Ref<Object>>& stars) {
    for (const auto& star : stars) tween::Scale(star, 1, 1).Loop();
  }

  Routine MenuAnimation() {
    Twinkle(menuStars);
    SlideButtonsIn();
    tween::MoveAnchoredY(gameLogo, 0, 1);
    tween::ShakeScale(gameLogo, 1, Vec2(1), 10, 90);
    tween::MoveAnchoredX(editionTxt, 0, 0.5f);
    co_await Seconds(0.5f);
    tween::PunchScale(editionTxt, Vec2(0.5f), 1, 1, 1);
    FullTurn(playBtn, 0.7f);
    tween::MoveAnchored(settingsBtn, {-284, -34}, 0.3f);
    tween::MoveAnchored(tutorialBtn, {284, -34}, 0.3f);
    co_await Seconds(0.3f);
    for (const auto& button : {settingsBtn, tutorialBtn})
      tween::PunchScale(button, Vec2(0.3f), 1, 1, 1);
  }

  void LevelSelection() {
    // A second run could bring the level screen back over a game already begun.
    if (!std::exchange(leftMenu_, true)) StartRoutine(GotoSelectionCanvas());
  }

  Routine GotoSelectionCanvas() {
    tween::MoveAnchoredY(playLayer, 20, 0.1f);
    // The play button's face has 0.1 s to sink, so the movement is seen before the level screen
    // replaces the menu.
    co_await Seconds(0.3f);
    ShowLevelScreen();
    for (const auto& button : {vesk, home}) tween::ShakeScale(button, 0.5f, Vec2(1), 1, 90);
    Twinkle(levelStars);
    const std::array levels{easybtn, mediumBtn, hardBtn};
    // The wait inside the loop makes the buttons bounce one after another, 0.3 s apart.
    for (const auto& button : levels) {
      tween::PunchScale(button, Vec2(0.3f), 0.5f, 1, 1);
      co_await Seconds(0.3f);
    }
  }

  void OpenAudioPanel() { StartRoutine(OpenSettings()); }
  Routine OpenSettings() {
    tween::MoveAnchoredY(settingsLayer, 10, 0.1f);
    co_await Seconds(0.3f);
    audioPanel->SetActive(true);
    tween::Scale(audioPanel->Child("Background"), 1, 0.5f);
  }

  void CloseAudioPanel() { StartRoutine(CloseSettings()); }
  Routine CloseSettings() {
    tween::MoveAnchoredY(settingsLayer, 17, 0.3f);
    co_await Seconds(0.3f);
    tween::Scale(audioPanel->Child("Background"), 0, 0.5f);
    co_await Seconds(0.3f);
    audioPanel->SetActive(false);
  }

  void OpenTutorialPanel() { StartRoutine(tutorialSettings()); }
  Routine tutorialSettings() {
    tween::MoveAnchoredY(tutorialLayer, 10, 0.1f);
    co_await Seconds(0.3f);
    Tutorial();
    co_await Seconds(0.3f);
    tween::MoveAnchoredY(tutorialLayer, 17, 0.1f);
  }

  // --- The game. A level is only noted; its clock starts when the instructions have closed.

  void EasyLevel() override {
    level = 0;
    isEasy = true;
  }
  void MediumLevel() override { level = 1; }
  void HardLevel() override { level = 2; }
  bool HasMissedBucket() const override { return !isEasy; }
  // MediumLevel and HardLevel leave isEasy alone, so it is cleared here. Otherwise a hard game
  // after an easy one would have no missed bucket.
  void Restart() override {
    isEasy = false;
    BeginnerBoard::Restart();
  }

  void GotoGamePlayCanvas() override {
    BeginnerBoard::GotoGamePlayCanvas();
    instructionPopUp->SetActive(true);
    StartRoutine(InstructionOpen());
  }

  Routine InstructionOpen() {
    PlaySound(instructionPopupAudioClip);
    co_await Seconds(0.01f);
    tween::Scale(instructionPopUp->Child("Background"), 1, 1);
    // From here on Closeinspopup responds; a tap before the popup has begun to open does nothing.
    instructing_ = true;
  }

  void Closeinspopup() {
    // The exchange lets one tap through for each opening, so a double tap cannot start the clock
    // twice.
    if (std::exchange(instructing_, false)) StartRoutine(CloseInstructionPopup());
  }

  Routine CloseInstructionPopup() {
    tween::Scale(instructionPopUp->Child("Background"), 0, 0.5f);
    co_await Seconds(0.3f);
    instructionPopUp->SetActive(false);
    // The calls name BeginnerBoard because this class's own overrides would merely note the level
    // again and start no clock.
    if (level == 1) BeginnerBoard::MediumLevel();
    if (level == 2) BeginnerBoard::HardLevel();
  }

  // This is a plain function that hands back the base class's routine, so the sound plays at the
  // call itself and not when the routine is first resumed.
  Routine TimeOut() override {
    PlaySound(timesUpAudioClip);
    return BeginnerBoard::TimeOut();
  }

  int level = 0;        // Which clock the closing of the instructions starts.
  bool isEasy = false;  // Played as "Easy", which lists no missed tokens.
  // leftMenu_ is never set back, so the menu can be left once in the life of this object.
  // instructing_ goes up and down with each popup.
  bool leftMenu_ = false, instructing_ = false;
};

REGISTER(DravuBeginner);

}  // namespace activities
