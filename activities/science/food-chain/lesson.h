// What the food-chain lesson says, and what each of its five steps asks for.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace activities::food_chain {

/// The texts of a popup, each with how long it stays. The voices are cued to these times.
struct Speech {
  struct Line {
    std::string text;
    float seconds;
  };
  std::vector<Line> lines;
  int popup;  ///< 1 or 2.
  float extraTimeStart;
  std::string voice;
};

/// Which arrows are filling, and how far they have got.
struct Arrows {
  using Flag = bool Arrows::*;

  bool is1stRight = false, is2ndRight = false, is2ndallRight = false, is2ndBRight = false;
  bool is3rdRight = false, is4thRight = false, is5thRight = false;
  float t = 0, t1 = 0, t2 = 0, t3 = 0, t4 = 0, p1 = 0;
};

struct ArrowGroup {
  Arrows::Flag flag;
  std::vector<std::string> names;
  float Arrows::*progress;
};

/// What answers a placed tile: arrows fill, and the character munches along them for a while.
struct Feeding {
  Arrows::Flag arrows;
  std::string state;
  float seconds;
};

/// An answer that is put in place for a child who has run out of tries.
struct Prefill {
  std::string slot;
  Feeding feeding;
  float speechDelay = 0, voiceDelay = 0;
  std::optional<Speech> speech = {};  ///< When it explains the step to times of its own.
};

struct Step {
  std::vector<std::string> slots;
  Feeding feeding;
  Speech speech;
  float voiceDelay;
  std::vector<Prefill> prefills;  ///< One for each slot; with none, the child tries without end.
};

extern const std::vector<Speech::Line> kIntro;
extern const Speech kSunSpeech, kDecomposerSpeech;
extern const std::vector<Step> kSteps;
extern const std::vector<ArrowGroup> kArrowGroups;

/// What a press on that slot says again; nothing for most.
std::vector<std::string> ReplayedTexts(const std::string& slot);

}  // namespace activities::food_chain
