/*
 * Forwards a component's identity queries to its GameObject, which must already be set.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

// typeid of the dereferenced object gives the most derived type, not Component.
const TypeInfo* Component::typeInfo() const { return TypeRegistry::Global().Find(typeid(*this)); }

}  // namespace engine
