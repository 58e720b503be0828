#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/printer_device.h"

namespace platform::fake {

/// Printers a test sets up: which exist, after how many polls they report
/// ready, and what was written to them.
class FakePrinter : public PrinterDevice {
 public:
  struct Printer {
    bool exists = true;
    int busyPolls = 0;  ///< polls answered "not ready" before it is ready (-1: never)
    bool isOpen = false;
    int opens = 0;
    int polls = 0;
    int flushes = 0;
    int closes = 0;
    std::string written;
  };

  bool Open(int n) override {
    ++openCalls;
    Printer* p = Find(n);
    if (p == nullptr || !p->exists) return false;
    p->isOpen = true;
    ++p->opens;
    return true;
  }
  bool Ready(int n) override {
    Printer* p = Find(n);
    if (p == nullptr || !p->isOpen) return false;
    ++p->polls;
    return p->busyPolls >= 0 && p->polls > p->busyPolls;
  }
  bool Write(int n, std::string_view bytes) override {
    Printer* p = Find(n);
    if (p == nullptr || !p->isOpen) return false;
    p->written += bytes;
    return true;
  }
  bool Flush(int n) override {
    Printer* p = Find(n);
    if (p == nullptr || !p->isOpen) return false;
    ++p->flushes;
    return true;
  }
  void Close(int n) override {
    Printer* p = Find(n);
    if (p == nullptr || !p->isOpen) return;
    p->isOpen = false;
    ++p->closes;
  }

  /// Printers by number; a number not set up does not exist.
  std::map<int, Printer> printers;
  /// Every Open, including those of printers that do not exist.
  int openCalls = 0;

 private:
  Printer* Find(int n) {
    auto it = printers.find(n);
    return it == printers.end() ? nullptr : &it->second;
  }
};

}  // namespace platform::fake
