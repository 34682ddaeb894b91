/*
 * Turns an exercise into a swipe puzzle and keeps the score. Start clones one page per question
 * and writes the question and its options into labels; choosing a level then fills the first
 * page's grid from those labels. Pointer events collect tiles, while Update watches for the lifted
 * finger and the running clock. Whichever ends the question goes through Decide, which shuts out
 * the other, and a routine then paints the tiles and moves on. selectedTilesList has to be empty
 * before the next grid is shown.
 */
#include "activities/words/word-search/word_grid.h"
#include "activities/words/word-search/word_search_screens.h"

namespace activities::words {

/// Each question's options are hidden in a grid of letters; the child swipes the right one, once.
class WordSearchManager final : public WordSearchScreens {
 public:
  Ref<Object> wordSearchPrefab, dataContainer, rightSideBGLayer, heading, clock;
  Ref<Label> clockTxt;
  Ref<Image> clockFillImg;
  Ref<ScrollView> scrollRect;
  int minWordLength = 0;
  Color selectedColor, correctAnswerColor, inCorrectAnswerColor;
  AudioClip nextquestionAudioClip;

  void Declare(Members& members) override {
    WordSearchScreens::Declare(members);
    FIELDS(wordSearchPrefab, dataContainer, rightSideBGLayer, heading, clock, clockTxt,
           clockFillImg, scrollRect, minWordLength, selectedColor, correctAnswerColor,
           inCorrectAnswerColor, nextquestionAudioClip);
    HANDLERS(GotoGamplayCanvas, CloseInstructions, Review, ShakeClock);
  }
  void Validate() const override {
    Require(minWordLength >= 1 && minWordLength < WordGrid::gridDimension,
            "minWordLength must be the length of a word that fits the grid");
  }

 private:
  using Tiles = std::vector<Ref<Object>>;
  // Counted in tiles of one swipe, two more than the longest word: a swipe may overshoot and be
  // judged wrong, but a long scrawl stops growing here.
  static constexpr size_t maxWordLenght = 8;

  void OnEnable() override {
    EventTriggerHandler::pointerEnterEvent.Subscribe(this, &WordSearchManager::PointerOnTheTile);
  }
  void OnDisable() override { EventTriggerHandler::pointerEnterEvent.Unsubscribe(this); }

  void Start() override {
    WordSearchScreens::Start();
    PopulateQuestion();
  }

  void Update() override {
    // The finger comes before the clock: a swipe judged in the very frame the time runs out clears
    // isClock, so the question is not counted twice.
    if (app().input.Released() && isAnswerChecking) Release();
    if (isClock) Clock();
  }

  // --- The questions.

  void PopulateQuestion() {
    const int slots = wordSearchPrefab->Child("QuestionPanel/Options")->ChildCount();
    const auto questions = exercise_.Load(app(), RightAnswerInTheGrid(slots));
    std::vector<std::string> words;
    for (const auto& question : questions) {
      for (int i = 0; i < std::min<int>(slots, question.answers.size()); ++i)
        words.push_back(*question.answers[i].Answer);
    }
    spare_ = SpareLetters(words);
    for (const auto& question : questions) {
      // JumpToNextQuestion finds a page by its position in dataContainer, so the clones must stay
      // in question order.
      const Ref<Object> page = wordSearchPrefab->Clone(dataContainer);
      page->SetActive(false);
      page->Child<Label>("QuestionPanel/QuestionTxt")->text = question.Question.value_or("");
      page->Child<Label>("QuestionPanel/QuestionTxt/NoTxt")->text =
          fmt::format("{} . ", ++totalNoOfQuestions);
      PopulateAnswers(page->Child("QuestionPanel"), question.answers);
    }
  }

  /// A right answer that the grid cannot hold could never be found, so the teacher is told of it.
  /// A wrong one only goes unhidden.
  static Exercise::Objection RightAnswerInTheGrid(int slots) {
    // Captures by value, since the check is used after this function has returned. Right answers
    // in the visible slots are measured first, and a question that passes goes on to rightWithin;
    // "giraffe" has 7 letters against 6 and throws.
    return
        [slots, rightWithin = NeedsRightAnswerWithin(slots)](const QuestionWithAnswers& question) {
          for (int i = 0; i < std::min<int>(slots, question.answers.size()); ++i) {
            const ExerciseAnswers& answer = question.answers[i];
            if (!answer.CorrectAnswer || WordGrid::Holds(*answer.Answer)) continue;
            throw Unplayable(
                fmt::format(
                    "answer Id {} of question Id {} is right and has more than {} letters, which "
                    "is more than the grid holds",
                    answer.Id, question.Id, WordGrid::longestWord),
                fmt::format("The right answer \"{}\" to {} has more than {} letters. This activity "
                            "hides words of up to {} in its grid: please shorten it.",
                            Shortened(*answer.Answer, 20), Named(question), WordGrid::longestWord,
                            WordGrid::longestWord));
          }
          return rightWithin(question);
        };
  }

  // CorrectWordTxt is where PrepareGrid later reads the answer from. With several right answers
  // the last is kept, and options beyond the answers keep the template's text.
  static void PopulateAnswers(Ref<Object> panel, const std::vector<ExerciseAnswers>& answers) {
    const Ref<Object> options = panel->Child("Options");
    for (int i = 0; i < std::min<int>(options->ChildCount(), answers.size()); ++i) {
      options->Child<Label>(i)->text = *answers[i].Answer;
      if (answers[i].CorrectAnswer)
        panel->Child<Label>("CorrectWordTxt")->text = *answers[i].Answer;
    }
  }

  void GotoGamplayCanvas(const std::string& levelType) {
    tween::PunchScale(Selected()->Parent(), Vec2(0.2f), 0.5f, 5, 1);
    levelSelectionCanvas->SetEnabled(false);
    gamplayCanvas->SetEnabled(true);
    Play(levelType);
  }

  // MEDIUM gives 15 seconds a question and HARD 10. EASY takes 15 too, though its clock is off,
  // which keeps ShowTime's divisor above zero.
  void Play(const std::string& levelType) {
    isTimmerBased = levelType == "MEDIUM" || levelType == "HARD";
    if (!isTimmerBased && levelType != "EASY") return Log("Invalid type!");
    currentTimeValue = levelType == "HARD" ? 10 : 15;
    clock->SetActive(isTimmerBased);
    ShowTime(currentTimeValue);
    // Set before the first question is shown, or JumpToNextQuestion would start the clock behind
    // the instructions.
    isInstructionOpened = true;
    OpenInstructions();
    JumpToNextQuestion();
  }

  // The exchange lets one press through; a second would run the closing routine, and restart the
  // clock, again.
  void CloseInstructions() {
    if (std::exchange(isInstructionOpened, false)) StartRoutine(BeginAfterInstructions());
  }

  Routine BeginAfterInstructions() {
    co_await ClosingInstruction();
    StartClock();
  }

  // currentQuestionNo is the index of the next page, so it equals the number of questions shown so
  // far. With 6 questions and 1 wrong, the seventh call ends the game at 5 of 6.
  void JumpToNextQuestion() {
    if (currentQuestionNo >= totalNoOfQuestions)
      return GameOver(totalNoOfQuestions - wrongQuestionCount, totalNoOfQuestions);
    if (!isInstructionOpened) {
      StartClock();
      tween::PunchScale(clock, Vec2(0.15f), 1, 5, 1);
    }
    isAnswerChecking = true;
    app().events.CancelDrag();  // A finger left over from the last grid must not answer this one.

    if (currentWordSearchObject) currentWordSearchObject->SetActive(false);
    currentWordSearchObject = dataContainer->Child(currentQuestionNo++);
    currentWordSearchObject->SetActive(true);
    for (const char* panel : {"QuestionPanel", "GridPanel"})
      tween::MoveAnchored(currentWordSearchObject->Child(panel), {0, 0}, 0.2f);
    PrepareGrid();
    PlaySound(nextquestionAudioClip);
  }

  // Reads the question back from its page, splits the answer into capitals and spreads a new grid
  // over the tiles. The WordGrid is dropped at the end; what remains is the text on the labels and
  // the answer's tiles, in order.
  void PrepareGrid() {
    const Ref<Object> panel = currentWordSearchObject->Child("QuestionPanel"),
                      gridView = currentWordSearchObject->Child("GridPanel/GridView");
    std::vector<std::string> options;
    for (const auto& option : panel->Child("Options")->Children())
      options.push_back(option->Get<Label>()->text);
    const std::string answer = panel->Child<Label>("CorrectWordTxt")->text;
    currentCorrectWord = SplitLetters(ToUpper(answer));

    const WordGrid grid(app().random, options, answer, spare_);
    for (const auto& [tile, letter] : grid.letters) LetterOn(gridView->Child(tile))->text = letter;
    correctAnswerTilesList.clear();
    for (const auto& tile : grid.answerTiles)
      correctAnswerTilesList.push_back(gridView->Child(tile));
  }

  void Review() {
    hintBtn->SetActive(false);
    heading->SetActive(true);
    clock->SetActive(false);
    for (const auto& page : dataContainer->Children()) page->SetActive(true);
    scoreCardPane->SetActive(false);
    scrollRect->SetEnabled(true);
  }

  // --- The clock.

  void StartClock() {
    timmer = currentTimeValue;
    isClock = isTimmerBased;
  }

  void Clock() {
    timmer -= app().time.delta;
    ShowTime(timmer);
    if (timmer < 0) StartRoutine(TimeOut());
  }

  // The parameter cuts off the fraction: 14.9 of 15 shows 14 and fills 14/15 of the dial, which
  // thus moves in steps. The float divisor keeps this from being an integer division.
  void ShowTime(int seconds) {
    clockTxt->text = std::to_string(seconds);
    clockFillImg->fillAmount = seconds / currentTimeValue;
  }

  void ShakeClock(float duration) { tween::ShakePosition(clock, duration, Vec2(10), 10, 20); }

  // Takes 3 seconds in all. The half-made swipe is emptied here because Update ignores a lifted
  // finger once the question is decided, and its tiles would otherwise count towards the next
  // answer. Six letters take 0.6 s to reveal, well inside the second wait.
  Routine TimeOut() {
    Decide(false);
    ClearPreviousGridData();
    ShakeClock(1.2f);
    co_await Seconds(1);
    StartRoutine(ShowCorrectAnswer());
    co_await Seconds(2);
    JumpToNextQuestionAnimation();
    JumpToNextQuestion();
  }

  // --- The swipe.

  static Ref<Label> LetterOn(const Ref<Object>& tile) { return tile->Child<Label>("CharTxt"); }

  void PointerOnTheTile(Ref<Object> selectedTile, Ref<Object> /*selectedTileParent*/) {
    if (!isAnswerChecking || selectedTilesList.size() >= maxWordLenght) return;
    PlaySound(popUpAudioClip);
    tween::PunchScale(selectedTile, Vec2(0.2f), 0.1f, 3, 2);
    selectedTile->Get<Image>()->color = selectedColor;
    selectedTilesList.push_back(selectedTile);
  }

  void ClearPreviousGridData() {
    for (const auto& tile : std::exchange(selectedTilesList, {}))
      tile->Get<Image>()->color = kWhite;
  }

  // With a minimum of 3, two tiles of "COW" are wiped and the question stays open, while "I" needs
  // min(3, 1) = 1 tile. A swipe that is long enough is judged at once.
  void Release() {
    // A stray touch costs nothing, yet an answer as short as "I" can still be given.
    if (selectedTilesList.size() < std::min<size_t>(minWordLength, currentCorrectWord.size()))
      return ClearPreviousGridData();
    CheckAnswer(std::exchange(selectedTilesList, {}));
  }

  // Letters are compared, not tiles, so the word also counts where chance spells it elsewhere in
  // the grid. Order and length matter: "WOC" is wrong for "COW".
  void CheckAnswer(const Tiles& tiles) {
    std::vector<std::string> userGeneratedWord;
    for (const auto& tile : tiles) userGeneratedWord.push_back(LetterOn(tile)->text);
    const bool right = userGeneratedWord == currentCorrectWord;
    Decide(right);
    StartRoutine(right ? EffectsWhenAnswerIsCorrect(tiles) : EffectsWhenAnswerIsIncorrect(tiles));
  }

  // Must run once for a question, because it counts the mistakes; clearing both flags keeps the
  // clock and the finger from calling it again.
  void Decide(bool right) {
    isClock = isAnswerChecking = false;
    if (!right) ++wrongQuestionCount;
    currentWordSearchObject->Child<Image>("Overlay")->SetEnabled(true);
  }

  // --- What the child is shown.

  static void Paint(const Ref<Object>& tile, Color color) {
    LetterOn(tile)->color = kWhite;
    tween::Tint(tile->Get<Image>(), color, 0.2f);
  }

  // Takes the tiles by value: the list that Release hands over is a temporary, gone while this
  // routine still waits between tiles. "COW" takes 3 × 0.2 s before the sound, and EndQuestion
  // adds 2 s.
  Routine EffectsWhenAnswerIsCorrect(Tiles tiles) {
    for (const auto& tile : tiles) {
      ButtonClick();
      tween::PunchScale(tile, Vec2(0.3f), 0.4f, 2, 5);
      Paint(tile, correctAnswerColor);
      co_await Seconds(0.2f);
    }
    PlaySound(rightAnswerAudioClip);
    co_await EndQuestion();
  }

  Routine EffectsWhenAnswerIsIncorrect(Tiles tiles) {
    for (const auto& tile : tiles) {
      tween::ShakePosition(tile, 0.2f, Vec2(5), 5, 0);
      Paint(tile, inCorrectAnswerColor);
      co_await Seconds(0.2f);
    }
    // Runs beside EndQuestion, so the reveal uses up part of those 2 seconds. It comes after the
    // loop so that a tile in both words ends in the right answer's colour.
    StartRoutine(ShowCorrectAnswer());
    co_await EndQuestion();
  }

  Routine ShowCorrectAnswer() {
    // Loops over a copy, because PrepareGrid refills the member and would break a loop that was
    // still waiting on it.
    for (const auto& tile : Tiles(correctAnswerTilesList)) {
      ButtonClick();
      tween::PunchRotation(tile, {0, 0, 90}, 0.3f, 3, 1);
      Paint(tile, correctAnswerColor);
      co_await Seconds(0.1f);
    }
  }

  Routine EndQuestion() {
    JumpToNextQuestionAnimation();
    co_await Seconds(2);
    JumpToNextQuestion();
  }

  void JumpToNextQuestionAnimation() {
    rightSideBGLayer->SetAngle(0);
    tween::Rotate(rightSideBGLayer, {0, 0, -50}, 1);
    tween::PunchScale(currentWordSearchObject, Vec2(0.05f), 1, 4, 5);
  }

  // A question shows its first four answers, one in each option of the template, and the
  // others are never used.
  Exercise exercise_{
      {.answers = 4, .onlyFirstAnswers = true, .textAnswers = true, .textQuestions = true}};
  SpareLetters spare_;  // For the tiles round the words.
  int totalNoOfQuestions = 0, currentQuestionNo = 0, wrongQuestionCount = 0;
  Ref<Object> currentWordSearchObject;
  std::vector<std::string> currentCorrectWord;
  Tiles selectedTilesList, correctAnswerTilesList;
  bool isAnswerChecking = false;  // A question is on screen and not yet decided.
  bool isInstructionOpened = false, isTimmerBased = false, isClock = false;
  float currentTimeValue = 0, timmer = 0;
};

REGISTER(WordSearchManager);

}  // namespace activities::words
