#pragma once
// CrashReportingSdk: the crash-reporting side of the analytics SDK: its two switches.
namespace engine {

class CrashReportingSdk {
 public:
  virtual ~CrashReportingSdk() = default;
  virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
  virtual void SetCrashCollectionEnabled(bool enabled) = 0;
};

}  // namespace engine
