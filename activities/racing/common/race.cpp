/*
 * Runs a race from the start button to the podium. GotoGamePlay opens it once, and from then on
 * Reward turns each answer into boosts for the bots and perhaps the player. GameOver closes the
 * questions and sends the racers to the finish line, where EnterStanding records the order of
 * arrival. The first crossing starts the wait for the result screen, which reads that order.
 */
#include "activities/racing/common/race.h"

namespace activities {

void Race::Declare(Members& members) {
  RaceMenus::Declare(members);
  FIELDS(boostForce, background, backgroundList, backgroundWidth, finishLine, gameplayCanvas,
         resultScreenCanvas, correctAnswerSound, wrongAnswerSound, boostSound, gameOverSound);
  HANDLERS(GotoGamePlay);
  members.AddField(names.racers, racers, true);
  members.AddField(names.botsList, botsList, false);
  members.AddField(names.playerRacer, playerRacer, true);
  members.AddField(names.initialPositionPadding, initialPositionPadding, true);
}

void Race::Validate() const {
  Require(backgroundList.size() >= 2, "the background needs two pieces to leap-frog");
  for (size_t i = 0; i < backgroundList.size(); ++i) {
    Require(backgroundList[i]->name == std::to_string(i), "a piece is named by its index");
  }
  // The bound is inclusive because the player takes a place too: three bots need children "0" to
  // "3".
  for (size_t place = 0; place <= botsList.size(); ++place) {
    Require(bool(resultScreenCanvas->FindChild(std::to_string(place))),
            "the result screen needs a place for every racer");
  }
}

void Race::Start() {
  // The negated x of the screen's far corner serves as the left edge, which holds while the view
  // is centred on x = 0.
  const Vec2 screenDimensions = app().stage.GetView().ScreenToWorld(kScreenSize);
  for (const auto& racer : EveryRacer()) {
    racer->SetPosition({initialPositionPadding - screenDimensions.x, racer->Position().y});
  }
  RaceMenus::Start();
}

std::vector<Ref<Object>> Race::EveryRacer() const {
  std::vector<Ref<Object>> all;
  for (const auto& bot : botsList) all.push_back(bot->object);
  all.push_back(playerRacer->object);
  return all;
}

void Race::GotoGamePlay() {
  ButtonClickSound();
  // A second press still clicks, but must not draw another randomBot or ask the first question
  // again.
  if (!std::exchange(started, true)) StartGame();
}

void Race::StartGame() {
  randomBot = app().random.Int(0, std::ssize(botsList));
  AskFirstQuestion();
  selectionCanvas->SetActive(false);
  background->SetActive(true);
  gameplayCanvas->SetActive(true);
  for (const auto& racer : EveryRacer()) racer->SetActive(true);
}

void Race::Reward(bool right, bool lastQuestion) {
  // The bots go first because this call sets isBotCorrectAnswer, which the last line reads.
  BotsBoost();
  Play(right ? correctAnswerSound : wrongAnswerSound);
  if (!right) return;
  PlayerBoost(0);
  // One bot never misses; this edge is what lets a perfect race beat it.
  if (lastQuestion && isBotCorrectAnswer) PlayerBoost(0.5f);
}

// The bot at randomBot skips the draw and is boosted every time; another bot needs a draw of 0.
// isBotCorrectAnswer stays set once any bot has been boosted.
void Race::BotsBoost() {
  for (int i = 0; i < std::ssize(botsList); ++i) {
    if (i != randomBot && app().random.Int(0, 2) != 0) continue;
    botsList[i]->externalBoost = boostForce;
    isBotCorrectAnswer = true;
  }
}

void Race::PlayerBoost(float boostEdgeFactor) {
  playerRacer->BoostNow(boostForce + boostEdgeFactor);
  Play(boostSound);
}

// The pieces are laid back and forth, not in a ring: with three, the markers of 0, 1, 2, 1 lay
// pieces 1, 2, 1, 0. Between the ends bgMultiplyFactor keeps its direction, and turning it at both
// ends keeps the index within the list.
void Race::SwitchingBackgrounds(Ref<Object> marker) {
  const int piece = ParseInt(marker->Parent()->name);
  if (piece + 1 == std::ssize(backgroundList)) bgMultiplyFactor = -1;
  if (piece == 0) bgMultiplyFactor = 1;
  const Ref<Object> next = backgroundList.at(piece + bgMultiplyFactor);
  next->SetLocalPosition(backgroundList.at(piece)->LocalPosition() + Vec2(backgroundWidth, 0));
  next->SetActive(true);
}

Routine Race::GameOver() {
  CloseQuestions();
  co_await Seconds(1);
  DragRacersOnTheFinishLine();
}

void Race::DragRacersOnTheFinishLine() {
  tween::MoveX(racers, 15, 6);
  finishLine->SetActive(true);
  // Once out of its old parent, the line no longer rides along, so the racers can reach it.
  finishLine->SetParent(app().scene.Root());
}

// A racer may touch the finish more than once; only its first arrival counts, and its index is its
// place.
void Race::EnterStanding(const std::string& racer) {
  if (std::ranges::find(standingList, racer) == standingList.end()) standingList.push_back(racer);
}

void Race::FinishLineHasCrossed() {
  if (!std::exchange(crossed, true)) StartRoutine(ShowResultScreen());
}

Routine Race::ShowResultScreen() {
  // Racers that cross during these seconds still enter the standings before they are read.
  co_await Seconds(3);
  Play(gameOverSound);
  MapResultOnUI();
  resultScreenCanvas->SetActive(true);
  gameplayCanvas->SetActive(false);
  for (const auto& racer : EveryRacer()) racer->SetActive(false);
}

void Race::MapResultOnUI() {
  ListAnswers();
  const Object& player = *playerRacer->object;
  // A player who has not arrived gets the size of the list, the place behind all that have: with
  // two bots in, place 2.
  const auto place = std::ranges::find(standingList, player.name) - standingList.begin();
  const Ref<Object> slot = resultScreenCanvas->Child(std::to_string(place));
  slot->Child<Label>("nameTxt")->text = "You";
  slot->Child<Image>(names.placePicture)->sprite = player.Get<Image>()->sprite;
  slot->Get<Animator>()->SetEnabled(true);
}

}  // namespace activities
