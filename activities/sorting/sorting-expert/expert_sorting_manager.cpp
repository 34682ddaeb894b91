#include "activities/common/sound_settings.h"
#include "activities/sorting/common/bucket_variant.h"

namespace activities {

/// Bucket sorting with buckets and tokens just as their templates have them.
class ExpertSortingManager final : public BucketVariant {
 public:
  static inline Ref<ExpertSortingManager> Instance;

  Ref<Image> soundBtn, musicBtn;
  Sprite soundButtonOnSprite, soundButtonOffSprite, musicButtonOnSprite, musicButtonOffSprite;

  void Declare(Members& members) override {
    BucketVariant::Declare(members);
    FIELDS(soundBtn, musicBtn, soundButtonOnSprite, soundButtonOffSprite, musicButtonOnSprite,
           musicButtonOffSprite);
    HANDLERS(GotoSelectionCanvas, SoundOnOffAndImageSwitching, MusicOnOffAndImageSwitching);
  }

 private:
  void Awake() override { Instance = this; }

  void Start() override {
    SlideButtonsIn();
    UpdateSwitches();
  }

  void GotoSelectionCanvas() { ShowLevelScreen(); }

  // Each switch turns over its own picture, which the menu set from the sound manager; the other
  // switch, which the scene passes, stays as it is.
  void SoundOnOffAndImageSwitching(Ref<Image> /*musicButton*/) {
    SoundManagerDravu::Instance->SoundOnOff();
    TurnOver(Selected()->Get<Image>(), "On", soundButtonOnSprite, soundButtonOffSprite);
  }

  void MusicOnOffAndImageSwitching(Ref<Image> /*soundButton*/) {
    SoundManagerDravu::Instance->MusicOnOff();
    TurnOver(Selected()->Get<Image>(), "MusicOn", musicButtonOnSprite, musicButtonOffSprite);
  }

  static void TurnOver(const Ref<Image>& button, std::string_view onName, const Sprite& on,
                       const Sprite& off) {
    button->sprite = button->sprite && button->sprite->name == onName ? off : on;
  }

  void UpdateSwitches() {
    soundBtn->sprite = SharedEffects().Enabled() ? soundButtonOnSprite : soundButtonOffSprite;
    musicBtn->sprite = SharedMusic().Enabled() ? musicButtonOnSprite : musicButtonOffSprite;
  }
};

REGISTER(ExpertSortingManager);

}  // namespace activities
