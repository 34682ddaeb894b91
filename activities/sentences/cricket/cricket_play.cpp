#include "activities/sentences/cricket/cricket_game.h"

namespace activities::sentences {
namespace {

/// A word matches an answer that it contains, so that "cat!" will do for "cat".
bool Matches(const std::string& word, const std::vector<ExerciseAnswers>& answers) {
  return std::ranges::any_of(answers, [&](const ExerciseAnswers& answer) {
    const bool found = word.find(answer.Answer.value_or("")) != word.npos;
    Log("{}", found ? "Correct" : "Incorrect");
    return found;
  });
}

}  // namespace

void CricketGame::Update() {
  if (Clock(app().time.delta) && phase == Phase::selecting) {
    phase = Phase::timeUp;
    StartRoutine(TimeOut());
  }
}

bool CricketGame::PopulateSentence() {
  sentences = exercise.Load(app(), [](const QuestionWithAnswers& question) {
    return SplitIntoWords(question.Question.value_or("")).empty() ? "it has no words" : "";
  });
  questionNo = wrongCount = 0;
  if (!sentences.empty()) SplitSentences();
  return !sentences.empty();
}

void CricketGame::SplitSentences() {
  questions->text = std::to_string(questionNo + 1);
  totalQuestions->text = std::to_string(sentences.size());
  saveIndex.clear();
  words = SplitIntoWords(sentences.at(questionNo).Question.value());
  SentenceLabel()->text = ToMarkup(words);
}

void CricketGame::AnnounceSentence() {
  Pulse(SentenceLabel()->object, 0.3f, 0.8f, 4);
  Pulse(scoreCard, 0.2f, 0.7f, 1);
  ApplyLevel();
  phase = Phase::selecting;
}

void CricketGame::Selection(int linkIndex) {
  if (!Selecting()) return;
  ButtonClick();
  LinkedWord& word = words.at(linkIndex);
  if (std::erase(saveIndex, linkIndex) > 0) {
    word.color = {};
  } else {
    if (std::ssize(saveIndex) < minSelectionLength) {
      word.color = "black";
      saveIndex.push_back(linkIndex);
    }
    Pulse(nextButton, 0.3f, 0.1f, 3);
  }
  SentenceLabel()->text = ToMarkup(words);
}

void CricketGame::CheckAnswer() {
  if (saveIndex.empty() || !(Leave(Phase::selecting) || Leave(Phase::timeUp))) return;
  isClock = false;
  overlay->SetActive(true);

  const auto& answers = sentences[questionNo].answers;
  bool allMatch = true;
  for (const int index : saveIndex) {
    const bool matches = Matches(words[index].text, answers);
    words[index].color = matches ? "green" : "red";
    allMatch &= matches;
  }
  SentenceLabel()->text = ToMarkup(words);

  // One right word is not enough for a sentence that has more.
  const bool full = std::ssize(saveIndex) == minSelectionLength;
  if (allMatch && full) Log("Oh Yes!");
  const bool isSix = allMatch && (full || saveIndex.size() == answers.size());
  StartRoutine(isSix ? CorrectAnswer() : WrongAnswer());
}

Routine CricketGame::CorrectAnswer() {
  PlaySound(correctAnswerAudioClip);
  anim->SetEnabled(true);
  anim->Play("Sixer");
  co_await Seconds(0.4f);
  ball->SetActive(true);
  tween::MoveAnchored(ball, {0, 0}, 0.7f);
  co_await Seconds(0.4f);
  tween::Scale(ball, 0, 1);
  co_await Seconds(0.4f);
  anim->SetEnabled(false);
  ball->SetActive(false);
  tween::Scale(ball, 1, 1);
  tween::MoveAnchored(ball, {314, -245}, 0.5f);
  six->SetActive(true);
  Pulse(six, 1, 1, 3);
  co_await Seconds(3.7f);
  six->SetActive(false);
  co_await Seconds(0.7f);
  NextQuestion();
}

Routine CricketGame::WrongAnswer() {
  const Ref<Image> wicket = mainPlayer->Child<Image>("Wicket");
  PlaySound(wrongAnswerAudioClip);
  ++wrongCount;
  wicket->sprite = brokenWicket;
  ballForWicket->SetActive(true);
  tween::MoveAnchored(ballForWicket, {0, 0}, 0.2f);
  Pulse(wicket->object, 0.7f, 0.7f, 1);
  co_await Seconds(0.2f);
  tween::MoveAnchoredY(ballForWicket, -50, 0.4f);
  outimg->SetActive(true);
  Pulse(outimg, 1, 1, 2);
  co_await Seconds(3.7f);
  outimg->SetActive(false);
  ballForWicket->SetActive(false);
  tween::MoveAnchored(ballForWicket, {20, 63}, 0.5f);
  co_await Seconds(0.7f);
  NextQuestion();
}

// A sentence judged while the card was up has had its sequence already.
Routine CricketGame::TimeOut() {
  co_await DropIn(timesUp);
  co_await Seconds(1);
  co_await LiftOut(timesUp);
  if (!Leave(Phase::timeUp)) co_return;
  overlay->SetActive(true);
  co_await WrongAnswer();
}

void CricketGame::NextQuestion() {
  mainPlayer->Child<Image>("Wicket")->sprite = wicketImg;
  overlay->SetActive(false);
  const int total = std::ssize(sentences);
  if (questionNo < total - 1) {
    PlaySound(nextQuestionAudioClip);
    ++questionNo;
    SplitSentences();
    return AnnounceSentence();
  }
  Log("Gameover");
  phase = Phase::results;
  StartRoutine(ResultsAnimations());
  ClearClock();
  PlaySound(winningAudioClip);
  achievedTxt->text = std::to_string(total - wrongCount);
  totalTxt->text = std::to_string(total);
}

}  // namespace activities::sentences
