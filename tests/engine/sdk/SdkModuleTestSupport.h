#pragma once
// A headless Runtime with its SDK stand-ins scripted from JSON text (the services file's form).
#include <string_view>

#include <gtest/gtest.h>

#include "engine/sdk/SdkModule.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {

class SdkTest : public ::testing::Test {
 protected:
  TestRuntime test;
  SdkModule& sdk = *test.runtime().FindModule<SdkModule>();
  LocalSdks& local = sdk.local();

  // Replaces every setting (those not given take their defaults, not the shipped file's).
  void Script(std::string_view json) { sdk.settings() = ParseServicesSettings(json, "test services"); }
};

}  // namespace engine::testing
