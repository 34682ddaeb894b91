/*
 * Draws the batches of a list in order as SDL geometry, inside a centred box that keeps the
 * screen's proportions. Draw starts the decoding of pictures that cannot scale, then DrawBatch
 * fetches each artwork's texture through TextureFor, which may have to wait for it. Textures are
 * cached by artwork and scale until the artwork dies. Draw sets sharp_ and TextureFor clears it
 * when a texture of another scale had to serve.
 */
#include "engine/platform/renderer.h"

#include <utility>

namespace engine {
namespace {

// The source colour is added as it is, having been multiplied by its alpha already:
// half-transparent white is stored as 0.5 and gives 0.5 over black, where ordinary blending would
// multiply again and give 0.25.
SDL_BlendMode Premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Rounds the edges, not the size, so that neighbours still meet: 0.4 to 10.6 becomes 0 to 11, and
// a rectangle that begins at 10.6 begins at 11 too.
SDL_Rect ToSdl(const Rect& rect) {
  const glm::ivec2 min = glm::round(rect.min), max = glm::round(rect.max);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// Lays an upright quad's texels exactly on the window's pixels.
void SnapToPixels(std::vector<SDL_Vertex>& quad, Vec2 texels) {
  const SDL_FPoint topLeft = quad[0].position, topRight = quad[1].position,
                   bottom = quad[2].position;
  const bool trueToSize = std::abs(topRight.x - topLeft.x - texels.x) < 1.5f &&
                          std::abs(bottom.y - topLeft.y - texels.y) < 1.5f;
  // Unequal tops mean a turned quad, which squaring up would straighten.
  if (!trueToSize || topLeft.y != topRight.y) return;
  for (SDL_Vertex& vertex : quad) {
    vertex.position = {std::round(topLeft.x) + vertex.tex_coord.x * texels.x,
                       std::round(topLeft.y) + vertex.tex_coord.y * texels.y};
  }
}

}  // namespace

Renderer::Renderer(SDL_Window* window) : renderer_(sdl::Own(SDL_CreateRenderer(window, -1, 0))) {
  // Without GL there is only ordinary blending, which darkens soft edges a little.
  const bool capable = SDL_SetRenderDrawBlendMode(renderer_.get(), Premultiplied()) == 0;
  blending_ = capable ? Premultiplied() : SDL_BLENDMODE_BLEND;
  SDL_SetRenderDrawBlendMode(renderer_.get(), blending_);
}

// The smaller ratio wins, so that the whole screen fits: one of 800 by 600 in a window of 1000 by
// 600 has ratios 1.25 and 1, and gets bars 100 wide on both sides.
Rect Renderer::Letterbox(Vec2 windowSize) {
  const Vec2 ratio = windowSize / kScreenSize;
  return Rect::Around(windowSize / 2.f, kScreenSize * std::min(ratio.x, ratio.y));
}

Vec2 Renderer::OutputSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return {width, height};
}

bool Renderer::Draw(const DrawList& list) {
  // The keys are bare addresses, which a new artwork may reuse, so dead entries go before anything
  // is looked up.
  std::erase_if(cache_, [](const auto& entry) { return entry.second.artwork.expired(); });
  const Rect box = Letterbox(OutputSize());
  const float zoom = box.Size().y / kScreenHeight;
  const Affine toWindow{{zoom, 0}, {0, -zoom}, {box.min.x, box.max.y}};

  SDL_Renderer* renderer = renderer_.get();
  const auto setColor = [&](Color c) {
    SDL_SetRenderDrawColor(renderer, c.r * 255, c.g * 255, c.b * 255, 255);
  };
  const bool hasBars = box.Size() != OutputSize();
  // The last batch's clip is still set from the frame before, and would cut into the background
  // filled below.
  SDL_RenderSetClipRect(renderer, nullptr);
  setColor(hasBars ? kInk : list.background);
  SDL_RenderClear(renderer);
  if (hasBars) {
    const SDL_Rect screen = ToSdl(box);
    setColor(list.background);
    SDL_RenderFillRect(renderer, &screen);
  }

  sharp_ = true;
  // Has to come before the batches: TextureFor finds these textures with at(), which throws for a
  // scale that was not entered here.
  StartDecoding(list, zoom);
  for (const auto& batch : list.batches) DrawBatch(list, batch, toWindow);
  return sharp_;
}

// A new screen brings many pictures at once. They decode side by side while its text is made.
void Renderer::StartDecoding(const DrawList& list, float zoom) {
  for (const auto& batch : list.batches) {
    if (!batch.artwork || batch.artwork->Scalable()) continue;
    Cached& cached = cache_[batch.artwork.get()];
    cached.artwork = batch.artwork;
    const float scale = batch.artwork->Step(batch.scale * zoom);
    // An entry that exists is left alone, even one whose decoding failed, so a broken picture is
    // not tried again in every frame.
    const auto [entry, isNew] = cached.textures.try_emplace(scale);
    if (isNew)
      entry->second.coming = std::async(std::launch::async, &Artwork::Render, batch.artwork, scale);
  }
}

void Renderer::DrawBatch(const DrawList& list, const DrawList::Batch& batch,
                         const Affine& toWindow) {
  if (batch.clip.Empty()) return;
  vertices_.clear();
  for (const auto& [position, rgba, uv] :
       std::span(list.vertices).subspan(batch.first, batch.count)) {
    const Vec2 at = toWindow(position);
    vertices_.push_back({{at.x, at.y}, {rgba[0], rgba[1], rgba[2], rgba[3]}, {uv.x, uv.y}});
  }

  SDL_Texture* handle = nullptr;
  if (batch.artwork) {
    const Texture& texture = TextureFor(batch, batch.scale * toWindow.x.x);
    // Without a texture SDL would fill the quad with its plain vertex colours.
    if (!texture.handle) return;
    if (batch.artwork->Scalable()) SnapToPixels(vertices_, texture.size);
    handle = texture.handle.get();
    // Not blending a backdrop is much the largest saving on a slow GPU.
    const bool covers =
        texture.opaque &&
        std::ranges::all_of(vertices_, [](const SDL_Vertex& each) { return each.color.a == 255; });
    SDL_SetTextureBlendMode(handle, covers ? SDL_BLENDMODE_NONE : blending_);
  }
  const SDL_Rect clip = ToSdl(toWindow.Bounds(batch.clip));
  SDL_RenderSetClipRect(renderer_.get(), &clip);
  SDL_RenderGeometry(renderer_.get(), handle, vertices_.data(), vertices_.size(), nullptr, 0);
}

const Renderer::Texture& Renderer::TextureFor(const DrawList::Batch& batch, float scale) {
  Cached& cached = cache_[batch.artwork.get()];
  cached.artwork = batch.artwork;

  if (!batch.artwork->Scalable()) {
    Texture& texture = cached.textures.at(batch.artwork->Step(scale));
    // The future is read inside Upload, so that an Error from the decoding thread is caught there.
    if (texture.coming.valid()) texture = Upload([&] { return texture.coming.get(); });
    return texture;
  }

  // Text that is growing or shrinking makes do with its texture until it holds still.
  scale = std::max(std::round(scale * 256), 1.f) / 256;
  // The scale is in 256ths by now, so 1.001 and 1 are equal, and text is still when two calls
  // running ask for the same.
  const bool still = std::exchange(cached.askedScale, scale) == scale;
  if (!cached.textures.empty()) {
    const auto& [madeScale, made] = *cached.textures.begin();
    if (madeScale == scale) return made;
    // Text made at scale 1 and growing through 1.2 is stretched, and the next Draw at an unchanged
    // scale makes it anew. From 1.3 on it is remade even in motion.
    if (!still && scale < madeScale * 1.3f) return sharp_ = false, made;
    cached.textures.clear();
  }
  return cached.textures[scale] = Upload([&] { return batch.artwork->Render(scale); });
}

Renderer::Texture Renderer::Upload(const std::function<Pixels()>& render) try {
  const Pixels pixels = render();
  auto handle = sdl::Own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height));
  SDL_UpdateTexture(handle.get(), nullptr, pixels.data.data(), pixels.width * 4);
  SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
  // Alpha is the top byte of ARGB8888, so a single pixel below 255 there keeps the picture
  // blended.
  const bool opaque =
      std::ranges::all_of(pixels.data, [](uint32_t pixel) { return pixel >> 24 == 255; });
  return {std::move(handle), {pixels.width, pixels.height}, opaque, {}};
} catch (const Error& fault) {
  Log("A picture cannot be shown: {}", fault.what());
  return {};
}

// To be called after Draw and before Present, which leaves the back buffer's contents undefined.
Pixels Renderer::ReadPixels() {
  const glm::ivec2 size = OutputSize();
  Pixels pixels{size.x, size.y, std::vector<uint32_t>(static_cast<size_t>(size.x) * size.y)};
  SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data.data(),
                       size.x * 4);
  return pixels;
}

}  // namespace engine
