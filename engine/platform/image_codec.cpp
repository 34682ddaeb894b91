/*
 * Decodes PNG and JPEG pictures into 32-bit pixels with premultiplied alpha, and converts, halves
 * and saves such pixels. Decoding measures the picture from its header first, then lets libpng or
 * TurboJPEG write straight into a buffer of that size. Rows are packed without padding throughout.
 */
#include "engine/platform/image_codec.h"

#include <png.h>
#include <turbojpeg.h>

#include <bit>

#include "engine/platform/sdl.h"

namespace engine {
namespace {

/// A surface that borrows the memory of `pixels`.
sdl::Owned<SDL_Surface> Borrow(const Pixels& pixels) {
  // Nothing is copied, so the pixels must outlive the surface. SDL takes a mutable pointer even
  // for a surface that is only read.
  return sdl::Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data.data()),
                                                     pixels.width, pixels.height, 32,
                                                     pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
}

Pixels Blank(int width, int height) {
  // Widened before multiplying, as 50000 * 50000 would overflow an int.
  return {width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
}

/// Reads the header of what may be a PNG picture.
struct Png : png_image {
  explicit Png(std::string_view bytes) : png_image{} {
    // libpng refuses a struct whose version is not set.
    version = PNG_IMAGE_VERSION;
    valid = png_image_begin_read_from_memory(this, bytes.data(), bytes.size());
  }
  // A copy would free the same libpng state twice.
  Png(const Png&) = delete;
  ~Png() { png_image_free(this); }

  bool valid;
};

auto JpegReader() {
  return std::unique_ptr<void, decltype(&tjDestroy)>(tjInitDecompress(), tjDestroy);
}

const unsigned char* Unsigned(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

void Premultiply(Pixels& pixels) {
  for (uint32_t& pixel : pixels.data) {
    const uint32_t alpha = pixel >> 24;
    if (alpha == 255) continue;
    // Rounds down: a channel of 200 at alpha 128 becomes 25600 / 255 = 100.
    const auto scaled = [&](int shift) { return (pixel >> shift & 255) * alpha / 255 << shift; };
    pixel = alpha << 24 | scaled(16) | scaled(8) | scaled(0);
  }
}

}  // namespace

// The libraries name the bytes of a pixel in memory order, where 0xAARRGGBB is BGRA.
static_assert(std::endian::native == std::endian::little);

Vec2 MeasureImage(std::string_view bytes) {
  if (const Png png(bytes); png.valid) return {png.width, png.height};
  int width = 0, height = 0, subsampling = 0, colorSpace = 0;
  tjDecompressHeader3(JpegReader().get(), Unsigned(bytes), bytes.size(), &width, &height,
                      &subsampling, &colorSpace);
  Require(width > 0 && height > 0, "it is neither a PNG nor a JPEG picture");
  return {width, height};
}

Pixels DecodeImage(std::string_view bytes) {
  const Vec2 size = MeasureImage(bytes);
  Pixels pixels = Blank(size.x, size.y);
  if (Png png(bytes); png.valid) {
    png.format = PNG_FORMAT_BGRA;
    // Reads 16-bit pictures that do not state their encoding as sRGB, where libpng would otherwise
    // assume linear light.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Require(png_image_finish_read(&png, nullptr, pixels.data.data(), 0, nullptr), "it is damaged");
    Premultiply(pixels);
  } else {
    auto* into = reinterpret_cast<unsigned char*>(pixels.data.data());
    // The zeros mean packed rows and full size. The flag makes a progressive picture with an
    // excessive number of scans fail instead of decoding for very long. TurboJPEG fills alpha with
    // 255, so nothing needs premultiplying.
    Require(tjDecompress2(JpegReader().get(), Unsigned(bytes), bytes.size(), into, 0, 0, 0,
                          TJPF_BGRA, TJFLAG_LIMITSCANS) == 0,
            "it is damaged");
  }
  return pixels;
}

Pixels FromYuv420(std::string_view planes, int width, int height) {
  Pixels pixels = Blank(width, height);
  // Reads width * height * 3 / 2 bytes, 12 for a 4 by 2 picture, so `planes` must hold that many.
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_IYUV, planes.data(), width,
                    SDL_PIXELFORMAT_ARGB8888, pixels.data.data(), width * 4);
  return pixels;
}

Pixels Halve(const Pixels& pixels) {
  // Rounds up, so 5 becomes 3 and a side of 1 stays 1, never 0.
  Pixels half = Blank((pixels.width + 1) / 2, (pixels.height + 1) / 2);
  SDL_SoftStretchLinear(Borrow(pixels).get(), nullptr, Borrow(half).get(), nullptr);
  return half;
}

void SavePng(Pixels pixels, const std::filesystem::path& file) {
  // The colours are premultiplied, so making them opaque leaves the picture as it looks over
  // black.
  for (uint32_t& pixel : pixels.data) pixel |= 0xff000000;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = pixels.width;
  png.height = pixels.height;
  png.format = PNG_FORMAT_BGRA;
  if (!png_image_write_to_file(&png, file.c_str(), false, pixels.data.data(), 0, nullptr)) {
    throw Error("{} cannot be written: {}", file.string(), png.message);
  }
}

}  // namespace engine
