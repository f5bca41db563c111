#pragma once
// What the SDK stand-ins hand back: the end of an asynchronous task, a scripted fault, and the
// exception a scripted call throws. Game code catches SdkError around the calls that the real
// SDKs document as throwing; nothing lets it escape a frame.
#include <stdexcept>
#include <string>

namespace engine {

// The end of an asynchronous SDK task: success, or a fault with the SDK's message.
struct SdkTaskResult {
  bool faulted = false;
  std::string error;
};

// A scripted failure of one SDK call: the code and message the SDK would report.
struct SdkFault {
  int code = 1;
  std::string message;
};

class SdkError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
