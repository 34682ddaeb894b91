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

}  // namespace
}  // namespace testing
