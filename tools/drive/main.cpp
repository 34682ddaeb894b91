// Reads a command a line and answers each with a line of JSON. See the README.
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/number.h"
#include "tools/drive/driver.h"

namespace {

using nlohmann::json;

json Describe(const drive::Seen& seen) {
  // Worked out in double, so that the JSON stays short: 12.34 becomes 123.4, then 123, then 12.3.
  const auto rounded = [](float pixels) { return std::round(pixels * 10.0) / 10; };
  const engine::Vec2 corner = seen.box.min, size = seen.box.Size();
  json object{{"path", seen.path},
              {"box", {rounded(corner.x), rounded(corner.y), rounded(size.x), rounded(size.y)}}};
  // What does not apply is left out, so a reader takes a missing flag as false.
  if (seen.text) object["text"] = *seen.text;
  if (seen.textHeight > 0) object["textHeight"] = rounded(seen.textHeight);
  if (seen.sprite) object["sprite"] = *seen.sprite;
  if (seen.clipped) object["clipped"] = true;
  if (seen.broken) object["broken"] = true;
  if (seen.control) object["control"] = true;
  if (seen.target) object["target"] = true;
  return object;
}

void Run(drive::Driver& driver, const std::string& line, json& answer) {
  std::istringstream words(line);
  std::string command, file;
  words >> command;
  // Takes the next word of the line. A missing or malformed number throws before the driver is
  // called.
  const auto number = [&] {
    float value = 0;
    engine::Require(static_cast<bool>(words >> value), "a number is missing");
    return value;
  };

  if (command == "wait") return driver.Wait(number());
  // Braces evaluate from left to right, so x is read before y; plain function arguments would
  // promise no order.
  if (command == "down") return driver.Down({number(), number()});
  if (command == "move") return driver.Move({number(), number()});
  if (command == "up") return driver.Up();
  if (command == "back") return driver.Back();
  if (command == "shot") {
    // The rest of the line is the file name, which may therefore hold spaces.
    std::getline(words, file);
    return driver.Shot(engine::Trim(file));
  }
  engine::Require(command == "look", "unknown command");
  // Set before the loop, so that an empty screen is answered with an empty list and not with a
  // missing key.
  answer["objects"] = json::array();
  for (const drive::Seen& seen : driver.Look()) answer["objects"].push_back(Describe(seen));
}

}  // namespace

int main(int argc, char** argv) {
  drive::Driver driver(player::ParseArguments(argc, argv, true));
  for (std::string line; std::getline(std::cin, line);) {
    json answer;
    engine::Guarded(line, [&] { Run(driver, line, answer); });
    // Emptied as it is read, so each answer tells what happened since the one before.
    const drive::Report report = std::exchange(driver.report, {});
    // After a command other than "look", `answer` is still null; update makes an object of it
    // first.
    answer.update({{"scene", driver.app().scene.Name()},
                   {"time", driver.app().time.now},
                   {"quit", driver.Quit()},
                   {"errors", report.errors},
                   {"log", report.log},
                   {"sounds", report.sounds},
                   {"toasts", report.toasts}});
    // Bytes that are not UTF-8 are replaced, as dump would otherwise throw. The flush lets a
    // program that waits on a pipe read the answer at once.
    std::cout << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
  }
}
