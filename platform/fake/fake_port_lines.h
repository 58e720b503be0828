#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/fake/fake_clock.h"
#include "platform/port_lines.h"

namespace platform::fake {

/// A keying port that records every byte written, with the fake clock's
/// time, and answers reads with what the register holds.
class FakePortLines : public PortLines {
 public:
  struct Written {
    int64_t ms;
    PortRegister reg;
    uint8_t value;
    bool operator==(const Written&) const = default;
  };

  explicit FakePortLines(FakeClock& clock) : clock_(clock) {}

  bool Write(PortRegister reg, uint8_t value) override {
    ++attempts;
    if (failFrom && writes.size() >= *failFrom) return false;
    writes.push_back({clock_.ms, reg, value});
    registers[reg] = value;
    return true;
  }
  std::optional<uint8_t> Read(PortRegister reg) override {
    ++reads;
    return registers[reg];
  }

  std::vector<Written> writes;
  /// What each register holds; a test may preset one (the control register's
  /// other bits for a read-modify-write).
  std::map<PortRegister, uint8_t> registers;
  int reads = 0;
  /// Every Write, the refused ones too.
  int attempts = 0;
  /// From this many writes on the port refuses every write (a pulled USB adapter).
  std::optional<size_t> failFrom;

 private:
  FakeClock& clock_;
};

}  // namespace platform::fake
