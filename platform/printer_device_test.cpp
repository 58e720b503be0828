/*
 * Tests ConfiguredPrinters and ParsePrinterTarget on real files, symbolic links, character devices
 * and shell commands in a per-test temporary directory. Device and Command build targets directly.
 * Other tests go through ParsePrinterTarget to show that only a leading "|" makes a command.
 * Output is checked by reading back what the printers or commands wrote, and the refusal tests
 * check that a refused path was neither created nor changed.
 */
#include "platform/printer_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

struct PrinterDeviceTest : ::testing::Test {
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("mirvak_printer_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  PrinterTarget Device(const fs::path& path) {
    return {PrinterTarget::Kind::kDevice, path.string()};
  }
  PrinterTarget Command(const std::string& command) {
    return {PrinterTarget::Kind::kCommand, command};
  }

  fs::path dir;
};

TEST_F(PrinterDeviceTest, ConfiguredTargets) {
  const struct {
    const char* text;
    PrinterTarget::Kind kind;
    const char* target;
  } cases[] = {
      {"/dev/usb/lp0", PrinterTarget::Kind::kDevice, "/dev/usb/lp0"},
      {"  /dev/lp0  ", PrinterTarget::Kind::kDevice, "/dev/lp0"},
      {"| /usr/local/bin/print", PrinterTarget::Kind::kCommand, "/usr/local/bin/print"},
      {"|lp -d QUEUE -o raw", PrinterTarget::Kind::kCommand, "lp -d QUEUE -o raw"},
      // Without the "|" nothing is ever run, however much it looks like a command.
      {"lp -d QUEUE -o raw", PrinterTarget::Kind::kDevice, "lp -d QUEUE -o raw"},
      {"/usr/bin/lp -d Q", PrinterTarget::Kind::kDevice, "/usr/bin/lp -d Q"},
      {"/home/op/print out.txt ", PrinterTarget::Kind::kDevice, "/home/op/print out.txt"},
      {"lpr", PrinterTarget::Kind::kDevice, "lpr"},
      {"PRN.TXT", PrinterTarget::Kind::kDevice, "PRN.TXT"},
      {"", PrinterTarget::Kind::kDevice, ""},
  };
  // Each case is checked on both the kind and the trimmed text, with the raw text printed on any
  // failure.
  for (const auto& c : cases) {
    const PrinterTarget t = ParsePrinterTarget(c.text);
    EXPECT_EQ(t.kind, c.kind) << c.text;
    EXPECT_EQ(t.text, c.target) << c.text;
  }
}

TEST_F(PrinterDeviceTest, FileAsDeviceGetsWhatIsWritten) {
  const fs::path out = dir / "printer.out";
  // The file is created first, since a device path is never created; the printer appends to it.
  std::ofstream(out) << "";
  ConfiguredPrinters printers({{1, Device(out)}});
  ASSERT_TRUE(printers.Open(1));
  // A plain file answers no printer status query, so readiness comes from poll, which always
  // reports a regular file writable.
  EXPECT_TRUE(printers.Ready(1));
  EXPECT_TRUE(printers.Write(1, "QSO line\r\n"));
  EXPECT_TRUE(printers.Flush(1));
  printers.Close(1);
  // Reopening appends after what the first run wrote, as the final contents show.
  ASSERT_TRUE(printers.Open(1));
  EXPECT_TRUE(printers.Write(1, "second\r\n"));
  printers.Close(1);
  EXPECT_EQ(ReadFile(out), "QSO line\r\nsecond\r\n");
  // Closed, the printer takes nothing.
  EXPECT_FALSE(printers.Ready(1));
  EXPECT_FALSE(printers.Write(1, "x"));
  EXPECT_FALSE(printers.Flush(1));
}

TEST_F(PrinterDeviceTest, DevicesThatAreNotThereOrArePrograms) {
  const fs::path missing = dir / "lp9";
  const fs::path program = dir / "program";
  std::ofstream(program) << "#!/bin/sh\n";
  // The owner's execute bit makes this a program, which is refused even though it is a plain file.
  fs::permissions(program, fs::perms::owner_all);
  ConfiguredPrinters printers({{1, Device(missing)}, {2, Device(program)}, {3, Device(dir)}});
  EXPECT_FALSE(printers.Open(1));
  EXPECT_FALSE(fs::exists(missing));  // never created
  EXPECT_FALSE(printers.Open(2));
  EXPECT_EQ(ReadFile(program), "#!/bin/sh\n");
  EXPECT_FALSE(printers.Open(3));
  // Number 4 has no target configured: Open and Ready give false, and Close does nothing.
  EXPECT_FALSE(printers.Open(4));  // not configured
  EXPECT_FALSE(printers.Ready(4));
  printers.Close(4);
}

TEST_F(PrinterDeviceTest, PathWithABlankIsAFileAndNeverRunsAProgram) {
  // "my" is a program and "my printer" a file: the entry names the file.
  const fs::path program = dir / "my";
  const fs::path ran = dir / "ran";
  std::ofstream(program) << "#!/bin/sh\ntouch '" << ran.string() << "'\n";
  fs::permissions(program, fs::perms::owner_all);
  const fs::path file = dir / "my printer";
  std::ofstream(file) << "old\n";
  // Parsed rather than built, so the path with a blank goes through ParsePrinterTarget and comes
  // out as a device.
  ConfiguredPrinters printers({{1, ParsePrinterTarget(file.string())}});
  ASSERT_TRUE(printers.Open(1));
  EXPECT_TRUE(printers.Write(1, "QSO line\r\n"));
  printers.Close(1);
  EXPECT_EQ(ReadFile(file), "old\nQSO line\r\n");
  // Gives a program started by mistake time to create the mark.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(ran));
}

TEST_F(PrinterDeviceTest, LinksAreFollowedToDevicesOnly) {
  const fs::path other = dir / "other.txt";
  std::ofstream(other) << "keep\n";
  fs::create_symlink(other, dir / "to_file");
  fs::create_symlink("/dev/null", dir / "to_device");
  ConfiguredPrinters printers({{1, Device(dir / "to_file")}, {2, Device(dir / "to_device")}});
  // This link leads to a plain file, so it is refused and the file keeps its contents.
  EXPECT_FALSE(printers.Open(1));
  EXPECT_EQ(ReadFile(other), "keep\n");
  ASSERT_TRUE(printers.Open(2));
  EXPECT_TRUE(printers.Write(2, "gone"));
  printers.Close(2);
}

TEST_F(PrinterDeviceTest, CharacterDeviceIsReady) {
  ConfiguredPrinters printers({{1, Device("/dev/null")}});
  ASSERT_TRUE(printers.Open(1));
  // /dev/null answers no printer status query either, so its readiness also comes from poll.
  EXPECT_TRUE(printers.Ready(1));
  EXPECT_TRUE(printers.Write(1, "gone"));
  printers.Close(1);
}

TEST_F(PrinterDeviceTest, CommandReadsThePrintout) {
  const fs::path out = dir / "spool.txt";
  {
    ConfiguredPrinters printers({{2, Command("cat > '" + out.string() + "'")}});
    ASSERT_TRUE(printers.Open(2));
    EXPECT_TRUE(printers.Ready(2));
    EXPECT_TRUE(printers.Write(2, "line one\r\n"));
    // This is more than a pipe usually holds, so the write has to wait for cat to read before it
    // can finish.
    EXPECT_TRUE(printers.Write(2, std::string(100000, 'x')));  // more than a pipe holds
    // A command has nothing to sync, so Flush just gives true.
    EXPECT_TRUE(printers.Flush(2));
    printers.Close(2);
  }  // waits for a command that is still at work
  EXPECT_EQ(ReadFile(out), "line one\r\n" + std::string(100000, 'x'));
}

TEST_F(PrinterDeviceTest, CommandThatEndsAtOnceDoesNotHarmTheProgram) {
  ConfiguredPrinters printers({{1, Command("exit 3")}, {2, Command("no-such-command-here")}});
  for (int n : {1, 2}) {
    ASSERT_TRUE(printers.Open(n)) << n;
    // Gives both shells time to end: one exits at once, and the other fails to find its command.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Ready reaps the ended child and reports not ready; the later Close then finds it gone and
    // does not wait.
    EXPECT_FALSE(printers.Ready(n)) << n;
    // Writing into the closed pipe fails instead of killing the program.
    EXPECT_FALSE(printers.Write(n, std::string(100000, 'x'))) << n;
    printers.Close(n);
  }
}

TEST_F(PrinterDeviceTest, CommandTextIsGivenToTheShellAsWritten) {
  const fs::path out = dir / "args.txt";
  // The user's own pipeline, quoting and all.
  {
    ConfiguredPrinters printers(
        {{1, Command("tr a-z A-Z | sed 's/^/> /' > '" + out.string() + "'")}});
    ASSERT_TRUE(printers.Open(1));
    EXPECT_TRUE(printers.Write(1, "hello\n"));
    printers.Close(1);
  }
  // The shell ran the pipeline and the quoted redirection as written: tr upper-cased the text and
  // sed put "> " in front of the line.
  EXPECT_EQ(ReadFile(out), "> HELLO\n");
}

}  // namespace
}  // namespace platform
