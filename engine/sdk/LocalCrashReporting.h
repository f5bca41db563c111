#pragma once
// LocalCrashReporting: crash reporting on this machine keeps its switches (there is no service
// to report to); a scripted call may throw, as the analytics settings say.
#include "engine/sdk/CrashReportingSdk.h"
#include "engine/sdk/ScriptedCalls.h"

namespace engine {

class LocalCrashReporting final : public CrashReportingSdk {
 public:
  // `calls` (shared by the analytics SDK's three sides) must outlive this.
  explicit LocalCrashReporting(ScriptedCalls& calls) : calls_(calls) {}

  void SetReportUncaughtExceptionsAsFatal(bool fatal) override {
    calls_.Enter("SetReportUncaughtExceptionsAsFatal");
    reportsUncaughtAsFatal_ = fatal;
  }
  void SetCrashCollectionEnabled(bool enabled) override {
    calls_.Enter("SetCrashCollectionEnabled");
    collectionEnabled_ = enabled;
  }

  bool reportsUncaughtAsFatal() const { return reportsUncaughtAsFatal_; }
  bool collectionEnabled() const { return collectionEnabled_; }

 private:
  ScriptedCalls& calls_;
  bool reportsUncaughtAsFatal_ = false;
  bool collectionEnabled_ = false;
};

}  // namespace engine
