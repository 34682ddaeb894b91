/*
 * Plays the calendar through its screen on chosen dates and checks the file that it leaves. The
 * fixture can lay down a file before a launch, then open, answer and close the form of a day. Some
 * tests look at which days are open, locked, pulsing or rewarded; others damage the file, limit
 * its size or kill the player, and check that filled days survive. The store and its text form are
 * also tested directly.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <set>
#include "activities/science/ramadan-calendar/json_helper.h"
#include "engine/storage/files.h"

#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using activities::RamadanUserData;
using Answers = std::vector<std::string>;

/// The text of a file of `days` records, of which only the second may be filled.
std::string CalendarText(int days, const Answers& second = {}) {
  // Spelled out by hand and not through the JSON code, so that comparisons pin down the exact
  // bytes: no spaces, and the members in this order.
  std::string text = R"({"ramadanUserDataList":[)";
  for (int id = 1; id <= days; ++id) {
    const bool filled = id == 2 && !second.empty();
    // A filled day needs four answers; the others get four empty strings.
    const Answers answers = filled ? second : Answers(4);
    text +=
        fmt::format(R"({}{{"DateId":{},"IsFilled":{},"Fasting":"{}","NumberOfPrayers":"{}",)"
                    R"("IsReadQuran":"{}","IsGoodDeed":"{}"}})",
                    id > 1 ? "," : "", id, filled, answers[0], answers[1], answers[2], answers[3]);
  }
  return text + "]}";
}

struct RamadanCalendar : Playthrough {
  const Answers some{"Half a day", "3", "Yes", "No"}, others{"Yes", "5", "No", "Yes"};

  void Start() { Launch("ramadan-calendar"); }
  std::string File(const std::string& name = "Player.txt") {
    // A file that cannot be read gives a word that no calendar text equals.
    return engine::ReadFile(folder / name).value_or("missing");
  }
  void Put(const std::string& text) {
    ASSERT_TRUE(engine::ReplaceFile(folder / "Player.txt", text));
  }
  void Open(int day) {
    // Days count from 1, the labels on the screen from 0.
    Tap(All("Id").at(day - 1));
    Wait(0.4f);
  }
  void Answer(const Answers& answers) {
    for (int question = 0; const std::string& answer : answers) {
      Tap(fmt::format("Form/{}", question));
      Wait(0.4f);
      CheckScreen(fmt::format("question{}", question++));
      Tap("Choices/" + answer);
    }
  }
  void Close() {
    Tap("Form/Card/CloseBtn");
    Wait(0.9f);
  }
  Answers Shown() { return {Text("Answer0"), Text("Answer1"), Text("Answer2"), Text("Answer3")}; }
};

TEST_F(RamadanCalendar, AnEarlierDayIsFilledOnceAndRemembered) {
  Start();
  // The launch alone has made the file, with thirty empty records.
  EXPECT_EQ(File(), CalendarText(30));
  EXPECT_EQ(app().prefs.GetInt("isRamadanDataFirstTime"), 1);
  Open(2);
  EXPECT_FALSE(CanPress("Form/1")) << "the questions come in order";
  // Two answers of four, so closing the form must leave the file as it was.
  Answer({"No", "0"});
  Close();
  EXPECT_EQ(File(), CalendarText(30)) << "an unfinished form is not saved";
  Open(2);
  Answer(some);
  EXPECT_EQ(File(), CalendarText(30, some));
  Close();
  Wait(0.7f);
  CheckScreen("calendar");
  Open(3);
  EXPECT_EQ(Shown(), Answers(4));
  CheckScreen("form");

  driver.reset();
  // With the preferences gone, the filled day can come back only from the calendar's own file.
  ASSERT_TRUE(std::filesystem::remove(dataFolder / "preferences.json"));
  Start();
  // Day 2 is 9 February, and its button is named after the day of the month.
  EXPECT_EQ(One("Done").path, "Calendar/Dates/9/Done");
  Open(2);
  EXPECT_EQ(Shown(), some);
  EXPECT_FALSE(CanPress("Form/0"));
  CheckScreen("saved");
}

TEST_F(RamadanCalendar, TodayCanBeAnsweredAgainAndLaterDaysAreLocked) {
  // Day 2 of a calendar that begins on 8 February, so day 3 is tomorrow.
  today = std::chrono::year(2027) / 2 / 9;
  Put(CalendarText(30, some));
  Start();
  // Day 22 has a lower day of the month than today, so a comparison that left out the month would
  // open it.
  for (int day : {3, 22}) {  // The second is the 1st of March.
    Open(day);
    EXPECT_FALSE(Sees("Form/Card"));
    CheckScreen("locked");
    // A second touch a moment later lands on the date under OK, which must not open again.
    const Vec2 ok = One("OkBtn").box.Center();
    Tap("OkBtn");
    Wait(0.25f);
    TapAt(ok);
    Wait(0.4f);
    EXPECT_FALSE(Sees("Locked/Card") || Sees("Form/Card")) << "day " << day << " opened again";
  }
  Open(2);
  EXPECT_TRUE(One("Form/Card/CloseBtn").box.Intersect(One("HostBtn").box).Empty())
      << "the card's close button lies over Back";
  EXPECT_EQ(Shown(), some);
  Answer(others);
  EXPECT_EQ(File(), CalendarText(30, others));

  const Vec2 close = One("Form/Card/CloseBtn").box.Center();
  Tap("Form/Card/CloseBtn");
  Wait(0.3f);
  // The second press falls while the card is still closing, and must not carry over to the form
  // opened next.
  TapAt(close);
  Wait(0.55f);
  Open(1);
  Wait(1);
  EXPECT_TRUE(CanPress("Form/0")) << "a second press must not close the next form";
}

TEST_F(RamadanCalendar, BadgesComeOnlyOnTheCalendarsOwnDays) {
  // From 8 February, the 17th is day 10, the 27th is day 20 and 9 March is day 30, with Eid the
  // day after. The last three dates are an ordinary day, one before the calendar and one after it.
  const std::tuple<int, int, std::string> days[] = {
      {2, 17, "badge-10"}, {2, 27, "badge-20"}, {3, 9, "badge-30"}, {3, 10, "badge-eid"},
      {2, 10, ""},         {1, 20, ""},         {4, 30, ""}};
  for (const auto& [month, day, badge] : days) {
    today = std::chrono::year(2027) / month / day;
    Start();
    Wait(1.8f);
    // The badge comes late: it must not show yet after 1.8 seconds, but must by 2.2.
    EXPECT_FALSE(Sees("Badge"));
    Wait(0.4f);
    EXPECT_EQ(Sees("Badge") ? One("Badge").sprite : "", badge) << day << "/" << month;
    if (!badge.empty()) CheckScreen(badge);
  }
}

// Days are compared as whole dates: a Ramadan may run into the new year, and the calendar may be
// opened in a year it was not set up for.
TEST_F(RamadanCalendar, DaysAreJudgedByTheirWholeDate) {
  // Gives the activity's source another first day and another Eid by replacing the values written
  // there.
  const auto starting = [](int year, int month, int day, int eidMonth, int eidDate) {
    return Edited(SourceOf("activities/science/ramadan-calendar"),
                  {{"firstYear: 2027", fmt::format("firstYear: {}", year)},
                   {"firstMonth: 2", fmt::format("firstMonth: {}", month)},
                   {"firstDay: 8", fmt::format("firstDay: {}", day)},
                   {"eidMonth: 3", fmt::format("eidMonth: {}", eidMonth)},
                   {"eidDate: 10", fmt::format("eidDate: {}", eidDate)}});
  };
  // Thirty days from 26 December 2030 end on 24 January 2031, so Eid is the 25th.
  const std::string newYear = starting(2030, 12, 26, 1, 25), usual = starting(2027, 2, 8, 3, 10);
  struct Case {
    const std::string& calendar;
    std::chrono::year_month_day today;
    int pulsing;  // The Ramadan day that is today, or 0.
    std::vector<int> open, locked;
    std::string badge;
  };
  // 4 January 2031 is day 10, as December holds the first six. 17 February 2028 has the day and
  // month of a tenth day but the wrong year, so it brings no badge and leaves the days open; the
  // same date in 2026 finds them locked.
  const Case cases[] = {
      {newYear, std::chrono::year(2031) / 1 / 4, 10, {1, 6, 9, 10}, {11, 30}, "badge-10"},
      {newYear, std::chrono::year(2030) / 12 / 31, 6, {1, 6}, {7, 30}, ""},
      {newYear, std::chrono::year(2031) / 1 / 25, 0, {1, 30}, {}, "badge-eid"},
      {newYear, std::chrono::year(2032) / 1 / 25, 0, {1, 30}, {}, ""},
      {usual, std::chrono::year(2028) / 2 / 17, 0, {1, 10, 30}, {}, ""},
      {usual, std::chrono::year(2026) / 2 / 17, 0, {}, {1, 10, 30}, ""},
      {usual, std::chrono::year(2028) / 3 / 10, 0, {1, 30}, {}, ""},
  };
  for (const Case& day : cases) {
    today = day.today;
    SCOPED_TRACE(
        fmt::format("{}-{}-{}", int{today.year()}, unsigned{today.month()}, unsigned{today.day()}));
    LaunchSource(day.calendar, "activities/science/ramadan-calendar");
    Wait(2.2f);
    EXPECT_EQ(Sees("Badge") ? One("Badge").sprite : "", day.badge);
    if (Sees("Badge")) Tap("Reward/Card/OkBtn");
    // Watched for a moment, as a pulse passes through its rest size.
    std::set<int> seenPulsing;
    // Half a second, frame by frame.
    for (int frame = 0; frame < 30; ++frame, Wait(1.f / 60)) {
      const auto ids = All("Id");
      for (const Seen& id : ids) {
        // The first day's label is the measure for the rest, which works because no case has day 1
        // pulsing.
        if (std::abs(id.box.Size().y - ids[0].box.Size().y) > 2)
          seenPulsing.insert(std::stoi(id.text.value()));
      }
    }
    const std::vector<int> pulsing(seenPulsing.begin(), seenPulsing.end());
    EXPECT_EQ(pulsing, day.pulsing ? std::vector{day.pulsing} : std::vector<int>());
    CheckScreen("whole-dates");
    for (const int id : day.open) {
      Open(id);
      EXPECT_TRUE(Sees("Form/Card")) << "day " << id;
      Close();
    }
    for (const int id : day.locked) {
      Open(id);
      EXPECT_TRUE(Sees("Locked/Card") && !Sees("Form/Card")) << "day " << id;
      Tap("OkBtn");
    }
  }
}

TEST_F(RamadanCalendar, EveryGoodDeedFitsItsForm) {
  // After the last day and Eid, so that each of the thirty forms can be opened.
  today = std::chrono::year(2027) / 4 / 1;
  Start();
  for (int day = 1; day <= 30; ++day) {
    Open(day);
    EXPECT_EQ(Text("DayTxt"), std::to_string(day));
    CheckScreen(fmt::format("deed{:02}", day));
    Close();
  }
}

TEST_F(RamadanCalendar, MissingShortAndForeignFilesAreMendedWithoutLoss) {
  Start();
  std::filesystem::remove(folder / "Player.txt");
  Start();
  EXPECT_EQ(Logged("File Not Found!"), 1);
  EXPECT_EQ(File(), CalendarText(30));

  // Three records, the second filled: the missing days are added and its answers stay.
  Put(CalendarText(3, some));
  Start();
  EXPECT_EQ(Logged("is extended"), 1);
  EXPECT_EQ(File(), CalendarText(30, some));

  const std::string sound = CalendarText(30, some);
  // In turn: empty, not JSON, cut short, a calendar with one member too many, nested too deeply,
  // and too long. The nested text has about 60,000 characters, below the limit of 64 KiB, so it is
  // not refused for its length.
  const std::string foreign[] = {
      "",
      "my high score",
      sound.substr(0, 500),
      R"({"name":"Sana",)" + sound.substr(1),
      R"({"a":)" + std::string(30000, '[') + std::string(30000, ']') + R"(,"b":1,"c":2})",
      std::string(1 << 20, ' ')};
  for (const std::string& text : foreign) {
    Put(text);
    Start();
    EXPECT_EQ(Logged("is kept as"), 1);
    EXPECT_EQ(File(), CalendarText(30));
  }
  for (int number = 1; const std::string& text : foreign) {
    // Each foreign file has its own number, so a later one has not overwritten an earlier one.
    // Comparing inside EXPECT_TRUE keeps a megabyte of text out of a failure message.
    EXPECT_TRUE(File(fmt::format("Player.txt.kept{}", number++)) == text);
  }
}

TEST_F(RamadanCalendar, AFullDiskLeavesTheOldFileAndTheDayUnfilled) {
  Put(CalendarText(30, some));
  Start();
  Open(5);
  // Three answers and an open fourth question leave one tap, so the save falls within the limit
  // set below.
  Answer({"Yes", "5", "Yes"});
  Tap("Form/3");
  Wait(0.4f);

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // The whole file is longer than 1000 bytes, so writing it must fail partway. The hard limit
  // stays as it was, which lets the soft one be raised again.
  const rlimit full{1000, roomy.rlim_max};
  // Going over the limit raises this signal, which by default ends the process; when it is
  // ignored, the write fails with an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Tap(One("Choices/Yes"));
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(Logged("Could not save"), 1);
  EXPECT_EQ(File(), CalendarText(30, some));
  // Day 2 is still the one day marked as done, and day 5 is not.
  EXPECT_EQ(All("Done").size(), 1u);
}

// The player is killed at random moments while it fills one day after another; every day that it
// had finished before must still be in a whole file.
TEST_F(RamadanCalendar, AKillAtAnyMomentLosesNoDayFilledBefore) {
  today = std::chrono::year(2027) / 3 / 8;  // No badge covers the calendar.
  engine::Random random(1);
  for (int round = 0; round < 10; ++round) {
    std::filesystem::remove(folder / "Player.txt");
    // The player reports each finished day through this pipe, as the parent cannot see into a
    // process that it kills.
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t player = fork();
    if (player == 0) {
      close(report[0]);
      try {
        Start();
        for (char day = 1; day < 30; ++day) {
          Open(day);
          Answer(others);
          // Sent once the last answer has been given, so a reported day must be in the file. A
          // kill just before this line may leave a saved day unreported, which the checks below
          // allow.
          if (write(report[1], &day, 1) != 1) break;
          Close();
        }
      } catch (...) {  // The parent finds what was saved.
      }
      // Leaves at once, so the child neither goes on with the parent's tests nor runs its exit
      // handlers.
      _exit(0);
    }
    // Unless the parent closes its own writing end, the reading loop below would never come to the
    // end of the pipe.
    close(report[1]);
    usleep(random.Int(0, 2500'000));  // Filling every day takes about two seconds.
    kill(player, SIGKILL);
    waitpid(player, nullptr, 0);
    std::string finished;
    for (char day; read(report[0], &day, 1) == 1;) finished += day;
    close(report[0]);

    SCOPED_TRACE(fmt::format("killed after {} days", finished.size()));
    // Killed before the file was first made, so there is nothing to check.
    if (finished.empty() && !std::filesystem::exists(folder / "Player.txt")) continue;
    const auto found = RamadanUserData::FromText(File());
    ASSERT_TRUE(found.has_value()) << File();
    for (const char day : finished) {
      const auto& record = found->ramadanUserDataList.at(day - 1);
      EXPECT_TRUE(record.IsFilled) << "day " << int{day};
      EXPECT_EQ(record.Fasting, others[0]);
    }
  }
}

TEST_F(RamadanCalendar, MutatedFilesAreUsedOrKeptAside) {
  const std::vector<std::string> scraps{"",     "\"",    "[",       "},",      "null", "1e999",
                                        "\xff", "\\u00", "\\u0000", "\\ud800", "7",    {'\0'}};
  engine::Random random(1);
  int used = 0;
  for (int round = 0; round < 60; ++round) {
    std::string text = CalendarText(3, some);
    // Every other round aims at an answer, where the damage may leave the file readable.
    const int at = round % 2 ? random.Int(0, text.size()) : text.find("Half");
    // Replaces up to six characters with a scrap, which may be empty and so only cut.
    text.replace(at, random.Int(0, 6), random.Pick(scraps));
    SCOPED_TRACE(text);
    Put(text);
    Start();
    Open(2);
    if (Logged("is kept as")) {
      EXPECT_EQ(File("Player.txt.kept1"), text);
      // Frees the number, so that the next refused file is again kept as the first.
      std::filesystem::remove(folder / "Player.txt.kept1");
    } else {
      ++used;
      EXPECT_TRUE(Sees("Done"));
    }
    // Either way the calendar ends up complete: a usable file is extended from 3 days to 30, and a
    // refused one is replaced.
    EXPECT_EQ(RamadanUserData::FromText(File()).value().ramadanUserDataList.size(), 30u);
  }
  // Both outcomes must have come up, or one of the branches above was never tried.
  EXPECT_THAT(used, AllOf(Gt(0), Lt(60)));
}

TEST_F(RamadanCalendar, TheStoreWritesTextsWholeAndOnlyBesideItsFile) {
  Start();
  const activities::JsonHelper& store = *activities::JsonHelper::Instance;
  EXPECT_TRUE(store.Save(CalendarText(30, some)));
  EXPECT_EQ(File(), CalendarText(30, some));
  EXPECT_TRUE(store.Write("Notes.txt", "{}"));
  EXPECT_EQ(File("Notes.txt"), "{}");
  EXPECT_EQ(File(), CalendarText(30, some));
  for (const char* outside : {"../Notes.txt", "/tmp/Notes.txt"})
    EXPECT_THROW(store.Write(outside, "{}"), engine::Error) << outside;
  // These pass as plain names and do not throw, but each leads to a folder, so the write itself
  // must fail.
  for (const char* folder : {"", ".", ".."}) EXPECT_FALSE(store.Write(folder, "{}")) << folder;
  Start();
  EXPECT_EQ(One("Done").path, "Calendar/Dates/9/Done");
}

TEST(RamadanFile, AnswersAreEscapedAndReadBack) {
  const std::string odd = "\"\\u001f/\n\r\t\b\f\x1f\x7f روزہ";
  const RamadanUserData data{{{.DateId = 1}, {2, true, odd}}};
  // The quote, the backslash and the control characters are escaped, while the slash, 0x7f and the
  // Urdu letters stay as they are. The "u001f" typed as text keeps its small f; the real control
  // character gets a capital one.
  EXPECT_EQ(data.ToText(), CalendarText(2, {R"(\"\\u001f/\n\r\t\b\f\u001F)"
                                            "\x7f روزہ",
                                            "", "", ""}));
  EXPECT_EQ(RamadanUserData::FromText(data.ToText()).value().ramadanUserDataList[1].Fasting, odd);
}

}  // namespace
}  // namespace testing
