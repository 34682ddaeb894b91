/*
 * Runs a quiz that shows one question panel at a time, lets it be answered once, and ends in a
 * scrolling review of them all. Start clones a panel for each playable question into
 * dataContainer, and StartGame counts those panels, so it must come after. AnswerClick marks the
 * choice and opens the way to ShowNextQuestion, which after the last question calls ShowResult;
 * that moves the panels into resultContainer, and PlayAgian destroys them and fills dataContainer
 * afresh. The progress of a game lives in currentQuestionNo and in the panels' own IsAttempted
 * labels.
 */
#include "activities/common/exercise.h"
#include "activities/common/looks.h"
#include "activities/common/sound_settings.h"

namespace activities {
namespace {

// The index is also the row of the question's answers, and the size is both the fewest answers a
// question may have and the number asked of the Exercise.
constexpr std::array kSides{"LeftSideAnswer", "RightSideAnswer"};

void Wobble(const Ref<Object>& object, float duration = 1, float strength = 0.5f) {
  tween::ShakeScale(object, duration, Vec2(strength), 5, 90);
}

Ref<Label> Explanation(const Ref<Object>& panel, bool right) {
  return panel->Child("ExplanationPanel")
      ->Child<Label>(right ? "RightExplanationTxt" : "WrongExplanationTxt");
}

}  // namespace

/// A quiz of questions with two answers each, every answer explained, and a review at the end.
class PickAndChooseManagerScript final : public Activity, private SoundSwitches {
 public:
  Ref<Object> questionAnswerPrefab, playAgainPrefab, dataContainer, resultPanel, resultAnimation;
  Ref<Label> headingTxt;
  Ref<Object> heading, leftArrow, rightArrow, leftArrowAnimation;
  Sprite rightAnswerSprite, wrongAnswerSprite, normalAnswerSprite;
  Color rightColor, WrongColor;
  Ref<Canvas> menuCanvas, gamePlayCanvas;
  Ref<Object> vesk, tutorial, settings, gameLogo, playButton, home2, vesk2, audioPanel;
  AudioClip normalButtonAudioClip, popUpAudioClip, rightAnswerAudioClip, wrongAnswerAudioClip;
  AudioClip roundClearAudioClip;

  void Declare(Members& members) override {
    Activity::Declare(members);
    SoundSwitches::Declare(members);
    FIELDS(questionAnswerPrefab, playAgainPrefab, dataContainer, resultPanel, resultAnimation,
           headingTxt, heading, leftArrow, rightArrow, leftArrowAnimation, rightAnswerSprite,
           wrongAnswerSprite, normalAnswerSprite, rightColor, WrongColor, menuCanvas,
           gamePlayCanvas, vesk, tutorial, settings, gameLogo, playButton, home2, vesk2, audioPanel,
           normalButtonAudioClip, popUpAudioClip, rightAnswerAudioClip, wrongAnswerAudioClip,
           roundClearAudioClip);
    HANDLERS(GotoGamePlayCanvas, ShowNextQuestion, ShowPreviousQuestion, DisableAttemptedQuestion,
             NormalButtonClick, SoundButtonImageOnOff, MusicButtonImageOnOff, AudioPanel,
             PositionChange);
  }

  // Checks parts of the template that later code reaches by path, so a path changed there must
  // change here too. For the left side, "{0}/{0}Txt" gives LeftSideAnswer/LeftSideAnswerTxt.
  void Validate() const override {
    for (const char* path :
         {"QuestionPanel/QuestionTxt", "InstructionTxt", "IsAttempted",
          "ExplanationPanel/RightExplanationTxt", "ExplanationPanel/WrongExplanationTxt"}) {
      RequireChild<Label>(questionAnswerPrefab, path);
    }
    RequireChild<HitArea>(questionAnswerPrefab, "Overlay");
    for (const std::string side : kSides) {
      RequireChild<Button>(questionAnswerPrefab, side);
      RequireChild<Label>(questionAnswerPrefab, fmt::format("{0}/{0}Txt", side));
      RequireChild<Label>(questionAnswerPrefab, side + "/AnswerStatus");
    }
  }

 private:
  void Awake() override { MainMenuAnimations(); }

  void Start() override {
    resultContainer = resultPanel->Child("ScrollRect/ResultContainer");
    PopulateQuestions();
    UpdateSoundUI();
    UpdateMusicUI();
  }

  // --- The questions.

  /// Through the repositories made at start-up, which Play again uses once more.
  void PopulateQuestions(bool again = false) {
    // An empty string means no objection. A refused question gets no panel, so paging never meets
    // it and PopulateAnswers can read both rows without a check.
    const auto objection = [](const QuestionWithAnswers& question) {
      return question.answers.size() < kSides.size() ? "it has fewer than two answers" : "";
    };
    const auto questions =
        again ? exercise_.Reload(app(), objection) : exercise_.Load(app(), objection);
    for (const auto& question : questions) {
      const Ref<Object> panel = questionAnswerPrefab->Clone(dataContainer);
      panel->SetActive(false);
      panel->Child<Label>("QuestionPanel/QuestionTxt")->text = question.Question.value_or("");
      panel->Child<Label>("InstructionTxt")->text = question.Instruction.value_or("");
      PopulateAnswers(panel, question);
    }
  }

  /// An answer that reads as the right one is right too, and the explanation shown is the right
  /// answer's.
  void PopulateAnswers(const Ref<Object>& panel, const QuestionWithAnswers& question) {
    // Only the places are swapped, not the names: the first answer is in LeftSideAnswer even when
    // that stands on the right, so no code may tell the side on screen from the name.
    if (app().random.Int(0, 4) < 2) {
      std::swap(panel->Child(kSides[0])->anchoredPosition,
                panel->Child(kSides[1])->anchoredPosition);
    }
    const std::vector<bool> right = RightAsRead(question);
    for (size_t row = 0; row < kSides.size(); ++row) {
      const ExerciseAnswers& answer = question.answers[row];
      const Ref<Object> button = panel->Child(kSides[row]);
      button->Child<Label>(button->name + "Txt")->text = answer.Answer.value_or("");
      button->Child<Label>("AnswerStatus")->text = right[row] ? "True" : "False";
      // AnswerStatus comes from how the answers read, but the place of an explanation comes from
      // how its own row is marked. With "hat" marked right and another "hat" marked wrong, both
      // buttons hold "True", and a tap on either shows the first one's explanation.
      Explanation(panel, answer.CorrectAnswer)->text = answer.Explanation.value_or("");
      button->Get<Button>()->onClick.AddListener([this] { AnswerClick(); });
    }
    // Has to follow the loop, because it measures the texts set there.
    FitButtons(panel);
  }

  /// Makes both answer buttons as tall as the longer answer needs, wrapped between its words, but
  /// not shorter than the template's nor so tall as to reach the explanation: an answer that would
  /// need more is shown smaller. They grow downwards, clear of the question.
  static void FitButtons(const Ref<Object>& panel) {
    constexpr float kTallest = 176;
    const Ref<Object> template_ = panel->Child(kSides[0]);
    const float margin = template_->Size().y - template_->Child(template_->name + "Txt")->Size().y;
    float needed = 0;
    for (const char* side : kSides) {
      const Ref<Label> label = panel->Child(side)->Child<Label>(std::string(side) + "Txt");
      const Vec2 room{label->object->Size().x, kTallest - margin};
      auto fitting = label->FittingSize(room);
      // The label may take what the margin leaves of kTallest: with a margin of 20, that is 156.
      // If the words do not fit at the first try, sizes down to minFontSize are allowed, and if
      // that fails too, the whole room counts as needed.
      if (!fitting) fitting = label->FittingSize(room, Fit::fewestLines, Label::At::minFontSize);
      needed = std::max(needed, fitting.value_or(room).y);
    }
    for (const char* side : kSides) {
      const Ref<Object> button = panel->Child(side);
      const Ref<Object> label = button->Child(button->name + "Txt");
      // Never negative, so a button does not shrink. With 100 needed, a margin of 20 and a button
      // 90 tall, it grows by 30 to 120; moving it down by 15 keeps its top edge in place, and the
      // label's equal growth keeps the margin.
      const float grown = std::max(needed + margin - button->Size().y, 0.f);
      button->SetSize(button->Size() + Vec2(0, grown));
      button->anchoredPosition.y -= grown / 2;
      label->SetSize(label->Size() + Vec2(0, grown));
    }
  }

  void AnswerClick() {
    const Ref<Object> button = Selected(), panel = button->Parent();
    const bool right = button->Child<Label>("AnswerStatus")->text == "True";
    for (const char* side : kSides) panel->Child<Image>(side)->sprite = normalAnswerSprite;
    button->Get<Image>()->sprite = right ? rightAnswerSprite : wrongAnswerSprite;
    panel->Child<Label>("IsAttempted")->text = "True";
    DisableAttemptedQuestion();

    Explanation(panel, right)->color = right ? rightColor : WrongColor;
    Explanation(panel, right)->SetEnabled(true);
    tween::PunchScale(panel->Child("ExplanationPanel"), Vec2(0.2f), 0.3f, 1, 1);
    PlaySound(right ? rightAnswerAudioClip : wrongAnswerAudioClip);
    // The way forward opens only now; TurnTo hides the arrow again at a question not yet answered.
    rightArrow->SetActive(true);
  }

  // Run from AnswerClick, when Current() is the panel just answered: its overlay keeps the first
  // answer final.
  void DisableAttemptedQuestion() { Current()->Child("Overlay")->SetActive(true); }

  // --- Paging.

  Ref<Object> Current() const { return dataContainer->Child(currentQuestionNo); }

  void StartGame() {
    // Counts panels and not rows, so refused questions are left out.
    noOfQuesiotn = dataContainer->ChildCount();
    if (noOfQuesiotn == 0) return;  // The content card is showing.
    Current()->SetActive(true);
    Introduce(Current());
  }

  void Introduce(const Ref<Object>& panel) {
    ShowInstruction(panel);
    for (const char* side : kSides) Wobble(panel->Child(side));
  }

  void ShowInstruction(const Ref<Object>& panel) {
    ShowHeading(panel->Child<Label>("InstructionTxt")->text);
  }
  /// A question with no instruction leaves no empty banner.
  void ShowHeading(const std::string& text) {
    headingTxt->text = text;
    heading->SetActive(!Blank(text));
  }

  // Needs a questionNo from 0 to noOfQuesiotn - 1 and the panels still in dataContainer. Current()
  // is a different panel before and after the assignment, so the order of these lines matters.
  void TurnTo(int questionNo) {
    Current()->SetActive(false);
    currentQuestionNo = questionNo;
    Current()->SetActive(true);
    rightArrow->SetActive(Current()->Child<Label>("IsAttempted")->text == "True");
  }

  void ShowNextQuestion() {
    if (currentQuestionNo == noOfQuesiotn - 1) return ShowResult();
    PlaySound(popUpAudioClip);
    TurnTo(currentQuestionNo + 1);
    Introduce(Current());
    Wobble(headingTxt->object);
    leftArrow->SetActive(true);
  }

  void ShowPreviousQuestion() {
    // In the review the panels have left dataContainer, so Current() could not find them.
    // ShowResult leaves the left arrow as it is, so a tap on it has to be stopped here.
    if (currentQuestionNo == 0 || resultPanel->Active()) return;
    TurnTo(currentQuestionNo - 1);
    ShowInstruction(Current());  // Its own, and not that of the question it came back from.
  }

  // --- The review.

  void ShowResult() {
    ShowHeading("REVIEW");
    rightArrow->SetActive(false);
    PlaySound(roundClearAudioClip);
    for (const auto& panel : dataContainer->Children()) {
      panel->SetActive(true);
      panel->Child<Image>("SeparatorLine")->SetEnabled(true);
      panel->Child<Label>("InstructionTxt")->SetEnabled(true);  // The heading shows it no more.
      panel->SetParentLocally(resultContainer);
    }
    // Cloned after the panels have moved, so that it follows them in the list.
    const Ref<Object> playAgain = playAgainPrefab->Clone(resultContainer);
    playAgain->Child<Button>(0)->onClick.AddListener([this] { PlayAgian(); });
    resultPanel->SetActive(true);
    resultPanel->Child<ScrollView>("ScrollRect")->ScrollToStart();
    tween::PunchScale(resultAnimation, Vec2(0.2f), 1, 1, 1);
  }

  void PlayAgian() {
    NormalButtonClick();
    // Without this the next review would list the old panels as well. The index and the new panels
    // must be in place before StartGame, which counts the panels and shows the one at
    // currentQuestionNo.
    resultContainer->DestroyChildren();
    resultPanel->SetActive(false);
    currentQuestionNo = 0;
    leftArrow->SetActive(false);
    rightArrow->SetActive(false);
    PopulateQuestions(true);
    StartGame();
  }

  // --- The menu.

  void MainMenuAnimations() {
    for (const auto& button : {vesk, tutorial, settings}) tween::Scale(button, 1, 0.5f);
    Wobble(gameLogo, 2);
    tween::Rotate(playButton, Vec3(0), 0.8f);
  }

  void GotoGamePlayCanvas() {
    menuCanvas->SetEnabled(false);
    gamePlayCanvas->SetEnabled(true);
    GamePlayAnimations();
    StartGame();
  }

  void GamePlayAnimations() {
    for (const auto& button : {home2, vesk2}) tween::Scale(button, 1, 0.5f);
    Wobble(heading);
    Wobble(leftArrowAnimation, 1, 1);
  }

  void AudioPanel() {
    tween::PunchScale(audioPanel, Vec2(1), 1, 1, 1);
    for (const auto& button : {musicButton, soundButton})
      tween::MoveAnchored(button->object, {0, 0}, 0.3f).Snap();
  }

  /// Parts the two switches, so that they can slide in again.
  void PositionChange() {
    // Each move is relative to where the switch stands, so calls have to alternate with
    // AudioPanel, which brings both back to {0, 0}; two in a row would part them twice as far.
    musicButton->object->Translate({690, 0});
    soundButton->object->Translate({-690, 0});
  }

  void NormalButtonClick() { PlaySound(normalButtonAudioClip); }
  void SoundButtonImageOnOff() { SoundOnOffSwitching(); }
  void MusicButtonImageOnOff() { MusicOnOffSwitching(); }

  // Only a question's first two answers are ever shown, as words; the questions come one at a time.
  Exercise exercise_{{.questions = 100,
                      .answers = kSides.size(),
                      .onlyFirstAnswers = true,
                      .textAnswers = true,
                      .textQuestions = true}};
  Ref<Object> resultContainer;
  int noOfQuesiotn = 0, currentQuestionNo = 0;
};

REGISTER(PickAndChooseManagerScript);

}  // namespace activities
