// Language files, read as the text lookup reads the player's language (English by default).
#include "fuzz/FuzzRuntime.h"
#include "game/framework/QRVLocalizationSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzRuntime fuzz("resources/language/EnglishVornel.json", fuzz::AsText(data, size));
  game::QRVLocalizationSystem::GetText("Play");
  return 0;
}
