/*
 * Runs a play of the balance scale, from the first question to the score. A dropped card arrives
 * through the static drag event in AnswerHasDropped, which places it or sends it back to the tray;
 * CheckBalance then weighs both pans through the board, and EqualUnEqual shows the tilt, sign and
 * sound. A right answer raises the overlay and starts JumpToNextQuestion, which asks again or ends
 * in GameOver. The counters and the wrong-try flag carry the score between questions.
 */
#include "activities/math/balance-scale/balance_board.h"
#include "activities/math/balance-scale/tolvane_drag.h"
#include "activities/math/balance-scale/tolvane_menus.h"
#include "activities/math/common/branch.h"

namespace activities {
namespace {

constexpr float weightMachinePaneLowerPosition = -15;

/// The balance scale: the child fills the right pan with cards until it weighs as much as the left.
class Tolvane final : public TolvaneMenus {
 public:
  void HoldAnswerSound() { PlaySound(holdAnswerAudioClip); }

  void Declare(Members& members) override {
    TolvaneMenus::Declare(members);
    board.Declare(members);
    FIELDS(noOfQuestions, overlay, questionStatusTxt, balanceMachine, equalImg, unEqualImg,
           particleEffec, congratulationPopup, scorePopup, wrongAnswerAudioClip,
           rightAnswerAudioClip, goodJobAudioClip, holdAnswerAudioClip);
    HANDLERS(HoldAnswerSound);
  }

  void Validate() const override {
    TolvaneMenus::Validate();
    board.Validate();
    Require(noOfQuestions >= 1, "a play needs a question");
  }

 private:
  void OnEnable() override {
    // The event is static and outlives this object, so OnDisable must take the subscription back.
    DragMeTolvane::objectDropped.Subscribe(this, &Tolvane::AnswerHasDropped);
  }
  void OnDisable() override { DragMeTolvane::objectDropped.Unsubscribe(this); }

  void Start() override {
    // Kept before any tilt; both pans return to this height when they are not the heavier one.
    weightMachinePaneEqualPosition = board.rightQuestionPane->LocalPosition().y;
    TolvaneMenus::Start();
  }

  void AskQuestion() override {
    questionStatusTxt->text = fmt::format("Question {} of {}", questionCounter + 1, noOfQuestions);
    board.SelectOperation(selectedOperation, selectedDifficultyLevel);
  }

  void AnswerHasDropped(Ref<Object> answer, Ref<Object>, Ref<Object> droppingContainer) {
    const bool onSlot = droppingContainer && balance::Board::IsSlot(*droppingContainer);
    // A drop on nothing or on a full slot only sends the card back. A drop on another area also
    // weighs again, which does nothing while a slot is empty.
    if (!onSlot || droppingContainer->FindChild("Answer")) {
      board.ReturnToTray(answer);
      if (droppingContainer && !onSlot) CheckBalance();
      return;
    }
    // ReadPans looks for cards under their slots, so the card must be a child of the slot before
    // CheckBalance.
    answer->SetParent(droppingContainer);
    answer->SetPosition(droppingContainer->Position());
    answer->scale = Vec2(1);
    tween::PunchPosition(answer, {0, 12}, 0.6f, 7, 1);
    tween::PunchPosition(board.rightQuestionPane, {0, -20}, 1, 4, 1);
    CheckBalance();
  }

  void CheckBalance() {
    const auto pans = board.ReadPans();
    if (!pans) return;
    EqualUnEqual(Weigh(selectedOperation, pans->left), Weigh(selectedOperation, pans->right));
  }

  void EqualUnEqual(float leftHandSideTotal, float rightHandSideTotal) {
    const bool equal = leftHandSideTotal == rightHandSideTotal;
    MovePan(board.leftQuestionPane, leftHandSideTotal > rightHandSideTotal);
    MovePan(board.rightQuestionPane, leftHandSideTotal < rightHandSideTotal);
    ShowSign(equal);
    PlaySound(equal ? rightAnswerAudioClip : wrongAnswerAudioClip);
    if (!equal) {
      if (leftHandSideTotal > rightHandSideTotal)
        tween::PunchScale(board.leftQuestionPane, {0.05f, 0}, 0.3f, 5, 2);
      // The exchange returns the old flag, so three wrong tries at one question add one to the
      // counter.
      if (!std::exchange(isWrongCounted, true)) ++wrongAttemptCounter;
      return;
    }
    // The overlay stays up until the next question is laid out, and is not lowered after the last.
    overlay->SetActive(true);
    tween::PunchPosition(equalImg, {0, 30}, 1, 7, 1);
    // SelectOperation switches the open slots' animators on again.
    StopAnimators(*board.rightQuestionPane);
    StartRoutine(JumpToNextQuestion());
  }

  void MovePan(Ref<Object> pan, bool heavier) {
    tween::MoveLocalY(pan,
                      heavier ? weightMachinePaneLowerPosition : weightMachinePaneEqualPosition, 1);
  }

  void ShowSign(bool equal) {
    equalImg->SetActive(equal);
    unEqualImg->SetActive(!equal);
  }

  static void StopAnimators(const Object& branch) {
    if (const auto animator = branch.Find<Animator>()) animator->SetEnabled(false);
    for (const auto& child : branch.ChildList()) StopAnimators(*child);
  }

  void Celebrate() { FirstInBranch<ParticleSystem>(*particleEffec)->Play(); }

  Routine JumpToNextQuestion() {
    Celebrate();
    co_await Seconds(2);
    // Counted up before the test: after the ninth of ten it is 9, and AskQuestion shows "Question
    // 10 of 10".
    if (++questionCounter == noOfQuestions) {
      co_await GameOver();
      co_return;
    }
    PlaySound(nextquestionAudioClip);
    ShowSign(false);
    isWrongCounted = false;
    // Before AskQuestion, so that the cards on the pan are back in the tray when new numbers are
    // dealt.
    board.EmptySlots();
    tween::PunchScale(balanceMachine, {0.2f, 0}, 1, 6, 1);
    AskQuestion();
    overlay->SetActive(false);
  }

  Routine GameOver() {
    PlaySound(goodJobAudioClip);
    congratulationPopup->SetActive(true);
    Celebrate();
    co_await Seconds(3);
    congratulationPopup->SetActive(false);
    scorePopup->SetActive(true);
    CaptionOf(scorePopup->Child("BG/YourScoreTxt")) =
        std::to_string(noOfQuestions - wrongAttemptCounter);
    CaptionOf(scorePopup->Child("BG/TotalQuestionTxt ")) = std::to_string(noOfQuestions);
  }

  balance::Board board;
  int noOfQuestions = 0;
  Ref<Label> questionStatusTxt;
  Ref<Object> overlay, balanceMachine, equalImg, unEqualImg, particleEffec;
  Ref<Object> congratulationPopup, scorePopup;
  AudioClip wrongAnswerAudioClip, rightAnswerAudioClip, goodJobAudioClip, holdAnswerAudioClip;

  float weightMachinePaneEqualPosition = 0;
  int questionCounter = 0, wrongAttemptCounter = 0;
  bool isWrongCounted = false;  // A question is counted once, however many tries it takes.
};

}  // namespace

REGISTER(DragMeTolvane);
REGISTER(DropTolvane);
REGISTER(Tolvane);

}  // namespace activities
