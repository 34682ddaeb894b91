#include <fmt/format.h>

#include "activities/common/looks.h"
#include "activities/sentences/sentence-fishing/fennimar.h"
#include "activities/sentences/sentence-fishing/swimming.h"
#include "engine/text/unicode.h"

namespace activities::sentences {
namespace {

using Heading = ScreenWrappingFennimar::Direction;

Ref<Label> WordOf(const Object& fish) { return fish.Child("TextContainer")->Child<Label>(0); }
Ref<Label> WordOf(const Ref<Object>& fish) { return WordOf(*fish); }
int OrderOf(const Ref<Object>& fish) { return ParseInt(fish->Child<Label>("Order")->text); }

void SetSwimming(const Ref<Object>& fish, bool swimming) {
  fish->Get<ScreenWrappingFennimar>()->SetEnabled(swimming);
  fish->Get<Animator>()->SetEnabled(swimming);
}

float Length(const Object& fish) { return fish.WorldRect().Size().x; }

/// How much water there is between a fish at `spot` and the nearest in its lane, which is a loop
/// of length `lap`.
float RoomAt(Vec2 spot, const Ref<Object>& fish, const Object& group, float lap) {
  float room = lap;
  for (const auto& other : group.ChildList()) {
    const Vec2 gap = glm::abs(other->Position() - spot);
    const float apart = std::min(gap.x, lap - gap.x) - (Length(*fish) + Length(*other)) / 2;
    if (gap.y < 0.1f && other.get() != fish.Pointer()) room = std::min(room, apart);
  }
  return room;
}

/// A fish is as long as its word needs, which it holds clear of its tail and of its eye, but never
/// shorter than the template `like`. Only its body between its fins and its head grows. An answer
/// of several words that would make it too long is set smaller. A lone word that would, as one of
/// 14 letters in capitals does, ends in an ellipsis instead: a strip of twelve fish is drawn so
/// small that only its largest size still reads.
void FitToWord(const Ref<Object>& fish, const Ref<Object>& like) {
  constexpr float kLongestLine = 320, kEnds = 100;
  const Ref<Label> word = WordOf(fish);
  const Vec2 room = WordOf(like)->object->Size();
  word->minFontSize = WordOf(like)->minFontSize;
  auto needed = word->FittingSize({kLongestLine, room.y});
  const bool oneWord = word->NeededSize(0).y <= room.y;
  if (!needed && oneWord) word->minFontSize = word->fontSize;
  if (!needed && !oneWord)
    needed =
        word->FittingSize({TextBlock::kEndless, room.y}, Fit::fewestLines, Label::At::minFontSize);
  const float length = needed.value_or(Vec2(kLongestLine, room.y)).x;
  word->object->SetSize({std::max(length, room.x), room.y});
  for (const auto& body : {fish, fish->Child("FishImg")})
    body->SetSize({std::max(like->Size().x, length + kEnds), body->Size().y});
}

/// Its head to the right or to the left, and its word back from its eye, where the body is as
/// deep at either side of it.
void FaceWay(const Ref<Object>& fish, bool right) {
  constexpr float kTowardsTail = 10;
  fish->Child("FishImg")->pose.scale.x = right ? 0 : -2;  // The animator's offset from 1.
  const Ref<Object> word = WordOf(fish)->object;
  word->SetLocalPosition({right ? -kTowardsTail : kTowardsTail, word->LocalPosition().y});
}

/// Whether the words of a shoal, in their order, read from right to left.
bool RightToLeft(const Object& group) {
  auto shoal = group.Children();
  std::ranges::stable_sort(shoal, {}, OrderOf);
  std::string sentence;
  for (const auto& fish : shoal) sentence += WordOf(fish)->text + " ";
  return engine::RightToLeft(sentence);
}

/// Whether the strip reads as its sentence, word for word, so that it matters not which of two fish
/// of one word stands where. Words of one order number may stand in either order among themselves.
bool ReadsAsSentence(const std::vector<Ref<Object>>& strip) {
  using Word = std::pair<int, std::string>;  // Its order number, and how it reads.
  std::vector<Word> sentence, read;
  for (const auto& fish : strip) sentence.emplace_back(OrderOf(fish), Reading(WordOf(fish)->text));
  std::ranges::stable_sort(sentence, {}, &Word::first);
  for (size_t place = 0; place < strip.size(); ++place)
    read.emplace_back(sentence[place].first, Reading(WordOf(strip[place])->text));
  std::ranges::sort(sentence);
  std::ranges::sort(read);
  return read == sentence;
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
  std::vector<Ref<Object>> shoal;
  float margin = ScreenWrapping::buffer;
  for (const ExerciseAnswers& answer : answers) {
    const Ref<Object> fish = fishPrefab->Clone(group);
    WordOf(fish)->text = answer.Answer.value_or("");
    WordOf(fish)->color = random.Pick(textColors);
    fish->Child<Label>("Order")->text = std::to_string(answer.CorrectOrder);
    FitToWord(fish, fishPrefab);
    margin = std::max(margin, Length(*fish) / 2);
    shoal.push_back(fish);
  }

  const float lap = app().stage.GetView().Bounds().Size().x + 2 * margin;
  std::vector<Lane> lanes;
  for (const float y : leftLanes) lanes.push_back({y, false, lap});
  for (const float y : rightLanes) lanes.push_back({y, true, lap});
  const auto roomiest = [&](bool right) -> Lane& {
    return *std::ranges::max_element(
        lanes, {}, [&](const Lane& lane) { return lane.right == right ? lane.room : -INFINITY; });
  };
  for (const Ref<Object>& fish : shoal) {
    int picture = random.Int(0, std::ssize(fishesSpritesList));
    Lane* lane = &roomiest(picture < 2);
    // One that would not fit among those going its way swims the other way.
    if (Lane& other = roomiest(picture >= 2);
        lane->room < Length(*fish) && other.room > lane->room) {
      picture = picture < 2 ? random.Int(2, std::ssize(fishesSpritesList)) : random.Int(0, 2);
      lane = &other;
    }
    const bool swimsRight = picture < 2;
    fish->Child<Image>("FishImg")->sprite = fishesSpritesList[picture];
    auto* swimming = fish->Get<ScreenWrappingFennimar>().Pointer();
    swimming->direction = swimsRight ? Heading::right : Heading::left;
    FaceWay(fish, swimsRight);
    swimming->margin = margin;
    fish->Get<Animator>()->Play(random.Pick(swimsRight ? rightFishAnimator : leftFishAnimator));
    lane->room -= Length(*fish);
    lane->shoal.push_back(fish);
  }
  for (const Lane& lane : lanes) Spread(lane, lap);
}

// Fish all swim at one speed, so one that starts out behind another would stay hidden for good.
// The fish of a lane therefore share out the water left between them evenly, from a random start.
void Fennimar::Spread(const Lane& lane, float lap) {
  if (lane.shoal.empty()) return;
  const Rect view = app().stage.GetView().Bounds();
  const float start = view.min.x - (lap - view.Size().x) / 2;
  const float gap = lane.room / std::ssize(lane.shoal);
  float along = app().random.Float(0, lap / std::ssize(lane.shoal));
  for (const Ref<Object>& fish : lane.shoal) {
    fish->SetPosition({start + std::fmod(along + Length(*fish) / 2, lap), lane.y});
    fish->scale = Vec2(1);
    SetSwimming(fish, true);
    along += Length(*fish) + gap;
  }
}

Vec2 Fennimar::RandomPositionOnScreen(const std::vector<float>& lanes) const {
  const Vec2 pixel(app().random.Int(0, kScreenWidth), 0);
  return {app().stage.GetView().ScreenToWorld(pixel).x, app().random.Pick(lanes)};
}

// A fish let go takes the roomiest of some random spots, in the lanes that run its way.
void Fennimar::ResetToItsPosition(Ref<Object> group, Ref<Object> fish) {
  const auto* swimming = fish->Get<ScreenWrappingFennimar>().Pointer();
  const bool swimsRight = swimming->direction == Heading::right;
  const float lap = app().stage.GetView().Bounds().Size().x + 2 * swimming->margin;
  std::array<Vec2, 24> spots;
  for (Vec2& spot : spots) spot = RandomPositionOnScreen(swimsRight ? rightLanes : leftLanes);
  const Vec2 roomiest =
      std::ranges::max(spots, {}, [&](Vec2 spot) { return RoomAt(spot, fish, *group, lap); });

  fish->SetParent(group);
  fish->SetPosition(roomiest);
  fish->scale = Vec2(1);
  FaceWay(fish, swimsRight);
  SetSwimming(fish, true);
}

void Fennimar::PutOnStrip(Ref<Object> fish) {
  SetSwimming(fish, false);
  fish->SetParent(answerContainer);
  fish->scale = Vec2(1);  // The strip's rows are drawn smaller, and measure what they show.
  fish->rotation = Vec3(0);
  // It lies still and level, facing the way the sentence reads, as all its neighbours do.
  for (const char* part : {"FishImg", "FishImg/Tail"}) fish->Child(part)->pose = {};
  FaceWay(fish, !answerContainer->Get<Layout>()->rightToLeft);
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
  const Ref<Layout> strip = answerContainer->Get<Layout>();
  strip->rightToLeft = RightToLeft(*ShownGroup());
  strip->wordOf = [](const Object& fish) { return WordOf(fish)->text; };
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
  if (ReadsAsSentence(answerContainer->Children())) {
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

// The fish keep their places on the strip; it is the words that move, each fish growing or
// shrinking to the word it is given.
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
    FitToWord(*place, fishPrefab);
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
