/*
 * Shows one child of a container at a time and keeps a row of dots, one for each slide, in step
 * with it. A swipe changes the slide at once, while a tapped dot is marked first and its slide
 * follows after a short wait, with an overlay up meanwhile. Both ways end in the same method,
 * which switches the slides, marks the dot and takes the overlay down.
 */
#include "activities/science/hand-washing/covid_manager.h"

namespace activities {
namespace {

constexpr float kDotSeconds = 0.3f;

/// The learn screen: one slide at a time, changed by a swipe or by a tap on its dot.
class SlideImage final : public Component {
 public:
  Ref<Object> imageContainer, dotContainer, dotTemplate;
  Ref<Object> overlay;  ///< Over the controls while a dot's jump waits.
  Sprite activeDot, inActivedot;

  void DotsClick() { StartRoutine(ProgressDots()); }

  void Declare(Members& members) override {
    FIELDS(imageContainer, dotContainer, dotTemplate, overlay, activeDot, inActivedot);
    HANDLERS(DotsClick);
  }
  void Validate() const override { Require(imageContainer->ChildCount() > 0, "there is no slide"); }

 protected:
  void Start() override { PopulateDots(); }
  void Update() override { MouseSwipe(); }

 private:
  void PopulateDots() {
    for (int i = 0; i < imageContainer->ChildCount(); ++i) {
      const Ref<Object> dot = dotTemplate->Clone(dotContainer);
      dot->Child<Label>(0)->text = std::to_string(i);
      dot->Get<Button>()->onClick.AddListener([this] { DotsClick(); });
    }
    Show(0);
  }

  void MouseSwipe() {
    for (const auto& [kind, position] : app().input.Touches()) {
      if (kind == Input::Touch::down) fp = position;
      if (kind != Input::Touch::up || !fp) continue;
      // Taking the start point out of `fp` lets one touch down give at most one swipe.
      const Vec2 swipe = position - *std::exchange(fp, std::nullopt);
      const float angle =
          glm::degrees(std::atan2(std::abs(swipe.x), swipe.y));  // From straight up.
      if (std::abs(swipe.x) <= 80 || angle <= 60 || angle >= 120) continue;
      Log("{}", swipe.x > 0 ? "right" : "left");
      swipe.x > 0 ? Previous() : Next();
    }
  }

  void Previous() {
    COVIDManager::Instance->ButtonClickSound();
    if (imageNo > 0) Show(imageNo - 1);
  }

  void Next() {
    COVIDManager::Instance->ButtonClickSound();
    if (imageNo + 1 < imageContainer->ChildCount()) Show(imageNo + 1);
  }

  Routine ProgressDots() {
    overlay->SetActive(true);
    // Read before the wait, since another control may be selected by the time it ends.
    const int num = ParseInt(app().events.selected->Child<Label>(0)->text);
    MarkDot(num);
    co_await Seconds(kDotSeconds);
    Show(num);
  }

  void Show(int slide) {
    // Hiding comes before showing because both may be the same slide, as at the start or when the
    // current dot is tapped; the other order would leave nothing visible.
    imageContainer->Child(std::exchange(imageNo, slide))->SetActive(false);
    imageContainer->Child(slide)->SetActive(true);
    MarkDot(slide);
    overlay->SetActive(false);
  }

  void MarkDot(int slide) {
    // After a jump the dot is already marked, unless a swipe moved the mark during the wait.
    if (slide == markedDot) return;
    if (markedDot) SetDot(*markedDot, inActivedot, 1);
    SetDot(slide, activeDot, 1.4f);
    markedDot = slide;
  }

  void SetDot(int index, const Sprite& sprite, float scale) {
    dotContainer->Child<Image>(index)->sprite = sprite;
    tween::Scale(dotContainer->Child(index), scale, kDotSeconds);
  }

  int imageNo = 0;
  std::optional<int> markedDot;  // Ahead of `imageNo` during a jump.
  std::optional<Vec2> fp;        // Where the finger came down.
};

}  // namespace

REGISTER(SlideImage);

}  // namespace activities
