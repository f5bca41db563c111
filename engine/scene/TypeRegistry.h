#pragma once
// The type registry: every component, data-asset and record type registers once, in its own
// .cpp, with its type name, its editor fields and the methods that scene data or calls by name
// may invoke. One registration serves the scene loader, Instantiate (field copies), button
// wiring, animation events, Invoke and SendMessage.
//
//   [[maybe_unused]] const auto registration = RegisterType<Lv3_Ring>("Lv3_Ring")
//       .Base<Behaviour>()
//       .Field("speed", &Lv3_Ring::speed)
//       .Method("Spin", &Lv3_Ring::Spin);
//
// Registration happens during static initialisation; afterwards the registry is read-only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/DataAsset.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/MethodArgument.h"

namespace engine {

struct FieldInfo {
  std::string name;
  std::function<void(void* record, const nlohmann::json& value, FieldReader& reader)> read;
  std::function<void(void* destination, const void* source)> copy;
  std::function<void(void* record, const CloneMap& map)> remap;
};

enum class MethodArgumentKind { None, Int, Float, String, Bool };

struct MethodInfo {
  std::string name;
  MethodArgumentKind argumentKind = MethodArgumentKind::None;
  std::function<void(Component& self, const MethodArgument& argument)> invoke;
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::type_index baseType = typeid(void);
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  std::function<std::unique_ptr<Component>()> createComponent;    // component types
  std::function<std::shared_ptr<DataAsset>()> createDataAsset;   // data-asset types

  const TypeInfo* base() const;
  // Searches this type, then its bases.
  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
  // Fields of the bases first, then this type's.
  std::vector<const FieldInfo*> AllFields() const;
  bool IsA(const TypeInfo& other) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Global();

  TypeInfo& Add(std::string name, std::type_index type);
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Find() const {
    return Find(std::type_index(typeid(T)));
  }

  // Enum names, so scene files may write "Kinematic" as well as 2.
  void AddEnum(std::type_index type, std::vector<std::pair<std::string, int>> names);
  const std::vector<std::pair<std::string, int>>* EnumNames(std::type_index type) const;

 private:
  std::unordered_map<std::string, std::unique_ptr<TypeInfo>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
  std::unordered_map<std::type_index, std::vector<std::pair<std::string, int>>> enums_;
};

// Reads and remaps a registered record type (used by FieldCodec for class-typed fields).
void ReadRecord(const TypeInfo& type, void* record, const nlohmann::json& value, FieldReader& reader);
void RemapRecord(const TypeInfo& type, void* record, const CloneMap& map);

namespace registry_detail {
template <class F>
struct MemberFunctionArgument;
template <class C>
struct MemberFunctionArgument<void (C::*)()> { using Type = void; };
template <class C, class A>
struct MemberFunctionArgument<void (C::*)(A)> { using Type = std::remove_cvref_t<A>; };

template <class A>
constexpr MethodArgumentKind KindOf() {
  if constexpr (std::is_same_v<A, void>) return MethodArgumentKind::None;
  else if constexpr (std::is_same_v<A, bool>) return MethodArgumentKind::Bool;
  else if constexpr (std::is_same_v<A, int>) return MethodArgumentKind::Int;
  else if constexpr (std::is_same_v<A, float>) return MethodArgumentKind::Float;
  else if constexpr (std::is_same_v<A, std::string>) return MethodArgumentKind::String;
  else static_assert(sizeof(A) == 0, "methods take no argument or one int, float, string or bool");
}

// The argument as the method's type; numbers convert, anything else gives the default value.
template <class A>
A ArgumentAs(const MethodArgument& argument);
template <> bool ArgumentAs<bool>(const MethodArgument& argument);
template <> int ArgumentAs<int>(const MethodArgument& argument);
template <> float ArgumentAs<float>(const MethodArgument& argument);
template <> std::string ArgumentAs<std::string>(const MethodArgument& argument);

// Files of a data-asset type load through the one data-asset loader (the file names its type).
void LoadAsDataAsset(std::type_index type);
}  // namespace registry_detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(&info) {}

  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_->baseType = typeid(B);
    return *this;
  }

  template <class M, class C>
  TypeBuilder& Field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    info_->fields.push_back(FieldInfo{
        std::move(name),
        [member](void* record, const nlohmann::json& value, FieldReader& reader) {
          FieldCodec<M>::Read(value, static_cast<T*>(record)->*member, reader);
        },
        [member](void* destination, const void* source) {
          static_cast<T*>(destination)->*member = static_cast<const T*>(source)->*member;
        },
        [member](void* record, const CloneMap& map) {
          FieldCodec<M>::Remap(static_cast<T*>(record)->*member, map);
        }});
    return *this;
  }

  // A field behind a getter and a setter (for state that must stay consistent, like a pose).
  template <class G, class S>
  TypeBuilder& Property(std::string name, G (T::*getter)() const, void (T::*setter)(S)) {
    using V = std::remove_cvref_t<G>;
    info_->fields.push_back(FieldInfo{
        std::move(name),
        [getter, setter](void* record, const nlohmann::json& value, FieldReader& reader) {
          T& self = *static_cast<T*>(record);
          V v = (self.*getter)();
          FieldCodec<V>::Read(value, v, reader);
          (self.*setter)(v);
        },
        [getter, setter](void* destination, const void* source) {
          (static_cast<T*>(destination)->*setter)((static_cast<const T*>(source)->*getter)());
        },
        [](void*, const CloneMap&) {}});
    return *this;
  }

  template <class F>
  TypeBuilder& Method(std::string name, F method) {
    using A = typename registry_detail::MemberFunctionArgument<F>::Type;
    MethodInfo info{std::move(name), registry_detail::KindOf<A>(), nullptr};
    info.invoke = [method](Component& self, const MethodArgument& argument) {
      T& target = static_cast<T&>(self);
      if constexpr (std::is_same_v<A, void>) {
        (void)argument;
        (target.*method)();
      } else {
        (target.*method)(registry_detail::ArgumentAs<A>(argument));
      }
    };
    info_->methods.push_back(std::move(info));
    return *this;
  }

 private:
  TypeInfo* info_;
};

template <class T>
TypeBuilder<T> RegisterType(std::string name) {
  TypeInfo& info = TypeRegistry::Global().Add(std::move(name), typeid(T));
  if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                std::is_default_constructible_v<T>) {
    info.createComponent = [] { return std::unique_ptr<Component>(new T()); };
  }
  if constexpr (std::is_base_of_v<DataAsset, T> && !std::is_abstract_v<T>) {
    info.createDataAsset = [] { return std::shared_ptr<DataAsset>(new T()); };
    registry_detail::LoadAsDataAsset(typeid(T));
  }
  return TypeBuilder<T>(info);
}

template <class E>
void RegisterEnum(std::vector<std::pair<std::string, E>> names) {
  static_assert(std::is_enum_v<E>);
  std::vector<std::pair<std::string, int>> asInts;
  for (auto& [name, value] : names) asInts.emplace_back(name, static_cast<int>(value));
  TypeRegistry::Global().AddEnum(typeid(E), std::move(asInts));
}

}  // namespace engine
