/*
 * Checks that preferences survive a round trip and that a process killed while saving leaves whole
 * files. The two kill tests fork a child that saves over and over, let it run for a varying time,
 * kill it and read what is on disk.
 */
#include <sys/wait.h>

#include <csignal>

#include "engine/storage/files.h"
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

using namespace engine;
using Storage = Playthrough;

TEST_F(Storage, PreferencesKeepTheirKindsAndADamagedFileReadsAsEmpty) {
  const auto file = folder / "new/preferences.json";
  Preferences written(file);
  written.SetInt("level", 7);
  written.SetFloat("version", 2);
  written.SetString("name", "bad \xff byte");
  written.Save();

  const Preferences read(file);
  EXPECT_EQ(read.GetInt("level"), 7);
  EXPECT_EQ(read.GetFloat("version"), 2);
  EXPECT_EQ(read.GetInt("name", -1), -1);
  EXPECT_THAT(read.GetString("name"), StartsWith("bad "));

  std::string logged;
  const LogCapture capture([&](LogLevel, std::string_view line) { logged = line; });
  // Keys are stored in order, so these 15 bytes are the opening brace and the whole line of
  // "level", with nothing to close the object. Even that intact value must not be picked up.
  std::filesystem::resize_file(file, 15);
  EXPECT_FALSE(Preferences(file).Has("level"));
  EXPECT_THAT(logged, HasSubstr("damaged"));
}

TEST_F(Storage, AKillAtAnyMomentLeavesAWholeFile) {
  const auto file = folder / "saved";
  const std::string a(200'000, 'a'), b(100'000, 'b');
  ASSERT_TRUE(ReplaceFile(file, a));
  for (int microseconds = 0; microseconds < 6000; microseconds += 300) {
    const pid_t saver = fork();
    while (saver == 0) static_cast<void>(ReplaceFile(file, b) && ReplaceFile(file, a));
    usleep(microseconds);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    const auto found = ReadFile(file);
    ASSERT_TRUE(found == a || found == b);
  }
}

// Killed while it saves one count after another, the store still holds what was saved before.
TEST_F(Storage, AKillDuringASaveLosesNoPreferenceSavedBefore) {
  const auto file = folder / "preferences.json";
  Random random(1);
  for (int round = 0; round < 20; ++round) {
    std::filesystem::remove(file);
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t saver = fork();
    if (saver == 0) {
      close(report[0]);
      Preferences preferences(file);
      preferences.SetString("name", std::string(50'000, 'n'));
      for (int count = 0;; ++count) {
        preferences.SetInt("count", count);
        preferences.Save();
        // Sent only once Save has returned, so each number the parent reads stands for a finished
        // save.
        if (write(report[1], &count, sizeof count) != sizeof count) _exit(0);
      }
    }
    // If the parent kept this end open, the reading loop below would never meet the end of the
    // pipe.
    close(report[1]);
    usleep(random.Int(0, 200'000));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    int saved = -1;
    for (int count; read(report[0], &count, sizeof count) == sizeof count;) saved = count;
    close(report[0]);
    // Killed before its first report, the child leaves nothing to compare with.
    if (saved < 0) continue;

    bool damaged = false;
    const LogCapture capture([&](LogLevel, std::string_view) { damaged = true; });
    const Preferences read(file);
    EXPECT_FALSE(damaged);
    EXPECT_EQ(read.GetString("name").size(), 50'000u);
    // The kill may fall between the rename and the report: if 41 was the last number sent, the
    // file may hold 42.
    EXPECT_THAT(read.GetInt("count", -1), AnyOf(saved, saved + 1));
  }
}

}  // namespace
}  // namespace testing
