/*
 * Builds a board of buckets and tokens from the loaded questions and carries each token from the
 * answer panel into a bucket and back. Tokens are dealt to free spots until the limit or the room
 * runs out, and the rest stay hidden under the answer panel. A hidden token's parent therefore
 * tells its state: waiting under the answer panel, sorted under a bucket's "AnswersContainer". A
 * drop gives the token its new parent first, and only then are waiting tokens dealt and the submit
 * button decided. The ids written into the "IdTxt" labels tie tokens and buckets to the looks by
 * which a sorted token is judged.
 */
#include "activities/sorting/common/bucket_board.h"

#include "activities/sorting/common/free_spot.h"
#include "engine/text/unicode.h"

namespace activities {
namespace {

constexpr size_t kManyTokens = 15;

/// Where a token's centre may be if all of it is to be seen.
Rect OnScreen(const Object& token) {
  // Half the size would let a token touch the edge; the other 0.04 leaves a gap. A token 1 unit
  // wide keeps its centre 0.54 from the edge.
  return token.app.stage.GetView().Bounds().Inset(token.WorldRect().Size() * 0.54f);
}

// The parent comes first, as it changes the scale and so the size by which the position is
// clamped.
void LayOn(const Ref<Object>& token, const Ref<Object>& panel) {
  PutInto(token, panel);
  token->SetPosition(OnScreen(*token).Clamp(token->Position()));
}

int Shown(const Ref<Object>& panel) {
  return static_cast<int>(std::ranges::count_if(panel->Children(), &Object::Active));
}

// Relies on ShowName having turned on the picture or the label. The token itself may be hidden, as
// only the picture's own flag is asked.
Look LookOf(const Ref<Object>& token) {
  if (token->Child("NameImg")->Active()) return PictureLook(token->Child<Image>("NameImg")->sprite);
  return WordsLook(token->Child<Label>("NameTxt")->text);
}

std::string IdOf(const Ref<Object>& holder) { return holder->Child<Label>("IdTxt")->text; }

}  // namespace

// The content is arranged before its size is read. A view of 600 around content of 1000 gives 0.6,
// which is kept if `smallest` is 0.5; with the default of 1 nothing shrinks and the view scrolls
// instead.
void ShowFromStart(const Ref<Object>& content, float smallest) {
  content->Get<Layout>()->Arrange();
  const Ref<ScrollView> view = content->Parent()->Get<ScrollView>();
  const int axis = view->horizontal ? 0 : 1;
  const float room = view->object->Size()[axis] / content->Size()[axis];
  content->scale = Vec2(std::clamp(room, smallest, 1.f));
  view->ScrollToStart();
}

float WidthForName(const Ref<Object>& holder) {
  constexpr float kWidest = 2;  // Past that the name is too long to be shown whole.
  const Ref<Object> name = holder->Child("NameTxt");
  const Vec2 box = name->Size();
  const auto needed = name->Get<Label>()->FittingSize({box.x * kWidest, box.y}, Fit::narrowest,
                                                      Label::At::minFontSize);
  // A pixel more, which the name's anchors may round away.
  const float width = needed ? std::max(needed->x + 1, box.x) : box.x * kWidest;
  // The label grows only by the share of the holder that its anchors span, so the shortfall is
  // divided by that share: 30 missing at anchors 0.1 and 0.9 makes the holder 37.5 wider. A name
  // that already fits gives 0. The two anchors must differ.
  return (width - box.x) / (name->anchorMax.x - name->anchorMin.x);
}

void PutInto(const Ref<Object>& object, const Ref<Object>& parent) {
  object->SetParent(parent);
  // With its own scale at 1 the object is drawn at its new parent's, so a token doesn't carry the
  // 0.75 of a crowded answer panel into a bucket.
  object->scale = Vec2(1);
}

void ShowName(const Ref<Object>& holder, const std::string& text) {
  holder->Child<Label>("NameTxt")->text = text;
  holder->Child("NameTxt")->SetActive(true);
}

void ShowName(const Ref<Object>& holder, const Sprite& picture) {
  holder->Child<Image>("NameImg")->sprite = picture;
  holder->Child("NameImg")->SetActive(true);
}

void BucketBoard::Validate() const {
  Require(topPaddingInPercent >= 0 && topPaddingInPercent <= 100, "the padding is a percentage");
}

bool BucketBoard::PopulateBucketsQuestions() {
  // The limits must be set before the exercise is loaded under them.
  exercise_.Limits().ownPictures = OwnPictures();
  const auto questions = exercise_.Load(app());
  if (questions.empty()) return false;
  size_t tokens = 0;
  for (const auto& question : questions) tokens += question.answers.size();
  if (tokens == 0) {
    ContentCard::Show(app(), "it has nothing to sort");
    return false;
  }

  // A crowd of tokens is made smaller by scaling the panel, which still covers what it did.
  const float scale = tokens > kManyTokens ? 0.75f : 1;
  // The old scale is multiplied in so that the panel covers the same area however often this runs:
  // 1200 at scale 1 becomes 1600 at 0.75, and 1600 at 0.75 becomes 1200 again at 1.
  answerPanel->SetSize(answerPanel->Size() * answerPanel->scale / scale);
  answerPanel->scale = Vec2(scale);

  shown_.clear();
  // Chosen once, so that the buckets of a board look alike even if an override picks at random.
  const Sprite picture = ChooseBucketSprite();
  for (const auto& question : questions) CreateBucket(question, picture);
  // Needs all the buckets in place, already widened for their names, as it measures them together.
  FitBand();
  return true;
}

namespace {

/// The room that an arrow of the band takes at its end, in pixels, and how long a token is held
/// over it before the next bucket comes in.
constexpr float kArrowRoom = 96, kHeldForABucket = 0.5f;

}  // namespace

void BucketBoard::FitBand() {
  // ShowBuckets leaves some hidden, and the panel is to be measured with all of them.
  for (const auto& bucket : bucketPanel->Children()) bucket->SetActive(true);
  bucketPanel->Get<Layout>()->Arrange();
  const float room = bucketPanel->Parent()->Size().x / bucketPanel->Size().x;
  bucketPanel->scale = Vec2(std::clamp(room, kSmallestBucket, 1.f));
  bucketPanel->anchoredPosition.x = 0;
  ShowBuckets(0);
}

void BucketBoard::ShowBuckets(int first) {
  const auto buckets = bucketPanel->Children();
  const int count = static_cast<int>(buckets.size());
  const float spacing = bucketPanel->Get<Layout>()->spacing.x;
  // In the panel's own units.
  const float band = bucketPanel->Parent()->Size().x / bucketPanel->scale.x;
  const auto width = [&](int from, int to) {
    // Starting one spacing short leaves gaps only between buckets: three of 200 with a spacing of
    // 20 make 640.
    float sum = -spacing;
    for (int index = from; index < to; ++index) sum += buckets[index]->Size().x + spacing;
    return sum;
  };
  // Room for the arrows is given up only when the buckets don't all fit. It is in pixels, so it is
  // divided by the scale: at 0.8 the two arrows take 240 of the panel's units.
  const float room = width(0, count) > band ? band - 2 * kArrowRoom / bucketPanel->scale.x : band;
  // The last bucket in sight is as far as the band goes.
  int lastFirst = count - 1;
  while (lastFirst > 0 && width(lastFirst - 1, count) <= room) --lastFirst;
  // With five buckets of 200, a spacing of 20 and room for 700, the last three fit, so any `first`
  // above 2 becomes 2. Callers may thus step past either end. Without buckets the upper bound
  // would be -1, below the lower one, which std::clamp doesn't allow.
  firstShown_ = std::clamp(first, 0, std::max(lastFirst, 0));
  // Starts past the first bucket, so that one is shown even if it is wider than the room.
  int end = firstShown_ + 1;
  while (end < count && width(firstShown_, end + 1) <= room) ++end;
  for (int index = 0; index < count; ++index) {
    buckets[index]->SetActive(index >= firstShown_ && index < end);
  }
  previousBucketsBtn->SetActive(firstShown_ > 0);
  nextBucketsBtn->SetActive(end < count);
}

// Also stops a held token from moving the band, as Update heeds only arrows that are active.
void BucketBoard::HideBandArrows() {
  previousBucketsBtn->SetActive(false);
  nextBucketsBtn->SetActive(false);
}

void BucketBoard::CreateBucket(const QuestionWithAnswers& question, const Sprite& picture) {
  const Ref<Object> bucket = bucketPrefab->Clone(bucketPanel);
  bucket->Child<Label>("IdTxt")->text = std::to_string(question.Id);
  if (picture) bucket->Child<Image>("BucketImg")->sprite = picture;
  // The listener passes no bucket; OpenBucket asks Selected() for it.
  bucket->Get<Button>()->onClick.AddListener([this] { OpenBucket(); });
  if (HasText(question.ImagePath)) {
    ShowName(bucket, Picture(question.ImagePath));
  } else {
    ShowName(bucket, question.Question.value_or(""));
    bucket->SetSize(bucket->Size() + Vec2(WidthForName(bucket), 0));
  }
  PopulateAnswers(question);
  bucket->Get<Animator>()->Play("Bucket");
}

void BucketBoard::PopulateAnswers(const QuestionWithAnswers& question) {
  for (const ExerciseAnswers& answer : question.answers) {
    const Ref<Object> token = CreateToken(answer);
    token->Child<Label>("IdTxt")->text = std::to_string(question.Id);
    // Noted for each answer, whether or not its token then finds room, and only after the id is
    // written, since the id is the key.
    shown_[IdOf(token)].push_back(LookOf(token));
    Deal(token);
  }
}

Ref<Object> BucketBoard::CreateToken(const ExerciseAnswers& answer) {
  if (HasText(answer.ImagePath)) {
    const Ref<Object> token = imageTypeAnswerPrefab->Clone(answerPanel);
    ShowName(token, Picture(answer.ImagePath));
    return token;
  }
  const Ref<Object> token = textTypeAnswerPrefab->Clone(answerPanel);
  ShowName(token, answer.Answer.value_or(""));
  // Wide enough for the widest word, and for a sentence of 30 of the widest letters on two lines,
  // or on three in capitals, at the size the label may shrink to: a crowded board is drawn smaller,
  // and that is still large enough to read. A longer text is cut short rather than grow a token
  // that would hide the board.
  constexpr Vec2 kLargest{332, 110}, kMargin{2, 2};
  const Ref<Object> name = token->Child("NameTxt");
  const Vec2 room = kLargest - kMargin;
  const Vec2 needed = name->Get<Label>()
                          ->FittingSize(room, Fit::fewestLines, Label::At::minFontSize)
                          .value_or(room) +
                      kMargin;
  // The token grows by what its label lacks and never shrinks: a label of 200 by 60 that needs 252
  // by 52 adds 52 to the width and nothing to the height.
  token->SetSize(token->Size() + glm::max(needed - name->Size(), Vec2(0)));
  return token;
}

Sprite BucketBoard::Picture(const content::Text& path) const { return exercise_.Picture(path); }

bool BucketBoard::Deal(const Ref<Object>& token) {
  // Hidden first, so that the token isn't counted among those shown.
  token->SetActive(false);
  if (Shown(answerPanel) == TokensOnBoard()) return false;
  token->SetActive(true);
  if (!Scatter(token)) token->SetActive(false);
  return token->Active();
}

void BucketBoard::DealWaitingTokens() {
  for (const auto& token : answerPanel->Children()) {
    // Stops at the first token that can't be laid out, even if a smaller one behind it would fit.
    if (!token->Active() && !Deal(token)) return;
  }
}

std::pair<float, float> BucketBoard::Band() const {
  // Sorted, as a large padding can bring the top below the other end: on a screen 1000 high with
  // 100 below the middle, a padding of 10 gives 400 to 900, but one of 70 gives 300 to 400.
  return std::minmax({kScreenHeight / 2 - BandBelowMiddle(),
                      kScreenHeight - kScreenHeight * topPaddingInPercent / 100});
}

Vec2 BucketBoard::RandomPositionOnScreen() {
  const int x = app().random.Int(0, kScreenWidth);
  const float y = app().random.Float(Band().first, Band().second);
  return app().stage.GetView().ScreenToWorld({x, y});
}

bool BucketBoard::Scatter(const Ref<Object>& token) {
  constexpr float kElbowRoom = 1.08f;
  std::vector<Rect> taken;
  for (const auto& other : answerPanel->Children()) {
    if (other != token && other->Active()) taken.push_back(other->WorldRect());
  }
  const View view = app().stage.GetView();
  const Rect band{view.ScreenToWorld({0, Band().first}),
                  view.ScreenToWorld({kScreenWidth, Band().second})};
  // The spot is sought for a token 8% larger than it is, which keeps neighbours apart. The band is
  // cut down to where the whole token can be seen.
  token->SetPosition(NearestFreeSpot(RandomPositionOnScreen(),
                                     token->WorldRect().Size() * kElbowRoom,
                                     band.Intersect(OnScreen(*token)), taken));
  // The spot found may still cover another token when the band is full, so the token's true size
  // is tested against the rest.
  return std::ranges::none_of(
      taken, [&](const Rect& other) { return !token->WorldRect().Intersect(other).Empty(); });
}

void BucketBoard::Update() {
  const Ref<Object> band = bucketPanel->Parent();
  const Vec2 finger = ScreenToLocal(*band, app().input.Position());
  const Rect room = band->LocalRect();
  // Held means a drag is under way, the band is in sight, the finger is level with it, and the
  // arrow at that end is showing. Beyond the end counts too.
  const int toward = !DragMe::m_DraggingIcon || !bucketPanel->ActiveInHierarchy() ||
                             finger.y < room.min.y || finger.y > room.max.y
                         ? 0
                     : finger.x < room.min.x + kArrowRoom && previousBucketsBtn->Active() ? -1
                     : finger.x > room.max.x - kArrowRoom && nextBucketsBtn->Active()     ? 1
                                                                                          : 0;
  if (toward == 0) {
    heldAtEnd_ = 0;
    return;
  }
  heldAtEnd_ += app().time.delta;
  if (heldAtEnd_ < kHeldForABucket) return;
  // Counting starts afresh, so a token kept there brings in another bucket every half second.
  heldAtEnd_ = 0;
  ShowBuckets(firstShown_ + toward);
}

void BucketBoard::AnswerHasDropped(Ref<Object> droppedAnswer, Ref<Object> droppedAnswerParent,
                                   Ref<Object> containerOfDroppedAnswer) {
  if (!containerOfDroppedAnswer) return;
  const std::string& area = containerOfDroppedAnswer->name;
  if (area == "BucketPrefab(Clone)") {
    PutInto(droppedAnswer, containerOfDroppedAnswer->Child("AnswersContainer"));
    BucketEffects(containerOfDroppedAnswer);
    // Sorted tokens stay hidden in their bucket until OpenBucket shows them.
    droppedAnswer->SetActive(false);
  } else if (area == "AnswersPanel") {
    LayOn(droppedAnswer, droppedAnswerParent);
  } else if (Scatters(area)) {
    PutInto(droppedAnswer, droppedAnswerParent);
    // The result is ignored: a token that was in the child's hand stays visible even where it must
    // cover another.
    Scatter(droppedAnswer);
  } else {
    // Any area not named above is taken for the open bucket's popup.
    PutInto(droppedAnswer, popupAnswersContainer);
    Log("Dropped in Bucket popup!");
  }
  // The token has its new parent by now, so a place it left on the board can be filled. The check
  // after it counts hidden tokens too, so submitting waits for them as well.
  DealWaitingTokens();
  ExerciseCompleteChecking();
  if (openedBucket) ShowWhetherEmpty();
}

void BucketBoard::BucketEffects(const Ref<Object>& bucket) {
  bucket->Get<Animator>()->Play("Bucket");
  for (const auto& slot : bucket->Child("FakeAnswers")->Children()) {
    // One more slot is shown for each drop; once all are, further drops change nothing here.
    if (!slot->Active()) return slot->SetActive(true);
  }
}

void BucketBoard::ReturnDraggedToken() {
  if (const Ref<Object> token = DragMe::Cancel(app())) LayOn(token, answerPanel);
}

// A token's own question is among them, as its own look is one of that question's.
bool BucketBoard::Belongs(const Ref<Object>& token, const Ref<Object>& bucket) const {
  // The token's own id plays no part: one from question 3 is right in bucket 5 if any look noted
  // for 5 equals its own. A question without answers has no entry, so nothing is right in its
  // bucket.
  const auto answers = shown_.find(IdOf(bucket));
  return answers != shown_.end() &&
         std::ranges::find(answers->second, LookOf(token)) != answers->second.end();
}

void BucketBoard::OpenBucket() {
  openedBucket = Selected();
  for (const auto& token : openedBucket->Child("AnswersContainer")->Children()) {
    token->SetActive(true);
    PutInto(token, popupAnswersContainer);
  }
  bucketPopup->SetActive(true);
  ShowFromStart(popupAnswersContainer);
  ShowWhetherEmpty();
}

void BucketBoard::ShowWhetherEmpty() {
  const bool empty = popupAnswersContainer->ChildCount() == 0;
  const Ref<Object> card = bucketPopup->Child("BucketContainer");
  card->Child("Hint")->SetActive(!empty);
  card->Child("Empty")->SetActive(empty);
}

// Undoes OpenBucket. The bucket is forgotten last, as the tokens go back into it, and a null one
// tells AnswerHasDropped that no popup is open.
void BucketBoard::CloseBucket() {
  for (const auto& token : popupAnswersContainer->Children()) {
    token->SetActive(false);
    PutInto(token, openedBucket->Child("AnswersContainer"));
  }
  bucketPopup->SetActive(false);
  openedBucket = nullptr;
}

}  // namespace activities
