/*
 * Builds a hidden grid for each playable question, runs the grids one by one and then leafs
 * through them for review. PopulateQuestion must come first, since a grid's place in dataContainer
 * is its question number. ShowGrid sets the counts that CheckAnswer runs down, and the last right
 * tile starts EndGrid, which offers NextQuestion or, after the last grid, Review. The overlay
 * covers the tiles during animations and throughout the review.
 */
#include "activities/common/looks.h"
#include "activities/sentences/carrot-grid/brakkle.h"

namespace activities::sentences {
namespace {

Ref<Object> TilesOf(const Ref<Object>& grid) { return grid->Child("GridBackground")->Child(0); }

bool IsRight(const Ref<Object>& tile) {
  return tile->Child<Label>("CorrectOrWrong")->text == "True";
}

void RandomizedGrid(const Ref<Object>& tiles, Random& random) {
  const int count = tiles->ChildCount();
  // A tile carries its text, its mark and its listener with it, so moving it changes nothing but
  // its place. Blank tiles get mixed in among the others.
  for (int i = 0; i < count; ++i) tiles->Child(i)->SetSiblingIndex(random.Int(0, count));
}

/// The tiles' texts at one size: a grid of mixed sizes looks untidy.
void FitTexts(const Ref<Object>& tiles) {
  std::vector<Ref<Label>> labels;
  for (const auto& tile : tiles->Children()) labels.push_back(tile->Child<Label>("TileTxt"));
  ShowAtOneSize(labels);
}

}  // namespace

void Brakkle::Validate() const {
  Require(TilesOf(gridPrefab)->ChildCount() == kTiles, "a grid has sixteen tiles");
  Require(gamePlay->object->Child("Carrots")->ChildCount() >= kTiles,
          "there must be a carrot for every tile");
}

bool Brakkle::PopulateQuestion() {
  const auto questions = exercise.Load(app(), [](const QuestionWithAnswers& candidate) {
    // A grid ends when its last right tile is found, so one without any could never be finished.
    const bool solvable = std::ranges::any_of(candidate.answers, &ExerciseAnswers::CorrectAnswer);
    return solvable ? "" : "it has no right answer";
  });
  for (const auto& record : questions) {
    const Ref<Object> dataGrid = gridPrefab->Clone(dataContainer);
    dataGrid->Child<Label>("Question/QuestionTxt")->text = record.Question.value_or("");
    dataGrid->Child<Label>("Review/QuestionTxt")->text = record.Question.value_or("");
    dataGrid->SetActive(false);
    PopulateAnswers(dataGrid, record);
  }
  // Every child counts as a grid, so the container must hold nothing else.
  totalQuestions = dataContainer->ChildCount();
  return totalQuestions > 0;
}

// A tile that reads as a right one is right too.
void Brakkle::PopulateAnswers(Ref<Object> dataGrid, const QuestionWithAnswers& question) {
  const std::vector<bool> right = RightAsRead(question);
  // With 5 answers, tiles 0 to 4 are filled, and the other 11 stay as the prefab has them, with no
  // listener added.
  for (int k = 0; k < std::ssize(question.answers); ++k) {
    const Ref<Object> tile = TilesOf(dataGrid)->Child(k);
    tile->Child<Label>("TileTxt")->text = question.answers[k].Answer.value_or("");
    tile->Child<Label>("CorrectOrWrong")->text = right[k] ? "True" : "False";
    tile->Get<Button>()->onClick.AddListener([this, tile] { CheckAnswer(tile); });
  }
}

void Brakkle::ShowGrid() {
  RandomizedGrid(TilesOf(Grid()), app().random);
  FitTexts(TilesOf(Grid()));
  // Counted from the marks on the tiles, the same ones that CheckAnswer reads, so carrots and
  // right tiles agree.
  correctAnswersCount = std::ranges::count_if(TilesOf(Grid())->Children(), IsRight);
  noOfCarrots = 0;
  // Only switches carrots on: those of the grid before were all eaten, or it would not have ended.
  for (int i = 0; i < correctAnswersCount; ++i) Carrot(i)->SetActive(true);
  gamePlay->object->Child("CarrotBox")->SetActive(true);
  Grid()->SetActive(true);
}

Routine Brakkle::GridAnimations() {
  const Ref<Object> grid = Grid();
  overlay->SetActive(true);
  Pulse(grid->Child("RabbitImage"), 0.3f, 0.5f, 5);
  for (const auto& tile : TilesOf(grid)->Children()) {
    Pulse(tile, 0.15f, 0.2f, 5);
    co_await Seconds(0.03f);
  }
  co_await Seconds(0.1f);
  Pulse(grid->Child("Question")->Child(0), 0.15f, 0.5f, 1);
  tween::PunchScale(grid->Child("GridBackground"), {0.1f, 0.11f}, 0.5f, 1, 1).Then([this] {
    overlay->SetActive(false);
  });
}

void Brakkle::CheckAnswer(Ref<Object> tile) {
  const bool right = IsRight(tile);
  PlaySound(right ? rightAnswerAudioClip : wrongAnswerAudioClip);
  // A right tile that could be pressed twice would eat two carrots and end the grid with another
  // still unfound.
  tile->Get<Button>()->interactable = false;
  tile->Get<Image>()->color = right ? greenColor : redColor;
  tile->Child<Image>("Sign")->sprite = right ? rightSignSprite : wrongSignSprite;
  if (!right) {
    tween::ShakePosition(tile, 1, Vec2(10));
    return;
  }
  Pulse(tile, 0.2f, 0.5f, 5);
  PlaySound(biteAudioClip);
  // Carrots go from index 0 up. With four right tiles, carrots 0 to 3 are shown, and the fourth
  // find eats carrot 3 as the count reaches 0.
  Carrot(noOfCarrots++)->SetActive(false);
  if (--correctAnswersCount == 0) StartRoutine(EndGrid());
}

Routine Brakkle::EndGrid() {
  overlay->SetActive(true);
  PlaySound(celebrationAudioClip);
  particleEffec->Child<ParticleSystem>(0)->Play();
  co_await Seconds(2);
  overlay->SetActive(false);

  const Ref<Object> buttons = resultPanel->Child("Background"), home = buttons->Child("Home");
  const bool last = questionNo == totalQuestions - 1;
  buttons->Child("NextQuestion")->SetActive(!last);
  buttons->Child("Review")->SetActive(last);
  if (last) home->SetLocalPosition({-97, home->LocalPosition().y});
  // Set before the panel appears, so its buttons work from the moment they are seen.
  awaiting = Awaiting::resultsClosed;
  co_await ResultsAnimations();
}

void Brakkle::NextQuestion() {
  // The position is tested first, so that a call on the last grid does not use up the step that
  // Review needs.
  if (questionNo == totalQuestions - 1 || !Take(Awaiting::resultsClosed)) return;
  PlaySound(nextQuestionAudioClip);
  StartRoutine(CloseResults());
  // Grid() follows questionNo, so the old grid is hidden before the number changes.
  Grid()->SetActive(false);
  ++questionNo;
  ShowGrid();
  StartRoutine(GridAnimations());
}

void Brakkle::Review() {
  if (!Take(Awaiting::resultsClosed)) return;
  overlay->SetActive(true);
  StartRoutine(CloseResults());
  for (const auto& grid : dataContainer->Children()) {
    grid->SetActive(false);
    grid->Child("Review")->SetActive(true);
  }
  ShowReviewed(0);
}

void Brakkle::ShowReviewed(int position) {
  // Hiding comes before showing, so a position clamped to the same grid leaves it in view. Of five
  // grids, position 5 becomes 4, where the right arrow goes.
  dataContainer->Child(question)->SetActive(false);
  question = std::clamp(position, 0, totalQuestions - 1);
  dataContainer->Child(question)->SetActive(true);
  leftArrow->SetActive(question > 0);
  rightArrow->SetActive(question < totalQuestions - 1);
}

}  // namespace activities::sentences
