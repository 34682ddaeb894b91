#include <fmt/format.h>

#include "activities/sentences/sentence-fishing/fennimar.h"
#include "activities/sentences/sentence-fishing/swimming.h"

namespace activities::sentences {
namespace {

using Heading = ScreenWrappingFennimar::Direction;

Ref<Label> WordOf(const Ref<Object>& fish) { return fish->Child("TextContainer")->Child<Label>(0); }
int OrderOf(const Ref<Object>& fish) { return ParseInt(fish->Child<Label>("Order")->text); }

void SetSwimming(const Ref<Object>& fish, bool swimming) {
  fish->Get<ScreenWrappingFennimar>()->SetEnabled(swimming);
  fish->Get<Animator>()->SetEnabled(swimming);
}

/// How far `spot` is from the nearest fish in its lane, which is a loop of length `lap`.
float RoomAt(Vec2 spot, const Object& group, float lap) {
  float room = lap;
  for (const auto& fish : group.ChildList()) {
    const Vec2 gap = glm::abs(fish->Position() - spot);
    if (gap.y < 0.1f) room = std::min({room, gap.x, lap - gap.x});
  }
  return room;
}

/// Spins a feedback panel in, holds it until `seconds` have passed, and spins it out again.
Routine ShowFeedback(Ref<Object> panel, float seconds) {
  const Ref<Object> background = panel->Child("Background"), cartoon = panel->Child("Cartoon");
  panel->SetActive(true);
  tween::MoveAnchoredX(background, 0, 0.5f);
  tween::MoveAnchoredX(cartoon, 0, 0.5f);
  FullTurn(background, 0.5f);
  co_await Seconds(seconds);
  tween::MoveAnchoredX(cartoon, 529, 0.5f);
  co_await Seconds(0.02f);
  FullTurn(background, 0.5f);
  tween::MoveAnchoredX(background, 841, 0.5f);
  co_await Seconds(0.4f);
  panel->SetActive(false);
}

Ref<Label> MessageOf(const Ref<Object>& panel) {
  return panel->Child("Background")->Child<Label>(0);
}

void Say(const Ref<Object>& panel, std::string text, float fontSize) {
  MessageOf(panel)->text = std::move(text);
  MessageOf(panel)->fontSize = fontSize;
}

}  // namespace

// --- The fish.

bool Fennimar::PopulateFishesQuestions() {
  const auto questions = exercise.Load(app(), [](const QuestionWithAnswers& question) {
    return question.answers.empty() ? "it has no words" : "";
  });
  for (const auto& question : questions) PopulateAnswers(question.answers);
  return !questions.empty();
}

void Fennimar::PopulateAnswers(const std::vector<ExerciseAnswers>& answers) {
  Random& random = app().random;
  const Ref<Object> group = dataAnswerContainerPrefab->Clone(fishContainer);
  group->SetActive(false);
  std::vector<Ref<Object>> shoals[2];  // Those that swim left, and those that swim right.
  for (const ExerciseAnswers& answer : answers) {
    const Ref<Object> fish = fishPrefab->Clone(group);
    WordOf(fish)->text = answer.Answer.value_or("");
    WordOf(fish)->color = random.Pick(textColors);
    fish->Child<Label>("Order")->text = std::to_string(answer.CorrectOrder);

    const int picture = random.Int(0, std::ssize(fishesSpritesList));
    const bool swimsRight = picture < 2;
    fish->Child<Image>("FishImg")->sprite = fishesSpritesList[picture];
    fish->Get<ScreenWrappingFennimar>()->direction = swimsRight ? Heading::right : Heading::left;
    fish->Get<Animator>()->Play(random.Pick(swimsRight ? rightFishAnimator : leftFishAnimator));
    shoals[swimsRight].push_back(fish);
  }
  Spread(shoals[0], leftLanes);
  Spread(shoals[1], rightLanes);
}

// Fish all swim at one speed, so one that starts out behind another would stay hidden for good.
// The fish that swim one way therefore share out its lanes, each lane evenly, from a random start.
void Fennimar::Spread(const std::vector<Ref<Object>>& shoal, const std::vector<float>& lanes) {
  const Rect water = app().stage.GetView().Bounds().Inset(Vec2(-ScreenWrapping::buffer));
  const int lanesUsed = std::min(std::ssize(lanes), std::ssize(shoal));
  for (int lane = 0; lane < lanesUsed; ++lane) {
    const int inLane = (std::ssize(shoal) - lane + lanesUsed - 1) / lanesUsed;
    const float gap = water.Size().x / inLane, start = app().random.Float(0, gap);
    for (int place = 0; place < inLane; ++place) {
      const Ref<Object>& fish = shoal[place * lanesUsed + lane];
      fish->SetPosition({water.min.x + start + place * gap, lanes[lane]});
      fish->scale = Vec2(1);
      SetSwimming(fish, true);
    }
  }
}

Vec2 Fennimar::RandomPositionOnScreen(const std::vector<float>& lanes) const {
  const Vec2 pixel(app().random.Int(0, kScreenWidth), 0);
  return {app().stage.GetView().ScreenToWorld(pixel).x, app().random.Pick(lanes)};
}

// A fish let go takes the roomiest of some random spots, in the lanes that run its way.
void Fennimar::ResetToItsPosition(Ref<Object> group, Ref<Object> fish) {
  const bool swimsRight = fish->Get<ScreenWrappingFennimar>()->direction == Heading::right;
  const float lap = app().stage.GetView().Bounds().Size().x + 2 * ScreenWrapping::buffer;
  std::array<Vec2, 24> spots;
  for (Vec2& spot : spots) spot = RandomPositionOnScreen(swimsRight ? rightLanes : leftLanes);
  const Vec2 roomiest =
      std::ranges::max(spots, {}, [&](Vec2 spot) { return RoomAt(spot, *group, lap); });

  fish->SetParent(group);
  fish->SetPosition(roomiest);
  fish->scale = Vec2(1);
  SetSwimming(fish, true);
}

void Fennimar::PutOnStrip(Ref<Object> fish) {
  SetSwimming(fish, false);
  fish->SetParent(answerContainer);
  fish->scale = Vec2(0.7f);
  fish->rotation = Vec3(0);
}

void Fennimar::AlphabetHasDropped(Ref<Object> fish, Ref<Object> group,
                                  Ref<Object> droppingContainer) {
  if (droppingContainer && droppingContainer->name == "AnswerContainer") {
    PutOnStrip(fish);
    PlaySound(dragAnswerAudioClip);
  } else {
    ResetToItsPosition(group, fish);
  }
  ExerciseCompleteChecking();
}

void Fennimar::ExerciseCompleteChecking() {
  submitBtn->SetActive(ShownGroup()->ChildCount() == 0);
  if (!submitBtn->Active()) return;
  Pulse(submitBtn, 0.3f, 0.2f, 1);
  PlaySound(cartoonAppearAudioClip);
}

// --- A sentence's course.

void Fennimar::Update() {
  if (Clock(app().time.delta) && sentenceOpen) StartRoutine(TimeOut());
  if (DragMe::m_DraggingIcon) SetSwimming(DragMe::m_DraggingIcon, false);
}

void Fennimar::BeginSentence() {
  sentenceOpen = true;
  noOfTries = 0;
  for (const auto& life : lives->Children()) life->Get<Image>()->sprite = activeimg;
  ShownGroup()->SetActive(true);
}

void Fennimar::ApplyLevel() {
  StartLevelClock();
  if (level != kHard) return;
  nextLevel->SetActive(false);
  replay->SetActive(false);
  homeResult->SetLocalPosition({0, homeResult->LocalPosition().y});
}

void Fennimar::CheckAnswer() {
  if (!sentenceOpen || markingWrong) return;
  std::vector<int> placed;
  std::ranges::transform(answerContainer->Children(), std::back_inserter(placed), OrderOf);
  std::vector<int> sorted = placed;
  std::ranges::sort(sorted);
  Log("{}", fmt::join(sorted, ""));
  Log("{}", fmt::join(placed, ""));
  if (placed == sorted) {
    StartRoutine(correctAnswer());
  } else {
    markingWrong = StartRoutine(wrongAnswer());
  }
}

Routine Fennimar::correctAnswer() {
  sentenceOpen = isClock = false;
  PlaySound(rightAnswerAudioClip);
  MessageOf(rightAnswerPanel)->text = app().random.Pick(appreciations);
  co_await ShowFeedback(rightAnswerPanel, 1.5f);
  ++rightCount;
  NextQuestion();
}

Routine Fennimar::wrongAnswer() {
  PlaySound(wrongAnswerAudioClip);
  if (noOfTries < attempts) {
    if (noOfTries == 0) Say(wrongAnswerPanel, "Try Again!", 100);
    if (noOfTries == 1) Say(wrongAnswerPanel, "Oops! One more try. You can do it!", 65);
    co_await ShowFeedback(wrongAnswerPanel, 2);
    Lives(noOfTries++);
  } else {
    sentenceOpen = isClock = false;
    Say(wrongAnswerPanel, "Incorrect. Let us help you out!", 65);
    co_await ShowFeedback(wrongAnswerPanel, 2.5f);
    Lives(noOfTries);
    MessageOf(wrongAnswerPanel)->text.clear();
    co_await AutogenerateSentence();
  }
}

Routine Fennimar::TimeOut() {
  sentenceOpen = false;
  while (markingWrong) co_await NextFrame();  // It has the panel.
  if (const Ref<Object> dragged = DragMe::Cancel(app())) dragged->SetParent(ShownGroup());

  const Ref<Object> background = wrongAnswerPanel->Child("Background");
  const Ref<Object> message = background->Child(0), timeUp = background->Child(1);
  message->SetActive(false);
  timeUp->SetActive(true);
  co_await ShowFeedback(wrongAnswerPanel, 2);
  timeUp->SetActive(false);
  message->SetActive(true);
  co_await AutogenerateSentence();
}

// The fish keep their places on the strip; it is the words that move.
Routine Fennimar::AutogenerateSentence() {
  overlay->SetActive(true);
  submitBtn->SetActive(false);
  for (const auto& fish : ShownGroup()->Children()) PutOnStrip(fish);

  const auto strip = answerContainer->Children();
  std::multimap<int, std::string> autogenerateDictionary;
  for (const auto& fish : strip) autogenerateDictionary.emplace(OrderOf(fish), WordOf(fish)->text);
  auto place = strip.begin();
  for (const auto& entry : autogenerateDictionary) {
    WordOf(*place)->text = entry.second;
    Pulse(*place++, 0.3f, 1, 2);
    PlaySound(autogenerateAudioClip);
    co_await Seconds(0.5f);
  }
  co_await Seconds(0.2f);
  for (const auto& fish : strip) Pulse(fish, 0.3f, 1, 2);
  co_await Seconds(2.5f);
  NextQuestion();
}

void Fennimar::Lives(int tries) {
  const Ref<Object> life = lives->FindChild(fmt::format("Live{}", tries + 1));
  if (!life) return;
  life->Get<Image>()->sprite = disableimg;
  Pulse(life, 0.2f, 0.5f, 1);
}

void Fennimar::NextQuestion() {
  submitBtn->SetActive(false);
  overlay->SetActive(false);
  if (questionNo == fishContainer->ChildCount() - 1) {
    StartRoutine(GameOver());
    return;
  }
  PlaySound(nextquestionAudioClip);
  ApplyLevel();
  answerContainer->DestroyChildren();
  ShownGroup()->SetActive(false);
  ++questionNo;
  BeginSentence();
}

}  // namespace activities::sentences
