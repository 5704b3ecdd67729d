// Every test runs with content faults stopping the run, as a debug build does, so that a
// malformed piece of authored content fails the test that meets it.
#include <gtest/gtest.h>

#include "platform/ContentFault.h"

namespace {

class StopOnContentFaults : public ::testing::Environment {
 public:
  void SetUp() override { platform::stopOnContentFaults = true; }
};

const auto* const environment =
    ::testing::AddGlobalTestEnvironment(new StopOnContentFaults);  // owned by the framework

}  // namespace
