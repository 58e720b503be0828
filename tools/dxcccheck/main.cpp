#include <filesystem>
#include <iostream>

#include "tools/dxcccheck/dxcc_check.h"

int main() {
  // Standard output is a character device when it is a terminal (or /dev/null): only
  // then is there a screen to clear; a file or pipe gets the plain text.
  std::error_code error;
  const bool screen = std::filesystem::is_character_file("/dev/stdout", error);
  return dxcccheck::RunDxccCheck("MIRVAK.DXC", std::cin, std::cout, screen);
}
