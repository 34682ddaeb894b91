/*
 * Keeps a calendar of day buttons in step with a saved file of answers. Start marks the days
 * already filled in, sets today's button moving and may show a badge. DateButton opens the form of
 * any day up to today, in which one question button at a time is live: QuestionButton shows its
 * choices, and AnswerButton keeps the choice and turns on the next button. Nothing is written
 * until the fourth answer, when the day's record is replaced and the marks are read again.
 */
#include "activities/science/ramadan-calendar/json_helper.h"
#include "engine/storage/files.h"

namespace activities {
namespace {

constexpr char kFirstRunKey[] = "isRamadanDataFirstTime";
constexpr int kQuestions = 4;
// Days 10, 20 and 30 earn badges 0, 1 and 2, and Eid takes the one after them.
constexpr int kDaysToABadge = 10, kEidBadge = 3;

using Date = std::chrono::year_month_day;

/// The whole date, so that a Ramadan that runs into the new year, or a calendar of another year,
/// compares in calendar order.
Date DateOf(const Object& dateButton) {
  // The day of the month is the button's own name, while the year and the month come from its
  // labels.
  return std::chrono::year(ParseInt(dateButton.Child<Label>("Year")->text)) /
         ParseInt(dateButton.Child<Label>("Month")->text) / ParseInt(dateButton.name);
}

// Ids count from 1, so the lists and the saved records are indexed by the id less one.
int IdOf(const Object& dateButton) { return ParseInt(dateButton.Child<Label>("Id")->text); }

void Punch(Ref<Object> popup) { tween::PunchScale(popup, Vec2(0.1f), 0.3f, 5, 1); }

/// A button for each day of Ramadan, which opens that day's form of four questions.
class RamadanManager final : public Activity {
 public:
  Ref<Object> dates, lockedPanel;
  std::vector<std::string> goodDeedsList;
  std::vector<Sprite> goodDeedsSpritesList, badgesList;
  int eidDate = 0, eidMonth = 0;
  Ref<Object> rewardPanel;
  Ref<Image> badgeImg;

  Ref<Object> questionPanel, questionPopup, questionAnswerContainer, answerInsertionPanel;
  Ref<Label> ramadanDayTxt, goodDeedTxt;
  Ref<Image> goodDeedImg, questionAnswerTitleImage;
  std::vector<Ref<Label>> autoFillTextList;

  void DateButton() {
    const Object& pressed = *Selected();
    currentDateButtonId = IdOf(pressed);
    ramadanDayTxt->text = std::to_string(currentDateButtonId);
    goodDeedTxt->text = goodDeedsList.at(currentDateButtonId - 1);
    goodDeedImg->sprite = goodDeedsSpritesList.at(currentDateButtonId - 1);
    if (DateOf(pressed) > Today()) {
      lockedPanel->SetActive(true);
      return Punch(lockedPanel);
    }

    questionPanel->SetActive(true);
    tween::MoveAnchored(questionPanel, {0, 0}, 0.2f);
    const bool filled = pressed.Child<Label>("IsFilled")->text == "True";
    // The labels are shared by all the days, so the last day's answers must go before this day's
    // are shown.
    for (const auto& label : autoFillTextList) label->text.clear();
    if (filled) FetchSavedData();
    // A past day that was filled in can only be read. One that was missed can still be filled in,
    // and today's answers can be replaced.
    if (!filled || DateOf(pressed) == Today()) QuestionButtonInteractibility(true);
  }

  void QuestionButton() {
    const int question = ParseInt(Selected()->name);
    for (int i = 0; i < kQuestions; ++i)
      questionAnswerContainer->Child(i)->SetActive(i == question);
    questionAnswerTitleImage->sprite = Selected()->Get<Image>()->sprite;
    answerInsertionPanel->SetActive(true);
    Punch(answerInsertionPanel);
  }

  void AnswerButton(const std::string& answer) {
    currentGivenAnswerList.push_back(answer);
    answerInsertionPanel->SetActive(false);
    // This button goes off before the counter moves on, because the counter is what picks the
    // button.
    QuestionButtonInteractibility(false);
    autoFillTextList.at(currentQuestionCounter)->text = answer;
    if (++currentQuestionCounter < kQuestions) return QuestionButtonInteractibility(true);
    currentQuestionCounter = 0;
    StartRoutine(SaveDateData());
    // The marks come from the file, so this has to follow the save, which writes before its first
    // wait.
    MapData();
  }

  void BackToCalender() {
    if (!closing) closing = StartRoutine(GoingToCalender());
  }

  void VeskButton() { BackToVesk(); }

  void Declare(Members& members) override {
    FIELDS(dates, lockedPanel, goodDeedsList, goodDeedsSpritesList, badgesList, eidDate, eidMonth,
           rewardPanel, badgeImg, questionPanel, questionPopup, questionAnswerContainer,
           answerInsertionPanel, ramadanDayTxt, goodDeedTxt, goodDeedImg, questionAnswerTitleImage,
           autoFillTextList);
    HANDLERS(DateButton, QuestionButton, AnswerButton, BackToCalender, VeskButton);
  }

  void Validate() const override {
    Require(std::min(std::ssize(goodDeedsList), std::ssize(goodDeedsSpritesList)) >=
                dates->ChildCount(),
            "every day needs a good deed and its picture");
    Require(badgesList.size() == kEidBadge + 1, "there must be four badges");
    // The year 2000 is a leap year, so 29 February passes too.
    Require((std::chrono::year(2000) / eidMonth / eidDate).ok(), "there is no such day of Eid");
    Require(autoFillTextList.size() == kQuestions &&
                questionAnswerContainer->ChildCount() == kQuestions,
            "there must be four questions");
  }

 protected:
  void Start() override {
    InitializeData();
    MapData();
    const Ref<Object> currentDateButton = FindCurrentDateButton();
    if (currentDateButton) tween::Scale(currentDateButton, 0.8f, 0.8f).Loop();
    StartRoutine(RewardBadge(currentDateButton ? IdOf(*currentDateButton) : 0));
  }

 private:
  Date Today() const { return app().today; }

  /// The first day after Ramadan begins that falls on the month and the day of Eid.
  Date Eid() const {
    const Date first = DateOf(*dates->Child(0));
    const Date eid = first.year() / eidMonth / eidDate;
    // If Ramadan begins on 20 December 2030 and Eid is 19 January, then 19 January 2030 is too
    // early and becomes 19 January 2031.
    return eid < first ? eid + std::chrono::years(1) : eid;
  }

  Ref<Object> FindCurrentDateButton() const {
    for (const auto& button : dates->Children()) {
      if (DateOf(*button) == Today()) return button;
    }
    return {};
  }

  Routine RewardBadge(int ramadanDay) {
    co_await Seconds(2);
    const bool eid = Today() == Eid();
    // Day 0 means that today has no button. It needs its own test, since 0 % 10 is 0 as well and
    // would ask for badge -1.
    if (!eid && (ramadanDay == 0 || ramadanDay % kDaysToABadge != 0)) co_return;
    badgeImg->sprite = badgesList.at(eid ? kEidBadge : ramadanDay / kDaysToABadge - 1);
    rewardPanel->SetActive(true);
  }

  // --- The form.

  void QuestionButtonInteractibility(bool on) {
    const Ref<Object> button = questionPanel->Child(std::to_string(currentQuestionCounter));
    button->Get<Button>()->interactable = on;
    button->Get<Animator>()->SetEnabled(on);
    button->Get<Animator>()->Reset();
  }

  Routine GoingToCalender() {
    // The live button is found by the counter, so it is switched off before the counter returns to
    // 0. The answers given so far are dropped: a form left early saves nothing.
    QuestionButtonInteractibility(false);
    currentQuestionCounter = 0;
    currentGivenAnswerList.clear();
    co_await Seconds(0.4f);
    tween::MoveAnchored(questionPanel, {0, 685}, 0.3f);
    // Outlasts the slide of 0.3 s, so the panel is hidden only once it has left.
    co_await Seconds(0.4f);
    Punch(questionPopup);
    questionPanel->SetActive(false);
  }

  // --- The file.

  RamadanUserData FetchJsonData() const { return JsonHelper::Instance->Read(dates->ChildCount()); }

  /// The key only records that a file was made. It can be lost, so it never decides to make one.
  void InitializeData() {
    FetchJsonData();
    const JsonHelper& store = *JsonHelper::Instance;
    if (FileExists(store.GetFilePath(store.fileName))) app().prefs.SetInt(kFirstRunKey, 1);
  }

  void MapData() {
    const auto records = FetchJsonData().ramadanUserDataList;
    // Buttons and records are walked side by side, while the form finds a record by its id. The
    // buttons must therefore stand in the order of their ids, with a record for each.
    for (auto day = records.begin(); const auto& button : dates->Children()) {
      const bool filled = day++->IsFilled;
      button->Child<Label>("IsFilled")->text = filled ? "True" : "False";
      button->Child("Done")->SetActive(filled);
    }
  }

  void FetchSavedData() {
    // A copy, because the data that holds the record is gone at the end of this statement.
    const auto day = FetchJsonData().ramadanUserDataList.at(currentDateButtonId - 1);
    // Label i shows the answer to question i, so this order must be that of the questions.
    const std::array answers{day.Fasting, day.NumberOfPrayers, day.IsReadQuran, day.IsGoodDeed};
    for (int i = 0; i < kQuestions; ++i) autoFillTextList[i]->text = answers[i];
  }

  Routine SaveDateData() {
    // Taking the list leaves it empty, so the next form starts again from its first answer even if
    // this save fails.
    const auto answers = std::exchange(currentGivenAnswerList, {});
    RamadanUserData data = FetchJsonData();
    auto& day = data.ramadanUserDataList.at(currentDateButtonId - 1);
    day = {day.DateId, true, answers.at(0), answers.at(1), answers.at(2), answers.at(3)};
    if (!JsonHelper::Instance->Save(data.ToText())) co_return;
    co_await Seconds(0.4f);
    Punch(questionPopup);
  }

  // The day whose form is open, and the question now live in it, from 0. The counter picks both
  // the button to switch and the label to fill.
  int currentDateButtonId = 0, currentQuestionCounter = 0;
  std::vector<std::string> currentGivenAnswerList;
  Ref<Task> closing;
};

}  // namespace

REGISTER(RamadanManager);

}  // namespace activities
