/*
 * Renders a sound by handing its source to command-line programs, levelling the samples in memory,
 * and encoding them to Ogg. RenderSound finds the source, has Perform turn it into samples through
 * files in the cache's work folder, and passes them to Master before they are saved. Every stage
 * works on mono floats at kRate. The intermediate files have fixed names, so each is read back
 * before the next take overwrites it.
 */
#include "tools/pack/sound.h"

#include <cmath>
#include <iterator>
#include <numeric>
#include <regex>
#include <span>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace pack {
namespace {

using engine::Error;
using Samples = std::vector<float>;
using Command = std::vector<std::string>;

// Raw files carry no header, so this rate has to be told to sox on writing and on reading, and
// sample counts divide by it to give seconds.
constexpr size_t kRate = 32000;
constexpr float kEffectLoudness = 0.13f, kLoopLoudness = 0.05f, kHighestPeak = 0.9f;
/// Part of the cache's key: raise it when the rendering changes.
constexpr int kRevision = 2;

Command operator+(Command head, const Command& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Describes headerless mono floats to sox. Sox() uses it for an output and RenderSound for an
// input, so both agree on the layout.
Command RawFile(const fs::path& file) {
  return {"-t", "f32", "-c", "1", "-r", std::to_string(kRate), file};
}

/// What sox makes of `input` through `effects`.
Samples Sox(const Command& input, const Command& effects, const fs::path& workshop) {
  // With -R sox repeats its random numbers, so noise comes out the same in each run. Effects must
  // follow the output file.
  RunProgram(Command{"sox", "-R"} + input + RawFile(workshop / "sox.raw") + effects);
  const std::string bytes = engine::ReadFile(workshop / "sox.raw").value();
  Samples samples(bytes.size() / sizeof(float));
  std::ranges::copy(bytes, reinterpret_cast<char*>(samples.data()));
  return samples;
}

void MixInto(Samples& mix, std::span<const float> layer) {
  // The mix grows to the longer of the two. The sum stops where the layer ends: 5 samples mixed
  // with a layer of 3 keep their last 2.
  mix.resize(std::max(mix.size(), layer.size()));
  std::ranges::transform(layer, mix, mix.begin(), std::plus());
}

Samples Say(const std::string& words, const fs::path& workshop) {
  const std::string wav = workshop / "take.wav";
  RunProgram({"flite", "-voice", "slt", "--setf", "duration_stretch=1.1", "-t", words, "-o", wav});
  return Sox({wav}, {}, workshop);
}

Samples SayOnCue(const std::string& script, const fs::path& workshop) {
  Samples speech;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    std::smatch cue;
    if (!std::regex_match(line, cue, std::regex(R"(@([0-9]{1,3}(?:\.[0-9]+)?) (.+))")))
      throw Error("\"{}\" has no cue", line);
    // Cues count from the start of the sound: "@1.5 Hello" starts at sample 48000. The gap before
    // it is filled with silence, and a cue exactly at the end of the last line is allowed.
    const size_t start = std::stof(cue.str(1)) * kRate;
    if (start < speech.size()) throw Error("the line before \"{}\" runs into it", line);
    speech.resize(start);
    std::ranges::copy(Say(cue.str(2), workshop), std::back_inserter(speech));
  }
  return speech;
}

Samples Perform(const fs::path& source, const std::string& text, const fs::path& workshop) {
  const std::string wav = workshop / "take.wav", midi = workshop / "take.mid";
  if (source.extension() == ".abc") {
    RunProgram({"abc2midi", source, "-o", midi});
    RunProgram({"fluidsynth", "-niq", "-g", "0.5", "-r", std::to_string(kRate), "-F", wav,
                PACK_SOUND_FONT, midi});
    return Sox({wav}, {}, workshop);
  }
  if (source.extension() == ".say")
    return text.starts_with('@') ? SayOnCue(text, workshop) : Say(text, workshop);
  Samples mix;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Such lines make no layer, so "# loop: 4" can stand among them.
    if (line.empty() || line.starts_with('#')) continue;
    std::istringstream words(line);
    // The layer starts from no input (-n), and its line is split at white space alone.
    MixInto(mix, Sox({"-n"}, {std::istream_iterator<std::string>(words), {}}, workshop));
  }
  return mix;
}

/// The level of the loudest stretch, which is what the ear goes by.
float Loudness(const Samples& samples) {
  // Stretches last a tenth of a second, 3200 samples, and start every 800, so that a short burst
  // is not halved between two of them.
  constexpr size_t kStretch = kRate / 10;
  float loudest = 0;
  for (size_t from = 0; from < samples.size(); from += kStretch / 4) {
    const auto first = samples.begin() + from,
               end = samples.begin() + std::min(from + kStretch, samples.size());
    loudest = std::max(loudest, std::inner_product(first, end, first, 0.f));
  }
  // The root of the mean square. A stretch cut short by the end is still divided by 3200, so a
  // click of 320 samples at level 1 counts as 0.32, not 1.
  return std::sqrt(loudest / kStretch);
}

void Master(Samples& samples, float loopSeconds) {
  const size_t loop = loopSeconds * kRate;
  if (loop > 0) {
    // What rings on past the end belongs over the beginning.
    const Samples tail(samples.begin() + std::min(loop, samples.size()), samples.end());
    // The tail is a copy because MixInto may resize the samples it would point into. With a loop
    // of 4 s and 4.5 s of sound, the last 16000 samples are added to the first 16000.
    MixInto(samples, tail);
    samples.resize(loop);
  }
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  // This also keeps the divisions below from dividing by zero.
  engine::Require(peak > 1e-4f, "it is silent");
  // The smaller gain wins. An effect of loudness 0.05 and peak 0.6 would need 2.6 to be loud
  // enough, but gets 1.5, which brings its peak to 0.9.
  const float gain = std::min((loop > 0 ? kLoopLoudness : kEffectLoudness) / Loudness(samples),
                              kHighestPeak / peak);
  for (float& sample : samples) sample *= gain;
  while (loop == 0 && std::abs(samples.back()) < 0.004f) samples.pop_back();
}

}  // namespace

engine::ClipData RenderSound(Sources& sources, const Cache& cache, const std::string& name) try {
  fs::path source;
  for (const char* extension : {".abc", ".sox", ".say"}) {
    // The first extension found wins, in the order listed.
    if (source.empty()) source = sources.Find("sounds/" + name + extension);
  }
  if (source.empty()) throw Error("there is no sounds/{}.abc, .sox or .say", name);
  const std::string text = sources.Read(source);
  // The extension belongs to the key because the same text means something else in another format.
  const std::string recipe = fmt::format("{} {} {}", kRevision, source.extension().string(), text);

  const std::string raw = cache.Get(recipe, ".raw", [&](const fs::path& file) {
    std::smatch loop;
    std::regex_search(text, loop, std::regex(R"([%#] loop: ([0-9.]+))"));
    Samples samples = Perform(source, text, file.parent_path());
    Master(samples, loop.empty() ? 0 : std::stof(loop.str(1)));
    const std::string_view bytes(reinterpret_cast<const char*>(samples.data()),
                                 samples.size() * sizeof(float));
    engine::Require(engine::ReplaceFile(file, bytes), "it cannot be saved");
  });
  const std::string ogg = cache.Get(recipe, ".ogg", [&](const fs::path& file) {
    const fs::path input = file.parent_path() / "master.raw";
    engine::Require(engine::ReplaceFile(input, raw), "it cannot be saved");
    RunProgram(Command{"sox", "-R"} + RawFile(input) + Command{"-C", "2", file});
  });
  // The length comes from the raw samples: 256000 bytes are 64000 samples, or 2 s.
  return {name, ogg, static_cast<float>(raw.size()) / sizeof(float) / kRate};
} catch (const Error& fault) {
  throw Error("sound \"{}\": {}", name, fault.what());
}

}  // namespace pack
