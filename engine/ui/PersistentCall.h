#pragma once
// PersistentCall: a listener wired in scene data, called through the type registry:
//
//   "onClick": [ { "target": {"ref": 12}, "method": "SkipLevel", "argument": 3 } ]
//
// `target` names a component (that component is called) or an object (its first component
// whose type registers the method; "SetActive" with a bool shows or hides the object itself
// when none of its components has a method of that name). `argument` is optional: a whole number (int), another
// number (float), a string or a bool; it is converted to the method's argument type, numbers
// and bools among themselves. Without one, the method gets the event's own argument when the
// event has one, else its type's default.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/MethodArgument.h"

namespace engine {

struct PersistentCall {
  Ref<Object> target;
  std::string methodName;
  MethodArgument argument;

  // A missing target, an unknown method or an argument of the wrong kind is logged and the call
  // is skipped.
  void Invoke(const MethodArgument& eventArgument) const;
};

template <>
struct FieldCodec<PersistentCall> {
  static void Read(const nlohmann::json& value, PersistentCall& field, FieldReader& reader);
  static void Remap(PersistentCall& field, const CloneMap& map) { FieldCodec<Ref<Object>>::Remap(field.target, map); }
};

}  // namespace engine
