// Data assets (the level catalogue and the other typed JSON assets), by the type the file names.
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "engine/runtime/Runtime.h"
#include "fuzz/FuzzRuntime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzRuntime fuzz("data/Fuzz.json", fuzz::AsText(data, size));
  fuzz.runtime().assets.Load<engine::DataAsset>("data/Fuzz.json");
  return 0;
}
