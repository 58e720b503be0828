/*
 * Drives WaitForPrinter on a screen fixture with a fake printer whose printers map decides which
 * numbers can be opened and whose busyPolls sets how many polls report not ready. The checks cover
 * the open, poll, flush and close counters, the milliseconds slept on the fake clock, the terminal
 * shots, and a screen dump compared before and after.
 */
#include "core/files/printer_wait.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_printer.h"
#include "screen/screen_fixture.h"

namespace core {
namespace {

struct PrinterWaitTest : screen::testing::ScreenFixture {
  platform::fake::FakePrinter printer;
};

TEST_F(PrinterWaitTest, NoPrinterOpensAndShowsNothing) {
  // Printer 1 exists, but number 0 returns before any open, box or refresh.
  printer.printers[1] = {};
  const std::string before = s.Dump();
  WaitForPrinter(s, printer, 0);
  EXPECT_EQ(printer.openCalls, 0);
  EXPECT_TRUE(terminal.shots.empty());
  EXPECT_EQ(s.Dump(), before);
}

TEST_F(PrinterWaitTest, ReadyPrinterEndsTheWaitAfterOnePoll) {
  printer.printers[2] = {};
  const std::string before = s.Dump();
  WaitForPrinter(s, printer, 2);
  const auto& p = printer.printers[2];
  EXPECT_EQ(p.opens, 1);
  // Ready at the first poll, so the loop ends without any sleep.
  EXPECT_EQ(p.polls, 1);
  EXPECT_EQ(p.flushes, 1);
  EXPECT_EQ(p.closes, 1);
  EXPECT_FALSE(p.isOpen);
  EXPECT_EQ(clock.slept, 0);
  // One refresh shows the box; the equal dump afterwards shows the screen was put back.
  ASSERT_EQ(terminal.shots.size(), 1u);
  EXPECT_NE(ShotRows(0, 1, 25).find("Looking for printer"), std::string::npos);
  EXPECT_EQ(s.Dump(), before);
}

TEST_F(PrinterWaitTest, BusyPrinterIsPolledEveryMillisecond) {
  const struct {
    int busyPolls;
    int polls;
    int flushes;
    int slept;
  } cases[] = {{5, 6, 1, 5}, {1999, 2000, 1, 1999}, {2000, 2000, 0, 2000}, {-1, 2000, 0, 2000}};
  for (const auto& c : cases) {
    printer.printers[1] = {};
    printer.printers[1].busyPolls = c.busyPolls;
    clock.slept = 0;
    WaitForPrinter(s, printer, 1);
    const auto& p = printer.printers[1];
    EXPECT_EQ(p.polls, c.polls) << c.busyPolls;
    EXPECT_EQ(p.flushes, c.flushes) << c.busyPolls;
    EXPECT_EQ(clock.slept, c.slept) << c.busyPolls;
    EXPECT_EQ(p.closes, 1) << c.busyPolls;
  }
}

TEST_F(PrinterWaitTest, PrinterThatCannotBeOpenedIsNotWaitedFor) {
  const std::string before = s.Dump();
  // Printer 3 is not in the map, so Open fails: one open call, no sleep, and the screen is
  // unchanged.
  WaitForPrinter(s, printer, 3);
  EXPECT_EQ(printer.openCalls, 1);
  EXPECT_EQ(clock.slept, 0);
  EXPECT_EQ(s.Dump(), before);
}

}  // namespace
}  // namespace core
