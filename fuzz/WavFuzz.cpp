// WAV files, as a downloaded clip is decoded.
#include "engine/audio/WavDecoder.h"
#include "fuzz/FuzzRuntime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzRuntime fuzz("audio/unused.wav", "");
  engine::DecodeWav(fuzz::AsText(data, size), "fuzz", "https://example.test/fuzz.wav");
  return 0;
}
