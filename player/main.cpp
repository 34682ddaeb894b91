/*
 * Runs frames until the player ends; a standard exception becomes a message and status 1.
 */
#include "player/player.h"

int main(int argc, char** argv) try {
  player::Player player(player::ParseArguments(argc, argv, false));
  while (player.Frame()) {
  }
  return player.ExitStatus();
} catch (const std::exception& fault) {
  fmt::print(stderr, "The player cannot run: {}.\n", fault.what());
  return 1;
}
