/*
 * Builds a video from rendered pictures and a sound by writing them to the cache's work folder,
 * encoding the pictures, and merging in the sound.
 */
#include "tools/pack/video.h"

#include <fstream>

#include "engine/core/number.h"
#include "tools/pack/sound.h"

namespace pack {

engine::ClipData RenderVideo(Sources& sources, const Cache& cache, ArtStudio& studio,
                             const std::string& name) {
  const fs::path source = sources.Find(name + ".yaml");
  if (source.empty()) throw engine::Error("there is no {}.yaml", name);
  Node film = sources.ReadYaml(source);
  const int rate = engine::ParseInt(film["rate"].text);
  engine::Require(rate > 0 && !film["frames"].items.empty(), "a video needs a rate and frames");

  const std::string sound = RenderSound(sources, cache, film["sound"].text).bytes;
  // The key holds the bytes of the sound and of every picture, not their names, so redrawing one
  // picture makes a new video.
  std::string recipe = fmt::format("{} {}", rate, sound);
  std::vector<std::string> frames;
  for (const Node& frame : film["frames"].items)
    recipe += frames.emplace_back(studio.Render(frame.text).png);

  const std::string ogg = cache.Get(recipe, ".ogv", [&](const fs::path& file) {
    const fs::path workshop = file.parent_path();
    std::ofstream(workshop / "sound.ogg") << sound;
    // Numbered from 00000 to match the %05d pattern below.
    for (size_t i = 0; i < frames.size(); ++i)
      std::ofstream(workshop / fmt::format("{:05}.png", i)) << frames[i];
    RunProgram({"theora_png2theora", "-v", "7", "-f", std::to_string(rate), "-F", "1", "-o",
                workshop / "pictures.ogv", workshop / "%05d.png"});
    RunProgram({"oggz-merge", "-o", file, workshop / "pictures.ogv", workshop / "sound.ogg"});
  });
  // The pictures alone set the length: 48 frames at 24 a second last 2 s.
  return {name, ogg, static_cast<float>(frames.size()) / rate};
}

}  // namespace pack
