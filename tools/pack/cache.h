#pragma once

#include <functional>

#include "tools/pack/source.h"

namespace pack {

/// Rendered assets, kept under a digest of all that went into them, so none is rendered twice.
class Cache {
 public:
  explicit Cache(fs::path folder) : folder_(std::move(folder)) {}

  /// `render` writes the result to the file it is given; files beside that one are its to use.
  std::string Get(std::string_view recipe, std::string_view extension,
                  const std::function<void(const fs::path&)>& render) const;

 private:
  fs::path folder_;
};

/// Runs a program, not through a shell. Throws with its output when it fails.
void RunProgram(const std::vector<std::string>& command);

}  // namespace pack
