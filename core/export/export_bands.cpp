/*
 * Maps band letters 'A' to 'P' to their names in EDI, ADIF and Cabrillo, and maps an EDI PBand
 * name back to its letter. Both directions use one table indexed by letter minus 'A'.
 */
#include "core/export/export_bands.h"

#include <array>

namespace core {
namespace {

// The rows follow letter order, 'A' first and 'P' sixteenth, matching the range check in
// BandNamesFor.
constexpr std::array<ExportBandNames, 16> kExportBands = {{
    {"50 MHz", "6m", "50"},
    {"70 MHz", "4m", "70"},
    {"145 MHz", "2m", "144"},
    {"220 MHz", "1.25m", "222"},
    {"435 MHz", "70cm", "432"},
    {"902 MHz", "33cm", "902"},
    {"1,3 GHz", "23cm", "1.2G"},
    {"2,3 GHz", "13cm", "2.3G"},
    {"3,4 GHz", "9cm", "3.4G"},
    {"5,7 GHz", "6cm", "5.7G"},
    {"10 GHz", "3cm", "10G"},
    {"24 GHz", "1.25cm", "24G"},
    {"47 GHz", "6mm", "47G"},
    {"76 GHz", "4mm", "75G"},
    {"120 GHz", "2.5mm", "122G"},
    {"144 GHz", "2mm", "134G"},
}};

}  // namespace

ExportBandNames BandNamesFor(char band) {
  // A letter outside 'A'..'P' gets all three names empty.
  if (band < 'A' || band > 'P') return {};
  return kExportBands[static_cast<size_t>(band - 'A')];
}

char BandOfEdiName(std::string_view pBand) {
  for (size_t i = 0; i < kExportBands.size(); ++i) {
    // Matching is exact, so "144 MHz" finds nothing while "145 MHz" gives 'C'.
    if (kExportBands[i].edi == pBand) return static_cast<char>('A' + i);
  }
  return ' ';
}

}  // namespace core
