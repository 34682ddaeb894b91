/*
 * Builds a deck with one two-faced card and one dot for each question, then flips and pages
 * through it. PopulateCards loads the questions with an objection to blank cards, clones the cards
 * and dots, and ends in Rewind. Next, Previous and the dots run SpinOut and then MoveToNext, which
 * swaps the active card and starts its entrance. The overlay goes up as a movement starts and
 * stopAnimation takes it down at the end. questionNo names the card on screen, and Card() and
 * LateUpdate depend on it.
 */
#include "activities/sorting/flash-cards/flash_deck.h"
#include "activities/common/flourish.h"
#include "engine/text/unicode.h"

namespace activities {
namespace {

// Each value is both the child index of a face on the card and the index of its entry in kSides,
// so the two orders must agree.
constexpr int kFront = 0, kBack = 1;

/// Which faces of a card show a picture rather than a text.
struct Pictured {
  bool front, back;
};

/// What a face of the card is filled from.
struct Side {
  const char* name;
  content::Text ExerciseAnswers::*words;
  content::Text ExerciseAnswers::*picture;
  bool Pictured::*pictured;
};
constexpr Side kSides[] = {
    {"front", &ExerciseAnswers::Answer, &ExerciseAnswers::ImagePath, &Pictured::front},
    {"back", &ExerciseAnswers::MatchingAnswer, &ExerciseAnswers::MatchingImagePath,
     &Pictured::back}};

/// The first layout that leaves nothing of the row unshown, if there is one.
std::optional<Pictured> LayoutOf(const ExerciseAnswers& row) {
  // Text is tried before a picture, and a side with neither passes as text. Answer "cat" with
  // MatchingImagePath "cat.png" fails as text on both sides, since the back's picture would go
  // unshown, then passes as {false, true}.
  for (const bool front : {false, true}) {
    for (const bool back : {false, true}) {
      if (!HasText(front ? row.Answer : row.ImagePath) &&
          !HasText(back ? row.MatchingAnswer : row.MatchingImagePath))
        return Pictured{front, back};
    }
  }
  return std::nullopt;
}

void FillFace(const Ref<Object>& face, bool pictured, const content::Text& text,
              const Sprite& picture) {
  // The other child is left as it is, so a text row followed by a picture row leaves both active.
  const Ref<Object> shown = face->Child(face->name + (pictured ? "Img" : "Txt"));
  shown->SetActive(true);
  if (pictured) {
    shown->Get<Image>()->sprite = picture;
  } else {
    shown->Get<Label>()->text = text.value_or("");
  }
}

/// Objects to a card that would be blank, and tells the teacher what it needs. Each answer has
/// words or a picture for either side, so a card is blank only where none of its answers fits a
/// layout.
Exercise::Objection NeedsSomethingOnEverySide() {
  return [](const QuestionWithAnswers& question) -> std::string {
    const std::string named = Named(question, true);
    if (question.answers.empty()) {
      throw Unplayable(
          fmt::format("question Id {} has no answer, so its card would be blank", question.Id),
          fmt::format("{} has no answer, so its card would be blank: please give it one, with "
                      "words or a picture for each side.",
                      named));
    }
    if (std::ranges::any_of(question.answers,
                            [](const auto& row) { return LayoutOf(row).has_value(); }))
      return "";
    // An answer that fits no layout has both words and a picture for one of the sides.
    const ExerciseAnswers& both = question.answers.front();
    // The list is not empty here and its first answer fits no layout, so if the front is not the
    // crowded side, the back must be.
    const char* crowded =
        kSides[HasText(both.Answer) && HasText(both.ImagePath) ? kFront : kBack].name;
    throw Unplayable(
        fmt::format(
            "answer Id {} of question Id {} has both words and a picture for the card's {}, "
            "and fills neither side",
            both.Id, question.Id, crowded),
        fmt::format("{} has an answer with both words and a picture for the card's {}, which "
                    "shows only one: please leave one out.",
                    named, crowded));
  };
}

void ShowFace(const Ref<Object>& card, int face) {
  card->Child(kFront)->SetActive(face == kFront);
  card->Child(kBack)->SetActive(face == kBack);
}

}  // namespace

void FlashDeck::Validate() const {
  Require(sliderDotsImages.size() == 2, "a dot has two pictures");
  Require(backCardSpritesList.size() >= frontCardSpritesList.size(), "every front needs a back");
}

void FlashDeck::LateUpdate() {
  if (questionNo >= cardsContainer->ChildCount()) return;
  // Past a quarter turn a card shows its reverse, on which a face would read backwards; a face
  // that turns half round with it reads as it should.
  const Ref<Object> card = Card();
  // At 100 degrees the cosine is about -0.17, so the faces turn by 180; past 270 it is positive
  // again and they return to 0.
  const bool reversed = std::cos(glm::radians(card->rotation.y)) < 0;
  for (const int face : {kFront, kBack}) card->Child(face)->rotation.y = reversed ? 180 : 0;
}

bool FlashDeck::PopulateCards() {
  const auto questions = exercise_.Load(app(), NeedsSomethingOnEverySide());
  if (questions.empty()) return false;
  for (int i = 0; i < std::ssize(questions); ++i) {
    const Ref<Object> card = cardPrefab->Clone(cardsContainer);
    card->SetActive(false);
    card->Get<Button>()->onClick.AddListener([this] { BackCard(questionNo); });
    PopulateAnswers(questions[i], card);
    // With three fronts, the card at i = 4 takes design 1. Validate keeps that index within the
    // backs as well.
    const size_t design = i % frontCardSpritesList.size();
    card->Child<Image>(kFront)->sprite = frontCardSpritesList[design];
    card->Child<Image>(kBack)->sprite = backCardSpritesList[design];

    const Ref<Object> dot = dotPrefab->Clone(dotContainer);
    // Child 0 carries the zero-based index that ProgressDots parses, while "Number" counts from
    // one.
    dot->Child<Label>(0)->text = std::to_string(i);
    dot->Child<Label>("Number")->text = std::to_string(i + 1);
    dot->Get<Button>()->onClick.AddListener([this] { DotsClick(); });
  }
  // MoveDot, reached through Rewind, reads a dot's position, so the row is laid out first.
  dotContainer->Get<Layout>()->Arrange();
  dotContainer->Parent()->Get<ScrollView>()->ScrollToStart();
  Rewind();
  return true;
}

void FlashDeck::PopulateAnswers(const QuestionWithAnswers& question, const Ref<Object>& card) {
  for (const ExerciseAnswers& row : question.answers) {
    const auto pictured = LayoutOf(row);
    if (!pictured) continue;
    for (const int face : {kFront, kBack}) {
      const Side& side = kSides[face];
      const bool shown = (*pictured).*side.pictured;
      FillFace(card->Child(face), shown, row.*side.words,
               shown ? exercise_.Picture(row.*side.picture) : Sprite());
    }
  }
}

void FlashDeck::Rewind() {
  backgroundColorsIndex = 0;
  MoveDot(0);
  MoveToNext(0);
}

void FlashDeck::ShowFronts() {
  for (const auto& card : cardsContainer->Children()) ShowFace(card, kFront);
}

Routine FlashDeck::PopulateNextCard() {
  if (questionNo == cardsContainer->ChildCount() - 1) {
    StartRoutine(Result());
    co_return;
  }
  co_await SpinOut();
  MoveDot(questionNo + 1);
  MoveToNext(questionNo + 1);
}

Routine FlashDeck::PopulatePreviousCard() {
  if (questionNo == 0) {
    previousBtn->SetActive(false);
    co_return;
  }
  co_await SpinOut();
  MoveDot(questionNo - 1);
  MoveToNext(questionNo - 1);
}

Routine FlashDeck::ProgressDots() {
  const int num = ParseInt(Selected()->Child<Label>(0)->text);
  MoveDot(num);
  co_await SpinOut();
  MoveToNext(num);
}

// Leaves the overlay up and the card at scale 0. The caller must go on to MoveToNext, whose
// CardsAnimation takes the overlay down.
Routine FlashDeck::SpinOut() {
  overlay->SetActive(true);
  FullTurn(Card(), 0.3f);
  tween::Scale(Card(), 0, 0.3f);
  co_await Seconds(0.3f);
}

void FlashDeck::MoveDot(int to) {
  for (int i = 0; i < dotContainer->ChildCount(); ++i) {
    const Ref<Object> dot = dotContainer->Child(i);
    const Ref<Image> image = dot->Get<Image>();
    // Dots that are already plain are skipped, so a move animates the dot being left and the one
    // being reached.
    if (i != to && image->sprite != sliderDotsImages[1]) continue;
    image->sprite = sliderDotsImages[i == to];
    tween::Scale(dot, i == to ? 1.4f : 1, 0.3f);
  }
  // A row too long for the screen scrolls to keep this dot in view.
  tween::MoveAnchoredX(dotContainer, -dotContainer->Child(to)->LocalPosition().x, 0.3f);
}

void FlashDeck::MoveToNext(int to) {
  // Card() follows questionNo, so the old card has to be hidden before the number changes. When
  // Rewind passes the number already held, the same card goes off and on again.
  Card()->SetActive(false);
  questionNo = to;
  Card()->SetActive(true);
  previousBtn->SetActive(questionNo != 0);
  CheckCard();
  ShowFronts();
}

void FlashDeck::CheckCard() {
  overlay->SetActive(true);
  // Colours go by moves, not by card number: with three of them, successive moves use 0, 1, 2, 0.
  gamePlayCanvas->object->Child<Image>(0)->color = backgroundColors[backgroundColorsIndex];
  backgroundColorsIndex = (backgroundColorsIndex + 1) % backgroundColors.size();
  StartRoutine(CardsAnimation());
}

Routine FlashDeck::CardsAnimation() {
  tween::Scale(Card(), 1, 0.4f);
  FullTurn(Card(), 0.3f);
  // The wait outlasts both the 0.4 s growth and the 0.3 s turn, so the overlay stays until the
  // card is still.
  co_await Seconds(0.6f);
  stopAnimation();
  isCard = true;
}

void FlashDeck::BackCard(int o) {
  const Ref<Object> card = cardsContainer->Child(o);
  overlay->SetActive(true);
  isCard = !isCard;
  // The face changes as the turn begins, and LateUpdate keeps it readable while the card's reverse
  // is in view.
  ShowFace(card, isCard ? kFront : kBack);
  CardFlipSound();
  tween::Rotate(card, {0, 360, 0}, 1, tween::Turn::whole).Then([this] { stopAnimation(); });
}

}  // namespace activities
