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

  void SoundOnOffAndImageSwitching() {
    SoundManagerDravu::Instance->SoundOnOff();
    UpdateSwitches();
  }

  void MusicOnOffAndImageSwitching() {
    SoundManagerDravu::Instance->MusicOnOff();
    UpdateSwitches();
  }

  void UpdateSwitches() {
    soundBtn->sprite = SharedEffects().Enabled() ? soundButtonOnSprite : soundButtonOffSprite;
    musicBtn->sprite = SharedMusic().Enabled() ? musicButtonOnSprite : musicButtonOffSprite;
  }
};

REGISTER(ExpertSortingManager);

}  // namespace activities
