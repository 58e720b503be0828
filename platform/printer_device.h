#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The printers LPT1, LPT2, ... as the programs reach them. Every call is
/// safe on a printer that does not exist or is not open: it fails quietly
/// (false), never crashes.
class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  /// Opens printer n (1..255) for writing; false when it cannot be opened.
  virtual bool Open(int n) = 0;
  /// True when printer n is open and reports ready: not busy, no error.
  virtual bool Ready(int n) = 0;
  /// Writes the bytes to the open printer n; false on an error.
  virtual bool Write(int n, std::string_view bytes) = 0;
  /// Pushes what was written out to the printer; false on an error.
  virtual bool Flush(int n) = 0;
  /// Closes printer n (nothing happens when it is not open).
  virtual void Close(int n) = 0;
};

/// Where the output of one printer goes: a device or file path (such as
/// /dev/usb/lp0), or a command of the user's own that reads the output on its
/// standard input (such as "lp -d QUEUE -o raw").
struct PrinterTarget {
  enum class Kind { kDevice, kCommand };
  Kind kind = Kind::kDevice;
  std::string text;
};

/// Reads one configured target: only "|command" is a command; anything else
/// is a device or file path, blanks and all, and is never run. Blanks around
/// the text are dropped; an empty text gives a target with an empty text,
/// which no printer can be opened on.
PrinterTarget ParsePrinterTarget(std::string_view configured);

/// The real printers, each configured by its number. A path is opened for
/// appending without being created: a character device or FIFO (also behind a
/// symbolic link, as udev names printers), or a plain file that is not a
/// program and not a symbolic link. A command is run with /bin/sh -c exactly
/// as the user gave it, its output and errors going to /dev/null.
class ConfiguredPrinters : public PrinterDevice {
 public:
  explicit ConfiguredPrinters(std::map<int, PrinterTarget> targets);
  ~ConfiguredPrinters() override;
  ConfiguredPrinters(const ConfiguredPrinters&) = delete;
  ConfiguredPrinters& operator=(const ConfiguredPrinters&) = delete;

  bool Open(int n) override;
  bool Ready(int n) override;
  bool Write(int n, std::string_view bytes) override;
  bool Flush(int n) override;
  void Close(int n) override;

 private:
  struct Open_;
  std::map<int, PrinterTarget> targets_;
  std::map<int, std::unique_ptr<Open_>> open_;
  std::vector<int> children_;  ///< commands that were closed but had not ended yet
};

}  // namespace platform
