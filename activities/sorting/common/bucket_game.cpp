#include "activities/sorting/common/bucket_game.h"

namespace activities {

void BucketGame::SelectLevel(const std::string& isLevelState) {
  if (isLevelState == "Easy") {
    EasyLevel();
  } else if (isLevelState == "Medium") {
    MediumLevel();
  } else if (isLevelState == "Hard") {
    HardLevel();
  } else {
    return Log("Invalid level selected! Pls select the valid level.");
  }
  StartRoutine(StartGame());
}

Routine BucketGame::StartGame() {
  GotoGamePlayCanvas();
  co_await NextFrame();
  playing_ = PopulateBucketsQuestions();
  if (!playing_) StopClock();
}

void BucketGame::GotoGamePlayCanvas() {
  bucketPanel->SetActive(true);
  answerPanel->SetActive(true);
  resultPanel->SetActive(false);
  levelSelectionCanvas->SetEnabled(false);
  gamePlayCanvas->SetEnabled(true);
}

void BucketGame::Update() {
  BucketBoard::Update();
  ShowWhatScrolls();
  if (Clock(app().time.delta) && std::exchange(playing_, false)) StartRoutine(TimeOut());
}

namespace {

/// How far the list of a scrolling view goes on before its start and past its end along `axis`.
std::pair<float, float> Beyond(const Object& view, const Object& list, int axis) {
  const Rect window = view.LocalRect();
  const Rect shown = Affine::Compose(list.LocalPosition(), {}, list.scale).Bounds(list.LocalRect());
  return {window.min[axis] - shown.min[axis], shown.max[axis] - window.max[axis]};
}

}  // namespace

void BucketGame::ShowWhatScrolls() {
  constexpr float kSliver = 1;
  if (!resultPanel->ActiveInHierarchy()) return;
  const Ref<Object> scroller = resultContainer->Parent();
  const auto [before, after] = Beyond(*scroller, *resultContainer, 0);
  scroller->Parent()->Child("MoreBefore")->SetActive(before > kSliver);
  scroller->Parent()->Child("MoreAfter")->SetActive(after > kSliver);
  for (const auto& result : resultContainer->ChildList()) {
    const Ref<Object> view = result->Child("BucketAnswerScroller");
    const float below = Beyond(*view, *view->Child("BucketAnswerContainer"), 1).first;
    result->Child("More")->SetActive(below > kSliver);
  }
}

Routine BucketGame::TimeOut() {
  ReturnDraggedToken();
  submitBtn->SetActive(false);
  popUp->Child("SubmitPopup")->SetActive(false);
  ShowPopup("TimesRunOutPopup", true);
  co_await Seconds(2);
  CloseBucket();
  MapBucketDataOnResultUI();
  ShowPopup("TimesRunOutPopup", false);
}

void BucketGame::GameOver() {
  if (!std::exchange(playing_, false)) return;
  StopClock();
  ReturnDraggedToken();
  CloseBucket();
  MapBucketDataOnResultUI();
}

void BucketGame::ShowPopup(std::string_view popupName, bool isActive) {
  popUp->SetActive(isActive);
  popUp->Child(popupName)->SetActive(isActive);
}

void BucketGame::MapBucketDataOnResultUI() {
  resultPanel->SetActive(true);
  for (const auto& bucket : bucketPanel->Children()) CreateResultBucket(bucket);
  if (HasMissedBucket()) CreateBucketForMissingData();
  // As small as keeps the letters of tokens and names 22 pixels high, so that the sample's four
  // buckets and its missed ones show whole.
  constexpr float kSmallestResults = 0.74f;
  ShowFromStart(resultContainer, kSmallestResults);
  // Each column as high as the card, however small the results are drawn, and the buckets' names
  // at one size.
  const float high = resultContainer->Parent()->Size().y / resultContainer->scale.y;
  std::vector<Ref<Label>> names;
  for (const auto& result : resultContainer->Children()) {
    result->SetSize({result->Size().x, high});
    names.push_back(result->Child<Label>("Bucket/NameTxt"));
  }
  ShowAtOneSize(names);
  bucketPanel->SetActive(false);
  HideBandArrows();
  answerPanel->SetActive(false);
  submitBtn->SetActive(false);  // Or the next game would open with it showing.
}

void BucketGame::CreateResultBucket(const Ref<Object>& bucket) {
  const Ref<Object> result = bucketResultPrefab->Clone(resultContainer),
                    copy = result->Child("Bucket");
  const std::string id = bucket->Child<Label>("IdTxt")->text;
  copy->Get<Image>()->sprite = bucket->Child<Image>("BucketImg")->sprite;
  copy->Child<Label>("BucketId")->text = id;
  if (bucket->Child("NameTxt")->Active()) ShowName(copy, bucket->Child<Label>("NameTxt")->text);
  if (bucket->Child("NameImg")->Active()) ShowName(copy, bucket->Child<Image>("NameImg")->sprite);
  for (const auto& token : bucket->Child("AnswersContainer")->Children()) {
    ListToken(token, Belongs(token, bucket), result);
  }
  if (copy->Child("NameTxt")->Active()) Widen(result, WidthForName(copy));
}

void BucketGame::CreateBucketForMissingData() {
  const Ref<Object> result = bucketResultPrefab->Clone(resultContainer);
  result->Child<Image>("Bucket")->sprite = missedDataBucketSprite;
  ShowName(result->Child("Bucket"), "You Missed!");
  for (const auto& token : answerPanel->Children()) ListToken(token, false, result);
  Widen(result, 0);
}

void BucketGame::Widen(const Ref<Object>& result, float forName) {
  // A bucket of many tokens lays them side by side, as far as this, so that a teacher reads them
  // in a few swipes.
  constexpr int kFewTokens = 12;  // As many as the sample leaves missed, which show as they are.
  constexpr float kWidestList = 720;
  const Ref<Object> list = result->Child("BucketAnswerScroller/BucketAnswerContainer");
  const Layout& layout = *list->Get<Layout>();
  float widest = 0, inOneRow = 2 * layout.padding.x - layout.spacing.x;
  for (const auto& token : list->Children()) {
    widest = std::max(widest, token->Size().x);
    inOneRow += token->Size().x + layout.spacing.x;
  }
  float more = std::max(forName, widest + 2 * layout.padding.x - list->Size().x);
  if (list->ChildCount() > kFewTokens)
    more = std::max(more, std::min(inOneRow, kWidestList) - list->Size().x);
  if (more <= 0) return;
  for (const auto& widened : {result, result->Child("Bucket")}) {
    widened->SetSize(widened->Size() + Vec2(more, 0));
  }
}

void BucketGame::ListToken(const Ref<Object>& token, bool right, const Ref<Object>& result) {
  token->SetActive(true);
  token->Get<DragMe>()->SetEnabled(false);
  token->Child<Image>("RightWrongImg")->sprite = right ? rightSignSprite : wrongSignSprite;
  token->Child("RightWrongImg")->SetActive(true);
  if (const Ref<Object> name = token->Child("NameTxt"); name->Active()) {
    // Room beside the words for the mark, which would hide their end.
    constexpr float kMark = 28;
    token->SetSize(token->Size() + Vec2(kMark, 0));
    name->sizeDelta.x -= kMark;
    name->anchoredPosition.x -= kMark / 2;
  }
  PutInto(token, result->Child("BucketAnswerScroller/BucketAnswerContainer"));
  token->SetAngle(0);
}

void BucketGame::Restart() {
  StopClock();
  currentTimeValue = 0;
  clockTxt->text.clear();
  resultContainer->DestroyChildren();
  bucketPanel->DestroyChildren();
  answerPanel->DestroyChildren();  // Tokens that the results did not list.
  gamePlayCanvas->SetEnabled(false);
  levelSelectionCanvas->SetEnabled(true);
}

}  // namespace activities
