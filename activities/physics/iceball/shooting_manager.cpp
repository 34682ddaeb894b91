/*
 * Runs a tapping game: numbered balls fall towards an iceberg, and the player must tap those of
 * the tested parity before they reach it. Play shows the instruction, and closing that popup for
 * the first time builds the number list and the ball pool and starts a repeating drop. Taps and
 * iceberg hits both go through IsTarget, which reads the number back from the ball's label. A
 * missed target adds a crack and costs a heart; Update polls the crack count and, once it is full,
 * starts the sinking and game-over routines. Reset reuses the pool and the lists, so StartGame
 * must have run before it.
 */
#include "activities/physics/iceball/shooting_manager.h"

#include <charconv>

namespace activities::iceball {
namespace {

constexpr int kMostIceballs = 30;
constexpr int kMostNumbers = 1000;  // In the range that the balls draw from.
constexpr int kWidestNumber = 9999;
// In seconds. The first game drops balls at 2, 4 and 6 s; after a reset the wait is the same but
// the pace doubles, to 2, 3 and 4 s.
constexpr float kFirstDrop = 2, kDropPeriod = 2, kDropPeriodAfterReset = 1;

const std::string kHighScoreKey = "JexalHighScore";
const std::string kNumberLabel = "NumberTxt";

// Holds for negative numbers too: -3 % 2 is -1, not 0, so -3 counts as odd.
bool IsEven(int number) { return number % 2 == 0; }

std::string ScoreText(std::string_view word, int score) {
  return fmt::format("{}       {}", word, score);
}

// Replaces each "{0}", so "Identify {0} NUMBERS" with "EVEN" becomes "Identify EVEN NUMBERS". The
// search resumes behind the inserted text; otherwise a value that itself held "{0}" would loop for
// ever.
std::string ReplacePlaceholder(std::string text, std::string_view value) {
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at))
    text.replace(at, 3, value), at += value.size();
  return text;
}

/// Says on the switch whether it is on, and returns that.
bool ShowSwitch(const Ref<Slider>& slider) {
  const bool on = slider->GetValue() > 0;
  ShowOnOff(*slider, on, Align::left);
  return on;
}

}  // namespace

REGISTER(ShootingManager);

void ShootingManager::Validate() const {
  Require(noOfIceball >= 1 && noOfIceball <= kMostIceballs, "the pool needs 1 to 30 iceballs");
  Require(!colorList.empty(), "the numbers need a colour");
  // The upper bound is exclusive, so equal bounds would leave no number to draw.
  Require(evenOddRangeMin < evenOddRangeMax, "the numbers need a range");
  // With the exclusive bound, a maximum of 10000 still gives 9999 as the largest number.
  Require(-kWidestNumber <= evenOddRangeMin && evenOddRangeMax <= kWidestNumber + 1,
          "a number must fit on an iceball");
  Require(evenOddRangeMax - evenOddRangeMin <= kMostNumbers, "too many numbers");
  // Two neighbouring numbers already hold both parities, so only a range of one needs the check: 4
  // to 5 holds just 4 and passes only when even numbers are tested.
  Require(evenOddRangeMax - evenOddRangeMin >= 2 || IsEven(evenOddRangeMin) == testEven,
          "the numbers must include one to tap");
  Require(questionType == (testEven ? QuestionType::EVEN : QuestionType::ODD),
          "the instruction must name the parity that is tested");
  Require(spawnParent->ChildCount() >= 1, "the iceballs need a spawn point");
  Require(!crackList.empty(), "the iceberg needs cracks");
  // DamageIceberg uses one counter to index cracks from the front and hearts from the back, so
  // unequal counts would leave hearts over or run past the front of their list.
  Require(lives->ChildCount() == std::ssize(crackList), "there must be one heart for each crack");
  for (const Ref<Object>& heart : lives->Children())
    Require(static_cast<bool>(heart->Find<Image>()), "a heart needs a picture");
  Require(iceballTemplate->Find<Iceball>() && iceballTemplate->Find<Rigidbody>() &&
              iceballTemplate->Find<CircleCollider>() && iceballTemplate->FindChild(kNumberLabel) &&
              iceballTemplate->Child(kNumberLabel)->Find<Label>(),
          "an iceball needs its body, its collider and its number");
  // Checked here because the game fetches these parts in the middle of play, when a crack appears,
  // the iceberg sinks or a reset runs.
  Require(iceberg->Find<BoxCollider>() && bear->Find<Animator>() && bear->Find<Image>(),
          "the iceberg needs its collider and the bear its picture");
  for (const char* path :
       {"PopupImg/MusicSlider/Fill Area/OnOffTxt", "PopupImg/SoundSlider/Fill Area/OnOffTxt"})
    Require(static_cast<bool>(audioPopup->FindChild(path)), "the sound switches need captions");
}

void ShootingManager::Awake() {
  Instance = this;
  AddTags();
}

void ShootingManager::AddTags() {
  iceballTemplate->tag = "iceball";
  iceberg->tag = "iceberg";
  app().scene.Find("ResetBoundaryForIceballs")->tag = "reset";
}

void ShootingManager::Start() {
  Log("The iceball game starts.");
  isFirstTime = true;
  // The order matters: the sliders are looked up, then take their stored values, and only then do
  // the two switch methods read them to set the sound and the captions.
  musicSlider = audioPopup->Child<Slider>("PopupImg/MusicSlider");
  soundSlider = audioPopup->Child<Slider>("PopupImg/SoundSlider");
  musicSlider->SetValue(static_cast<float>(app().prefs.GetInt("music")));
  soundSlider->SetValue(static_cast<float>(app().prefs.GetInt("sound")));
  SwitchMusicState();
  SwitchSoundState();
}

// --- Menus and popups.

void ShootingManager::SwitchMusicState() { Effects("music").Set(ShowSwitch(musicSlider)); }

void ShootingManager::SwitchSoundState() { Background("sound").Set(ShowSwitch(soundSlider)); }

void ShootingManager::Play() {
  ButtonClickSound();
  ShowMessage(instructionTxt, questionType);
  menuCanvas->SetActive(false);
  GamePlayCanvas->SetActive(true);
}

// The question type serves as an index into its own list of names, so EVEN, which is 0, picks
// "EVEN". The names must therefore stay in the order of the enumerators.
void ShootingManager::ShowMessage(const std::string& msg, QuestionType quesType) {
  PlayEffect(popupSound);
  const Ref<Object> card = popup->Child("PopupImg");
  card->Child<Label>("Message")->text =
      ReplacePlaceholder(msg, EnumNames(quesType).at(static_cast<size_t>(quesType)));
  popup->SetActive(true);
  card->Get<Animator>()->SetEnabled(true);
}

void ShootingManager::ClosePopup() {
  ButtonClickSound();
  popup->SetActive(false);
  popup->Child("PopupImg")->Get<Animator>()->SetEnabled(false);
  // Only the first closing starts the game. StartGame clears the flag; a second run would append
  // the numbers and the balls to their lists again and add another pool.
  if (isFirstTime) StartGame();
}

void ShootingManager::Options() {
  ButtonClickSound();
  audioPopup->SetActive(true);
}

void ShootingManager::Tutorial() {
  ButtonClickSound();
  Activity::Tutorial();
}

// --- The game.

void ShootingManager::StartGame() {
  isGameEnd = false;
  isFirstTime = false;
  crackCounter = 0;
  GenerateListForEvenOddNumbers();
  InstantiateIceballs();
  GenerateListOfSpawnPositions();
  GenerateListOfLives();
  // Remembered while the iceberg is still afloat: DestroyIceberg sinks it from here and Reset puts
  // it back here.
  icebergPosition = iceberg->Position();
  Repeat("DropIceBalls", kFirstDrop, kDropPeriod, [this] { DropIceBalls(); });
}

// A range of 1 to 10 gives 1 to 9. Both parities go in, since the player has to tell them apart.
void ShootingManager::GenerateListForEvenOddNumbers() {
  for (int number = evenOddRangeMin; number < evenOddRangeMax; ++number)
    evenOrOddList.push_back(number);
}

void ShootingManager::InstantiateIceballs() {
  float offset = 0;
  for (int i = 0; i < noOfIceball; ++i) {
    const Ref<Object> ball = iceballTemplate->Clone(object, iceballTemplate->Position());
    ball->Child<Label>(kNumberLabel)->color = app().random.Pick(colorList);
    // Each clone lies 0.01 lower in depth than the one before, the third at -0.03 from the
    // template, so that overlapping balls have a definite drawing order.
    offset -= 0.01f;
    ball->depth = iceballTemplate->depth + offset;
    iceballList.push_back(ball);
    // Being inactive is what marks a ball as free; DropIceBalls looks for nothing else.
    ball->SetActive(false);
  }
}

void ShootingManager::GenerateListOfSpawnPositions() {
  spwanPositionsList = spawnParent->Children();
}

void ShootingManager::GenerateListOfLives() { livesList = lives->Children(); }

// Takes the first inactive ball of the pool and makes it ready for another fall. With every ball
// in use this drop is skipped, and the next tick tries again.
void ShootingManager::DropIceBalls() {
  const auto waiting = std::ranges::find_if(
      iceballList, [](const Ref<Object>& ball) { return !ball->ActiveInHierarchy(); });
  if (waiting == iceballList.end()) return;
  const Ref<Object> ball = *waiting;
  const float x = spwanPositionsList[GetUniqueRandomNumber()]->Position().x;
  const float y = spwanPositionsList[GetUniqueRandomNumber()]->Position().y;
  ball->SetPosition({x, y});
  ball->rotation = Vec3(0);
  ball->Child<Label>(kNumberLabel)->text = std::to_string(app().random.Pick(evenOrOddList));
  const Ref<Rigidbody> body = ball->Get<Rigidbody>();
  // Undoes what the last fall may have left: gravity from tumbling, and the collider that
  // IceballHitWithIceberg switched off. With the collider still off, the ball could not hit the
  // iceberg.
  body->gravityScale = 0;
  ball->Get<CircleCollider>()->SetEnabled(true);
  ball->SetActive(true);
  // A ball that tumbled last time must not carry its speed into this drop.
  body->SetVelocity(Vec2(0));
  body->SetAngularVelocity(0);
}

// The last spawn point is never drawn; with one, it is the one.
int ShootingManager::GetUniqueRandomNumber() {
  return app().random.Int(0, std::ssize(spwanPositionsList) - 1);
}

// The label is the only place where a ball's number is kept. The whole text must parse, so "12"
// and "-3" pass while "12a" or an empty label throws.
bool ShootingManager::IsTarget(Ref<Object> iceball) const {
  const std::string& text = iceball->Child<Label>(kNumberLabel)->text;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size())
    throw Error("an iceball shows \"{}\", which is no number", text);
  return IsEven(number) == testEven;
}

// A right tap returns the ball to the pool at once. A wrong one costs no heart: the ball stays in
// play and only shakes, with a sound and a vibration.
void ShootingManager::IceballPop(Ref<Object> iceball) {
  if (IsTarget(iceball)) {
    iceball->SetActive(false);
    PlayEffect(correctSound);
    UpdateScore();
  } else {
    PlayEffect(inCorrectSound);
    tween::PunchScale(iceball, Vec2(0.2f), 0.1f, 5, 1);
    app().host.Vibrate();
  }
}

void ShootingManager::UpdateScore() { scoreTxt->text = ScoreText("SCORE", ++scoreCount); }

// Letting a target through does the damage. A ball of the other parity was rightly left alone, so
// it just drops away and is put back after 2 s.
void ShootingManager::IceballHitWithIceberg(Ref<Object> iceball) {
  if (IsTarget(iceball)) {
    iceball->SetActive(false);
    DamageIceberg();
  } else {
    // With its collider off, the ball cannot strike the iceberg again on its way down.
    iceball->Get<CircleCollider>()->SetEnabled(false);
    // Finished tasks are dropped first, so the list holds only pending ones and does not grow
    // throughout the game.
    std::erase_if(putAways, [](const Ref<Task>& putAway) { return !putAway; });
    putAways.push_back(StartRoutine(DisableFallingIceballsForReuse(iceball, 2)));
  }
}

Routine ShootingManager::DisableFallingIceballsForReuse(Ref<Object> iceball, float duration) {
  co_await Seconds(duration);
  iceball->SetActive(false);
}

void ShootingManager::DamageIceberg() {
  // Several balls may hit before the next Update sees the end, so hits beyond the last crack are
  // ignored.
  if (crackCounter < std::ssize(crackList)) {
    crackList[crackCounter]->SetActive(true);
    ++crackCounter;
    // Hearts go out from the last to the first. With four of them, the first hit raises the
    // counter to 1 and changes index 3; before the increment the index would be 4, past the end.
    livesList[livesList.size() - crackCounter]->Get<Image>()->sprite = blueHeart;
    PlayEffect(liveLostSound);
  }
  // From the third crack on, the bear's animation runs; Reset stops it again.
  if (crackCounter > 2) bear->Get<Animator>()->SetEnabled(true);
}

void ShootingManager::GameStatus() {
  // Called every frame, so the flag makes the ending run once. Before the game starts the counter
  // is 0 and the crack list is not empty, so nothing happens.
  if (isGameEnd || crackCounter != std::ssize(crackList)) return;
  isGameEnd = true;
  iceberg->Get<BoxCollider>()->SetEnabled(false);
  // Also cancels the repeating drop, so no new ball appears while the iceberg sinks.
  ResetIceballs();
  // Kept now, so that leaving while the iceberg sinks does not lose it.
  SaveGameEndScore();
  endSequences.push_back(StartRoutine(DestroyIceberg()));
  endSequences.push_back(StartRoutine(DisplayGameEndScreen()));
}

// Sinks from 1 s to 2.2 s after the last crack. Both tweens and the wait last 1.2 s, and must
// change together, or the iceberg vanishes early or lingers. DisplayGameEndScreen runs alongside
// and opens its popup at 2 s, just before the sinking ends.
Routine ShootingManager::DestroyIceberg() {
  co_await Seconds(1);
  PlayEffect(icebergSinkingSound);
  tween::Move(iceberg, icebergPosition + Vec2(0, -2.4f), 1.2f).With(Ease::linear);
  tween::Rotate(iceberg, {0, 0, -9}, 1.2f);
  co_await Seconds(1.2f);
  iceberg->SetActive(false);
}

Routine ShootingManager::DisplayGameEndScreen() {
  co_await Seconds(2);
  ShowGameEndScore();
  gameoverPopup->SetActive(true);
  const Ref<Object> card = gameoverPopup->Child("PopupImg");
  card->SetActive(true);
  card->Get<Animator>()->Play("MessagesAnimationType2");
  PlayEffect(gameOverSound);
}

void ShootingManager::SaveGameEndScore() {
  if (app().prefs.GetInt(kHighScoreKey) < scoreCount) app().prefs.SetInt(kHighScoreKey, scoreCount);
}

// Reads the record after SaveGameEndScore has updated it: a score of 12 against a stored 9 shows
// 12 in both places.
void ShootingManager::ShowGameEndScore() {
  gameoverScoreTxt->text = std::to_string(scoreCount);
  gameoverHighScoreTxt->text = std::to_string(app().prefs.GetInt(kHighScoreKey));
}

// --- Starting again.

void ShootingManager::Reset(bool isGameover) {
  ButtonClickSound();
  if (isGameover) gameoverPopup->SetActive(false);
  // Must come before the iceberg is put back, or a sinking still under way would go on moving it
  // and then hide it.
  StopEndSequences();
  scoreCount = 0;
  scoreTxt->text = ScoreText("Score", 0);
  isGameEnd = false;
  crackCounter = 0;
  ResetIceballs();
  ResetLives();
  ResetCracks();
  // Switched off, an animator holds its pose: the bear would stay tilted.
  const Ref<Animator> worry = bear->Get<Animator>();
  worry->Reset();
  worry->SetEnabled(false);
  bear->Get<Image>()->sprite = happyBear;
  iceberg->rotation = Vec3(0);
  iceberg->SetPosition(icebergPosition);
  iceberg->SetActive(true);
  // Has to follow ResetIceballs, whose CancelTimers would otherwise cancel this new drop as well.
  Repeat("DropIceBalls", kFirstDrop, kDropPeriodAfterReset, [this] { DropIceBalls(); });
  iceberg->Get<BoxCollider>()->SetEnabled(true);
}

// A reset while the iceberg sinks keeps it afloat and brings up no game-over popup.
void ShootingManager::StopEndSequences() {
  for (const Ref<Task>& sequence : endSequences)
    if (sequence) sequence->Stop();
  endSequences.clear();
  // The tweens run apart from the routine that started them, so stopping the routine alone would
  // let the iceberg go on sinking.
  tween::Kill(iceberg);
}

// Used both at the end of a game and by Reset. Pending put-aways are stopped because their balls
// are switched off here already.
void ShootingManager::ResetIceballs() {
  CancelTimers();
  for (const Ref<Task>& putAway : putAways)
    if (putAway) putAway->Stop();
  putAways.clear();
  for (const Ref<Object>& ball : iceballList)
    if (ball->Active()) ball->SetActive(false);
}

void ShootingManager::ResetLives() {
  for (int i = 0; i < lives->ChildCount(); ++i) livesList[i]->Get<Image>()->sprite = redHeart;
}

void ShootingManager::ResetCracks() {
  for (const Ref<Object>& crack : crackList) crack->SetActive(false);
}

}  // namespace activities::iceball
