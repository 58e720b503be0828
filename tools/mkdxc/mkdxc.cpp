/*
 * Drives mkdxc: reads and parses the country file, builds and reports the table, then writes the
 * encoded database through the disk.
 */
#include "tools/mkdxc/mkdxc.h"

#include <optional>

#include "tools/mkdxc/cty_file.h"
#include "tools/mkdxc/dxc_builder.h"

namespace mkdxc {

int RunMkdxc(const std::vector<std::string>& args, platform::Disk& disk, std::ostream& out,
             std::ostream& err) {
  if (args.size() != 2) {
    err << "Usage: mkdxc CTY.DAT OUT.DXC\n";
    return 2;
  }
  const std::string& input = args[0];
  const std::string& output = args[1];
  const std::optional<std::string> text = disk.ReadWhole(input);
  if (!text) {
    err << "mkdxc: cannot read " << input << "\n";
    return 1;
  }
  std::vector<CtyEntity> entities;
  std::string error;
  if (!ParseCtyFile(*text, entities, error)) {
    err << "mkdxc: " << input << ": " << error << "\n";
    return 1;
  }
  const DxcTable table = BuildDxcTable(entities);
  // The report is printed before the emptiness check, so a refused run still shows what was
  // dropped.
  for (const auto& line : table.report) out << line << "\n";
  // Both lists must be nonempty; otherwise the run fails and nothing is written.
  if (table.entityNames.empty() || table.prefixes.empty()) {
    err << "mkdxc: " << input << " holds no DXCC prefixes; " << output << " not written\n";
    return 1;
  }
  const platform::WriteResult written = disk.WriteWhole(output, EncodeDxcFile(table));
  if (!written.ok) {
    err << "mkdxc: " << written.error << "\n";
    return 1;
  }
  out << "Wrote " << output << ".\n";
  return 0;
}

}  // namespace mkdxc
