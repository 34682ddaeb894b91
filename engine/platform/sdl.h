#pragma once

#include <SDL.h>

#include <memory>

#include "engine/core/log.h"

namespace engine::sdl {

struct Deleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

/// Takes what an SDL call made, or throws SDL's reason for making nothing.
template <class T>
Owned<T> Own(T* made) {
  if (!made) throw Error("{}", SDL_GetError());
  return Owned<T>(made);
}

/// Keeps one of SDL's subsystems running.
class Subsystem {
 public:
  explicit Subsystem(Uint32 which) : which_(which) {
    if (SDL_InitSubSystem(which) != 0) throw Error("{}", SDL_GetError());
  }
  Subsystem(const Subsystem&) = delete;
  ~Subsystem() { SDL_QuitSubSystem(which_); }

 private:
  Uint32 which_;
};

}  // namespace engine::sdl
