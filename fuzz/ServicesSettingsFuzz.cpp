// The services configuration (--services): the stand-ins' scripted answers, faults and delays.
#include "engine/sdk/ServicesSettings.h"
#include "fuzz/FuzzRuntime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzRuntime fuzz("config/unused.json", "");
  engine::ParseServicesSettings(fuzz::AsText(data, size), "fuzz services");
  return 0;
}
