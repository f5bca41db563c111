/*
 * Collects module factories in one list, then builds the modules from a sorted copy, so
 * registration order does not matter.
 */
#include "engine/runtime/ModuleRegistry.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace engine {

namespace {
struct Registration {
  ModuleOrder order;
  ModuleFactory factory;
};

std::vector<Registration>& Registrations() {
  // Created on the first call, so registrations made during static initialisation find it ready,
  // whichever .cpp is initialised first.
  static std::vector<Registration> registrations;
  return registrations;
}
}  // namespace

void RegisterModule(ModuleOrder order, ModuleFactory factory) {
  assert(std::none_of(Registrations().begin(), Registrations().end(),
                      [order](const Registration& other) { return other.order == order; }) &&
         "two modules registered with one ModuleOrder");
  Registrations().push_back(Registration{order, std::move(factory)});
}

std::vector<std::unique_ptr<Module>> CreateRegisteredModules(Runtime& runtime) {
  std::vector<Registration> sorted = Registrations();
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Registration& a, const Registration& b) { return a.order < b.order; });
  std::vector<std::unique_ptr<Module>> modules;
  for (const Registration& registration : sorted) {
    // A factory may return null; its module is then left out, and the result holds no null
    // entries.
    if (auto module = registration.factory(runtime)) modules.push_back(std::move(module));
  }
  return modules;
}

}  // namespace engine
