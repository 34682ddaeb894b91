#pragma once

#include "activities/common/exercise.h"

namespace activities {

/// A deck of cards, one for each question, to flip and page through, with a dot for each card.
class FlashDeck : public Activity {
 public:
  Ref<Object> cardPrefab, cardsContainer, dotPrefab, dotContainer, previousBtn;
  Ref<Object> overlay;  ///< Keeps the finger off while a card moves.
  Ref<Canvas> gamePlayCanvas;
  std::vector<Sprite> sliderDotsImages;  ///< A plain dot, then that of the card on screen.
  std::vector<Sprite> frontCardSpritesList, backCardSpritesList;
  std::vector<Color> backgroundColors;
  AudioClip cardFlipAudioClip;

  void Declare(Members& members) override {
    Activity::Declare(members);
    FIELDS(cardPrefab, cardsContainer, dotPrefab, dotContainer, previousBtn, overlay,
           gamePlayCanvas, sliderDotsImages, frontCardSpritesList, backCardSpritesList,
           backgroundColors, cardFlipAudioClip);
    HANDLERS(Next, Previous, DotsClick);
  }
  void Validate() const override;

 protected:
  /// Builds the deck and brings up its first card. False when the exercise cannot be played.
  bool PopulateCards();
  /// Back to the first card and the first colour.
  void Rewind();
  void ShowFronts();
  void CardFlipSound() { PlaySound(cardFlipAudioClip); }
  /// What follows the last card.
  virtual Routine Result() = 0;

 private:
  void LateUpdate() override;
  /// Fills the card from the question's rows, each laid over the one before.
  void PopulateAnswers(const QuestionWithAnswers& question, const Ref<Object>& card);
  void Next() { StartRoutine(PopulateNextCard()); }
  void Previous() { StartRoutine(PopulatePreviousCard()); }
  void DotsClick() { StartRoutine(ProgressDots()); }
  Routine PopulateNextCard();
  Routine PopulatePreviousCard();
  Routine ProgressDots();
  /// The card on screen spins away, under the cover.
  Routine SpinOut();
  void MoveDot(int to);
  void MoveToNext(int to);
  void CheckCard();
  Routine CardsAnimation();
  void BackCard(int o);
  void stopAnimation() { overlay->SetActive(false); }
  Ref<Object> Card() const { return cardsContainer->Child(questionNo); }

  // One card at a time, and the row of dots scrolls.
  Exercise exercise_{{.questions = 100, .picturedAnswers = true, .picturedMatches = true}};
  int questionNo = 0;
  bool isCard = false;  // The card on screen shows its front.
  size_t backgroundColorsIndex = 0;
};

}  // namespace activities
