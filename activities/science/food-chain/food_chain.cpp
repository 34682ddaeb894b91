/*
 * Runs the rules of the food web lesson. GotToGamePlay opens the first slots and deals tiles, and
 * each drop leads through AlphabetHasDropped to ExerciseCompleteChecking, which judges a step once
 * its slots are full. A right or prefilled answer is fed to the animation and explained, and then
 * the next step opens or Decompose ends the web. `lesson` carries the state between these
 * routines, with `isDecided` barring a second judgement of the same step. PlayAgain resets it for
 * a new round.
 */
#include "activities/science/food-chain/food_chain.h"

namespace activities::food_chain {
namespace {

// These pictures are dealt at the start, and the others when the first step is done.
constexpr size_t kFirstTiles = 2;

// OpenSlots hides the cover without removing it, so a slot with a tile has two children.
bool IsFilled(const Ref<Object>& slot) { return slot->ChildCount() == 2; }
Ref<Object> TileIn(const Ref<Object>& slot) { return slot->Child(1); }
// The sprite's name identifies the animal, and an answer is right when it equals the slot's name.
const std::string& AnimalOn(const Ref<Object>& tile) {
  return tile->Child<Image>("Picture")->sprite->name;
}
void Fix(const Ref<Object>& tile) { tile->Get<DragMe>()->SetEnabled(false); }

/// The munching of the lesson's character, for its animations to call.
class PacmanSoundScript final : public Component {
 public:
  Ref<AudioSource> pacmanMusic;

  void PlayPacmanSound() {
    pacmanMusic->SetEnabled(true);
    pacmanMusic->Play();
  }
  void ClosePacmanSound() { pacmanMusic->Stop(); }

  void Declare(Members& members) override {
    FIELDS(pacmanMusic);
    HANDLERS(PlayPacmanSound, ClosePacmanSound);
  }
};

}  // namespace

REGISTER(FoodChain);
REGISTER(PacmanSoundScript);

void FoodChain::Validate() const {
  std::vector<std::string> wanted, given;
  for (const Step& step : kSteps) wanted.insert(wanted.end(), step.slots.begin(), step.slots.end());
  // A missing picture counts as an empty name, so it fails the comparison below and is not
  // dereferenced.
  for (const Sprite& image : animalsImages) given.push_back(image ? image->name : "");
  // The first test also proves that both lists are equally long, which the second needs before it
  // reads the front of `given`.
  Require(std::ranges::is_permutation(wanted, given) &&
              std::is_permutation(wanted.begin(), wanted.begin() + kFirstTiles, given.begin()),
          "there must be a picture for each animal, those of the first step first");
}

void FoodChain::Start() {
  StartRoutine(MainMenuAnimation());
  UpdateSoundUI();
  UpdateMusicUI();
}

void FoodChain::Update() {
  for (const ArrowGroup& group : kArrowGroups) {
    // Feed raises the flag, and from then on the group's arrows fill a little each frame.
    if (!(lesson.arrows.*group.flag)) continue;
    float& progress = lesson.arrows.*group.progress;
    for (const std::string& name : group.names)
      arrowsContainer->Child(name)->Child<Image>(0)->fillAmount = std::min(progress, 1.f);
    // Progress runs on past 1 while the picture is capped. At a speed of 0.7 an arrow is full
    // after about 1.4 seconds.
    progress += app().time.delta * speed;
  }
}

void FoodChain::GotToGamePlay() {
  ShowLessonScreen();
  OpenSlots();
  StartRoutine(MainPopup());
  SharedMusic().volume = 0.3f;
  StartRoutine(PopImagesStep1());
}

void FoodChain::Play() { lesson.isStarted = true; }

Routine FoodChain::PopImagesStep1() {
  co_await Seconds(13);
  PopImages(0, kFirstTiles);
  Slot("Grass")->Get<Button>()->SetEnabled(true);
}

// `to` is excluded: 0 and 2 deal pictures 0 and 1.
void FoodChain::PopImages(size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    const Ref<Object> tile = animalsTemplate->Clone(Strip());
    tile->Child<Image>("Picture")->sprite = animalsImages[i];
    tile->Child<Label>("Name")->text = animalsImages[i]->name;
    FullTurn(tile, 0.4f);
  }
}

void FoodChain::OpenSlots() {
  for (const std::string& name : kSteps[lesson.step].slots) {
    Slot(name)->Child(0)->SetActive(false);
    // Lets the pointer find the slot, which a drop depends on; DeleteOldInstances turns it off
    // again.
    Slot(name)->Get<Image>()->raycastTarget = true;
    if (lesson.step > 0) Pulse(Slot(name), 0.5f, 1);
  }
}

void FoodChain::AlphabetHasDropped(Ref<Object> droppedObject, Ref<Object> objectParent,
                                   Ref<Object> droppingContainer) {
  // Has to be worked out before the tile moves, since its arrival fills the slot. A null container
  // or a full slot sends the tile to `objectParent`.
  const bool lands = droppingContainer && !IsFilled(droppingContainer);
  droppedObject->SetParent(lands ? droppingContainer : objectParent);
  droppedObject->scale = Vec2(1);
  if (lands) {
    droppedObject->SetPosition(droppingContainer->Position());
    PlaySound(dragAudioClip);
  }
  ExerciseCompleteChecking();
}

void FoodChain::ExerciseCompleteChecking() {
  // A drop during the feeding or the explanation must not start a second answer.
  if (lesson.isDecided) return;
  bool right = true;
  for (const std::string& name : kSteps[lesson.step].slots) {
    // Judging waits for the last slot, so a step with one of two slots filled gets no reply, even
    // if that tile is wrong.
    if (!IsFilled(Slot(name))) return;
    right &= AnimalOn(TileIn(Slot(name))) == name;
  }
  // What was said of the last answer does not hold for this one.
  Stop(guessing);
  // Stopping the routine does not itself hide what it had shown.
  guessAgain->SetActive(false);
  if (right) {
    StartRoutine(RightAnswer());
  } else {
    WrongAnswer();
  }
}

Routine FoodChain::RightAnswer() {
  const Step& step = kSteps[lesson.step];
  // Set before the first wait, so that it already holds when other events arrive.
  lesson.isDecided = true;
  overlay->SetActive(true);
  for (const std::string& name : step.slots) Fix(TileIn(Slot(name)));
  co_await Feed(step.feeding);

  PlaySound(correctAnswerAudioClip);
  particleEffec->object->SetPosition(Slot(step.slots.back())->Position());
  particleEffec->Play();
  for (const std::string& name : step.slots) AnimateCorrectTile(TileIn(Slot(name)));
  co_await Seconds(1);
  StartRoutine(Explain(step.speech, step.voiceDelay));
}

void FoodChain::WrongAnswer() {
  const auto& prefills = kSteps[lesson.step].prefills;
  PlaySound(wrongAnswerAudioClip);
  // With `attempts` at 2, two wrong answers bring another try and the third a prefill. A step
  // without prefills goes on asking.
  if (prefills.empty() || lesson.noOfTries < attempts) {
    ++lesson.noOfTries;
    guessing = StartRoutine(GuessAgain("That doesn’t look right.Try again!"));
  } else {
    // The flag serves as the index: false takes the first prefill, true the second.
    StartRoutine(PrefilledAnswer(prefills[lesson.isPrefilled]));
  }
}

// Gives one slot its right tile. In a step of two slots the first call leaves the second slot to
// the child, and a later one fills it and ends the step.
Routine FoodChain::PrefilledAnswer(Prefill prefill) {
  const Step& step = kSteps[lesson.step];
  // Filling the last slot decides the step; filling an earlier one only marks the step as
  // prefilled.
  lesson.isDecided = prefill.slot == step.slots.back();
  lesson.isPrefilled = !lesson.isDecided;
  overlay->SetActive(true);
  // The slots before this one were prefilled already.
  for (auto name = std::ranges::find(step.slots, prefill.slot); name != step.slots.end(); ++name)
    TileIn(Slot(*name))->SetParent(Strip());

  // The child's tiles were returned first because the wanted one may have lain in a wrong slot.
  // The search result is used unchecked, so the tile must be in the strip by now.
  const auto waiting = Strip()->Children();
  const Ref<Object> tile = *std::ranges::find(waiting, prefill.slot, AnimalOn);
  tile->SetParent(Slot(prefill.slot));
  tile->scale = Vec2(1);
  tween::MoveLocal(tile, {0, 0}, 1);
  Fix(tile);
  co_await Feed(prefill.feeding);

  Pulse(tile, 0.5f, 0.5f);
  // The remaining slot gets a full set of tries of its own.
  lesson.noOfTries = 0;
  if (lesson.isDecided) {
    co_await Seconds(prefill.speechDelay);
    StartRoutine(Explain(prefill.speech.value_or(step.speech), prefill.voiceDelay));
    co_await Seconds(prefill.voiceDelay);
  }
  overlay->SetActive(false);
}

// Starts the arrows and the animation at once and returns the wait, so the caller has to await the
// result to pause for the feeding.
Wait FoodChain::Feed(const Feeding& feeding) {
  lesson.arrows.*feeding.arrows = true;
  anim->Play(feeding.state);
  return Seconds(feeding.seconds);
}

Routine FoodChain::Explain(Speech speech, float voiceDelay) {
  // The slots' buttons and the next step are held back until the speech is over.
  co_await Say(std::move(speech), voiceDelay);
  for (const std::string& name : kSteps[lesson.step].slots)
    Slot(name)->Get<Button>()->SetEnabled(true);
  if (lesson.step + 1 < kSteps.size()) {
    MoveToNextStep();
  } else {
    co_await Decompose();
  }
}

void FoodChain::MoveToNextStep() {
  // Tested before the step is raised, so the remaining tiles are dealt once a round.
  if (lesson.step == 0) PopImages(kFirstTiles, animalsImages.size());
  ++lesson.step;
  lesson.isDecided = lesson.isPrefilled = false;
  // Reads `lesson.step`, so it must follow the increase to open the new slots.
  OpenSlots();
  overlay->SetActive(false);
}

Routine FoodChain::Decompose() {
  const Ref<Object> figure = decompose->Child(1);
  co_await Seconds(1);
  decompose->SetActive(true);
  arrowsContainer->SetActive(false);
  for (const Ref<Object>& slot : animalsContainer->Children()) {
    // Saved before the tween moves the slot, in child order, which is how PlayAgain reads the
    // list.
    lesson.positions.push_back(slot->Position());
    tween::MoveAnchored(slot, {0, 0}, 1);
    co_await Seconds(0.5f);
    Pulse(figure, 0.5f, 0.5f);
    PlaySound(dragAudioClip);
  }
  tween::ShakePosition(figure, 1, Vec2(10), 5, 10);
  co_await Say(kDecomposerSpeech, 0.2f);
  // Raised after the loop, so PlayAgain finds a saved position for each slot.
  lesson.endGame = true;
  co_await Results();
}

void FoodChain::PlayAgain() {
  if (!lesson.endGame) return;
  for (int i = 0; i < animalsContainer->ChildCount(); ++i)
    animalsContainer->Child(i)->SetPosition(lesson.positions[i]);
  // The positions had to be used before this clears them. It also returns to step 0, whose slots
  // GotToGamePlay opens.
  lesson = {};
  DeleteOldInstances();
  for (const Ref<Object>& arrow : arrowsContainer->Children())
    arrow->Child<Image>(0)->fillAmount = 0;
  arrowsContainer->SetActive(true);
  StartRoutine(CloseResultPopup());
  GotToGamePlay();
}

void FoodChain::DeleteOldInstances() {
  for (const Sprite& animal : animalsImages) {
    const Ref<Object> slot = Slot(animal->name);
    // Needs a tile in each slot, which holds because PlayAgain gets here only after the last step
    // was answered.
    TileIn(slot)->Destroy();
    slot->Child(0)->SetActive(true);
    slot->Get<Button>()->SetEnabled(false);
    slot->Get<Image>()->raycastTarget = false;
  }
}

}  // namespace activities::food_chain
