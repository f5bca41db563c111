#pragma once
// Asynchronous read-back of a texture, as a device answers it: the pixels are taken when the
// request is made, and the callback runs on the main loop in a later frame (frame step 8 of the
// next frame, Runtime::PostToMainLoop), never inside the call.
//
//   Rendering().RequestReadback(*maskRT, TextureFormat::R8, [self = Ref<Cleaner>(this)](const ReadbackResult& result) {
//     if (!self || result.hasError) return;
//     ...result.GetData()...
//   });
//
// Capture a Ref, not `this`: the owner may be gone when the answer comes. Tests make requests
// fail with FailNext(count) (the answer still comes a frame later, with hasError and no data).
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

class Runtime;

struct ReadbackResult {
  bool hasError = false;
  int width = 0;
  int height = 0;
  TextureFormat format = TextureFormat::RGBA32;
  std::vector<uint8_t> data;  // rows bottom to top, BytesPerPixel(format) bytes a pixel

  std::span<const uint8_t> GetData() const { return data; }
};

using ReadbackCallback = std::function<void(const ReadbackResult& result)>;

class ReadbackQueue {
 public:
  explicit ReadbackQueue(Runtime& runtime) : runtime_(runtime) {}

  // The texture's pixels now, converted to `format`, delivered a frame later.
  void Request(const Texture& texture, TextureFormat format, ReadbackCallback callback);
  // The next `count` requests fail.
  void FailNext(int count) { failuresToInject_ = count; }
  // Requests made and not answered yet.
  int pendingCount() const { return *pending_; }

 private:
  Runtime& runtime_;
  int failuresToInject_ = 0;
  // Shared with the posted answers, which may run after this queue is gone.
  std::shared_ptr<int> pending_ = std::make_shared<int>(0);
};

}  // namespace engine
