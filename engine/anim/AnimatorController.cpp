/*
 * Builds an AnimatorController from its JSON file and registers that loader with the
 * AssetDatabase. LoadController parses the file and passes the data to a ControllerReader, which
 * fills the new controller list by list. Parameters and states have to be read before transitions,
 * because transitions and conditions look them up by name and keep their indexes. Rejected
 * parameters, states and conditions are reported through the shared AnimationDataReader and left
 * out, and reading goes on with the next entry. FindState and FindParameter serve both this
 * reading and later lookups by name.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationDataReader.h"
#include "engine/assets/AssetDatabase.h"

namespace engine {

using nlohmann::json;

namespace {

constexpr std::array<std::pair<std::string_view, AnimatorParameterType>, 4> kTypes{{
    {"bool", AnimatorParameterType::Bool},
    {"int", AnimatorParameterType::Int},
    {"float", AnimatorParameterType::Float},
    {"trigger", AnimatorParameterType::Trigger},
}};

constexpr std::array<std::pair<std::string_view, AnimatorConditionMode>, 6> kModes{{
    {"If", AnimatorConditionMode::If},
    {"IfNot", AnimatorConditionMode::IfNot},
    {"Greater", AnimatorConditionMode::Greater},
    {"Less", AnimatorConditionMode::Less},
    {"Equals", AnimatorConditionMode::Equals},
    {"NotEqual", AnimatorConditionMode::NotEqual},
}};

// Returns a pointer into the table, so null can stand for an unknown name and the result stays
// valid as long as the table does (kTypes and kModes last for the whole program). Matching is
// exact: "Bool" finds nothing where "bool" does.
template <class T, size_t N>
const T* Lookup(const std::array<std::pair<std::string_view, T>, N>& table, std::string_view name) {
  for (const auto& [candidate, value] : table) {
    if (candidate == name) return &value;
  }
  return nullptr;
}

// Bools and triggers can be tested for being set, ints and floats against a limit, and equality is
// for ints alone, so Equals on a float parameter is refused. The final false covers a value
// outside the enum.
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot:
      return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
      return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual:
      return type == AnimatorParameterType::Int;
  }
  return false;
}

class ControllerReader {
 public:
  ControllerReader(AssetDatabase& assets, AnimationDataReader& reader) : assets_(assets), reader_(reader) {}

  std::shared_ptr<AnimatorController> Read(const json& data) {
    auto controller = std::make_shared<AnimatorController>();
    // The Read methods and lookups below work through this plain pointer; the local shared_ptr
    // owns the controller meanwhile.
    controller_ = controller.get();
    ReadList(data, "parameters", [this](const json& entry, const std::string& at) { ReadParameter(entry, at); });
    ReadList(data, "states", [this](const json& entry, const std::string& at) { ReadState(entry, at); });
    if (controller->states.empty()) reader_.Error("states", "a controller needs at least one state");
    const std::string defaultName = reader_.Text(data, "defaultState", "");
    if (!defaultName.empty()) {
      // FindState gives -1 for an unknown name and max turns that into 0, so defaultState falls
      // back to the first state while the error is still reported.
      controller->defaultState = std::max(controller->FindState(defaultName), 0);
      if (controller->FindState(defaultName) < 0) reader_.Error("defaultState", "no state named '" + defaultName + "'");
    }
    ReadList(data, "transitions", [this](const json& entry, const std::string& at) { ReadTransition(entry, at); });
    // Any-state transitions move to the front, and the stable form keeps file order within both
    // groups: Idle to Run, Any to Hit, Run to Idle becomes Any to Hit, Idle to Run, Run to Idle.
    // Transitions refer to states by index, so moving them breaks no reference.
    std::stable_partition(controller->transitions.begin(), controller->transitions.end(),
                          [](const AnimatorTransition& t) { return t.from == AnimatorTransition::kAnyState; });
    return controller;
  }

 private:
  template <class Visit>
  void ReadList(const json& data, const char* key, Visit visit) {
    // The lists are optional: a missing key leaves the controller's list empty without an error.
    if (!data.contains(key)) return;
    if (!data[key].is_array()) {
      reader_.Error(key, "expected a list");
      return;
    }
    for (size_t i = 0; i < data[key].size(); ++i) {
      // The label counts positions in the file, skipped entries included, so "states[2]" is the
      // third entry there even if that state ends up at a lower index in the controller.
      const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
      if (data[key][i].is_object()) visit(data[key][i], at);
      else reader_.Error(at, "expected an object");
    }
  }

  void ReadParameter(const json& entry, const std::string& at) {
    AnimatorParameter parameter;
    parameter.name = reader_.Text(entry, "name", at);
    const std::string typeName = reader_.Text(entry, "type", at);
    const AnimatorParameterType* type = Lookup(kTypes, typeName);
    if (parameter.name.empty() || !type) {
      reader_.Error(at, "a parameter needs a \"name\" and a \"type\" (bool, int, float or trigger)");
      return;
    }
    parameter.type = *type;
    // Values are kept as floats whatever the type: a JSON true becomes 1, and a missing default
    // becomes 0.
    if (entry.contains("default") && entry["default"].is_boolean()) {
      parameter.defaultValue = entry["default"].get<bool>() ? 1.0f : 0.0f;
    } else {
      parameter.defaultValue = reader_.Number(entry, "default", 0.0f, at);
    }
    controller_->parameters.push_back(std::move(parameter));
  }

  void ReadState(const json& entry, const std::string& at) {
    AnimatorState state;
    state.name = reader_.Text(entry, "name", at);
    // Names must be unique because FindState returns the first match, so a second state of the
    // same name could not be reached. A dropped state takes no index: with A, A, B in the file, B
    // gets index 1.
    if (state.name.empty() || controller_->FindState(state.name) >= 0) {
      reader_.Error(at, "a state needs a \"name\" of its own");
      return;
    }
    const std::string clipPath = reader_.Text(entry, "clip", at);
    if (!clipPath.empty()) {
      state.clip = assets_.Load<AnimationClip>(clipPath);
      // A clip that fails to load is reported, but the state is kept without one, so transitions
      // naming it still resolve.
      if (!state.clip) reader_.Error(at + ".clip", "the clip '" + clipPath + "' could not be loaded");
    }
    state.speed = reader_.Number(entry, "speed", 1.0f, at);
    controller_->states.push_back(std::move(state));
  }

  int StateIndex(const json& entry, const char* key, const std::string& at, bool allowAny) {
    const std::string name = reader_.Text(entry, key, at);
    // "Any" is tested before the states are searched, so a state with that name can be a "to" but
    // not a "from".
    if (allowAny && name == "Any") return AnimatorTransition::kAnyState;
    const int index = controller_->FindState(name);
    if (index < 0) reader_.Error(at + "." + key, "no state named '" + name + "'");
    return index;
  }

  void ReadTransition(const json& entry, const std::string& at) {
    AnimatorTransition transition;
    const int from = StateIndex(entry, "from", at, true);
    const int to = StateIndex(entry, "to", at, false);
    if ((from < 0 && from != AnimatorTransition::kAnyState) || to < 0) return;
    transition.from = from;
    transition.to = to;
    // The presence of the key decides this, not its value; the 1.0 stored for a missing exitTime
    // does not make the transition wait.
    transition.hasExitTime = entry.contains("exitTime");
    transition.exitTime = reader_.Number(entry, "exitTime", 1.0f, at);
    if (entry.contains("conditions") && entry["conditions"].is_array()) {
      for (size_t i = 0; i < entry["conditions"].size(); ++i) {
        const std::string conditionAt = at + ".conditions[" + std::to_string(i) + "]";
        auto condition = ReadCondition(entry["conditions"][i], conditionAt);
        if (condition) transition.conditions.push_back(*condition);
      }
    } else if (entry.contains("conditions")) {
      reader_.Error(at + ".conditions", "expected a list");
    }
    // Counts the conditions that were accepted, so a transition without exitTime whose only
    // condition was rejected is dropped here as well.
    if (!transition.hasExitTime && transition.conditions.empty()) {
      reader_.Error(at, "a transition without \"exitTime\" needs a condition");
      return;
    }
    controller_->transitions.push_back(std::move(transition));
  }

  std::optional<AnimatorCondition> ReadCondition(const json& entry, const std::string& at) {
    if (!entry.is_object()) {
      reader_.Error(at, "expected {\"parameter\": name, \"mode\": mode}");
      return std::nullopt;
    }
    AnimatorCondition condition;
    const std::string parameterName = reader_.Text(entry, "parameter", at);
    condition.parameter = controller_->FindParameter(parameterName);
    const std::string modeName = reader_.Text(entry, "mode", at);
    const AnimatorConditionMode* mode = Lookup(kModes, modeName);
    // Has to come before the mode check, which uses the index on the parameters list: -1 cast to
    // size_t would be far out of range.
    if (condition.parameter < 0) {
      reader_.Error(at + ".parameter", "no parameter named '" + parameterName + "'");
      return std::nullopt;
    }
    // The null test comes first because ModeFits needs the mode the pointer leads to.
    if (!mode || !ModeFits(*mode, controller_->parameters[size_t(condition.parameter)].type)) {
      reader_.Error(at + ".mode", "'" + modeName + "' does not fit the parameter '" + parameterName + "'");
      return std::nullopt;
    }
    condition.mode = *mode;
    condition.threshold = reader_.Number(entry, "threshold", 0.0f, at);
    return condition;
  }

  AssetDatabase& assets_;
  AnimationDataReader& reader_;
  AnimatorController* controller_ = nullptr;
};

std::shared_ptr<Asset> LoadController(AssetDatabase& assets, const std::string& path) {
  AnimationDataReader reader(assets, path);
  const auto data = reader.Parse();
  if (!data) return nullptr;
  return ControllerReader(assets, reader).Read(*data);
}

// The initialiser runs for its side effect, registering the loader at program start-up; nothing
// reads the bool.
[[maybe_unused]] const bool loaderRegistered = [] {
  AssetDatabase::RegisterLoader(typeid(AnimatorController), LoadController);
  return true;
}();

}  // namespace

// While the file is being read this sees just the states accepted so far, which is how ReadState
// detects a duplicate.
int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace engine
