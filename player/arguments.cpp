#include "player/arguments.h"

#include <sysexits.h>

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <random>

#include "engine/platform/desktop_host.h"

namespace player {
namespace {

std::chrono::year_month_day DateOf(const std::tm& time) {
  return std::chrono::year(time.tm_year + 1900) / (time.tm_mon + 1) / time.tm_mday;
}

std::chrono::year_month_day ParseDate(const std::string& text) {
  std::tm time{};
  const char* rest = strptime(text.c_str(), "%Y-%m-%d", &time);
  if (!rest || *rest || !DateOf(time).ok()) throw CLI::ValidationError("--today", "is not a date");
  return DateOf(time);
}

}  // namespace

Launch ParseArguments(int argc, char** argv, bool driven) {
  const std::time_t now = std::time(nullptr);
  Launch launch{.extras = {},
                .dataFolder = engine::DesktopHost::DefaultDataFolder(),
                .seed = std::random_device()(),
                .today = DateOf(*std::localtime(&now))};

  CLI::App parser(driven ? "Plays an activity by commands on standard input"
                         : "Plays one activity");
  const auto extra = [&](const std::string& name, const std::string& help) {
    parser.add_option_function<std::string>(
        "--" + name, [&launch, name](const std::string& text) { launch.extras[name] = text; },
        help);
  };
  extra("gameName", "The scene to open");
  extra("id", "The exercise to play");
  extra("gamePath", "The package that holds the scene");
  extra("databaseName", "The file name of the host's database");
  parser.add_option("--data", launch.dataFolder, "The persistent data folder");
  if (driven) {
    parser.add_option("--seed", launch.seed, "Decides every random draw");
    parser.add_option_function<std::string>(
        "--today", [&](const std::string& text) { launch.today = ParseDate(text); }, "YYYY-MM-DD");
  }

  try {
    parser.parse(argc, argv);
  } catch (const CLI::ParseError& problem) {
    // Asked for help, it gives it and succeeds; any other mistake is the host's, a usage error.
    std::exit(parser.exit(problem) == EXIT_SUCCESS ? EXIT_SUCCESS : EX_USAGE);
  }
  // A player that no host named a scene would wait for one for ever.
  if (!driven && !launch.extras.contains("gameName")) {
    fmt::print(stderr,
               "Usage: {} --gameName SCENE --id ID --gamePath FILE --databaseName NAME "
               "[--data DIR]\n",
               argc > 0 ? argv[0] : "player");
    std::exit(EX_USAGE);
  }
  // Whole and with no separator at its end, since paths are made from it and from its parent.
  launch.dataFolder =
      (std::filesystem::absolute(launch.dataFolder) / "").lexically_normal().parent_path();
  return launch;
}

}  // namespace player
