/*
 * A console checker for callsigns. It loads the DXCC database, then repeatedly prompts for a call
 * and prints its entity and home call in fixed columns. Each typed line is cut and upper-cased
 * before AnswerLine looks it up. AnswerLine takes the entity from LookupCallsign and the home call
 * from RawCallsign with the span the lookup gave.
 */
#include "tools/dxcccheck/dxcc_check.h"

#include <memory>

#include "core/geography/dxcc_lookup.h"
#include "platform/posix_disk.h"
#include "text/text_helpers.h"

namespace dxcccheck {

namespace {

// Typed lines are cut to kMaxInput characters. The home call shown is cut to kMaxRawCall, so
// "DL12345678" shows as "DL12345".
constexpr size_t kMaxInput = 14;
constexpr size_t kMaxRawCall = 7;

std::string RightAligned(std::string_view text, int width) {
  return text::PadText(text, ' ', width, true);
}

}  // namespace

std::string AnswerLine(const core::DxccDatabase& db, std::string_view call) {
  const core::CallsignLookup found = core::LookupCallsign(db, call);
  const std::string raw = core::RawCallsign(call, found.RawCallSpan).substr(0, kMaxRawCall);
  std::string line = "DXCC:";
  // Entity number 0 means no entity was found. The blanks in the else branch make the same 18
  // characters as a 5-wide name plus "     Rawcall:", so the columns line up either way.
  if (found.Dxcc != 0) {
    line += RightAligned(core::DxccName(db, found.Dxcc), 5) + "     Rawcall:";
  } else {
    line += "          Rawcall:";
  }
  return line + RightAligned(raw, 8);
}

void CallLoop(const core::DxccDatabase& db, std::istream& in, std::ostream& out) {
  std::string line;
  while (true) {
    out << "Call>" << std::flush;
    // The end of the input ends the program as "end" does.
    if (!std::getline(in, line)) break;
    // A trailing carriage return from a CRLF line is dropped, so "end" typed on such input still
    // stops the loop.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The cut to 14 comes before upper-casing. "DL1ABC/QRP/12345" becomes "DL1ABC/QRP/123".
    const std::string call = text::UpperText(line.substr(0, kMaxInput));
    if (call == "END") break;
    out << AnswerLine(db, call) << "\n\n";
  }
}

int RunDxccCheck(const std::string& databasePath, std::istream& in, std::ostream& out,
                 bool clearScreen) {
  auto db = std::make_unique<core::DxccDatabase>();
  platform::PosixDisk disk;
  core::LoadDxccDatabase(disk, databasePath, *db);
  // An empty prefix table is taken to mean the database could not be loaded.
  if (db->PrefixCount == 0) {
    out << "Could not locate MIRVAK.DXC file\n";
    return 0;
  }
  // These ANSI sequences move the cursor home and clear the screen.
  if (clearScreen) out << "\x1b[H\x1b[2J";
  out << "Mirvak DXCC show and check program, version 1,02\n\nTo stop program, Call=end\n";
  CallLoop(*db, in, out);
  return 0;
}

}  // namespace dxcccheck
