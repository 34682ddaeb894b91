#pragma once

#include "activities/common/stored_sound_switches.h"

namespace activities::iceball {

/// Named in the instruction. Only even and odd numbers can be played.
enum class QuestionType { EVEN, ODD, VOWELS, ROMAN };
inline auto EnumNames(QuestionType) { return std::array{"EVEN", "ODD", "VOWELS", "ROMAN"}; }

using HitOnIceberg = Event<Ref<Object>>;

/// One numbered ball of the pool. While active it sinks at a steady speed; on touching the iceberg
/// or another ball it tumbles under gravity, and it puts itself away at the reset boundary.
class Iceball final : public Component, public ContactListener, public PointerListener {
 public:
  static inline HitOnIceberg hitOnIceberg;

  float speed = 1;  ///< World units a second.
  bool isHitWithIceberg = false;

  void ClickOnIceBall();
  void MoveIceBalls();

  void Declare(Members& members) override {
    FIELDS(speed);
    HANDLERS(ClickOnIceBall);
  }
  // Faster, and a ball could pass the iceberg between two steps.
  void Validate() const override {
    Require(speed > 0 && speed <= 20, "an iceball must fall, and slowly enough to be tapped");
  }

  void OnCollisionEnter(const Contact& contact) override;
  void OnPointerDown(const PointerEvent&) override { ClickOnIceBall(); }

 protected:
  void OnEnable() override;
  void OnDisable() override { CancelTimers(); }

 private:
  void Tumble();
};

/// The iceball game: tap every falling ball of the tested parity before it cracks the iceberg.
class ShootingManager final : public Activity, public StoredSoundSwitches {
 public:
  static inline Ref<ShootingManager> Instance;

  Ref<Object> iceballTemplate;
  int noOfIceball = 0;
  std::vector<Color> colorList;
  int evenOddRangeMin = 0, evenOddRangeMax = 0;
  bool testEven = true;
  QuestionType questionType = QuestionType::EVEN;
  std::string instructionTxt =
      "Oh no! Polly the Polar Bear is in danger! Identify {0} NUMBERS to save her.";
  Ref<Object> spawnParent, lives;
  std::vector<Ref<Object>> crackList;
  Ref<Object> iceberg, bear;
  Sprite blueHeart, redHeart, happyBear;
  Ref<Object> menuCanvas, GamePlayCanvas, popup, gameoverPopup, audioPopup;
  Ref<Label> gameoverScoreTxt, gameoverHighScoreTxt, scoreTxt;
  AudioClip buttonSound, popupSound, correctSound, inCorrectSound, liveLostSound,
      icebergSinkingSound, gameOverSound;

  // --- Handlers.
  void Play();
  void ClosePopup();
  void Reset(bool isGameover);
  void Options();
  void SwitchMusicState();
  void SwitchSoundState();
  void Tutorial() override;
  void ButtonClickSound() { PlayEffect(buttonSound); }

  // --- For the balls.
  void IceballPop(Ref<Object> iceball);
  void IceballHitWithIceberg(Ref<Object> iceball);

  void Declare(Members& members) override {
    Activity::Declare(members);
    StoredSoundSwitches::Declare(members);
    FIELDS(iceballTemplate, noOfIceball, colorList, evenOddRangeMin, evenOddRangeMax, testEven,
           questionType, spawnParent, lives, crackList, iceberg, bear, blueHeart, redHeart,
           happyBear, menuCanvas, GamePlayCanvas, popup, gameoverPopup, gameoverScoreTxt,
           gameoverHighScoreTxt, scoreTxt, audioPopup, buttonSound, popupSound, correctSound,
           inCorrectSound, liveLostSound, icebergSinkingSound, gameOverSound);
    OPTIONAL_FIELDS(instructionTxt);
    HANDLERS(Play, ClosePopup, Reset, Options, SwitchMusicState, SwitchSoundState,
             ButtonClickSound);
  }
  void Validate() const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override {
    Iceball::hitOnIceberg.Subscribe(this, &ShootingManager::IceballHitWithIceberg);
  }
  void OnDisable() override { Iceball::hitOnIceberg.Unsubscribe(this); }
  void Update() override { GameStatus(); }

 private:
  /// Whether the number on the ball is of the tested parity.
  bool IsTarget(Ref<Object> iceball) const;
  void AddTags();
  void StartGame();
  void GenerateListForEvenOddNumbers();
  void InstantiateIceballs();
  void GenerateListOfSpawnPositions();
  void GenerateListOfLives();
  void DropIceBalls();
  int GetUniqueRandomNumber();
  void DamageIceberg();
  void GameStatus();
  void UpdateScore();
  void ShowMessage(const std::string& msg, QuestionType quesType);
  void SaveGameEndScore();
  void ShowGameEndScore();
  void ResetIceballs();
  void ResetLives();
  void ResetCracks();
  void StopEndSequences();
  Routine DisableFallingIceballsForReuse(Ref<Object> iceball, float duration);
  Routine DestroyIceberg();
  Routine DisplayGameEndScreen();

  Ref<Slider> musicSlider, soundSlider;
  std::vector<Ref<Object>> iceballList;
  std::vector<int> evenOrOddList;
  std::vector<Ref<Object>> spwanPositionsList, livesList;
  int crackCounter = 0, scoreCount = 0;
  bool isGameEnd = false, isFirstTime = true;
  Vec2 icebergPosition{0};
  std::vector<Ref<Task>> endSequences, putAways;
};

}  // namespace activities::iceball
