/*
 * Plays the bar graph, the line graph and the pictograph through their screens, with taps, drags
 * and waits in place of calls into the game. The fixture reads each graph's names and values off
 * the screen into `items`, builds the graph from them and works out the answers to both questions.
 * Sounds heard, lines logged and controls in reach then show what the game made of it. The waits
 * follow the game's own delays, so a changed delay there can break a test here.
 */
#include "engine/storage/files.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

/// Reads a graph off the screen, as a child would.
struct GraphPlay : Playthrough {
  struct Item {
    std::string name;
    int value;
  };
  // Filled by ReadTable or PilePictures for the current graph. AnswerA and AnswerB rely on it, so
  // a graph has to be read before its questions are answered.
  std::vector<Item> items;

  void Begin(const std::string& scene) {
    Launch(scene);
    Wait(0.5f);
    CheckScreen("menu");
    Tap("PlayBtn");
  }

  // The number in the path is also the number of items that the grid shows, which ReadTable
  // checks.
  std::string Grid() {
    for (const std::string grid : {"Grids/3", "Grids/4", "Grids/5"}) {
      if (Sees(grid)) return grid;
    }
    throw engine::Error("no grid is on screen");
  }
  // On a grid of four, the part "Bars/" and k = 2 give "Grids/4/Bars/2".
  std::string InGrid(const std::string& part, int k) {
    return fmt::format("{}/{}{}", Grid(), part, k);
  }

  void ReadTable(const std::string& names, const std::string& values) {
    items.clear();
    // The size of `items` before the push is the index of the current row, so the first name takes
    // value 0, the second value 1. A missing value makes at() throw.
    for (const Seen& name : All(names))
      items.push_back({*name.text, std::stoi(*All(values).at(items.size()).text)});
    ASSERT_EQ(Grid(), fmt::format("Grids/{}", items.size()));
  }

  void Press(const std::string& keys) {
    // '<' stands for the Remove key; any other character is the name of its key. "<30" clears the
    // entry and then types 3 and 0.
    for (const char key : keys) Tap(key == '<' ? "Keys/Remove" : std::string("Keys/") + key);
    // Longer than the 0.1 seconds for which CheckAnswer holds an answer back, so its verdict is in
    // when this returns.
    Wait(0.4f);
  }
  void Type(const std::string& field, const std::string& keys) {
    Tap(field);
    Press(keys);
  }

  std::string AnswerA() {
    Wait(1);
    for (const Item& item : items) {
      // The space in front keeps a name from matching the end of a longer word, as "ear" would in
      // "pear".
      if (Text("QuestionA/QuestionTxt").find(" " + item.name) != std::string::npos)
        return std::to_string(item.value);
    }
    throw engine::Error("the question names no item");
  }

  void AnswerB() {
    Wait(1);
    CheckScreen("question-b");
    // The wording tells which end is asked for: "most" means the largest value, anything else the
    // smallest.
    const bool largest = Value(Text("QuestionB/QuestionTxt"), HasSubstr("most"));
    const auto [low, high] = std::ranges::minmax(items, {}, &Item::value);
    const int wrongs = Heard("wrong");
    // The item at the other end is tapped first, so each graph also covers one wrong answer, after
    // which the question must still be open.
    Tap(WithText((largest ? low : high).name));
    Wait(0.3f);
    EXPECT_EQ(Heard("wrong"), wrongs + 1);
    const Seen right = WithText((largest ? high : low).name);
    // Three quick taps must count as one answer. ExpectEndAndReplay would otherwise find too many
    // graphs logged.
    Hammer(right, 3);
    // Covers the judging, the second for which the old graph stays and the short pause with no
    // grid, so the caller finds the next graph.
    Wait(1.4f);
  }

  void ExpectEndAndReplay(int graphs) {
    EXPECT_FALSE(CanPress("SkipBtn")) << "the game is over";
    WaitFor("PlayAgainBtn", 2);
    Wait(2);
    CheckScreen("end");
    // The line is logged for each right answer to question B, the last graph's included, so it
    // equals the number of graphs played through.
    EXPECT_EQ(Logged("next graph"), graphs);
    EXPECT_EQ(Heard("win"), 1);
    Tap("PlayAgainBtn");
    Wait(1);
    // A replay starts in the game and passes over the menu.
    EXPECT_FALSE(Sees("PlayBtn"));
    Tap("HomeBtn");
    WaitFor("PlayBtn", 1);
  }

  // --- Building, each in its own way.

  void BuildBars() {
    Wait(3.2f);
    ReadTable("Row/Name", "Row/Value");
    for (int k = 0; k < std::ssize(items); ++k) {
      const Seen plus = One(InGrid("Bars/", k) + "/Plus");
      // More taps than the bar has room for, so this also shows that it stops at the top. The loop
      // below then brings it down to its value.
      for (int taps = 0; taps < 11; ++taps) Tap(plus);  // Past the top.
      Wait(0.2f);
      const float mark = One(InGrid("VerticleLine/", items[k].value)).box.Center().y;
      const auto top = [&] { return One(InGrid("Bars/", k) + "/Unit/Bar").box.min.y; };
      // Screen y grows downwards, so a smaller y means that the bar is still too high. The margin
      // of 1 keeps a rounding difference from costing one more tap on Minus, which would put the
      // bar a step too low.
      while (top() < mark - 1) {
        Tap(InGrid("Bars/", k) + "/Minus");
        Wait(0.2f);
      }
      EXPECT_NEAR(top(), mark, 0.1f);
    }
  }

  // Point k has to stand level with the mark of its value and in line with the k-th name of the
  // grid. Line k has to run to it from point k - 1, or from the object "00" when k is 0.
  void ExpectPoint(int k, int value) {
    Wait(1);
    const Vec2 point = All("Point").at(k).box.Center();
    EXPECT_NEAR(point.y, One(InGrid("VerticleLine/", value)).box.Center().y, 0.1f);
    EXPECT_NEAR(point.x, One(InGrid("", k)).box.Center().x, 0.1f);
    const auto line = app().scene.Find("Lines")->Child<engine::LineRenderer>(k);
    const auto from = k == 0 ? One(Grid()).object->Child("00") : All("Point")[k - 1].object;
    // The line's ends are in its own space and the points' positions are in the world's, so the
    // ends are converted before they are compared.
    const auto toWorld = line->object->ToWorld();
    EXPECT_LT(glm::distance(toWorld(line->points.at(0)), from->Position()), 0.1f);
    EXPECT_LT(glm::distance(toWorld(line->points.at(1)), All("Point")[k].object->Position()), 0.1f);
  }

  void PlotPoints() {
    Wait(1.5f);
    ReadTable("Month", "Count");
    for (int k = 0; k < std::ssize(items); ++k) {
      // A field opens only once the one before it has been filled. After the last item there is no
      // such field, and the check holds as well.
      EXPECT_FALSE(CanPress(fmt::format("DataContainer/{}", k + 1)));
      // Remove comes first, so an earlier entry is gone and the two digits of the value make a
      // whole new one.
      Type(fmt::format("DataContainer/{}", k), "<" + std::to_string(items[k].value));
      ExpectPoint(k, items[k].value);
    }
  }

  void PilePictures() {
    Wait(1);
    items.clear();
    const auto columns = All("Column");
    for (int k = 0; k < std::ssize(columns); ++k) {
      const std::string picture = fmt::format("DataContainer/{}", k);
      // Items of a picture category are named after their sprites, so the picture and the grid's
      // text must agree.
      EXPECT_EQ(One(picture).sprite, Text(InGrid("", k)));
      // The value is the number of pictures that wait to be placed, so it has to be counted before
      // the first drag.
      items.push_back({*One(picture).sprite, static_cast<int>(All(picture).size())});
      for (; Sees(picture); Wait(0.4f)) {
        // The pictograph has no check button to tap: question A comes by itself, and must not come
        // while a picture is left.
        EXPECT_FALSE(Sees("QuestionA"));
        Drag(One(picture), columns[k]);
      }
      Wait(1);
      const Seen top = All(fmt::format("Column/{}", k)).front();
      // A placed picture can no longer be dragged.
      EXPECT_FALSE(top.control);
      EXPECT_NEAR(top.box.min.y, One(InGrid("GridView/Indexs/", items[k].value)).box.Center().y, 1);
      if (k == 1) CheckScreen("build");
    }
  }
};

TEST_F(GraphPlay, BarsFromMenuToEndAndAgain) {
  Begin("bar-graph");
  for (int graph = 0; graph < 5; ++graph) {
    const int wrongs = Heard("wrong"), rights = Heard("right");
    Tap("CheckBtn");  // Before the items are out.
    // A check before the graph is ready counts as a wrong answer, and the graph still goes on to
    // its building.
    EXPECT_EQ(Heard("wrong"), wrongs + 1);
    BuildBars();
    CheckScreen("build");
    const Seen check = One("CheckBtn");
    Hammer(check, 3);
    // Only the first of the three taps is accepted, since the build is over after it.
    EXPECT_EQ(Heard("right"), rights + 1);
    const std::string answer = AnswerA();
    // Two keys close the keyboard, but the second removed the digit. The entry is "?" again and is
    // not judged, so the count of wrong answers stays.
    Type("AnswerField", "4<");
    EXPECT_EQ(Heard("wrong"), wrongs + 1);
    // The entry grows until it is no 32-bit number.
    for (int entries = 0; entries < 6; ++entries) Type("AnswerField", "99");
    // Wrong entries are not cleared, so six times "99" make twelve digits. From the fifth time on
    // the number is above 2147483647, and it must still be judged as wrong.
    EXPECT_EQ(Text("AnswerField/Text"), "999999999999");
    // One for the early check and six for the entries.
    EXPECT_EQ(Heard("wrong"), wrongs + 7);
    Type("AnswerField", "<");
    CheckScreen("question-a");
    // The Remove before it left the keyboard open with nothing counted, so the answer can be typed
    // without a tap on the field.
    Press(answer);
    AnswerB();
  }
  ExpectEndAndReplay(5);
}

TEST_F(GraphPlay, LinesFromMenuToEndAndAgain) {
  Begin("line-graph");
  for (int graph = 0; graph < 3; ++graph) {
    Tap("CheckBtn");  // Before the months are out.
    Wait(0.4f);
    CheckScreen("try-again");
    Tap("TryAgainBtn");
    PlotPoints();
    CheckScreen("build");
    const int wrongs = Heard("wrong"), rights = Heard("right");
    const Seen check = One("CheckBtn");
    Hammer(check, 3);
    EXPECT_EQ(Heard("right"), rights + 1);
    EXPECT_EQ(Heard("wrong"), wrongs);
    const std::string answer = AnswerA();
    Type("AnswerField", "11");
    // Each graph logs two wrong answers, the "11" here and the one in AnswerB. In the third graph,
    // where `graph` is 2, that makes 4 from before and 1 now. The early check is not logged this
    // way.
    EXPECT_EQ(Logged("Wrong!"), 2 * graph + 1);
    Type("AnswerField", "<");
    CheckScreen("question-a");
    Press(answer);
    AnswerB();
  }
  ExpectEndAndReplay(3);
}

// Keys stand close together, and a quick child taps the next before the last has stopped moving.
TEST_F(GraphPlay, NeighbouringKeysTappedQuicklyEachCount) {
  Begin("line-graph");
  PlotPoints();
  Tap("CheckBtn");
  Wait(1);
  Tap("AnswerField");
  const Seen one = One("Keys/1"), zero = One("Keys/0");
  // Near the edge that they share, as a finger that slides along the row comes down.
  const Vec2 edge = glm::mix(one.box.Center(), zero.box.Center(), 0.4f);
  Tap(one);
  Wait(0.3f);
  // `edge` lies 0.4 of the way from 1 to 0, and half of the rest is 0.3 more. The tap lands at
  // 0.7, on the 0 but on the side next to the 1.
  TapAt(glm::mix(edge, zero.box.Center(), 0.5f));
  EXPECT_EQ(Text("AnswerField/Text"), "10");
}

// An open keyboard leaves the game's other controls within reach, and only its own button closes
// it.
TEST_F(GraphPlay, TheKeyboardLeavesTheOtherControlsWithinReach) {
  Begin("line-graph");
  PlotPoints();
  Tap("DataContainer/0");
  CheckScreen("keyboard");
  Tap("PauseBtn");
  Tap("PlayBtn");
  // The pause only swaps the canvases, so the keyboard is still open on return.
  EXPECT_TRUE(Sees("Keys"));
  Tap("CloseKeysBtn");
  EXPECT_FALSE(Sees("Keys"));
  const int rights = Heard("right");
  Tap("CheckBtn");
  EXPECT_EQ(Heard("right"), rights + 1);
  Tap("AnswerField");
  Tap("SkipBtn");
  // A skip takes the question and its keyboard away at once, while the graph itself stays a little
  // longer.
  EXPECT_FALSE(Sees("Keys") || Sees("QuestionA"));
}

TEST_F(GraphPlay, APointMovesOnlyForAWholeEntryThatIsOnTheAxis) {
  Begin("line-graph");
  PlotPoints();
  const std::string value = std::to_string(items[1].value);
  // A whole entry, but with no mark on the axis, so the point stays where it was.
  Type("DataContainer/1", "<47");
  EXPECT_EQ(Text("1/ValueTxt"), value);
  // Half an entry, given up by closing the keyboard.
  Type("DataContainer/1", "<4");
  Tap("CloseKeysBtn");
  EXPECT_EQ(Text("1/ValueTxt"), value);
  ExpectPoint(1, items[1].value);

  // A value on the axis moves the point even when it belongs to another item. Only the check
  // button judges the build.
  Type("DataContainer/1", "<" + std::to_string(items[0].value));
  ExpectPoint(1, items[0].value);
  // Point 2 has not moved, but its line starts at point 1 and has to follow it.
  ExpectPoint(2, items[2].value);
  Tap("CheckBtn");
  WaitFor("TryAgainBtn", 1);
}

TEST_F(GraphPlay, PicturesFromMenuToEndAndAgain) {
  Begin("pictograph");
  Wait(1);
  const size_t pictures = All("DataContainer/0").size();
  Drag(One("DataContainer/0"), All("Column").at(1));
  Drag(One("DataContainer/0").box.Center(), {60, 600});
  // One for the wrong column and one for the drop at a spot outside the columns. Both pictures go
  // back, so as many as before are left to place.
  EXPECT_EQ(Heard("wrong"), 2);
  EXPECT_EQ(All("DataContainer/0").size(), pictures);
  for (int graph = 0; graph < 5; ++graph) {
    PilePictures();
    const std::string answer = AnswerA();
    Type("AnswerField", "9");
    // With no keys this only taps the field and waits.
    Type("AnswerField", "");
    CheckScreen("question-a");
    Press(answer);
    AnswerB();
  }
  ExpectEndAndReplay(5);
}

TEST_F(GraphPlay, AGraphCanBePausedOrSkippedAtAnyPoint) {
  Begin("bar-graph");
  const std::string first = Grid();
  Tap("SkipBtn");  // While the items appear.
  // Just short of the second for which a skipped graph stays.
  Wait(0.9f);
  EXPECT_TRUE(Sees(first)) << "a skipped graph is seen for a second before it goes";
  Wait(0.3f);
  BuildBars();
  Tap("PauseBtn");
  Tap("PlayBtn");
  Tap("CheckBtn");
  Type("AnswerField", "1");
  const int graphs = Heard("next");
  Hammer("SkipBtn", 3);  // In the middle of an entry.
  EXPECT_FALSE(Sees("QuestionA") || Sees("Keys"));
  Wait(0.5f);
  Tap("SkipBtn");  // The graph is on its way out already.
  Wait(1.2f);
  EXPECT_EQ(Heard("next"), graphs + 1) << "one graph was skipped";
  BuildBars();
  Tap("CheckBtn");
  // The "1" typed in the skipped graph must be forgotten. If it still counted, the first digit
  // here would close the keyboard.
  Type("AnswerField", AnswerA());
  WaitFor("QuestionB", 1);
}

// While an answer is judged a cover lies over the game, and the question is decided once.
TEST_F(GraphPlay, AnAnswerIsJudgedUnderACover) {
  for (const bool rightFirst : {true, false}) {
    SCOPED_TRACE(rightFirst ? "right, then wrong" : "wrong, then right");
    Begin("bar-graph");
    BuildBars();
    Tap("CheckBtn");
    Type("AnswerField", AnswerA());
    WaitFor("QuestionB", 1);
    Wait(1);
    const bool largest = Value(Text("QuestionB/QuestionTxt"), HasSubstr("most"));
    const auto [low, high] = std::ranges::minmax(items, {}, &Item::value);
    const Seen right = WithText((largest ? high : low).name),
               wrong = WithText((largest ? low : high).name);
    const int rights = Heard("right"), wrongs = Heard("wrong");
    Tap(rightFirst ? right : wrong);
    EXPECT_FALSE(CanPress("SkipBtn") || CanPress("PauseBtn"));
    EXPECT_TRUE(CanPress("HomeBtn"));
    // Comes while the cover is still up, so this second answer must not reach its button.
    TapAt((rightFirst ? wrong : right).box.Center());  // Under the cover.
    Wait(0.15f);
    // The bool adds 1 or 0: with the right answer first, one more "right" and no "wrong" is
    // expected, and the other way round in the second pass.
    EXPECT_EQ(Heard("right"), rights + rightFirst);
    EXPECT_EQ(Heard("wrong"), wrongs + !rightFirst);
    if (!rightFirst) Tap(right);
    Wait(1.5f);
    EXPECT_EQ(Heard("right"), rights + 1);
    EXPECT_EQ(Logged("next graph"), 1);
  }
}

TEST_F(GraphPlay, TheSettingsOpenAndCloseAgain) {
  for (const char* scene : {"bar-graph", "line-graph", "pictograph"}) {
    Launch(scene);
    // The first tap on the music button turns it off and the second on again, so the next scene
    // starts as this one did.
    for (const char* shown : {"Off", "On"}) {
      Tap("SettingsBtn");
      Wait(0.7f);
      Tap("MusicBtn");
      EXPECT_EQ(One("MusicBtn").sprite, shown);
      CheckScreen("settings");
      Tap("CloseBtn");
      Wait(0.8f);
    }
  }
}

// The line graph's bar sound has no caller of its own, but a scene may bind it.
TEST_F(GraphPlay, TheLineGraphsBarSoundCanBeBound) {
  // The edited scene makes the owl a button that calls BarSound, and gives that sound a clip of
  // its own to listen for.
  LaunchSource(Edited(SourceOf("activities/math/line-graph"),
                      {{"Image: {sprite: emoji/owl}}",
                        "Image: {sprite: emoji/owl}, Button: {onClick: Game.BarSound}}"},
                       {"barAudio: drop", "barAudio: pop"}}),
               "activities/math/line-graph");
  Wait(2);
  const int pops = Heard("pop");
  Tap("MenuCanvas/Owl");
  EXPECT_EQ(Heard("pop"), pops + 1);
}

TEST_F(GraphPlay, ValuesThatCannotBePlayedAreRefused) {
  auto project = PackageOf("line-graph");
  // Climbs from the package to the folder that holds the shared assets, and stops at the root of
  // the file system if there is none.
  while (project.has_relative_path() && !exists(project / "assets/palette.yaml"))
    project = project.parent_path();
  const auto math = project / "activities/math";
  std::filesystem::create_directories(folder / "test");
  for (const char* shared : {"prefabs", "art", "sounds", "line-graph/art"}) {
    // "line-graph/art" ends in "art" as well, so its files join those copied from the shared "art"
    // folder.
    std::filesystem::copy(math / shared, folder / "test" / (math / shared).filename(),
                          std::filesystem::copy_options::recursive);
  }
  const std::string scene = engine::ReadFile(math / "line-graph/scene.yaml").value();
  for (const auto& [from, to, complaint] : {
           std::tuple{"[January,", "[February,", "one name"},
           {"itemNameList: $months", "itemNameList: [May, June]", "too few items"},
           {"first: Line", "first: Line\n      marks4: [10, 20, 30]", "a value mark for each"},
           {"first: Line", "first: Line\n      marks3: [5, 10, 15]", "two digits"},
       }) {
    // If the scene no longer holds the text, find returns npos and replace throws. The test then
    // fails instead of packing an unchanged scene.
    const auto broken = std::string(scene).replace(scene.find(from), strlen(from), to);
    EXPECT_THAT([&] { Pack(broken); }, ThrowsMessage<std::exception>(HasSubstr(complaint)));
  }
  // Cutting the scene off before this category leaves fewer than the game has to draw.
  EXPECT_THAT([&] { Pack(scene.substr(0, scene.find("- categoryName: Shop"))); },
              ThrowsMessage<std::exception>(HasSubstr("too few categories")));
}

// What play set going plays on to its end over the menu that the pause button leads back to.
TEST_F(GraphPlay, PausingLetsWhatPlayBeganEnd) {
  Begin("bar-graph");
  // Has to hold before the pause, or the same check after it would prove nothing.
  ASSERT_THAT(driver->Sounding(), Contains("next"));
  Tap("PauseBtn");
  EXPECT_TRUE(Sees("PlayBtn"));
  EXPECT_THAT(driver->Sounding(), Contains("next"));
  EXPECT_THAT(driver->Sounding(), Contains("sparkle")) << "the menu's own sound plays";
}

}  // namespace
}  // namespace testing
