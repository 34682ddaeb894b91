// The least that a program with a window can do: what the benchmark measures the player against.
#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <string>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(SDL_CreateWindow("", 0, 0, 1280, 720, 0), -1, 0);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::puts("shown");
  std::fflush(stdout);

  std::ifstream status("/proc/self/status");
  long peakKibibytes = 0;
  for (std::string word; status >> word && word != "VmHWM:";) {
  }
  status >> peakKibibytes;
  std::printf("- - - - %ld -\n", peakKibibytes / 1024);
  SDL_Quit();
}
