#include "tools/nxb/nxb_program.h"

#include <optional>
#include <string_view>

#include "core/nxb/nxb_database.h"
#include "text/text_helpers.h"
#include "tools/nxb/nxb_convert.h"
#include "tools/nxb/nxb_file_names.h"

namespace nxb {
namespace {

constexpr int kFailed = 1;
constexpr int kWrongUse = 2;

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

// The bytes of an input file; on failure says so.
std::optional<std::string> ReadFile(platform::Disk& disk, const std::string& path,
                                    std::ostream& out) {
  std::optional<std::string> bytes = disk.ReadWhole(path);
  if (!bytes) Say(out, "  Unable to read " + path);
  return bytes;
}

bool IsFile(platform::Disk& disk, const std::string& path) {
  return disk.KindOf(path) == platform::EntryKind::kFile;
}

// The name without "." parts and repeated "/", so that "./A.ERR" and "A.ERR" compare
// equal before either file exists.
std::string PlainSpelling(const std::string& name) {
  std::string plain;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (!part.empty() && part != ".") {
      if (!plain.empty() || name.starts_with('/')) plain += '/';
      plain += part;
    }
    start = end + 1;
  }
  return plain;
}

// Whether writing one name would replace the other: the same spelling, or (through
// links and other spellings) the same existing file.
bool SameFile(platform::Disk& disk, const std::string& a, const std::string& b) {
  return PlainSpelling(a) == PlainSpelling(b) || disk.SameFile(a, b);
}

// Where a conversion writes, once the names have been checked.
struct Outputs {
  std::string output;
  std::string errors;
};

// The output and error-list names of a conversion. A secondary name that would
// not be used, or a name that leads to the input file itself, is refused with a
// message: writing there would replace the input or a file the user did not name.
std::optional<Outputs> ConversionOutputs(const std::string& primary, const std::string& secondary,
                                         std::string_view extension, std::ostream& out,
                                         platform::Disk& disk) {
  if (!secondary.empty() && !IsPlainFileName(secondary)) {
    Say(out, "  Output must be a plain file name, " + secondary);
    return std::nullopt;
  }
  Outputs names{OutputFileName(primary, secondary, extension), ErrorFileName(primary)};
  for (const std::string& name : {names.output, names.errors}) {
    if (SameFile(disk, name, primary)) {
      Say(out, "  Output would replace the input file, " + name);
      return std::nullopt;
    }
  }
  if (SameFile(disk, names.output, names.errors)) {
    Say(out, "  Output would replace the error list, " + names.output);
    return std::nullopt;
  }
  return names;
}

// Writes the output and the error list of a conversion (an empty list removes an old
// error file), then the closing messages.
int Finish(const Conversion& c, const Outputs& names, std::ostream& out, platform::Disk& disk) {
  if (!WriteFile(disk, names.output, c.Output, out)) return kFailed;
  if (c.Errors.Empty()) {
    disk.Remove(names.errors);
  } else if (!WriteFile(disk, names.errors, c.Errors.Text(), out)) {
    return kFailed;
  }
  Say(out, "  Converted " + text::NumberText(c.Count) + " records");
  if (!c.Errors.Empty()) Say(out, "  Errors detected during convertion, check .ERR file");
  return 0;
}

int DatabaseToTextCommand(const std::string& primary, const std::string& secondary,
                          std::ostream& out, platform::Disk& disk) {
  if (!IsFile(disk, primary)) {
    Say(out, "  .NXB file not found " + primary);
    return kFailed;
  }
  const std::optional<Outputs> names = ConversionOutputs(primary, secondary, ".TXT", out, disk);
  if (!names) return kWrongUse;
  Say(out, "  Converting file - please wait");
  std::optional<std::string> bytes = ReadFile(disk, primary, out);
  if (!bytes) return kFailed;
  core::NxbDatabase db;
  db.Assign(std::move(*bytes));
  return Finish(DatabaseToText(db), *names, out, disk);
}

int TextToDatabaseCommand(const std::string& primary, const std::string& secondary,
                          std::ostream& out, platform::Disk& disk) {
  if (!IsFile(disk, primary)) {
    Say(out, "  .TXT file not found " + primary);
    return kFailed;
  }
  const std::optional<Outputs> names = ConversionOutputs(primary, secondary, ".NXB", out, disk);
  if (!names) return kWrongUse;
  Say(out, "  Converting file - please wait");
  const std::optional<std::string> text = ReadFile(disk, primary, out);
  if (!text) return kFailed;
  return Finish(TextToDatabase(*text), *names, out, disk);
}

// Both databases are read whole before anything is written, and the merged one
// replaces the primary by a safe whole-file write: the primary is never removed
// before its replacement is complete.
int MergeCommand(const std::string& primary, const std::string& secondary, std::ostream& out,
                 platform::Disk& disk) {
  if (!IsFile(disk, primary)) {
    Say(out, "  Primary file not found, " + primary);
    return kFailed;
  }
  if (!IsFile(disk, secondary)) {
    Say(out, "  Secondary file not found, " + secondary);
    return kFailed;
  }
  Say(out, "  Converting file - please wait");
  std::optional<std::string> primaryBytes = ReadFile(disk, primary, out);
  if (!primaryBytes) return kFailed;
  std::optional<std::string> secondaryBytes = ReadFile(disk, secondary, out);
  if (!secondaryBytes) return kFailed;
  core::NxbDatabase p;
  core::NxbDatabase s;
  p.Assign(std::move(*primaryBytes));
  s.Assign(std::move(*secondaryBytes));
  const MergeResult m = MergeDatabases(p, s);
  if (!WriteFile(disk, primary, m.Output, out)) return kFailed;
  disk.Remove(ErrorFileName(primary));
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
  int command = text::TextToNumber(args[0], 0, 3, -1);
  const std::string primary = args.size() > 1 ? args[1] : "";
  const std::string secondary = args.size() > 2 ? args[2] : "";
  if (command == 0) {
    const std::string extension = text::UpperText(ExtensionOf(primary));
    if (extension == ".NXB") {
      command = 1;
    } else if (extension == ".TXT") {
      command = 2;
    } else {
      Say(out, "  Unable to indetify file type, " + primary);
      return kFailed;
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
      Say(out, "  Unknown command, " + args[0]);
      return kWrongUse;
  }
}

}  // namespace nxb
