#pragma once

#include <filesystem>
#include <string_view>

#include "engine/graphics/artwork.h"

namespace engine {

// All of these throw on failure. Only PNG and JPEG are pictures.

/// Reads the header alone, so that an absurd picture is refused before it takes any memory.
Vec2 MeasureImage(std::string_view bytes);
Pixels DecodeImage(std::string_view bytes);
/// From a whole plane of brightness, then two quarter planes of colour; the sides are even.
Pixels FromYuv420(std::string_view planes, int width, int height);
/// Half as wide and half as high.
Pixels Halve(const Pixels& pixels);
/// Without transparency.
void SavePng(Pixels pixels, const std::filesystem::path& file);

}  // namespace engine
