#pragma once
// InputScriptReader: checks the JSON of an input script and expands its steps into contact
// events. Every problem is collected as "<file>: step <n>: <what to fix>", steps counted from 1,
// so a tester sees all mistakes of a file at once.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/ScriptedContact.h"

namespace engine {

class InputScriptReader {
 public:
  explicit InputScriptReader(std::string fileName) : fileName_(std::move(fileName)) {}

  // The expanded events in file order (not yet sorted by time). Only meaningful when
  // problems() is empty afterwards.
  std::vector<ScriptedContact> Read(const nlohmann::json& document);
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  // What a valid step says; drag fields are zero for the other actions.
  struct StepFields {
    std::string action;
    double time = 0.0;
    Vector2 point{0.0f, 0.0f};
    int fingerId = 0;
    bool world = false;
    Vector2 end{0.0f, 0.0f};
    double duration = 0.0;
    int moves = 0;
  };

  void ReadStep(const nlohmann::json& step, int number, std::vector<ScriptedContact>& contacts);
  void Expand(const StepFields& fields, int number, std::vector<ScriptedContact>& contacts);
  // A required number; its absence or another type is a problem.
  std::optional<double> ReadNumber(const nlohmann::json& step, int number, const char* field);
  // An optional whole number in [least, most]; absent gives nullopt without a problem.
  std::optional<int> ReadWholeNumber(const nlohmann::json& step, int number, const char* field,
                                     int least, int most);
  void Problem(int number, const std::string& text);

  std::string fileName_;
  std::vector<std::string> problems_;
};

}  // namespace engine
