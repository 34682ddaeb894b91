/*
 * Holds the lesson as data: the texts with their times, the five steps in order, and the arrows
 * that each answer fills. A step's feeding names a flag in Arrows, and the entry of kArrowGroups
 * with the same flag tells which arrows fill and which progress value they follow. ReplayedTexts
 * reads the same speeches, so a changed text also changes its replay. Times are in seconds and
 * belong to the voice named beside them, so text, time and voice have to be changed together.
 */
#include "activities/science/food-chain/lesson.h"

namespace activities::food_chain {

// The last line's 0 is never waited for, because "Play" appears together with that line.
const std::vector<Speech::Line> kIntro{
    {"A food chain shows the transfer of energy between organisms!", 5},
    {"Let’s identify the food relationships in this food web!", 4.5f},
    {"Drag and drop the images below in the correct order.", 4},
    {"Are you ready?", 0}};

const Speech kSunSpeech{.lines = {{"All food chains begin with energy from the Sun.", 4},
                                  {"Plants take the sun’s light and convert it into food.", 5}},
                        .popup = 1,
                        .extraTimeStart = 0.2f,
                        .voice = "2"};

const Speech kDecomposerSpeech{
    .lines = {{"Decomposers are organisms that break down waste.", 4},
              {"Whenever an animal dies, the Decomposers break it down and release nutrients. ",
               7.3f},
              {"These nutrients help the plants grow, which start the chains all over again!", 6}},
    .popup = 1,
    .extraTimeStart = 0.2f,
    .voice = "8"};

namespace {

// Used twice, as the second step's speech and, retimed, for the eagle's prefill. It must stay
// above kSteps: constants in one source file are initialised in order of definition, and kSteps
// copies this one.
const Speech kPredatorsAndPrey{
    .lines = {{"Good job! Snakes eat Frogs and Eagles eat Snakes.", 6.5f},
              {"Did you know? A predator catches and eats other animals and a Prey is the animal "
               "which is caught and eaten.",
               9.8f},
              {"So, what is a snake?", 4},
              {"Yes! Snakes are both Predators and Prey!", 4.7f}},
    .popup = 1,
    .extraTimeStart = 0.2f,
    .voice = "4"};

// Works on a copy, so the speech passed in keeps its times. `line` counts from zero and is not
// checked; 1 means the second text.
Speech Retimed(Speech speech, size_t line, float seconds) {
  speech.lines[line].seconds = seconds;
  return speech;
}

}  // namespace

// The order here is the order of play. The first slot of a step is also the name under which its
// speech is replayed, so swapping "Snake" and "Eagle" would move the replay to the other slot.
const std::vector<Step> kSteps{
    {.slots = {"Grasshopper", "Frog"},
     .feeding = {&Arrows::is1stRight, "Pacman01", 1},
     .speech =
         {.lines =
              {{"Correct! Plants provide food for grasshoppers, which are then eaten by frogs.",
                6.4f},
               {"So, the Grass is a producer and the Grasshopper and the Frog are consumers.",
                7.7f}},
          .popup = 2,
          .extraTimeStart = 1,
          .voice = "3"},
     .voiceDelay = 1,
     .prefills = {}},
    {.slots = {"Snake", "Eagle"},
     .feeding = {&Arrows::is2ndallRight, "Pacman04", 1},
     .speech = kPredatorsAndPrey,
     .voiceDelay = 0.2f,
     .prefills = {{"Snake", {&Arrows::is2ndRight, "Pacman03", 1}},
                  {"Eagle",
                   {&Arrows::is2ndBRight, "Pacman04", 1},
                   0.2f,
                   0.7f,
                   Retimed(kPredatorsAndPrey, 1, 9.5f)}}},
    {.slots = {"Fox"},
     .feeding = {&Arrows::is3rdRight, "PacmanV2", 2},
     .speech = {.lines = {{"Interesting! Frogs are eaten by both Snakes and Foxes.", 5.5f},
                          {"A Prey can have more than one Predator.", 4}},
                .popup = 2,
                .extraTimeStart = 1,
                .voice = "5"},
     .voiceDelay = 0.7f,
     .prefills = {{"Fox", {&Arrows::is3rdRight, "PacmanV2", 2}, 0, 1}}},
    {.slots = {"Rabbit"},
     .feeding = {&Arrows::is4thRight, "Pacman05", 1},
     .speech = {.lines = {{"That’s right. Just like a Prey can have more than one Predator, a "
                           "Predator can also have more than one Prey.",
                           8.5f},
                          {"Foxes eat both Frogs and Rabbits.", 5}},
                .popup = 1,
                .extraTimeStart = 0.2f,
                .voice = "6"},
     .voiceDelay = 0.5f,
     .prefills = {{"Rabbit", {&Arrows::is4thRight, "Pacman05", 1}, 0.2f, 0.7f}}},
    {.slots = {"Deer", "Wolf"},
     .feeding = {&Arrows::is5thRight, "Pacman09", 1},
     .speech =
         {.lines = {{"Yes! Like Foxes, Wolves also eat more than one kind of animal.", 6},
                    {"This shows us that a food web shows complex relationships between animals "
                     "and how all animals depend on each other for the survival of a habitat.",
                     12.7f}},
          .popup = 2,
          .extraTimeStart = 1,
          .voice = "7"},
     .voiceDelay = 0.2f,
     .prefills = {}}};

// "23" and "34" each appear twice, because the second step can be solved as a whole or slot by
// slot. Solved whole, both follow t1. Filled in one by one, "23" follows t1 and "34" follows p1,
// so "34" can start from zero when "23" is already full.
const std::vector<ArrowGroup> kArrowGroups{{&Arrows::is1stRight, {"01", "12"}, &Arrows::t},
                                           {&Arrows::is2ndallRight, {"23", "34"}, &Arrows::t1},
                                           {&Arrows::is2ndRight, {"23"}, &Arrows::t1},
                                           {&Arrows::is2ndBRight, {"34"}, &Arrows::p1},
                                           {&Arrows::is3rdRight, {"25"}, &Arrows::t2},
                                           {&Arrows::is4thRight, {"02", "65"}, &Arrows::t3},
                                           {&Arrows::is5thRight, {"03", "68", "78"}, &Arrows::t4}};

// Only "Grass" and the first slot of each step have something to say. "Frog", "Eagle" and "Wolf"
// give an empty list, which OnClickPopups takes as nothing to replay.
std::vector<std::string> ReplayedTexts(const std::string& slot) {
  const Speech* speech = slot == "Grass" ? &kSunSpeech : nullptr;
  for (const Step& step : kSteps) {
    if (step.slots.front() == slot) speech = &step.speech;
  }
  if (!speech) return {};
  // Needs at least two lines, which the sun speech and all the steps have. A speech of three would
  // lose its third here, as only a length of exactly four adds another text. "Snake" gives the
  // first, second and fourth.
  std::vector texts{speech->lines[0].text, speech->lines[1].text};
  // A replay does not stop to ask a question; it goes straight to the answer.
  if (speech->lines.size() == 4) texts.push_back(speech->lines[3].text);
  return texts;
}

}  // namespace activities::food_chain
