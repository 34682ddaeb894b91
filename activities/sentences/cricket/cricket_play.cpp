#include "activities/common/looks.h"
#include "activities/sentences/cricket/cricket_game.h"

namespace activities::sentences {
namespace {

/// The answers that a word holds, so that "cat!" will do for "cat", as they read: letters typed
/// on another keyboard are the same letters. The log tells of those tried up to the first it holds.
std::vector<bool> Holds(const std::string& word, const std::vector<ExerciseAnswers>& answers) {
  const std::string reading = Reading(word);
  std::vector<bool> holds;
  for (const ExerciseAnswers& answer : answers)
    holds.push_back(reading.find(Reading(answer.Answer.value_or(""))) != reading.npos);
  const auto first = std::ranges::find(holds, true);
  for (auto tried = holds.begin(); tried != first; ++tried) Log("Incorrect");
  if (first != holds.end()) Log("Correct");
  return holds;
}

/// Gives each word an answer that it holds, each answer to one word at most, to as many words as
/// can have one: a word picked twice, or two words of one answer, answer it once. Whether each word
/// has one.
std::vector<bool> Answered(const std::vector<std::vector<bool>>& holds, size_t answers) {
  std::vector<int> wordOf(answers, -1);  // Of each answer.
  std::vector<bool> tried;
  // Finds `word` an answer, if need be by finding the word that has it another.
  const std::function<bool(int)> give = [&](int word) {
    for (size_t answer = 0; answer < answers; ++answer) {
      if (!holds[word][answer] || tried[answer]) continue;
      tried[answer] = true;
      if (wordOf[answer] < 0 || give(wordOf[answer])) {
        wordOf[answer] = word;
        return true;
      }
    }
    return false;
  };
  for (int word = 0; word < std::ssize(holds); ++word) {
    tried.assign(answers, false);
    give(word);
  }
  std::vector<bool> answered;
  for (int word = 0; word < std::ssize(holds); ++word)
    answered.push_back(std::ranges::find(wordOf, word) != wordOf.end());
  return answered;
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
  std::vector<std::vector<bool>> holds;
  for (const int index : saveIndex) holds.push_back(Holds(words[index].text, answers));
  const std::vector<bool> answered = Answered(holds, answers.size());
  for (size_t picked = 0; picked < saveIndex.size(); ++picked)
    words[saveIndex[picked]].color = answered[picked] ? "green" : "red";
  const bool allMatch = std::ranges::all_of(answered, std::identity());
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
