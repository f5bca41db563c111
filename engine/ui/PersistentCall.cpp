/*
 * Runs a listener stored as data: it resolves the target to a component and a registered method,
 * chooses the argument, checks its kind and calls through the type registry. Reading fills the
 * same three fields from JSON and reports malformed entries to the reader, while calling logs a
 * problem and returns. The method is looked up by name on each call, so nothing resolved is kept
 * between calls.
 */
#include "engine/ui/PersistentCall.h"

#include <variant>
#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {

// The component of `target` that registers `methodName`, and that method.
std::pair<Component*, const MethodInfo*> FindCallee(Object& target, const std::string& methodName) {
  auto methodOf = [&](Component& component) -> const MethodInfo* {
    const TypeInfo* type = component.typeInfo();
    return type ? type->FindMethod(methodName) : nullptr;
  };
  // A component target is returned even when its method is null, so callers must test the method
  // and not the component.
  if (auto* component = dynamic_cast<Component*>(&target)) return {component, methodOf(*component)};
  if (auto* object = dynamic_cast<GameObject*>(&target)) {
    for (Component* component : object->components()) {
      // Components about to be destroyed are passed over, so a later one with the same method can
      // still answer.
      if (component->IsDestroyPending()) continue;
      if (const MethodInfo* method = methodOf(*component)) return {component, method};
    }
  }
  return {nullptr, nullptr};
}

std::string TargetName(Object& target) {
  if (auto* component = dynamic_cast<Component*>(&target)) {
    const TypeInfo* type = component->typeInfo();
    return component->name() + "/" + (type ? type->name : std::string("an unregistered component"));
  }
  if (auto* object = dynamic_cast<GameObject*>(&target)) return object->name();
  return "an object";
}

// Only the string/non-string divide matters: a number fits a bool parameter, but the string "1"
// does not. An empty argument fits every kind.
bool Fits(MethodArgumentKind kind, const MethodArgument& argument) {
  const bool isString = std::holds_alternative<std::string>(argument.value);
  if (argument.empty() || kind == MethodArgumentKind::None) return true;
  return kind == MethodArgumentKind::String ? isString : !isString;
}

}  // namespace

void PersistentCall::Invoke(const MethodArgument& eventArgument) const {
  Object* object = target.Get();
  if (!object || object->IsDestroyPending()) {
    LogWarning("Listener '" + methodName + "' was not called: its target is missing or destroyed");
    return;
  }
  // The argument wired in the data wins over the event's: with 3 stored, an event that sends true
  // still delivers 3.
  const MethodArgument& given = argument.empty() ? eventArgument : argument;
  auto* gameObject = dynamic_cast<GameObject*>(object);
  auto [component, method] = FindCallee(*object, methodName);
  // Reached only after the component lookup failed, so a component's own registered "SetActive"
  // takes precedence over the object's.
  if (!method && gameObject && methodName == "SetActive") {
    gameObject->SetActive(registry_detail::ArgumentAs<bool>(given));
    return;
  }
  if (!method) {
    LogError("Listener '" + methodName + "' was not called: " + TargetName(*object) +
             " has no registered method of that name");
    return;
  }
  if (!Fits(method->argumentKind, given)) {
    LogError("Listener '" + methodName + "' on " + TargetName(*component) +
             " was not called: its argument is of the wrong kind");
    return;
  }
  method->invoke(*component, given);
}

void FieldCodec<PersistentCall>::Read(const nlohmann::json& value, PersistentCall& field, FieldReader& reader) {
  if (!value.is_object()) {
    reader.Error("expected a listener {\"target\": {\"ref\": id}, \"method\": name, \"argument\": value}");
    return;
  }
  for (const auto& [key, entry] : value.items()) {
    FieldLocation location(reader, key);
    if (key == "target") {
      FieldCodec<Ref<Object>>::Read(entry, field.target, reader);
    } else if (key == "method") {
      FieldCodec<std::string>::Read(entry, field.methodName, reader);
    } else if (key == "argument") {
      // The integer test must precede is_number, which also accepts integers: 3 is stored as an
      // int, 3.5 as a float.
      if (entry.is_boolean()) field.argument = MethodArgument(entry.get<bool>());
      else if (entry.is_number_integer()) field.argument = MethodArgument(entry.get<int>());
      else if (entry.is_number()) field.argument = MethodArgument(entry.get<float>());
      else if (entry.is_string()) field.argument = MethodArgument(entry.get<std::string>());
      else reader.Error("expected a number, a string or true/false");
    } else {
      reader.Error("unknown key of a listener (use target, method, argument)");
    }
  }
  // Checked after the loop because keys may come in any order; an empty "method" string is
  // reported like an absent one.
  if (!value.contains("target")) reader.Error("a listener needs a \"target\" reference");
  if (field.methodName.empty()) reader.Error("a listener needs a \"method\" name");
}

}  // namespace engine
