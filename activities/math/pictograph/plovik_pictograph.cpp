/*
 * Builds a picture graph by drag and drop, then takes each answer from a single key. ShowItem puts
 * one picture per unit of value into the tray and names it after its item's index, and
 * CharacterHasDropped compares that name with the caption of the column it lands on. A picture
 * dropped rightly leaves the tray and can no longer be dragged, so an empty tray means that the
 * graph is complete.
 */
#include "activities/math/common/graph_game.h"

namespace activities {
namespace {

/// The pictograph: the child drags each picture from a tray into its item's column.
class PlovikPictograph final : public GraphGame {
 public:
  PlovikPictograph()
      : GraphGame({.totalCategoryTobeAppear = 5,
                   .valueAxis = "GridView/Indexs",
                   .gridPause = 0.2f,
                   .logsWrongAnswers = false}) {}

  void ShowKeyBoard() { OpenKeyboard(); }
  /// One key is the whole answer.
  void KeyboardKeys() override {
    ButtonClick();
    // The key's object name is the text entered: a key named "7" enters 7.
    inputFieldTxt->text = Selected()->name;
    keyboardPanel->SetActive(false);
    StartRoutine(CheckAnswer(0));
  }
  void GotoSettings() override { ShakeSettingsOpen(0.5f); }

  void Declare(Members& members) override {
    GraphGame::Declare(members);
    FIELDS(categoryList, characterTemplate);
    HANDLERS(ShowKeyBoard);
  }

  void Validate() const override {
    GraphGame::Validate();
    for (const auto& grid : gridViewList) {
      const auto marks = grid->Child("GridView/Indexs")->Children();
      // An answer is one key, so a value of 10 could not be entered.
      for (const auto& mark : marks) Require(mark->name.size() == 1, "a value mark is one digit");
      // If the only item had the value 0, no picture would be made, and AcceptBuild is reached
      // only by dropping one.
      Require(ParseInt(grid->name) > 1 || !grid->FindChild("GridView/Indexs/0"),
              "a graph could have no picture at all");
    }
  }

 private:
  void OnEnable() override {
    DragMe::objectDropped.Subscribe(this, &PlovikPictograph::CharacterHasDropped);
  }
  // The event is static and does not end with this object, so the handler has to be taken off.
  void OnDisable() override { DragMe::objectDropped.Unsubscribe(this); }

  GraphCategories Categories() const override { return ListCategories(categoryList); }

  void PrepareGraph() override {
    CaptionOf(selectedGridViewObject->Child("CategoryLableTxt")) =
        CurrentCategory().categoryHeading;
  }

  /// Makes as many pictures as the item's value, each named after its column.
  void ShowItem(int index) override {
    const Item& item = questionsData[index];
    // The cast holds because Categories() lists nothing but categoryList, whose elements are of
    // this type.
    const auto& category = static_cast<const PlovikPictographCategories&>(CurrentCategory());
    // Each item needs a sprite of its own name in its category, as the search result is used
    // directly.
    const Sprite sprite = *std::ranges::find(category.itemSpriteList, item.name, &SpriteData::name);
    for (int made = 0; made < item.value; ++made) {
      const Ref<Object> picture = characterTemplate->Clone(dataContainer);
      picture->name = std::to_string(index);
      picture->Get<Image>()->sprite = sprite;
      // Pictures move from the tray into columns, so ClearGraph needs its own list to find them
      // all.
      characterListForCurrentGraph.push_back(picture);
    }
  }

  void BeginBuilding() override { ShuffleDataContainer(); }

  void ShuffleDataContainer() {
    const int count = dataContainer->ChildCount();
    // Moves a random picture to the end, once per picture in the tray. The draws are independent,
    // so one picture may move twice and another not at all.
    for (int i = 0; i < count; ++i)
      dataContainer->Child(app().random.Int(0, count))->BringToFront();
  }

  void CharacterHasDropped(Ref<Object> droppedObject, Ref<Object> parentObject,
                           Ref<Object> droppingContainer) {
    // The container can be null, so it is tested before its name is read. A picture named "2"
    // belongs where the first child's caption reads "2".
    const bool right = droppingContainer &&
                       droppingContainer->name == Drop::Instance->droppingAreaNameList.front() &&
                       CaptionOf(droppingContainer->Child(0)) == droppedObject->name;
    droppedObject->SetParent(right ? droppingContainer : parentObject);
    droppedObject->rotation = Vec3(0);
    droppedObject->scale = Vec2(1);  // The grid may still have been growing.
    if (right) {
      DroppedCorrectly(droppedObject);
    } else {
      WrongFeedback();
    }
    PlaySound(barAudioClip);
  }

  void DroppedCorrectly(Ref<Object> picture) {
    picture->Get<DragMe>()->SetEnabled(false);
    tween::PunchScale(selectedGridViewObject, Vec2(0.1f), 0.3f, 2, 1);
    // The picture has already been moved to its column, so the last one no longer counts here.
    if (dataContainer->ChildCount() == 0) AcceptBuild();
  }

  void ClearGraph() override {
    for (const auto& picture : characterListForCurrentGraph) picture->Destroy();
    characterListForCurrentGraph.clear();
  }

  Routine GameOver() override {
    co_await ShowGameOver(0.3f, "Popup", 0.3f, 2);
    TurnBackground(-70);
  }

  void BackgroundAnimation() override { TurnBackground(-50); }
  void TurnBackground(float rotation) {
    // Each turn starts from 0, so repeated turns do not add up.
    backgroundImg->rotation = Vec3(0);
    tween::Rotate(backgroundImg, {0, 0, rotation}, 1);
  }
  void RightAnswerGridAnimation() override {
    tween::ShakeScale(selectedGridViewObject, 1, Vec2(0.3f), 5, 90);
  }
  void ShakeGameName() override {
    tween::ShakeRotation(gameNameAnimation, 0.2f, {360, 0, 0}, 2, 0);
  }

  std::vector<PlovikPictographCategories> categoryList;
  Ref<Object> characterTemplate;
  std::vector<Ref<Object>> characterListForCurrentGraph;
};

}  // namespace

REGISTER(PlovikPictograph);

}  // namespace activities
