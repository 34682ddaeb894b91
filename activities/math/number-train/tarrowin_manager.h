#pragma once

#include "activities/common/sound_settings.h"

namespace activities {

/// The number train: its menu, its popups, and the ring of block rows that makes the endless track.
class TarrowinManager final : public Activity, public SoundSwitches {
 public:
  static inline Ref<TarrowinManager> Instance;
  /// From a second after Play until the scene is reloaded.
  static inline bool isGameRunning = false;

  int compartmentLength = 0;

  void Play();
  void Replay();
  void OpenSettings();
  void CloseSettings();
  void NormalButtonClick() { PlaySound(buttonClickAudio); }
  void CoinSound() { PlaySound(coinAudio); }
  void SmashSound() { PlaySound(smashAudio); }
  void GameOver() { StartRoutine(ShowGameOverScreen()); }

  void Declare(Members& members) override;
  void Validate() const override;

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override {}  // Back does nothing here.
  void Update() override;

  Routine MenuAnimation();
  Routine StartGame(float duration);
  Routine ShowGameOverScreen();
  void AddTag();
  void GenerateBlocks();
  void InsertNumberInTheBlocks(Ref<Object> blockObject);
  void InsertNumberInTheFoods(Ref<Object> foodObject);
  void ShowWithNumber(Ref<Object> item, int range);

  Ref<Object> TitleFirstImg, TitleSecondImg, PlayBtn, SettingBtn, TutorialBtn, TrainImg;
  Ref<Canvas> menuCanvas, gameplayCanvas;
  Ref<Object> settingPanel, settingPopup, scorePanel, scorePopup, train, blockSpawnPosition;
  int foodNumberRange = 0, blockNumberRange = 0;
  std::vector<Ref<Object>> blocksList, blocksParentObjectList, foodsParentObjectList;
  AudioClip buttonClickAudio, coinAudio, smashAudio, gameoverAudio;

  size_t currentBlockIndex = 0;
  Ref<Object> currentBlock;
};

}  // namespace activities
