#pragma once

#include "activities/sorting/common/bucket_variant.h"

namespace activities {

/// The beginner's board: tokens show the scene's own pictures, and a bucket's slots go out again
/// as its tokens are taken away.
class BeginnerBoard : public BucketVariant {
 public:
  std::vector<Sprite> imageCategorization;  ///< One for each answer row, in order.

  void Declare(Members& members) override {
    BucketVariant::Declare(members);
    FIELDS(imageCategorization);
  }

 private:
  bool PopulateBucketsQuestions() override;
  Ref<Object> CreateToken(const ExerciseAnswers& answer) override;
  size_t OwnPictures() const override { return imageCategorization.size(); }
  int BandBelowMiddle() const override { return 50; }
  int TokensOnBoard() const override { return 24; }

  void AnswerHasDropped(Ref<Object> token, Ref<Object> parent, Ref<Object> area) override;
  bool Scatters(const std::string& area) const override;
  void BucketEffects(const Ref<Object>& bucket) override;
  void HideSlot(const Ref<Object>& bucket);
  void OpenBucket() override;
  void CloseBucket() override;

  size_t indexImgs = 0;
  bool isBucketOpen = false;
  int bucketAnswerCount = 0;
};

}  // namespace activities
