#pragma once
// SceneEvent<Args...>: an event with two kinds of listeners: persistent ones wired in scene data
// (PersistentCall.h), and run-time ones that code adds. Invoke calls the persistent listeners
// first, in file order, then the run-time ones in the order they were added.
// RemoveAllListeners removes only the run-time listeners: the scene's wiring stays.
//
//   button->onClick.AddListener(Ref<Object>(this), [this] { OnLevelButtonClicked(data); });
//
// A run-time listener added with an owner is dropped once the owner is destroyed. Adding or
// removing listeners while the event runs is safe (Event.h). Takes no argument or one; a single
// int, float, std::string or bool argument is also passed to persistent calls that give none.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/FieldCodec.h"
#include "engine/ui/PersistentCall.h"

namespace engine {

template <class... Args>
class SceneEvent {
  static_assert(sizeof...(Args) <= 1, "a scene event takes no argument or one");

 public:
  using Listener = std::function<void(Args...)>;

  SceneEvent() = default;
  // A copy (Instantiate) takes the scene's wiring only, never the run-time listeners.
  SceneEvent(const SceneEvent& other) : persistentCalls(other.persistentCalls) {}
  SceneEvent& operator=(const SceneEvent& other) {
    persistentCalls = other.persistentCalls;
    return *this;
  }

  std::vector<PersistentCall> persistentCalls;

  EventConnection AddListener(Listener listener) { return listeners_.Add(std::move(listener)); }
  EventConnection AddListener(Ref<Object> owner, Listener listener) {
    return listeners_.Add(owner, std::move(listener));
  }
  void RemoveListener(EventConnection connection) { listeners_.Remove(connection); }
  void RemoveAllListeners() { listeners_.RemoveAll(); }

  int GetPersistentEventCount() const { return static_cast<int>(persistentCalls.size()); }
  int runtimeListenerCount() const { return static_cast<int>(listeners_.Count()); }

  void Invoke(Args... args) {
    const MethodArgument eventArgument = AsMethodArgument(args...);
    // A copy: a listener may rewire the event.
    const std::vector<PersistentCall> calls = persistentCalls;
    for (const PersistentCall& call : calls) call.Invoke(eventArgument);
    listeners_.Invoke(args...);
  }

 private:
  static MethodArgument AsMethodArgument() { return {}; }
  template <class A>
  static MethodArgument AsMethodArgument(const A& value) {
    if constexpr (std::is_same_v<A, int> || std::is_same_v<A, float> || std::is_same_v<A, bool> ||
                  std::is_same_v<A, std::string>) {
      return MethodArgument(value);
    } else {
      return {};
    }
  }

  Event<Args...> listeners_;
};

// Scene data: a list of persistent calls.
template <class... Args>
struct FieldCodec<SceneEvent<Args...>> {
  static void Read(const nlohmann::json& value, SceneEvent<Args...>& field, FieldReader& reader) {
    FieldCodec<std::vector<PersistentCall>>::Read(value, field.persistentCalls, reader);
  }
  static void Remap(SceneEvent<Args...>& field, const CloneMap& map) {
    FieldCodec<std::vector<PersistentCall>>::Remap(field.persistentCalls, map);
  }
};

}  // namespace engine
