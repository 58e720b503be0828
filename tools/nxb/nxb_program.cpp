/*
 * Runs the NXB command line against a disk. RunNxb prints the banner, shows the usage when there
 * are no arguments, turns command 0 into 1 or 2 by the primary's extension, and dispatches. Both
 * conversions check that the input exists, read it, pass it to the converters and let Finish write
 * the output and the error list. The merge opens both databases, merges them in memory, writes the
 * result to kMergeWorkFile and renames it over the primary. Every message is one line on out, and
 * the return value is the exit code.
 */
#include "tools/nxb/nxb_program.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/nxb/nxb_database.h"
#include "screen/files.h"
#include "text/text_helpers.h"
#include "tools/nxb/nxb_convert.h"
#include "tools/nxb/nxb_file_names.h"

namespace nxb {
namespace {

// Exit code for a file that could not be read or written; every other return in this file gives 0.
constexpr int kFailed = 1;

void Say(std::ostream& out, std::string_view line) { out << line << '\n'; }

void Usage(std::ostream& out) {
  static constexpr const char* kLines[] = {
      "",
      "  Usage: NXB.EXE Command PrimaryFile [SecondaryFile]",
      "",
      "  Command:",
      "    0 : Autodetect and convert a .NXB/.TXT file to .TXT/.NXB",
      "    1 : Converts PrimaryFile, Mirvak .NXB formated, file to a .TXT file",
      "    2 : Converts PrimaryFile, Mirvak .TXT formated, file to a .NXB file",
      "    3 : Merge PrimaryFile and SecondaryFile, Mirvak .NXB formated, into",
      "        PrimaryFile",
      "",
      "  NXB.EXE detects errors which are written to the .ERR file.",
      "  Correct these and convert again, until no errors.",
      "",
      "  A Mirvak .NXB file is a sequence of 38-byte records, sorted by Call:",
  };
  for (const char* line : kLines) Say(out, line);
  static constexpr const char* kFields[][2] = {
      {"NXB.Call", "text, up to 14 characters"},
      {"NXB.WWL1, NXB.WWL2", "texts, up to 8 characters each"},
      {"NXB.Date", "32-bit integer, DOS packed date"},
      {"NXB.Status", "one character"},
  };
  for (const auto& field : kFields) {
    // Names are padded on the right to 19 characters, so "NXB.Call" gets 11 blanks before ": " and
    // all four colons line up.
    Say(out, "    " + text::PadText(field[0], ' ', 19, false) + ": " + field[1]);
  }
  static constexpr const char* kTail[] = {
      "",
      "  A Mirvak .TXT file is an ASCII file with fixed record lengths:",
      "    1-14 16-23 25-32 34-41",
      "    Call WWL1  WWL2  Date",
      "",
      "  Each call may occur once; Date is written as yyyymmdd.",
  };
  for (const char* line : kTail) Say(out, line);
}

// Writes a whole output file; on failure says so and gives false.
bool WriteFile(platform::Disk& disk, const std::string& path, std::string_view bytes,
               std::ostream& out) {
  platform::WriteResult result = disk.WriteWhole(path, bytes);
  if (!result.ok) Say(out, "  Unable to write " + path + ", " + result.error);
  return result.ok;
}

// Writes the output and the error list of a conversion (an empty list removes an old
// error file), then the closing messages.
int Finish(const Conversion& c, const std::string& outputName, const std::string& errorName,
           std::ostream& out, platform::Disk& disk) {
  // The output is written first; when that fails, the error list is neither written nor removed,
  // so an old .ERR stays as it was.
  if (!WriteFile(disk, outputName, c.Output, out)) return kFailed;
  if (c.Errors.Empty()) {
    std::error_code ignored;
    // A failed removal, such as when there is no old file, is ignored; an empty list leaves no
    // .ERR behind.
    std::filesystem::remove(errorName, ignored);
  } else if (!WriteFile(disk, errorName, c.Errors.Text(), out)) {
    return kFailed;
  }
  // Count comes from the converter and leaves out "{" records, so two records of which one is "{"
  // print "Converted 1 records".
  Say(out, "  Converted " + text::NumberText(c.Count) + " records");
  if (!c.Errors.Empty()) Say(out, "  Errors detected during convertion, check .ERR file");
  return 0;
}

int DatabaseToTextCommand(const std::string& primary, const std::string& secondary,
                          std::ostream& out, platform::Disk& disk) {
  // Nothing is written when the input is missing.
  if (!screen::FileExists(disk, primary)) {
    Say(out, "  .NXB file not found " + primary);
    return 0;
  }
  Say(out, "  Converting file - please wait");
  core::NxbDatabase db;
  if (!db.Open(primary)) {
    Say(out, "  Unable to read " + primary);
    return kFailed;
  }
  Conversion c = DatabaseToText(db);
  // The error list always goes beside the primary, even when the output takes the secondary name.
  return Finish(c, OutputFileName(primary, secondary, ".TXT"), ErrorFileName(primary), out, disk);
}

int TextToDatabaseCommand(const std::string& primary, const std::string& secondary,
                          std::ostream& out, platform::Disk& disk) {
  if (!screen::FileExists(disk, primary)) {
    Say(out, "  .TXT file not found " + primary);
    return 0;
  }
  Say(out, "  Converting file - please wait");
  platform::MappedFile text;
  if (!text.Open(primary)) {
    Say(out, "  Unable to read " + primary);
    return kFailed;
  }
  // The mapped file's bytes are handed over whole; splitting them into lines is left to
  // TextToDatabase.
  Conversion c = TextToDatabase(text.Bytes());
  return Finish(c, OutputFileName(primary, secondary, ".NXB"), ErrorFileName(primary), out, disk);
}

// The merged database first goes whole into the work file, then takes the primary's
// place by a rename: the primary is never removed before its replacement is complete.
// Where the rename cannot be done (the work file lies on another file system), the
// primary is rewritten safely from memory instead.
int MergeCommand(const std::string& primary, const std::string& secondary, std::ostream& out,
                 platform::Disk& disk) {
  if (!screen::FileExists(disk, primary)) {
    Say(out, "  Primary file not found, " + primary);
    return 0;
  }
  if (!screen::FileExists(disk, secondary)) {
    Say(out, "  Secondary file not found, " + secondary);
    return 0;
  }
  Say(out, "  Converting file - please wait");
  core::NxbDatabase p;
  core::NxbDatabase s;
  if (!p.Open(primary)) {
    Say(out, "  Unable to read " + primary);
    return kFailed;
  }
  if (!s.Open(secondary)) {
    Say(out, "  Unable to read " + secondary);
    return kFailed;
  }
  MergeResult m = MergeDatabases(p, s);
  // Both databases are closed once merged, so neither is still open when the work file replaces
  // the primary.
  p.Close();
  s.Close();
  if (!WriteFile(disk, kMergeWorkFile, m.Output, out)) return kFailed;
  std::error_code renameError;
  std::filesystem::rename(kMergeWorkFile, primary, renameError);
  if (renameError) {
    if (!WriteFile(disk, primary, m.Output, out)) return kFailed;
    std::error_code ignored;
    std::filesystem::remove(kMergeWorkFile, ignored);
  }
  std::error_code ignored;
  // A merge lists no errors, so an old .ERR beside the primary is dropped; a missing one is no
  // failure.
  std::filesystem::remove(ErrorFileName(primary), ignored);
  Say(out, "  Merge " + text::NumberText(m.Count) + " records");
  return 0;
}

}  // namespace

int RunNxb(const std::vector<std::string>& args, std::ostream& out, platform::Disk& disk) {
  Say(out, "  Mirvak .NXB/.TXT utility, version 1,20");
  if (args.empty()) {
    Usage(out);
    return 0;
  }
  // Only 0 to 3 reach a command below; any other value, such as -1, ends in the default case.
  int command = text::TextToNumber(args[0], 0, 3, -1);
  // Missing arguments become empty names; command 0 cannot identify an empty name, and the other
  // commands report it as not found.
  const std::string primary = args.size() > 1 ? args[1] : "";
  const std::string secondary = args.size() > 2 ? args[2] : "";
  if (command == 0) {
    // The extension is upper-cased, so "sub/Calls.nxb" gives ".NXB" and is treated as a database,
    // while "CALLS.DAT" matches neither.
    std::string extension = text::UpperText(std::filesystem::path(primary).extension().string());
    if (extension == ".NXB") {
      command = 1;
    } else if (extension == ".TXT") {
      command = 2;
    } else {
      Say(out, "  Unable to indetify file type, " + primary);
      return 0;
    }
  }
  switch (command) {
    case 1:
      return DatabaseToTextCommand(primary, secondary, out, disk);
    case 2:
      return TextToDatabaseCommand(primary, secondary, out, disk);
    case 3:
      return MergeCommand(primary, secondary, out, disk);
    default:
      return 0;
  }
}

}  // namespace nxb
