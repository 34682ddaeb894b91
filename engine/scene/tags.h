#pragma once

#include <array>
#include <string_view>

namespace engine {

/// Every tag that a scene may give an object.
inline constexpr auto kTags = std::to_array<std::string_view>({
    "answer",  "ballRing",  "block",          "bullet",  "finishline_SQ",   "fixedBlock",
    "food",    "forceArea", "fractionanswer", "fulcrum", "ground",          "iceball",
    "iceberg", "mountain",  "null",           "player",  "playerspaceship", "referenceObject",
    "reset",   "SideWall",  "surface",        "TopWall",
});

}  // namespace engine
