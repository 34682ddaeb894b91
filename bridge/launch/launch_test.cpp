/*
 * Checks how the player takes a launch request and opens the scene it names, or tells the child
 * that it cannot. The in-process tests hand the app its launch extras, let some time pass and read
 * the log, the preferences and the screen. The last test runs the built player as a process of its
 * own, through `StartPlayer`, and judges its output and exit status. Log texts are compared word
 * for word, odd spelling included, so new wording in the launch bridge must be repeated here.
 */
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/storage/archive.h"
#include "engine/storage/files.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using nlohmann::json;

// The refusal cases rely on `emoji/owl`: its entry in the packed scene tells them which file to
// spoil.
constexpr char kScene[] =
    "objects: [{name: Owl, Image: {sprite: emoji/owl}, AudioSource: {clip: pop}}]";

struct Launching : Playthrough {
  void Open(const std::filesystem::path& package, const std::string& scene = "test") {
    // The id has a leading space and is no number, which shows that it is passed on untouched.
    LaunchWith(
        {{"gameName", scene}, {"id", " 12x"}, {"gamePath", package}, {"databaseName", "a.db"}});
    Wait(0.5f);
  }
  /// The card over the start scene that leads back to the host.
  void ExpectCannotOpen(const std::string& why) {
    EXPECT_TRUE(SeesText("This activity cannot be opened.\nPlease pick another one.")) << why;
    EXPECT_TRUE(CanPress("LeaveBtn")) << why;
  }
};

TEST_F(Launching, HandsOverOnceAndOpensTheScene) {
  Open(Pack(kScene));
  EXPECT_EQ(app().scene.Name(), "test");
  auto log = driver->report.log;
  // `Update` logs this line on each frame without a request, so the count depends on the length of
  // a frame and on the 0.1 s wait in `SearchForRequiredGame`. Taking the lines out leaves the five
  // that are compared next.
  EXPECT_EQ(std::erase(log, "No argument recieved from Android Native App!"), 7u);
  EXPECT_THAT(log, ElementsAre(HasSubstr("started"), "has extra",
                               "Argument recieved from Android Native App: test",
                               "Native App is selected test game to run!", "Loading your Game!"));
  // Read from the file and not from `app().prefs`, to prove that the values reached the disk.
  const engine::Preferences stored(dataFolder / "preferences.json");
  EXPECT_EQ(stored.GetString("argumentsGameId"), " 12x");
  EXPECT_EQ(stored.GetString("argumentsDatabaseName"), "a.db");
}

TEST_F(Launching, StaysInTheStartSceneUntilBackWhenThereIsNothingToOpen) {
  LaunchWith({});
  Wait(0.5f);
  // Without a `gameName` the bridge returns early from `Update`, before it stores anything.
  EXPECT_FALSE(app().prefs.Has("argumentsGameId"));

  EXPECT_FALSE(Sees("LeaveBtn")) << "the host has asked for nothing";

  Open(folder / "missing.scenepack");
  EXPECT_EQ(Logged("Game file not exsist!"), 1);
  // The id is stored before the package is looked for, so it is there although the launch failed.
  EXPECT_EQ(app().prefs.GetString("argumentsGameId"), " 12x");
  ExpectCannotOpen("a missing package");
  CheckScreen("cannot-open");
  Tap("LeaveBtn");
  EXPECT_TRUE(driver->Quit());

  // This package loads, but its only scene is `test`. The start scene therefore survives the
  // switch, and the card appears a frame later.
  Open(Pack(kScene), "another");
  EXPECT_EQ(Logged("no scene named"), 1);
  EXPECT_EQ(app().scene.Name(), "start");
  ExpectCannotOpen("a scene that the package lacks");
  const int waiting = Logged("No argument recieved from Android Native App!");
  Wait(0.5f);
  EXPECT_GT(Logged("No argument recieved from Android Native App!"), waiting)
      << "the start scene goes on as before under the card";
  driver->Back();
  EXPECT_TRUE(driver->Quit());
}

TEST_F(Launching, TheScreensBesideTheActivitiesReturnToTheHost) {
  for (const char* scene : {"developer", "video-demo"}) {
    Launch(scene);
    driver->Back();
    EXPECT_TRUE(driver->Quit()) << scene;
    // A fresh launch, because `ReturnToHost` does nothing while the host is already quitting.
    Launch(scene);
    Tap("HostBtn");
    EXPECT_TRUE(driver->Quit()) << scene;
  }
}

TEST_F(Launching, RefusesHostilePackages) {
  const auto package = Pack(kScene);
  const std::string bytes = engine::ReadFile(package).value();
  // Kept in memory as the starting point of the cases, since `withFile` overwrites the package on
  // disk.
  const engine::Archive sound = engine::ReadArchive(package, SIZE_MAX);
  // Gives the bytes of a package that differs from the sound one in a single file. Each call
  // starts from a new copy, so the cases do not add up.
  const auto withFile = [&](const std::string& name, const std::string& contents) {
    engine::Archive changed = sound;
    changed[name] = contents;
    engine::WriteArchive(package, changed);
    return engine::ReadFile(package).value();
  };
  const auto withObjects = [&](const std::string& objects) {
    return withFile("scene.json", R"({"name": "test", "objects": )" + objects + "}");
  };
  const auto repeated = [](const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
  };
  // The picture's name inside the archive is looked up in the scene's own sprite table, so the
  // case still hits a used file if the packer names it differently.
  const std::string picture = json::parse(sound.at("scene.json"))["sprites"]["emoji/owl"]["file"];

  // All the cases are built before the first is opened. The huge entry is 40 << 20 bytes, or 40
  // MiB of zeros, which pack into very little; the crowded scene has 100,000 objects and one more.
  const std::map<std::string, std::string> cases{
      {"truncated", bytes.substr(0, bytes.size() / 2)},
      {"foreign", "just some text"},
      {"huge entry", withFile("bomb", std::string(40 << 20, '\0'))},
      {"not a picture", withFile(picture, "GIF89a")},
      {"endless lists", withObjects(repeated("[", 200'000) + repeated("]", 200'000))},
      {"endless children",
       withObjects(repeated(R"([{"children":)", 50'000) + "[]" + repeated("}]", 50'000))},
      {"too many objects", withObjects("[" + repeated("{},", 100'000) + "{}]")},
      {"dangling",
       withObjects(R"([{"components": [{"type": "ScrollView", "fields": {"content": "Gone"}}]}])")},
      {"unknown asset",
       withObjects(R"([{"components": [{"type": "Image", "fields": {"sprite": "x"}}]}])")},
      {"not a number", withObjects(R"([{"at": "nan"}])")},
  };
  for (const auto& [name, contents] : cases) {
    // The stream is a temporary that closes at the end of this statement, so the whole package is
    // on disk before `Open` reads it.
    std::ofstream(package, std::ios::binary) << contents;
    Open(package);
    EXPECT_EQ(Logged("Failed to load the scene package!"), 1) << name;
    EXPECT_EQ(Logged("no scene named"), 1) << name << ": the switch is asked for all the same";
    ExpectCannotOpen(name);
  }
}

/// What the player printed, and how it ended: of itself with `status`, or `stopped` by the test
/// once it printed what the test waited for, while it was still running.
struct Ended {
  std::string printed;
  // Remains -1 when the output stops, or time runs out, before the closing line with the status
  // has come.
  int status = -1;
  bool stopped = false;
};

/// Starts the player and gathers what it prints until it ends, or until it prints `until`, when it
/// is asked to quit. One that does neither within 20 s is killed, with all that it started.
Ended StartPlayer(const std::filesystem::path& player, const std::string& arguments,
                  bool inAWindow = true, std::string_view until = {}) {
  // A shell under the display's wrapper gives the player's process id and then its status, so
  // that neither the wrapper's own troubles nor what else holds the output on stand in for them.
  constexpr std::string_view kEnd = "\nthe player ended with ";
  // The inner shell gets the player as `$0` and the arguments as `$@`; these are left unquoted
  // here so that the shell splits them into words. The empty `echo` puts the closing line on a
  // line of its own even when the player's last output has no newline.
  const std::string command = fmt::format(
      R"(exec {} sh -c '"$0" "$@" & echo $!; wait $!; s=$?; echo; echo "{}$s"' '{}' {} 2>&1)",
      inAWindow ? "xvfb-run -a" : "", kEnd.substr(1), player.string(), arguments);
  std::array<int, 2> pipe{};
  EXPECT_EQ(::pipe(pipe.data()), 0);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&files, pipe[0]);
  posix_spawnattr_t group;
  posix_spawnattr_init(&group);
  // The shell leads a new process group whose number is its own process id. That lets
  // `kill(-started, ...)` reach what it started without hitting the test itself.
  posix_spawnattr_setflags(&group, POSIX_SPAWN_SETPGROUP);
  std::array<const char*, 4> shell{"/bin/sh", "-c", command.c_str(), nullptr};
  pid_t started = 0;
  EXPECT_EQ(
      posix_spawn(&started, shell[0], &files, &group, const_cast<char**>(shell.data()), environ),
      0);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&group);
  // While this copy of the writing end stayed open, `read` could never report the end of the
  // output.
  close(pipe[1]);

  std::string printed;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool asked = false;
  size_t end = std::string::npos;
  std::array<char, 4096> buffer{};
  // The final newline matters because a read may stop inside the status: "ended with 6" could
  // still become 64.
  while (end == std::string::npos || !printed.ends_with('\n')) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd output{.fd = pipe[0], .events = POLLIN, .revents = 0};
    // The time left is worked out again on each round, so the 20 s cover the whole run and not
    // each wait.
    if (left.count() <= 0 || poll(&output, 1, static_cast<int>(left.count())) <= 0) {
      ADD_FAILURE() << "still running after 20 s: " << printed;
      kill(-started, SIGKILL);
      break;
    }
    const ssize_t read = ::read(pipe[0], buffer.data(), buffer.size());
    if (read <= 0) break;
    printed.append(buffer.data(), read);
    const size_t firstLine = printed.find('\n');
    // The search starts after the first line, which holds the process id. Until that line is
    // complete `firstLine` is `npos` and nothing is found, so a half-read id is never used.
    if (!asked && !until.empty() && printed.find(until, firstLine) != std::string::npos) {
      asked = true;
      // The signal goes to the player alone, and the shell around it lives on to report the
      // status.
      kill(std::stoi(printed.substr(0, firstLine)), SIGTERM);
    }
    end = printed.find(kEnd);
  }
  close(pipe[0]);
  // Collects the ended shell, which would otherwise stay behind as a zombie.
  waitpid(started, nullptr, 0);
  const size_t firstLine = std::min(printed.find('\n'), printed.size());
  // From "123\nUsage\n\nthe player ended with 64\n" this takes "Usage\n" and 64: the first newline
  // is at 3 and the closing text at 10, so 6 characters are kept from position 4. The inner `min`
  // keeps the subtraction from wrapping below zero.
  return {.printed = printed.substr(firstLine + 1, end - std::min(end, firstLine + 1)),
          .status = end == std::string::npos ? -1 : std::stoi(printed.substr(end + kEnd.size())),
          .stopped = asked};
}

constexpr int kUsage = 64;

// The real player, started as a host developer might start it wrongly.
TEST_F(Launching, ThePlayerStartedWronglySaysWhatIsWrong) {
  // The player lies one folder above the packages: `build/assets/sorting.scenepack` would give
  // `build/player`.
  const std::filesystem::path player = PackageOf("sorting").parent_path().parent_path() / "player";
  const std::string db = "--databaseName sample.db --data files";

  // Run without a virtual display, so the usage text must come before any window is needed.
  const Ended bare = StartPlayer(player, "", false);
  EXPECT_EQ(bare.status, kUsage) << bare.printed;
  EXPECT_THAT(bare.printed, StartsWith("Usage: ")) << "once, and nothing before it";
  EXPECT_THAT(bare.printed, HasSubstr("player --gameName SCENE --id ID --gamePath FILE"));
  // `db` is appended to each, so an option left without a value is followed directly by
  // `--databaseName`.
  for (const char* wrong : {"--id 4", "--bogus", "--gameName", "--gameName two-choice --id"}) {
    const Ended ended = StartPlayer(player, fmt::format("{} {}", wrong, db), false);
    EXPECT_EQ(ended.status, kUsage) << wrong << ": " << ended.printed;
  }
  const Ended help = StartPlayer(player, "--help", false);
  EXPECT_EQ(help.status, EXIT_SUCCESS);
  EXPECT_THAT(help.printed, HasSubstr("--gameName"));

  // The awaited text is logged once the card is in place, so stopping there shows that the player
  // was still running with it.
  const Ended noGame = StartPlayer(player, "--gameName two-choice --id 4 --gamePath gone " + db,
                                   true, "The child is told that the activity cannot be opened");
  EXPECT_TRUE(noGame.stopped) << noGame.printed;
  EXPECT_THAT(noGame.printed,
              HasSubstr("Game file not exsist!\nThere is no game file at \"gone\""));

  // The package is real here, which leaves the exercise id as the only thing wrong.
  const std::string twoChoice =
      "--gameName two-choice --gamePath " + PackageOf("two-choice").string();
  const Ended wrongId =
      StartPlayer(player, twoChoice + " --id 999 " + db, true,
                  "The exercise cannot be opened: exercise 999 has no question that can be played");
  EXPECT_TRUE(wrongId.stopped) << wrongId.printed;

  // A player installed without the card that tells the child.
  std::filesystem::create_directories("alone");
  std::filesystem::copy_file(player, "alone/player");
  // No text to wait for is given, because this player has to end by itself: its folder has no
  // `assets`, so showing the card fails.
  const Ended alone =
      StartPlayer("alone/player", "--gameName two-choice --id 4 --gamePath gone " + db);
  EXPECT_EQ(alone.status, EXIT_FAILURE) << alone.printed;
  EXPECT_THAT(
      alone.printed,
      HasSubstr((std::filesystem::current_path() / "alone/assets/cannot-open.scenepack").string()));
}

}  // namespace
}  // namespace testing
