/*
 * Keeps one process-wide table of shaders by name, filled by registration and read by lookup. It
 * is built on first use with "Default" already in it, so registrations during static
 * initialisation work whichever source file starts first.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {

namespace {
using ShaderTable = std::unordered_map<std::string, std::unique_ptr<Shader>>;

ShaderTable& Shaders() {
  static ShaderTable shaders = [] {
    ShaderTable table;
    table["Default"] = std::make_unique<Shader>(Shader{"Default", {"_MainTex", "_Color"}, nullptr});
    return table;
  }();
  return shaders;
}
}  // namespace

bool Shader::Declares(std::string_view property) const {
  return std::find(properties.begin(), properties.end(), property) != properties.end();
}

bool RegisterShader(Shader shader) {
  auto& slot = Shaders()[shader.name];
  if (slot) LogWarning("Shader '" + shader.name + "' is registered twice; the later one stands");
  // Replacing a shader destroys the old one, so pointers FindShader gave out for this name end
  // here.
  slot = std::make_unique<Shader>(std::move(shader));
  return true;
}

const Shader* FindShader(std::string_view name) {
  auto it = Shaders().find(std::string(name));
  return it == Shaders().end() ? nullptr : it->second.get();
}

// The dereference holds because the table starts with "Default" and nothing here erases an entry.
const Shader& DefaultShader() { return *FindShader("Default"); }

}  // namespace engine
