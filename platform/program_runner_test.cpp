#include "platform/program_runner.h"

#include <gtest/gtest.h>

#include <chrono>

namespace platform {
namespace {

TEST(ProgramRunnerTest, RunsWithoutAShellAndGivesItsExitAndTheTimeLimit) {
  EXPECT_TRUE(ProgramOnPath("sh"));
  EXPECT_FALSE(ProgramOnPath("no-such-program-of-mirvak"));
  EXPECT_FALSE(ProgramOnPath("/bin/sh"));
  EXPECT_TRUE(RunProgram({"true"}, 5000));
  EXPECT_FALSE(RunProgram({"false"}, 5000));
  EXPECT_FALSE(RunProgram({"no-such-program-of-mirvak"}, 5000));
  // An argument is only ever an argument: "true; false" is no command.
  EXPECT_FALSE(RunProgram({"true; false"}, 5000));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(RunProgram({"sleep", "5"}, 200));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace platform
