/*
 * Owns the SDL window and its renderer, feeds SDL's events to Input in screen units, and draws
 * only when the list has changed or the window is stale. A window event makes it stale, and so
 * does a Draw that was not yet sharp. Capture draws and reads back without touching that record.
 */
#include "engine/platform/window.h"

#include "engine/platform/renderer.h"

namespace engine {
namespace {

constexpr std::string_view kNoDisplay = "no display was found";

sdl::Owned<SDL_Window> Open(Window::Kind kind) {
  // With no display SDL falls back on drivers that show nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  Require(kind == Window::Kind::offscreen || (driver != "offscreen" && driver != "dummy"),
          kNoDisplay);
  return sdl::Own(SDL_CreateWindow("Activity player", SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, kScreenWidth, kScreenHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

}  // namespace

struct Window::State {
  explicit State(Kind kind) : window(Open(kind)), renderer(window.get()) {}

  Vec2 ToScreen(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const Rect box = Renderer::Letterbox({width, height});
    // Mouse events and SDL_GetWindowSize share the window's units, which may be coarser than the
    // renderer's pixels. With y turned to run upwards, a click 300 above the bottom of a box twice
    // the screen's height gives 150; one on the bars falls outside the screen's range.
    return Vec2(x - box.min.x, box.max.y - y) * (kScreenHeight / box.Size().y);
  }

  // The order of these three matters: SDL's video starts before the window opens, the renderer
  // needs the window, and they are destroyed in reverse.
  sdl::Subsystem video{SDL_INIT_VIDEO};
  sdl::Owned<SDL_Window> window;
  Renderer renderer;
  DrawList shown;
  bool stale = true;
  Vec2 finger{0};
};

Window::Window(Kind kind) {
  // SDL reads this as State starts its video, so it is set before that. The override priority wins
  // over the environment, and the hint also satisfies the check below.
  if (kind == Kind::offscreen)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Asked before SDL is, whose search for a display leaves complaints of its own.
  Require(
      SDL_GetHint(SDL_HINT_VIDEODRIVER) || std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"),
      kNoDisplay);
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  state_ = std::make_unique<State>(kind);
}

Window::~Window() = default;

bool Window::PollEvents(Input& input) {
  using Touch = Input::Touch;
  State& state = *state_;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        return false;
      case SDL_WINDOWEVENT:
        state.stale = true;
        // The button may be let go over another window, which would leave the finger held.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Feed(Touch::lost, state.finger);
        break;
      case SDL_MOUSEMOTION:
        input.Feed(Touch::move, state.finger = state.ToScreen(event.motion.x, event.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        state.finger = state.ToScreen(event.button.x, event.button.y);
        input.Feed(event.button.state == SDL_PRESSED ? Touch::down : Touch::up, state.finger);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const SDL_Keycode key = event.key.keysym.sym;
        const bool down = event.key.state == SDL_PRESSED;
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.FeedBack(down);
        // Backspace and Enter do not arrive as SDL_TEXTINPUT. Key repeats are further key-down
        // events, so holding one types it again.
        if (down && key == SDLK_BACKSPACE) input.FeedTyped("\b");
        if (down && key == SDLK_RETURN) input.FeedTyped("\n");
        break;
      }
      case SDL_TEXTINPUT:
        input.FeedTyped(event.text.text);
        break;
      default:
        break;
    }
  }
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  // Both keys together cancel out to 0.
  input.FeedVertical(keys[SDL_SCANCODE_UP] - keys[SDL_SCANCODE_DOWN]);
  return true;
}

bool Window::Show(const DrawList& list) {
  State& state = *state_;
  if (!state.stale && list == state.shown) return false;
  state.shown = list;
  state.stale = !state.renderer.Draw(list);
  state.renderer.Present();
  return true;
}

Pixels Window::Capture(const DrawList& list) {
  Renderer& renderer = state_->renderer;
  // The second call asks for the same scales again, so text that was moving now counts as still.
  if (!renderer.Draw(list)) renderer.Draw(list);
  return renderer.ReadPixels();
}

}  // namespace engine
