/*
 * Runs the fraction-sorting game from its menu to the win. Play shows the instructions, closing
 * them builds the first game, and Check compares the tiles in each moon's slots and marks the
 * moon. A build is a routine spread over about a second, so isReseting and the Check button's
 * interactable state keep a restart or a check from cutting into it. Validate sets out what the
 * later steps rely on: enough slots, usable pictures and a few scene objects found by name. Drops
 * arrive through a shared event that is subscribed to while the activity is enabled.
 */
#include "activities/physics/fractions/fraction_activity.h"

#include "activities/physics/fractions/equivalence.h"
#include "activities/physics/fractions/tile_drag.h"

namespace activities {
namespace {

// Has to equal the name that cloning gives the tiles. If the template were renamed in the scene,
// CheckCompletedContainers would find no tile in any slot and take every moon for unfilled.
constexpr std::string_view kTileName = "FractionAnswerBox(Clone)";

/// On the object itself, or else on the first of its active descendants that has one.
template <class T>
Ref<T> FirstActive(const Object& object) {
  // The starting object is taken whether or not it is active; the test for that applies to the
  // children, and an inactive child hides its whole branch.
  if (const Ref<T> own = object.Find<T>()) return own;
  for (const auto& child : object.ChildList()) {
    if (!child->Active()) continue;
    if (const Ref<T> found = FirstActive<T>(*child)) return found;
  }
  return {};
}

Ref<Object> SlotsOf(const Ref<Object>& moon) { return moon->Child("ContainerShades"); }
Ref<Object> MarkOf(const Ref<Object>& moon) { return moon->Child("Planet/RightWrongImg"); }

/// The first object of that name in the branch, shown or not; null when there is none.
Ref<Object> FindInBranch(const Object& object, std::string_view name) {
  for (const auto& child : object.ChildList()) {
    // Depth first, and the starting object's own name is not compared.
    if (child->name == name) return child.get();
    if (const Ref<Object> found = FindInBranch(*child, name)) return found;
  }
  return {};
}

/// "{0}" takes the first value, "{1}" the second, and so on.
std::string Format(std::string message, const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    // Doubled braces stand for literal ones, so index 0 gives "{0}".
    const std::string mark = fmt::format("{{{}}}", i);
    for (size_t at = message.find(mark); at != message.npos; at = message.find(mark, at)) {
      message.replace(at, mark.size(), values[i]);
      // Steps over the inserted text, so a value that itself contains the mark is not replaced
      // again without end.
      at += values[i].size();
    }
  }
  return message;
}

}  // namespace

void FractionActivity::Declare(Members& members) {
  Activity::Declare(members);
  StoredSoundSwitches::Declare(members);
  FIELDS(containersList, planet, noOfObjectsPerGroup, numeratorRange, denominatorRange, isTxtAnswer,
         answerPanel, fractionAnswerBox, menuCanvas, gameplayCanvas, popup, congratzPopup,
         audioPopup, backgroundBottomSprite, rightTickImg, wrongTickImg, buttonSound,
         bubblePopSound, springSound, answerDropSound, shineSound, popupSound, correctSound,
         gameEndSound);
  // These may be left out of a scene: the two texts have defaults in the class, and Validate asks
  // for pictures only when the tiles are not texts.
  OPTIONAL_FIELDS(answerImgList, instructionTxt, incompleteTxt);
  HANDLERS(Play, ClosePopup, Check, Reset, Settings, Tutorial, VeskButton, ContainerClick,
           SwitchMusicState, SwitchSoundState, ButtonClick, AnswerClick, CreateActualRanges,
           TestRestart);
}

void FractionActivity::Validate() const {
  const int n = noOfObjectsPerGroup;
  Require(n >= 1, "a moon needs at least one slot");
  // CreateActualRanges divides both ranges by n in whole numbers, so a range of 2 with groups of 3
  // would become 0 and leave nothing to draw from.
  Require(numeratorRange >= n && denominatorRange >= n,
          "each range must be at least the group size, which divides it");
  const auto enoughSlots = [n](const Ref<Object>& moon) {
    const Ref<Object> slots = moon->FindChild("ContainerShades");
    if (!slots || slots->ChildCount() < n) return false;
    // A slot counts its children to know whether it has room.
    for (int i = 0; i < n; ++i) {
      // InsertInSlot and the check both go by these names and children, so a slot with another
      // name or with something already in it would be misread.
      if (slots->Child(i)->name != "Container" || slots->Child(i)->ChildCount() > 0) return false;
    }
    return true;
  };
  Require(std::ranges::all_of(containersList, enoughSlots),
          "every moon needs an empty slot named Container for each tile of its group");
  // GenerateAnswerSlots walks the planet's children while Check walks containersList, so both sets
  // of moons need their slots.
  Require(std::ranges::all_of(planet->Children(), enoughSlots),
          "every moon needs an empty slot named Container for each tile of its group");
  Require(std::ranges::all_of(containersList,
                              [](const Ref<Object>& moon) {
                                return moon->FindChild("Planet/RightWrongImg") != nullptr;
                              }),
          "every moon needs a Planet/RightWrongImg for its mark");
  Ref<Object> root = object;
  while (root->Parent()) root = root->Parent();
  const Ref<Object> bottom = FindInBranch(*root, "BackgroundBottomImg");
  Require(bottom && bottom->Find<Image>(), "the scene needs an image named BackgroundBottomImg");
  const Ref<Object> check = FindInBranch(*root, "Check");
  Require(check && check->Find<Button>(), "the scene needs a button named Check");
  if (isTxtAnswer) return;
  // With 3 moons of 3 slots the first nine pictures are used and examined; further ones in the
  // list are ignored.
  const size_t tiles = containersList.size() * n;
  Require(answerImgList.size() >= tiles, "too few pictures for the tiles");
  std::vector<std::string> names;
  for (size_t i = 0; i < tiles; ++i)
    names.push_back(answerImgList[i] ? answerImgList[i]->name : "");
  Require(std::ranges::all_of(
              names, [](const auto& name) { return fractions::QuotientText(name).has_value(); }),
          "each picture must be named after its fraction, such as 2/5");
  // The pictures may stand in any order, as the tiles are shuffled anyway; what counts is that
  // some sorting fills every moon with one value.
  Require(fractions::CanBeGrouped(names, n),
          "the pictures cannot be sorted into groups of equal value, one for each moon");
}

void FractionActivity::OnEnable() {
  DragMeOld::objectDropped.Subscribe(this, &FractionActivity::AnswerHasDropped);
}

void FractionActivity::OnDisable() { DragMeOld::objectDropped.Unsubscribe(this); }

void FractionActivity::Start() {
  Log("The fractions game starts");
  // Reset finds the tiles to destroy by this tag, so the template carries it before the first
  // clone is made.
  fractionAnswerBox->tag = "fractionanswer";
  musicSlider = audioPopup->Child<Slider>("PopupImg/MusicSlider");
  soundSlider = audioPopup->Child<Slider>("PopupImg/SoundSlider");
  // The sliders must hold the stored values before the two switch methods below run, because those
  // read the sliders and apply what they find.
  musicSlider->SetValue(static_cast<float>(std::clamp(app().prefs.GetInt("music"), 0, 1)));
  soundSlider->SetValue(static_cast<float>(std::clamp(app().prefs.GetInt("sound"), 0, 1)));
  SwitchMusicState();
  SwitchSoundState();
  CreateActualRanges();
  isFirstTime = true;
  noOfObjectsPerSlot = 1;
  StartRoutine(ShineSound());
}

Routine FractionActivity::ShineSound() {
  co_await Seconds(0.1f);
  PlayEffect(shineSound);
}

void FractionActivity::CreateActualRanges() {
  // Changes the members in place and drops the remainder. A range of 9 in groups of 3 becomes 3,
  // so the base numerator is 1 or 2 and the largest multiple is 6, still below the 9 set in the
  // scene.
  numeratorRange /= noOfObjectsPerGroup;
  denominatorRange /= noOfObjectsPerGroup;
}

// --- Screens and popups.

void FractionActivity::Play() {
  PlayEffect(buttonSound);
  menuCanvas->SetActive(false);
  app().scene.Find("BackgroundBottomImg")->Get<Image>()->sprite = backgroundBottomSprite;
  gameplayCanvas->SetActive(true);
  StartRoutine(ShowPopup(true, instructionTxt, {std::to_string(noOfObjectsPerGroup)}));
}

// The message and its values are taken by value because the routine goes on after its caller has
// returned; references to temporaries such as the list built in Play would no longer be valid
// after the wait.
Routine FractionActivity::ShowPopup(bool isBack, std::string message,
                                    std::vector<std::string> messageValues) {
  popup->Child("Back")->SetActive(isBack);
  co_await Seconds(0.2f);
  PlayEffect(popupSound);
  const Ref<Object> card = popup->Child("PopupImg");
  FirstActive<Label>(*card)->text = Format(std::move(message), messageValues);
  popup->SetActive(true);
  const Ref<Animator> animator = card->Get<Animator>();
  animator->SetEnabled(true);
  animator->Reset();
}

void FractionActivity::ClosePopup() {
  PlayEffect(buttonSound);
  popup->SetActive(false);
  popup->Child<Animator>("PopupImg")->SetEnabled(false);
  // The same popup shows the instructions and the reminder about unfilled moons. Only the closing
  // that comes before any game was built starts one; StartGame clears the flag, also when a
  // restart got there first.
  if (!isFirstTime) return;
  isNewGame = true;
  StartGame();
}

void FractionActivity::Settings() {
  ButtonClick();
  audioPopup->SetActive(true);
}

Routine FractionActivity::RestartAfterAPause() {
  co_await Seconds(4);
  app().ReloadScene();
}

void FractionActivity::Tutorial() {
  PlayEffect(buttonSound);
  Activity::Tutorial();
}

// --- Building a game.

void FractionActivity::StartGame() {
  // Stays set until GenerateAnswersBoxes has finished, and Reset turns back while it is, so two
  // builds cannot run side by side.
  isReseting = true;
  isFirstTime = false;
  GenerateAnswerSlots();
  // Without texts kept from an earlier game there is nothing to build again.
  if (isNewGame || answerTxtList.empty()) GenerateFractionData();
  StartRoutine(GenerateAnswersBoxes());
}

void FractionActivity::GenerateAnswerSlots() {
  for (const Ref<Object>& moon : planet->Children()) {
    const Ref<Object> slots = SlotsOf(moon);
    for (int i = 0; i < noOfObjectsPerGroup; ++i) slots->Child(i)->SetActive(true);
  }
}

void FractionActivity::GenerateFractionData() {
  // Replaces the whole list with one text for every tile, moon after moon. A restart that keeps
  // the fractions skips this call and reads the old list again.
  answerTxtList =
      fractions::GenerateFractionData(app().random, std::ssize(containersList), noOfObjectsPerGroup,
                                      numeratorRange, denominatorRange);
}

Routine FractionActivity::GenerateAnswersBoxes() {
  co_await Seconds(0.5f);
  const int tiles = std::ssize(containersList) * noOfObjectsPerGroup;
  // Nine tiles take 0.5 s and then 9 times 0.05 s, so the game can be checked about 0.95 s after
  // the build began.
  for (int i = 0; i < tiles; ++i) {
    PlayEffect(bubblePopSound);
    const Ref<Object> tile = fractionAnswerBox->Clone(answerPanel);
    tile->SetActive(true);
    tile->scale = Vec2(1);
    tile->depth = 0;
    tween::PunchScale(tile, {0.1f, 0.1f}, 0.5f, 6, 1);
    SetAnswersInAnswerBoxes(tile, i);
    co_await Seconds(0.05f);
  }
  // Until now the tiles lie in the order of their groups, which would give the solution away.
  ShuffleAnswers();
  CheckButton()->interactable = true;
  ContainerEffect();
  isReseting = false;
}

void FractionActivity::SetAnswersInAnswerBoxes(Ref<Object> answer, int index) {
  if (isTxtAnswer) {
    // The face has to be shown first, because FirstActive passes over inactive children and would
    // otherwise not find the label. Child 1 is the text face, child 0 the picture.
    answer->Child(1)->SetActive(true);
    FirstActive<Label>(*answer)->text = answerTxtList.at(index);
  } else {
    answer->Child(0)->SetActive(true);
    FirstActive<Image>(*answer)->sprite = answerImgList.at(index);
  }
}

void FractionActivity::ShuffleAnswers() {
  const int count = answerPanel->ChildCount();
  for (int i = 0; i < count; ++i) {
    // Each pick is made from the order the earlier picks left, so one tile may be moved twice and
    // another not at all, but none is lost or doubled.
    answerPanel->Child(app().random.Int(0, count))->BringToFront();
  }
}

void FractionActivity::ContainerEffect() {
  for (const Ref<Object>& moon : containersList) {
    PlayEffect(springSound);
    tween::ShakeScale(moon, 1, Vec2(0.3f), 10, 90, true);
  }
}

// --- Play.

void FractionActivity::AnswerHasDropped(Ref<Object> droppedObject, Ref<Object> droppingContainer) {
  PlayEffect(answerDropSound);
  InsertInSlot(droppedObject, droppingContainer);
}

void FractionActivity::InsertInSlot(Ref<Object> droppedObject, Ref<Object> droppingContainer) {
  if (droppingContainer->name == "Container") {
    // Slots and tiles have one shape, so fitting it in is covering the slot.
    const Vec2 size = droppedObject->Size();
    // A tile of 120 by 80 gets a ratio of 1.5.
    droppedObject->Add<AspectRatioFitter>()->aspectRatio = size.x / size.y;
  } else if (const auto fitter = droppedObject->Find<AspectRatioFitter>()) {
    fitter->Remove();
  }
}

void FractionActivity::ContainerClick() {
  PlayEffect(springSound);
  tween::ShakePosition(Selected(), 6, Vec2(2), 10, 90, true);
}

void FractionActivity::Check() {
  // Counts moons, not slots. As long as one is unfilled, no mark changes and no answer is read.
  inCompleteContainer = CheckCompletedContainers();
  if (inCompleteContainer > 0) {
    ShowStatusMessage(inCompleteContainer);
  } else {
    for (const Ref<Object>& moon : containersList) {
      for (const Ref<Object>& slot : SlotsOf(moon)->Children()) {
        // Skips hidden slots just as CheckCompletedContainers does; a slot read here has therefore
        // been found to hold a tile.
        if (slot->ActiveInHierarchy()) ansList.push_back(ReadAnswer(*slot));
      }
      const bool right = CalculateContainer(ansList);
      const Ref<Object> mark = MarkOf(moon);
      mark->Get<Image>()->sprite = right ? rightTickImg : wrongTickImg;
      mark->SetActive(true);
      if (!right) continue;
      ++CorrectContainer;
      const Ref<Object> face = moon->Child("Planet");
      // From a whole turn, so that a check pressed again mid-turn still ends upright.
      tween::Kill(face);
      // Rounds up to a whole turn: a face stopped at 130 degrees counts as 360 and turns to 720,
      // and one at rest at 0 turns to 360.
      const float turned = std::ceil(face->rotation.z / 360) * 360;
      tween::Rotate(face, {face->rotation.x, face->rotation.y, turned + 360}, 1,
                    tween::Turn::whole);
    }
    if (CorrectContainer == std::ssize(containersList)) {
      // The game ends once: no second check until a new build.
      CheckButton()->interactable = false;
      // The task is kept so that Reset can stop the announcement during its wait.
      congratulation = StartRoutine(CongratulationPopup());
    }
  }
  inCompleteContainer = 0;
  // Back to zero for the next check. Otherwise two right moons now and three after a correction
  // would add up to 5, which is not the number of moons, and the win would be missed.
  CorrectContainer = 0;
}

int FractionActivity::CheckCompletedContainers() {
  int incomplete = 0;
  for (const Ref<Object>& moon : containersList) {
    for (const Ref<Object>& slot : SlotsOf(moon)->Children()) {
      if (slot->ActiveInHierarchy() && !slot->FindChild(kTileName)) {
        ++incomplete;
        // One empty slot is enough; going on would count the same moon again.
        break;
      }
    }
  }
  return incomplete;
}

std::string FractionActivity::ReadAnswer(const Object& slot) const {
  const Ref<Object> tile = slot.Child(0);
  if (isTxtAnswer) return FirstActive<Label>(*tile)->text;
  const Ref<Image> image = FirstActive<Image>(*tile);
  return image->sprite ? image->sprite->name : std::string();
}

bool FractionActivity::CalculateContainer(const std::vector<std::string>& answers) {
  // Worked out before the release, because `answers` refers to ansList itself, which the release
  // empties for the next moon.
  const bool right = fractions::OfOneValue(answers);
  ReleaseAnswerListData();
  return right;
}

void FractionActivity::ReleaseAnswerListData() { ansList.clear(); }

void FractionActivity::ShowStatusMessage(int temp) {
  if (temp > 0) StartRoutine(ShowPopup(true, incompleteTxt, {}));
}

Routine FractionActivity::CongratulationPopup() {
  PlayEffect(correctSound);
  // Leaves a second for the moons' turn, and for a restart to call off the popup and the closing
  // sound.
  co_await Seconds(1);
  PlayEffect(gameEndSound);
  congratzPopup->SetActive(true);
  congratzPopup->Child("PopupImg")->SetActive(true);
}

void FractionActivity::Reset(bool _isNewGame) {
  PlayEffect(buttonSound);
  isNewGame = _isNewGame;
  if (isReseting) return;
  isReseting = true;
  // A win that is still being announced belongs to the game that is going.
  if (congratulation) congratulation->Stop();
  ResetContainersStatus();
  inCompleteContainer = 0;
  CorrectContainer = 0;
  // GenerateAnswersBoxes turns the button on again once the tiles are in, so a half-built game
  // cannot be checked.
  CheckButton()->interactable = false;
  // Goes by tag and not by place, so tiles in slots are cleared away along with those in the
  // panel.
  for (const Ref<Object>& tile : app().scene.FindWithTag("fractionanswer")) tile->Destroy();
  StartGame();
}

void FractionActivity::ResetContainersStatus() {
  for (const Ref<Object>& moon : containersList) MarkOf(moon)->SetActive(false);
}

Ref<Button> FractionActivity::CheckButton() const {
  return app().scene.Find("Check")->Get<Button>();
}

// --- The two switches. The "music" one silences every effect, the "sound" one the tune.

void FractionActivity::SwitchMusicState() {
  const bool on = musicSlider->GetValue() > 0;
  ShowOnOff(*musicSlider, on, Align::center);
  Effects("music").Set(on);
}

void FractionActivity::SwitchSoundState() {
  const bool on = soundSlider->GetValue() > 0;
  ShowOnOff(*soundSlider, on, Align::center);
  Background("sound").Set(on);
}

REGISTER(FractionActivity);

}  // namespace activities
