/*
 * Dresses the bucket game with random bucket and token pictures, a sound for each main action, and
 * animated menus. Most overrides play a clip and pass the call on to BucketGame, which does the
 * sorting itself. The sound and music buttons take their pictures from the shared settings at
 * Start; after that each tap switches the setting and turns over the picture of the button that
 * was tapped.
 */
#include "activities/common/sound_settings.h"
#include "activities/sorting/common/bucket_game.h"

namespace activities {

/// Bucket sorting with buckets and word tokens in random colours.
class SortingManager final : public BucketGame {
 public:
  static inline Ref<SortingManager> Instance;

  std::vector<Sprite> bucketSpritesList, answersSpritesList;
  Ref<Object> dravuLabel, easyBtn, mediumBtn, hardBtn, audioPopup;
  Ref<Image> soundBtn, musicBtn;
  Sprite audioOnSprite, audioOffSprite;
  Sprite soundButtonOnSprite, soundButtonOffSprite, musicButtonOnSprite, musicButtonOffSprite;
  AudioClip dragAnswereAudioClip, openBucketAudioClip, levelSelectAudioClip, popUpAudioClip;
  AudioClip alertAudioClip, normalButtonAudioClip, musicAudioClip;

  void Declare(Members& members) override {
    BucketGame::Declare(members);
    FIELDS(bucketSpritesList, answersSpritesList, dravuLabel, easyBtn, mediumBtn, hardBtn,
           audioPopup, soundBtn, musicBtn, audioOnSprite, audioOffSprite, soundButtonOnSprite,
           soundButtonOffSprite, musicButtonOnSprite, musicButtonOffSprite, dragAnswereAudioClip,
           openBucketAudioClip, levelSelectAudioClip, popUpAudioClip, alertAudioClip,
           normalButtonAudioClip, musicAudioClip);
    HANDLERS(GotoSelectionCanvas, SoundOnOffSwitching, MusicOnOffSwitching, ChangeSoundButtonImage,
             ChangeMusicButtonImage, SettingPop, PopupAnimation, NormalButtonSound,
             AlertResultsSound, AssignMusicClip);
  }

 private:
  void Awake() override { Instance = this; }

  // --- The menu and the level screen.

  void Start() override {
    MenuScreenAnimation();
    UpdateSoundUI();
    UpdateMusicUI();
  }

  void MenuScreenAnimation() { tween::PunchPosition(dravuLabel, {0, 50}, 0.7f, 10, 1); }

  void GotoSelectionCanvas() {
    ShowLevelScreen();
    StartRoutine(AnimateLevelLables());
  }

  // The buttons appear at 0, 0.3 and 0.6 s.
  Routine AnimateLevelLables() {
    easyBtn->SetActive(true);
    co_await Seconds(0.3f);
    mediumBtn->SetActive(true);
    co_await Seconds(0.3f);
    hardBtn->SetActive(true);
  }

  void SelectLevel(const std::string& isLevelState) override {
    PlaySound(levelSelectAudioClip);
    BucketGame::SelectLevel(isLevelState);
  }

  void SettingPop() { PopupAnimation(audioPopup); }
  // Also a handler of its own, so the scene can shake an object of its choice, while SettingPop
  // always shakes audioPopup.
  void PopupAnimation(Ref<Object> obj) { tween::ShakeScale(obj, 0.3f, Vec2(0.3f), 5, 50); }

  // --- The board.

  Sprite ChooseBucketSprite() override { return app().random.Pick(bucketSpritesList); }

  Ref<Object> CreateToken(const ExerciseAnswers& answer) override {
    // The background is drawn even for an answer with a picture, which then does not use it. Each
    // token thus takes one draw here, whatever its row holds.
    const Sprite background = app().random.Pick(answersSpritesList);
    const Ref<Object> token = BucketGame::CreateToken(answer);
    if (!HasText(answer.ImagePath)) token->Get<Image>()->sprite = background;
    return token;
  }

  // The sound comes before the base class judges the drop, so it is heard whether or not the token
  // landed on an area.
  void AnswerHasDropped(Ref<Object> token, Ref<Object> parent, Ref<Object> area) override {
    PlaySound(dragAnswereAudioClip);
    BucketGame::AnswerHasDropped(token, parent, area);
  }

  void OpenBucket() override {
    PlaySound(openBucketAudioClip);
    BucketGame::OpenBucket();
  }

  void MapBucketDataOnResultUI() override {
    PlaySound(popUpAudioClip);
    BucketGame::MapBucketDataOnResultUI();
  }

  // --- Sound.

  void UpdateSoundUI() {
    soundBtn->sprite = SharedEffects().Enabled() ? audioOnSprite : audioOffSprite;
  }
  void UpdateMusicUI() {
    musicBtn->sprite = SharedMusic().Enabled() ? audioOnSprite : audioOffSprite;
  }

  void SoundOnOffSwitching() {
    SoundManagerDravu::Instance->SoundOnOff();
    ChangeAudioImage(Selected()->Get<Image>());
  }

  void MusicOnOffSwitching() {
    SoundManagerDravu::Instance->MusicOnOff();
    ChangeAudioImage(Selected()->Get<Image>());
  }

  // Goes by the name of the picture on show, not by the setting. A picture named "On" gives way to
  // the off one; another name, or no picture, gives way to the on one. It therefore stays true to
  // the setting only if Start has set the picture first.
  void ChangeAudioImage(const Ref<Image>& selectedAudio) {
    const Sprite& shown = selectedAudio->sprite;
    selectedAudio->sprite = shown && shown->name == "On" ? audioOffSprite : audioOnSprite;
  }

  // Works as one half of a pair with ChangeMusicButtonImage: the tapped button shows as on and the
  // one passed in as off. Just the pictures change here, not the volume of either.
  void ChangeSoundButtonImage(Ref<Image> musicButton) {
    Selected()->Get<Image>()->sprite = soundButtonOnSprite;
    musicButton->sprite = musicButtonOffSprite;
  }

  void ChangeMusicButtonImage(Ref<Image> soundButton) {
    Selected()->Get<Image>()->sprite = musicButtonOnSprite;
    soundButton->sprite = soundButtonOffSprite;
  }

  void NormalButtonSound() { PlaySound(normalButtonAudioClip); }
  void AlertResultsSound() { PlaySound(alertAudioClip); }
  // Hands this scene's clip to the shared sound manager, which is reached through its Instance and
  // so must exist before this is called.
  void AssignMusicClip() { SoundManagerDravu::Instance->SetBackgroundMusic(musicAudioClip); }
};

REGISTER(SortingManager);

}  // namespace activities
