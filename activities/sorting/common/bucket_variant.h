/*
 * Gives moments of the sorting game their sounds and slides the menu's buttons in. The overrides
 * play a clip and leave the work itself to BucketGame, so a derived game that overrides them again
 * has to call these versions to keep both the sound and the step.
 */
#pragma once

#include "activities/sorting/common/bucket_game.h"

namespace activities {

/// What expert and beginner sorting have in common: their sounds and the menu's sliding buttons.
class BucketVariant : public BucketGame {
 public:
  Ref<Object> buttons;
  AudioClip buttonPressAudioClip, PopUpAudioClip, dragAudioClip, alertAudioClip;
  AudioClip resultscreenAudioClip, gameonAudioClip;

  void Declare(Members& members) override {
    BucketGame::Declare(members);
    FIELDS(buttons, buttonPressAudioClip, PopUpAudioClip, dragAudioClip, alertAudioClip,
           resultscreenAudioClip, gameonAudioClip);
    HANDLERS(NormalButtonSound, AlertSound);
  }

 protected:
  void SlideButtonsIn() {
    buttons->SetActive(true);
    tween::MoveAnchored(buttons, {0, 0}, 1).Snap();
  }

  void SelectLevel(const std::string& isLevelState) override {
    PlaySound(gameonAudioClip);
    BucketGame::SelectLevel(isLevelState);
  }

  void AnswerHasDropped(Ref<Object> token, Ref<Object> parent, Ref<Object> area) override {
    PlaySound(dragAudioClip);
    BucketGame::AnswerHasDropped(token, parent, area);
  }

  void OpenBucket() override {
    BucketGame::OpenBucket();
    PlaySound(PopUpAudioClip);
  }

  void MapBucketDataOnResultUI() override {
    // Both GameOver and TimeOut come through here, and each runs only after playing_ was cleared,
    // so a game sounds this once.
    PlaySound(resultscreenAudioClip);
    BucketGame::MapBucketDataOnResultUI();
  }

 private:
  void NormalButtonSound() { PlaySound(buttonPressAudioClip); }
  void AlertSound() { PlaySound(alertAudioClip); }
};

}  // namespace activities
