#pragma once
// The optional argument of a method called by name (button wiring, animation events, Invoke,
// SendMessage): nothing, an int, a float, a string or a bool.
#include <string>
#include <variant>

namespace engine {

struct MethodArgument {
  std::variant<std::monostate, int, float, std::string, bool> value;

  MethodArgument() = default;
  MethodArgument(int v) : value(v) {}
  MethodArgument(float v) : value(v) {}
  MethodArgument(std::string v) : value(std::move(v)) {}
  MethodArgument(const char* v) : value(std::string(v)) {}
  MethodArgument(bool v) : value(v) {}

  bool empty() const { return std::holds_alternative<std::monostate>(value); }
};

}  // namespace engine
