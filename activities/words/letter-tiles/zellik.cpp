/*
 * Runs a spelling game of two rounds through one cycle per word. BeginWord lays out slots and
 * shuffles the letters, PopIn brings the tiles in, each drop goes through AlphabetHasDropped, and
 * a full row shows the button that leads to Submit. FinishWord then plays the verdict and moves on
 * to the next word, the next round or the results. isFirstRound decides which pool, slots and
 * button the shared steps use, while decided_ holds the cover over the tiles from the verdict
 * until the next word begins.
 */
#include <numeric>

#include "activities/words/common/word_games.h"
#include "activities/words/letter-tiles/zellik_screens.h"
#include "engine/text/unicode.h"

namespace activities::words {

/// Words are built by dragging letter tiles into slots. The first round's words are the scene's,
/// and are spoken; the second round's are the exercise's, have clues, and hide among spare letters.
class Zellik final : public ZellikScreens {
 public:
  std::vector<std::string> items;
  int attempts = 0;  ///< How many wrong submissions of a word get another try.
  Ref<Object> guessWordFromVoiceOver, alphabetTilePrefab, tileSlotPrefab;
  Ref<Object> alphabetsContainer, alphabetsSlots, submitBtn;
  Ref<Object> guessWordFromSentences, answerTxt, emptySlotPrefab;
  Ref<Object> alphabetsContainerfixed, slotsForNewRound, submitBtnSecondRound;
  Ref<Object> guessWordAgainPopup, overlay;
  Sprite upperSprite, lowerSprite;  ///< Of a tile in its pool and in a slot.
  Color upperColor, lowerColor;
  AudioClip dragAudioClip, rightAnswerAudioClip, wrongAnswerAudioClip, alphabetsPopUpAudioClip;
  AudioClip autogenerateAudioClip, autoAudioClip;

  void Declare(Members& members) override {
    ZellikScreens::Declare(members);
    FIELDS(items, attempts, guessWordFromVoiceOver, alphabetTilePrefab, tileSlotPrefab,
           alphabetsContainer, alphabetsSlots, submitBtn, guessWordFromSentences, answerTxt,
           emptySlotPrefab, alphabetsContainerfixed, slotsForNewRound, submitBtnSecondRound,
           guessWordAgainPopup, overlay, upperSprite, lowerSprite, upperColor, lowerColor,
           dragAudioClip, rightAnswerAudioClip, wrongAnswerAudioClip, alphabetsPopUpAudioClip,
           autogenerateAudioClip, autoAudioClip);
    HANDLERS(GoTogamePlay, OnClickSpeak, Submit, SubmitSecondRound);
  }
  void Validate() const override {
    Require(std::ranges::count(items, "") == 0, "a word needs a letter");
  }

 private:
  using Letters = std::vector<std::string>;

  void OnEnable() override { DragMe::objectDropped.Subscribe(this, &Zellik::AlphabetHasDropped); }
  void OnDisable() override { DragMe::objectDropped.Unsubscribe(this); }

  void Start() override {
    app().speech.manner = {.language = "en-US", .pitch = 1, .rate = 1};
    // The second round's words are checked before the first round, so that the child never plays
    // a round only to find the exercise refused.
    PopulateQuestion();
    if (TakeReplayFlag(kReplayKey) && !dbQuestions.empty()) GoTogamePlay();
    app().prefs.SetInt(kReplayKey, 0);
    ZellikScreens::Start();
  }

  // --- The first round.

  void GoTogamePlay() {
    overlay->SetActive(true);
    MusicPlayLowVolume();
    mainMenuCanvas->SetEnabled(false);
    gamePlay->SetEnabled(true);
    PopulateFilledTiles();
    GameplayAnimation();
    StartRoutine(InstructionPopup(instructionPopupRound1));
  }

  void OnClickSpeak() { app().speech.Speak(items.at(questionNo)); }

  void PopulateFilledTiles() {
    // The first round has no spare tiles. For "cat" three are cloned, all three lie in slots when
    // the word is submitted, and BeginWord destroys them along with the slots, which leaves the
    // pool empty for the next word.
    for (const std::string& letter : BeginWord(items[questionNo], tileSlotPrefab))
      LetterOn(alphabetTilePrefab->Clone(alphabetsContainer))->text = letter;
    PopIn();
  }

  void PopulateNextWord() {
    if (++questionNo < std::ssize(items)) return PopulateFilledTiles();
    BeginSecondRound();
  }

  // --- The second round.

  void BeginSecondRound() {
    // Must change before NewRound, which reaches the second round's pool and slots through this
    // flag. questionNo starts again at 0 because it now counts through dbQuestions instead of
    // items.
    isFirstRound = false;
    questionNo = 0;
    guessWordFromVoiceOver->SetActive(false);
    guessWordFromSentences->SetActive(true);
    PlaySound(roundClearAudioClip);
    NewRound();
    MusicPlayHighVolume();
    StartRoutine(InstructionPopup(instructionPopupRound2));
  }

  void PopulateQuestion() {
    const auto questions = exercise_.Load(app(), RefuseWordsLongerThan(TilesOfTheSecondRound()));
    // Each answer becomes a word of its own, with its clue at the same index in dbAnswers, so a
    // question with three answers gives three words. A missing clue is stored as an empty text to
    // keep the two lists level.
    for (const auto& question : questions) {
      for (const ExerciseAnswers& answer : question.answers) {
        dbQuestions.push_back(ToUpper(*answer.Answer));
        dbAnswers.push_back(answer.MatchingAnswer.value_or(""));
      }
    }
    if (!questions.empty() && dbQuestions.empty())
      ContentCard::Show(app(), "it has no word that can be played");
    // Built last, since the constructor looks through all the words for Sindhi letters.
    spare_ = SpareLetters(dbQuestions);
  }

  // Correct only while every tile is in the pool, as at Start; during play the tiles in slots are
  // no longer its children.
  int TilesOfTheSecondRound() const { return alphabetsContainerfixed->ChildCount(); }

  /// A word needs a tile for each of its letters, a space included, and the teacher is told of one
  /// that is too long.
  static Exercise::Objection RefuseWordsLongerThan(int tiles) {
    return [tiles](const QuestionWithAnswers& question) -> std::string {
      for (const ExerciseAnswers& answer : question.answers) {
        if (std::ssize(SplitLetters(ToUpper(*answer.Answer))) <= tiles) continue;
        throw Unplayable(
            fmt::format(
                "answer Id {} has more than {} letters, and there is a tile for each letter",
                answer.Id, tiles),
            fmt::format("The answer \"{}\" to {} has more than {} letters. This activity "
                        "plays words of up to {}: please shorten it.",
                        Shortened(*answer.Answer, 20), Named(question), tiles, tiles));
      }
      return "";
    };
  }

  void NewRound() {
    const std::string& word = dbQuestions[questionNo];
    const Letters letters = BeginWord(word, emptySlotPrefab);
    const auto tiles = alphabetsContainerfixed->Children();
    // The word's shuffled letters take the first tiles and spares the rest: RAIN on 12 tiles fills
    // 0 to 3, and 4 to 11 get drawn letters. Scatter then hides which is which.
    for (size_t i = 0; i < tiles.size(); ++i)
      LetterOn(tiles[i])->text = i < letters.size() ? letters[i] : spare_.Draw(app().random, word);
    Scatter(letters.size());
    answerTxt->Child<Label>(0)->text = dbAnswers[questionNo];
    Bounce(answerTxt);
    PopIn();
  }

  /// Mixes the first `length` tiles of the pool in among the others.
  void Scatter(int length) {
    std::vector<int> RandomNumbers(length);
    std::iota(RandomNumbers.begin(), RandomNumbers.end(), 0);
    app().random.Shuffle(RandomNumbers);
    for (int from = 0; from < alphabetsContainerfixed->ChildCount(); ++from) {
      // Child(from) is looked up again for each move, so once a tile has gone elsewhere the next
      // move takes whichever tile now stands at from. For 4 letters and 12 tiles that makes 48
      // moves into places 0 to 3.
      for (const int to : RandomNumbers) alphabetsContainerfixed->Child(from)->SetSiblingIndex(to);
    }
  }

  void PopulateNextQuestion() {
    const int words = dbQuestions.size();
    if (++questionNo < words) {
      // The second round uses the same tiles for every word, so they must return to the pool
      // before BeginWord destroys the slots with whatever lies in them.
      for (const auto& slot : slotsForNewRound->Children()) ResetToItsPosition(slot->Child(0));
      return NewRound();
    }
    Log("{}", items.size());
    Log("{}", words);
    const int total = items.size() + words;
    // Only revealed words are in wrongCount, so a word got right on a second try still scores: 5
    // and 5 words with 2 revealed give 8 of 10.
    StartRoutine(GameOver(total, total - wrongCount));
  }

  // --- A word, in either round.

  Ref<Object> Pool() const { return isFirstRound ? alphabetsContainer : alphabetsContainerfixed; }
  Ref<Object> Slots() const { return isFirstRound ? alphabetsSlots : slotsForNewRound; }
  Ref<Object> SubmitButton() const { return isFirstRound ? submitBtn : submitBtnSecondRound; }
  static Ref<Label> LetterOn(const Ref<Object>& tile) { return tile->Child<Label>(0); }
  static Tween& Bounce(Ref<Object> object) {
    return tween::PunchScale(object, Vec2(0.3f), 1, 2, 1);
  }

  /// Lays out the word's empty slots, and returns its letters shuffled.
  Letters BeginWord(const std::string& word, const Ref<Object>& slotPrefab) {
    noOfTries = 0;
    decided_ = false;
    rightToLeft_ = RightToLeft(word);
    Letters letters = checkingAlphabets = SplitLetters(word);
    // Destroyed at once, because the loop below counts the children to know how many slots to add.
    for (const auto& slot : Slots()->Children()) slot->DestroyNow();
    while (Slots()->ChildCount() < std::ssize(letters)) slotPrefab->Clone(Slots());
    app().random.Shuffle(letters);
    return letters;
  }

  void PopIn() {
    if (popIn_) popIn_->Stop();
    popIn_ = StartRoutine(PopTiles(Pool()));
  }

  // Takes the pool by value, so it keeps to the round it started in. The count is read afresh at
  // each step because the cover lifts after the first bounce and tiles can then be dragged out.
  Routine PopTiles(Ref<Object> pool) {
    for (int index = 0; index < pool->ChildCount(); ++index) {
      Bounce(pool->Child(index)).Then([this] { OverlayDisable(); });
      co_await Seconds(0.02f);
      PlaySound(alphabetsPopUpAudioClip);
      co_await Seconds(0.2f);
    }
  }

  /// Once a word is decided its tiles must stay in their slots, so the cover stays too.
  void OverlayDisable() { overlay->SetActive(decided_); }

  void AlphabetHasDropped(Ref<Object> tile, Ref<Object> /*pool*/, Ref<Object> area) {
    if (area && area->Parent() == Slots()) {
      // A tile already there makes way: with "cat" laid out, dragging the c onto the last slot
      // sends the t back to the pool and leaves "_ac".
      if (area->ChildCount() > 0) ResetToItsPosition(area->Child(0));
      Put(tile, area, lowerSprite, lowerColor);
      tile->SetPosition(area->Position());
      PlaySound(dragAudioClip);
    } else {
      ResetToItsPosition(tile);
    }
    ExerciseCompleteChecking();
  }

  void ResetToItsPosition(const Ref<Object>& tile) { Put(tile, Pool(), upperSprite, upperColor); }

  static void Put(const Ref<Object>& tile, Ref<Object> place, const Sprite& sprite, Color ink) {
    tile->SetParent(place);
    tile->scale = Vec2(1);
    tile->Get<Image>()->sprite = sprite;
    LetterOn(tile)->color = ink;
  }

  void ExerciseCompleteChecking() {
    const auto filled = [](const Ref<Object>& slot) { return slot->ChildCount() > 0; };
    // Checked after each drop, since moving a tile can empty a slot as well as fill one. Submit
    // counts on this, as it reads a tile from every slot.
    if (!std::ranges::all_of(Slots()->Children(), filled)) return SubmitButton()->SetActive(false);
    Present(SubmitButton(), SubmitButton());
  }

  /// In the word's order, which starts at the right for a word that reads from right to left.
  std::vector<Ref<Object>> SlotsInOrder() const {
    auto slots = Slots()->Children();
    // The slots lie from left to right, so for four letters the order becomes 3, 2, 1, 0 and the
    // first letter belongs in the rightmost.
    if (rightToLeft_) std::ranges::reverse(slots);
    return slots;
  }

  Letters StringOfDroppedWords() const {
    Letters letters;
    for (const auto& slot : SlotsInOrder()) letters.push_back(LetterOn(slot->Child(0))->text);
    return letters;
  }

  void SubmitSecondRound() {
    const Letters answerCheckDB = StringOfDroppedWords();
    Log("{}", std::accumulate(answerCheckDB.begin(), answerCheckDB.end(), std::string()));
    Log("{}", dbQuestions[questionNo]);
    Submit();
  }

  void Submit() {
    SubmitButton()->SetActive(false);
    const bool right = StringOfDroppedWords() == checkingAlphabets;
    // With attempts at 2, the first two wrong submissions bring the popup and the third reveals
    // the word. The button stays hidden until another drop finds the slots full.
    if (!right && noOfTries < attempts) {
      ++noOfTries;
      guessWordAgainPopup->SetActive(true);
      PlaySound(wrongAnswerAudioClip);
      return Log("Guess The Word Again!");
    }
    // Set before the verdict plays, as a bounce still under way ends in OverlayDisable and would
    // otherwise lift the cover from a decided word.
    decided_ = true;
    overlay->SetActive(true);
    StartRoutine(FinishWord(right ? CorrectAnswer() : AutogeneratedWord()));
  }

  Routine FinishWord(Routine verdict) {
    co_await std::move(verdict);
    isFirstRound ? PopulateNextWord() : PopulateNextQuestion();
    // If there was another word, BeginWord has cleared decided_ and the cover lifts. After the
    // last word it is still set, and the cover stays while GameOver runs.
    OverlayDisable();
  }

  Routine CorrectAnswer() {
    PlaySound(rightAnswerAudioClip);
    for (const auto& slot : Slots()->Children())
      tween::ShakeScale(slot->Child(0), 0.5f, Vec2(0.5f), 10, 10);
    co_await Seconds(2);
  }

  /// Writes the word over the child's tiles, letter by letter.
  Routine AutogeneratedWord() {
    Log("You didn't guess the word correctly!");
    if (!isFirstRound) PlaySound(autogenerateAudioClip);
    const auto slots = SlotsInOrder();
    for (size_t i = 0; i < slots.size(); ++i) {
      LetterOn(slots[i]->Child(0))->text = checkingAlphabets[i];
      Bounce(slots[i]->Child(0));
      PlaySound(autogenerateAudioClip);
      co_await Seconds(0.5f);
    }
    co_await Seconds(0.2f);
    for (const auto& slot : slots) {
      Bounce(slot);
      PlaySound(autoAudioClip);
    }
    ++wrongCount;
    // For a word of four letters the whole reveal lasts 4 times 0.5, plus 0.2, plus 2.5, which is
    // 4.7 seconds.
    co_await Seconds(2.5f);
  }

  Exercise exercise_{{.textAnswers = true}};
  std::vector<std::string> dbQuestions, dbAnswers;  // The second round's words and their clues.
  SpareLetters spare_;                              // For the tiles that the word leaves.
  Letters checkingAlphabets;                        // The word being built.
  bool isFirstRound = true, decided_ = false, rightToLeft_ = false;
  int questionNo = 0, noOfTries = 0, wrongCount = 0;
  Ref<Task> popIn_;
};

REGISTER(Zellik);

}  // namespace activities::words
