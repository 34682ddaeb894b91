/*
 * Gives tokens the scene's pictures in turn and keeps an open bucket's slots in step with its
 * tokens. OpenBucket counts the tokens in the popup, AnswerHasDropped lowers that count when one
 * returns to the answer panel, and HideSlot puts out the slot that the new count points at.
 */
#include "activities/sorting/sorting-beginner/beginner_board.h"

namespace activities {

bool BeginnerBoard::PopulateBucketsQuestions() {
  indexImgs = 0;
  return BucketVariant::PopulateBucketsQuestions();
}

Ref<Object> BeginnerBoard::CreateToken(const ExerciseAnswers& answer) {
  // Once the pictures run out, later rows get the token the base class makes from their own data.
  if (indexImgs == imageCategorization.size()) return BucketVariant::CreateToken(answer);
  const Ref<Object> token = imageTypeAnswerPrefab->Clone(answerPanel);
  ShowName(token, imageCategorization[indexImgs++]);
  return token;
}

void BeginnerBoard::AnswerHasDropped(Ref<Object> token, Ref<Object> parent, Ref<Object> area) {
  if (area) Log("{}", area->name);
  BucketVariant::AnswerHasDropped(token, parent, area);
  if (!area) return;
  token->rotation = Vec3(0);
  if (isBucketOpen && token->Parent() == answerPanel) {
    --bucketAnswerCount;
    HideSlot(openedBucket);
  }
}

bool BeginnerBoard::Scatters(const std::string& area) const {
  return area == "Overlay" || BucketVariant::Scatters(area);
}

void BeginnerBoard::BucketEffects(const Ref<Object>& bucket) {
  Log("{} True", bucket->name);
  BucketVariant::BucketEffects(bucket);
}

// Expects the count already lowered: going from 3 tokens to 2 hides child 2, the third slot. A
// count beyond the slots hides nothing.
void BeginnerBoard::HideSlot(const Ref<Object>& bucket) {
  Log("{} False", bucket->name);
  Log("{}", bucketAnswerCount);
  const Ref<Object> slots = bucket->Child("FakeAnswers");
  if (bucketAnswerCount >= 0 && bucketAnswerCount < slots->ChildCount()) {
    slots->Child(bucketAnswerCount)->SetActive(false);
  }
}

void BeginnerBoard::OpenBucket() {
  BucketVariant::OpenBucket();
  isBucketOpen = true;
  bucketPopup->Child("BucketContainer")->Child(0)->Child<Label>(0)->text =
      openedBucket->Child<Label>("NameTxt")->text;
  bucketAnswerCount = popupAnswersContainer->ChildCount();
  Log("{}", bucketAnswerCount);
}

void BeginnerBoard::CloseBucket() {
  isBucketOpen = false;
  bucketAnswerCount = 0;
  BucketVariant::CloseBucket();
}

}  // namespace activities
