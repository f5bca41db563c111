/*
 * Stores one description per registered type and finds it by name or by C++ type. Searches for
 * fields and methods follow the base types through the registry, and the record functions use the
 * fields found to fill a record from JSON or remap its references.
 */
#include "engine/scene/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace engine {

// Built on first use, so static initialisers in other .cpp files can register in whatever order
// they run.
TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

// Each TypeInfo has its own heap allocation, so the returned reference, which TypeBuilder goes on
// filling, survives rehashing as more types are added.
TypeInfo& TypeRegistry::Add(std::string name, std::type_index type) {
  auto [it, inserted] = byName_.try_emplace(name, nullptr);
  if (!inserted) {
    LogError("Type registered twice: " + name + " (the second registration replaces the first)");
  }
  it->second = std::make_unique<TypeInfo>();
  it->second->name = std::move(name);
  it->second->type = type;
  byType_[type] = it->second.get();
  return *it->second;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

void TypeRegistry::AddEnum(std::type_index type, std::vector<std::pair<std::string, int>> names) {
  enums_[type] = std::move(names);
}

const std::vector<std::pair<std::string, int>>* TypeRegistry::EnumNames(std::type_index type) const {
  auto it = enums_.find(type);
  return it == enums_.end() ? nullptr : &it->second;
}

// The base is looked up on each call rather than stored as a pointer, so a derived type may
// register before its base. typeid(void) means no base; an unregistered base also ends the chain.
const TypeInfo* TypeInfo::base() const {
  if (baseType == std::type_index(typeid(void))) return nullptr;
  return TypeRegistry::Global().Find(baseType);
}

// The nearest type wins, so a field hides one of the same name in a base.
const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const TypeInfo* at = this; at; at = at->base()) {
    for (const FieldInfo& field : at->fields) {
      if (field.name == fieldName) return &field;
    }
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
  for (const TypeInfo* at = this; at; at = at->base()) {
    for (const MethodInfo& method : at->methods) {
      if (method.name == methodName) return &method;
    }
  }
  return nullptr;
}

// The chain is collected from derived to base, then walked backwards. Fields of the same name are
// all kept, unlike in FindField.
std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* at = this; at; at = at->base()) chain.push_back(at);
  std::vector<const FieldInfo*> all;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    for (const FieldInfo& field : (*it)->fields) all.push_back(&field);
  }
  return all;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* at = this; at; at = at->base()) {
    if (at == &other) return true;
  }
  return false;
}

// The JSON keys drive the reading, so fields not mentioned keep their current values. An unknown
// key is reported and the rest are still read.
void ReadRecord(const TypeInfo& type, void* record, const nlohmann::json& value, FieldReader& reader) {
  if (!value.is_object()) {
    reader.Error("expected an object of " + type.name + " fields, found " +
                 codec_detail::JsonTypeName(value));
    return;
  }
  for (const auto& [key, fieldValue] : value.items()) {
    const FieldInfo* field = type.FindField(key);
    // Set before the check so that an unknown-field error is raised with its key in place.
    FieldLocation location(reader, key);
    if (!field) {
      reader.Error("unknown field of " + type.name);
      continue;
    }
    field->read(record, fieldValue, reader);
  }
}

void RemapRecord(const TypeInfo& type, void* record, const CloneMap& map) {
  for (const FieldInfo* field : type.AllFields()) field->remap(record, map);
}

namespace registry_detail {
// An int of 2 gives true; a float or string gives false.
template <>
bool ArgumentAs<bool>(const MethodArgument& argument) {
  if (auto* b = std::get_if<bool>(&argument.value)) return *b;
  if (auto* i = std::get_if<int>(&argument.value)) return *i != 0;
  return false;
}
// A float is cut towards zero: 2.9 gives 2 and -2.9 gives -2.
template <>
int ArgumentAs<int>(const MethodArgument& argument) {
  if (auto* i = std::get_if<int>(&argument.value)) return *i;
  if (auto* f = std::get_if<float>(&argument.value)) return static_cast<int>(*f);
  if (auto* b = std::get_if<bool>(&argument.value)) return *b ? 1 : 0;
  return 0;
}
// A bool isn't converted here and gives 0, whereas the int version turns true into 1.
template <>
float ArgumentAs<float>(const MethodArgument& argument) {
  if (auto* f = std::get_if<float>(&argument.value)) return *f;
  if (auto* i = std::get_if<int>(&argument.value)) return static_cast<float>(*i);
  return 0.0f;
}
template <>
std::string ArgumentAs<std::string>(const MethodArgument& argument) {
  if (auto* s = std::get_if<std::string>(&argument.value)) return *s;
  return {};
}

void LoadAsDataAsset(std::type_index type) { AssetDatabase::ShareLoader(type, typeid(DataAsset)); }
}  // namespace registry_detail

}  // namespace engine
