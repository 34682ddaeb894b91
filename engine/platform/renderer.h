#pragma once

#include <future>
#include <map>
#include <unordered_map>

#include "engine/graphics/draw_list.h"
#include "engine/platform/sdl.h"

namespace engine {

/// Draws draw lists into a window, letterboxed and sharp at the window's own resolution.
class Renderer {
 public:
  explicit Renderer(SDL_Window* window);

  /// Returns false when some text was drawn from a texture of the wrong size, to be mended by
  /// drawing again once it holds still.
  bool Draw(const DrawList& list);
  void Present() { SDL_RenderPresent(renderer_.get()); }
  Pixels ReadPixels();

  /// Where the screen lies in a window of that size, with y down.
  static Rect Letterbox(Vec2 windowSize);

 private:
  struct Texture {
    sdl::Owned<SDL_Texture> handle;
    Vec2 size{0};
    bool opaque = false;
    std::future<Pixels> coming;
  };
  struct Cached {
    std::weak_ptr<const Artwork> artwork;
    std::map<float, Texture> textures;  // By scale.
    float askedScale = 0;
  };

  void StartDecoding(const DrawList& list, float zoom);
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const Affine& toWindow);
  const Texture& TextureFor(const DrawList::Batch& batch, float scale);
  Texture Upload(const std::function<Pixels()>& render);
  Vec2 OutputSize() const;

  sdl::Owned<SDL_Renderer> renderer_;
  SDL_BlendMode blending_;
  std::unordered_map<const Artwork*, Cached> cache_;
  std::vector<SDL_Vertex> vertices_;
  bool sharp_ = true;
};

}  // namespace engine
