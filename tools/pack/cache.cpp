/*
 * Keeps rendered files under a name computed from their recipe, and runs outside programs.
 */
#include "tools/pack/cache.h"

#include <glib.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace pack {

// An existing file is returned without calling `render`, so the recipe must name everything that
// affects the result. `render` must not call Get on the same cache: the inner call would remove
// the workshop that both share.
std::string Cache::Get(std::string_view recipe, std::string_view extension,
                       const std::function<void(const fs::path&)>& render) const {
  g_autofree char* digest =
      g_compute_checksum_for_string(G_CHECKSUM_SHA256, recipe.data(), recipe.size());
  const fs::path file = folder_ / fmt::format("{}{}", digest, extension);
  if (!engine::FileExists(file)) {
    // Made aside, since several scenes are packed at once.
    const fs::path workshop = folder_ / fmt::format("workshop-{}", getpid());
    fs::create_directories(workshop);
    render(workshop / file.filename());
    // The workshop lies in the same folder, so the rename is a single step and other processes
    // never see a half-written file.
    fs::rename(workshop / file.filename(), file);
    fs::remove_all(workshop);
  }
  return engine::ReadFile(file).value();
}

void RunProgram(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  // The list must end in null. The pointers lead into `command`, which outlives the call.
  arguments.push_back(nullptr);

  g_autofree char* output = nullptr;
  g_autofree char* errors = nullptr;
  int status = 0;
  if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                    &output, &errors, &status, nullptr)) {
    throw engine::Error("{} cannot be run", command.front());
  }
  if (status != 0) throw engine::Error("{} failed: {}{}", command.front(), output, errors);
}

}  // namespace pack
