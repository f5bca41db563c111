/*
 * Hook calls become lines in one process-wide list, and static registration gives the behaviour
 * and its members the names by which they can be looked up.
 */
#include "tests/support/Journal.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"

namespace engine::testing {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void JournalBehaviour::Write(const char* hook) {
  Journal().push_back(gameObject().name() + "." + hook);
  // The entry is written first, so "A.Awake" is in the journal before the object A asks for its
  // own destruction.
  if (destroyInAwake && std::string(hook) == "Awake") Destroy(&gameObject());
}

namespace {
[[maybe_unused]] const auto journalType = RegisterType<JournalBehaviour>("JournalBehaviour")
                                              .Base<Behaviour>()
                                              .Field("destroyInAwake", &JournalBehaviour::destroyInAwake)
                                              .Method("Mark", &JournalBehaviour::Mark);
}  // namespace

}  // namespace engine::testing
