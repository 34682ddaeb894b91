// pack PROJECT CACHE SCENE.yaml PACKAGE
//
// Also writes PACKAGE.d, which tells the build what the package was made from.
#include <fstream>

#include "engine/core/log.h"
#include "tools/pack/packer.h"

int main(int argc, char** argv) try {
  namespace fs = std::filesystem;
  engine::Require(argc == 5, "usage: pack PROJECT CACHE SCENE.yaml PACKAGE");
  // The scene must exist for its path to be resolved; the package may not exist yet, so its path
  // stays as given.
  const fs::path scene = fs::canonical(argv[3]), package = argv[4];
  pack::Sources sources(fs::canonical(argv[1]), scene.parent_path());
  engine::WriteArchive(package, pack::PackScene(sources, pack::Cache(argv[2]), scene));

  const auto escaped = [](const fs::path& path) {
    std::string text;
    for (const char letter : path.string()) text += letter == ' ' ? "\\ " : std::string(1, letter);
    return text;
  };
  // Written after packing, since the list of used files fills up as the scene is read and
  // rendered.
  std::ofstream dependencies(package.string() + ".d");
  dependencies << escaped(package) << ':';
  for (const fs::path& used : sources.Used()) dependencies << ' ' << escaped(used);
  dependencies << '\n';
} catch (const std::exception& fault) {
  fmt::print(stderr, "{}\n", fault.what());
  return 1;
}
