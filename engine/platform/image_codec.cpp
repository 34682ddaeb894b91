#include "engine/platform/image_codec.h"

#include <SDL_image.h>
#include <png.h>
#include <turbojpeg.h>

#include "engine/platform/sdl.h"

namespace engine {
namespace {

/// A surface that borrows the memory of `pixels`.
sdl::Owned<SDL_Surface> Borrow(const Pixels& pixels) {
  return sdl::Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data.data()),
                                                     pixels.width, pixels.height, 32,
                                                     pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
}

Pixels Blank(int width, int height) {
  return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
}

}  // namespace

Vec2 MeasureImage(std::string_view bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  const bool isPng = png_image_begin_read_from_memory(&png, bytes.data(), bytes.size());
  png_image_free(&png);
  if (isPng) return {png.width, png.height};

  int width = 0, height = 0, subsampling = 0, colorSpace = 0;
  const std::unique_ptr<void, decltype(&tjDestroy)> jpeg(tjInitDecompress(), tjDestroy);
  tjDecompressHeader3(jpeg.get(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), &width, &height, &subsampling, &colorSpace);
  Require(width > 0 && height > 0, "it is neither a PNG nor a JPEG picture");
  return {width, height};
}

Pixels DecodeImage(std::string_view bytes) {
  auto surface = sdl::Own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), true));
  surface = sdl::Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  Pixels pixels = Blank(surface->w, surface->h);
  SDL_PremultiplyAlpha(surface->w, surface->h, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                       surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels.data.data(),
                       pixels.width * 4);
  return pixels;
}

Pixels FromYuv420(std::string_view planes, int width, int height) {
  Pixels pixels = Blank(width, height);
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_IYUV, planes.data(), width,
                    SDL_PIXELFORMAT_ARGB8888, pixels.data.data(), width * 4);
  return pixels;
}

Pixels Halve(const Pixels& pixels) {
  Pixels half = Blank((pixels.width + 1) / 2, (pixels.height + 1) / 2);
  SDL_SoftStretchLinear(Borrow(pixels).get(), nullptr, Borrow(half).get(), nullptr);
  return half;
}

void SavePng(const Pixels& opaque, const std::filesystem::path& file) {
  const auto rgb =
      sdl::Own(SDL_ConvertSurfaceFormat(Borrow(opaque).get(), SDL_PIXELFORMAT_RGB24, 0));
  if (IMG_SavePNG(rgb.get(), file.c_str()) != 0) throw Error("{}", SDL_GetError());
}

}  // namespace engine
