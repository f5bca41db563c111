/*
 * Turns a parsed script document into a flat list of timed contacts. Each step is checked field by
 * field, and only a step that added no problem is expanded, so one pass can report faults from
 * several steps. Contacts come out in file order, not time order, because a drag's later moves
 * precede the next step's events. The result is complete only while the problem list is empty,
 * since a faulty step contributes nothing.
 */
#include "engine/input/InputScriptReader.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {

namespace {
constexpr std::string_view Actions[] = {"down", "move", "up", "tap", "drag"};
constexpr std::string_view CommonFields[] = {"time", "action", "x", "y", "finger", "space"};
constexpr std::string_view DragFields[] = {"toX", "toY", "duration", "moves"};
// A drag without "moves" moves once every 1/60 s, one move a frame at the usual frame rate.
constexpr double DefaultDragMovesPerSecond = 60.0;

template <std::size_t N>
bool Contains(const std::string_view (&names)[N], std::string_view name) {
  return std::ranges::find(names, name) != std::end(names);
}
}  // namespace

std::vector<ScriptedContact> InputScriptReader::Read(const nlohmann::json& document) {
  std::vector<ScriptedContact> contacts;
  if (!document.is_object() || !document.contains("steps") || !document["steps"].is_array()) {
    problems_.push_back(fileName_ + ": the file must be an object with a 'steps' list");
    return contacts;
  }
  for (const auto& [key, value] : document.items()) {
    // An unknown top-level name does not stop the reading, so problems in the steps are still
    // reported with it.
    if (key != "steps") problems_.push_back(fileName_ + ": '" + key + "' is not a field (only 'steps')");
  }
  int number = 1;
  for (const nlohmann::json& step : document["steps"]) ReadStep(step, number++, contacts);
  return contacts;
}

void InputScriptReader::ReadStep(const nlohmann::json& step, int number,
                                 std::vector<ScriptedContact>& contacts) {
  if (!step.is_object()) {
    Problem(number, "must be an object");
    return;
  }
  // The list is shared by the whole file; this count lets the step tell its own problems from
  // those of earlier steps.
  const std::size_t problemsBefore = problems_.size();
  StepFields fields;

  if (!step.contains("action")) {
    Problem(number, "'action' is missing");
  } else if (!step["action"].is_string() || !Contains(Actions, step["action"].get<std::string>())) {
    Problem(number, "'action' must be one of \"down\", \"move\", \"up\", \"tap\", \"drag\"");
  } else {
    fields.action = step["action"].get<std::string>();
  }
  const bool drag = fields.action == "drag";

  // Unknown names are reported so that a misspelt optional field does not silently default.
  if (!fields.action.empty()) {
    // Without a valid action the permitted names are unknown, so this check is skipped while the
    // common fields below are still read.
    for (const auto& [key, value] : step.items()) {
      if (!Contains(CommonFields, key) && !(drag && Contains(DragFields, key))) {
        Problem(number, "'" + key + "' is not a field of \"" + fields.action + "\" steps");
      }
    }
  }

  const std::optional<double> time = ReadNumber(step, number, "time");
  if (time && *time < 0.0) Problem(number, "'time' must be 0 or more seconds");
  const std::optional<double> x = ReadNumber(step, number, "x");
  const std::optional<double> y = ReadNumber(step, number, "y");
  // The fallback also covers an invalid finger, but then a problem was recorded and the step is
  // dropped before the 0 is used.
  fields.fingerId = ReadWholeNumber(step, number, "finger", 0, 1000).value_or(0);

  if (step.contains("space")) {
    const nlohmann::json& space = step["space"];
    // Comparing the JSON value itself needs no type check: a number or null equals neither string
    // and is reported.
    if (space == "world") {
      fields.world = true;
    } else if (space != "screen") {
      Problem(number, "'space' must be \"screen\" or \"world\"");
    }
  }

  std::optional<double> toX, toY, duration;
  if (drag) {
    toX = ReadNumber(step, number, "toX");
    toY = ReadNumber(step, number, "toY");
    duration = ReadNumber(step, number, "duration");
    if (duration && *duration <= 0.0) Problem(number, "'duration' must be above 0 seconds");
    const std::optional<int> moves = ReadWholeNumber(step, number, "moves", 1, 100000);
    if (moves) {
      fields.moves = *moves;
    } else if (duration) {
      // Rounded up, so 0.51 s gives 30.6 and thus 31 moves. At least one move is kept, as Expand
      // divides by the count.
      fields.moves = std::max(1, static_cast<int>(std::ceil(*duration * DefaultDragMovesPerSecond)));
    }
  }

  // Guards the dereferences below: ReadNumber records a problem whenever it returns nothing, so an
  // unchanged count means these optionals hold values.
  if (problems_.size() != problemsBefore) return;
  fields.time = *time;
  fields.point = Vector2{static_cast<float>(*x), static_cast<float>(*y)};
  if (drag) {
    fields.end = Vector2{static_cast<float>(*toX), static_cast<float>(*toY)};
    fields.duration = *duration;
  }
  Expand(fields, number, contacts);
}

void InputScriptReader::Expand(const StepFields& fields, int number,
                               std::vector<ScriptedContact>& contacts) {
  using Kind = ScriptedContact::Kind;
  auto add = [&](double time, Kind kind, Vector2 point) {
    contacts.push_back({time, kind, fields.fingerId, point, fields.world, number});
  };
  if (fields.action == "down") {
    add(fields.time, Kind::Down, fields.point);
  } else if (fields.action == "move") {
    add(fields.time, Kind::Move, fields.point);
  } else if (fields.action == "up") {
    add(fields.time, Kind::Up, fields.point);
  } else if (fields.action == "tap") {
    // Down and up at the same moment: the input state plays the up one frame after the down.
    add(fields.time, Kind::Down, fields.point);
    add(fields.time, Kind::Up, fields.point);
  } else {
    add(fields.time, Kind::Down, fields.point);
    // Starts at 1 because the down already covers the start point. With time 1, duration 2, 4
    // moves and x from 0 to 8, the moves fall at 1.5, 2, 2.5 and 3 s with x at 2, 4, 6 and 8. The
    // up follows at 3 s, level with the last move, so their order here must survive sorting.
    for (int move = 1; move <= fields.moves; ++move) {
      const double fraction = static_cast<double>(move) / fields.moves;
      add(fields.time + fields.duration * fraction, Kind::Move,
          Vector2::Lerp(fields.point, fields.end, static_cast<float>(fraction)));
    }
    add(fields.time + fields.duration, Kind::Up, fields.end);
  }
}

// For optional fields: absence gives nullopt without a problem, leaving the default to the caller.
// A value written as 2.0 is refused, because the JSON library stores it as floating point. The
// range is checked as long long before narrowing to int.
std::optional<int> InputScriptReader::ReadWholeNumber(const nlohmann::json& step, int number,
                                                      const char* field, int least, int most) {
  if (!step.contains(field)) return std::nullopt;
  const nlohmann::json& value = step[field];
  if (!value.is_number_integer() || value.get<long long>() < least || value.get<long long>() > most) {
    Problem(number, std::string("'") + field + "' must be a whole number from " +
                        std::to_string(least) + " to " + std::to_string(most));
    return std::nullopt;
  }
  return value.get<int>();
}

// For required fields: unlike ReadWholeNumber, absence is itself a problem. Whole numbers are
// accepted too and converted to double.
std::optional<double> InputScriptReader::ReadNumber(const nlohmann::json& step, int number,
                                                    const char* field) {
  if (!step.contains(field)) {
    Problem(number, std::string("'") + field + "' is missing");
    return std::nullopt;
  }
  if (!step[field].is_number()) {
    Problem(number, std::string("'") + field + "' must be a number");
    return std::nullopt;
  }
  return step[field].get<double>();
}

void InputScriptReader::Problem(int number, const std::string& text) {
  problems_.push_back(fileName_ + ": step " + std::to_string(number) + ": " + text);
}

}  // namespace engine
