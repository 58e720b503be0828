#pragma once
#include <string_view>

namespace core {

/// The names of a band in the export formats; empty outside "A".."P".
struct ExportBandNames {
  std::string_view edi;       ///< PBand of an EDI file: "145 MHz", "1,3 GHz"
  std::string_view adif;      ///< BAND of ADIF: "2m", "23cm"
  std::string_view cabrillo;  ///< the band of a Cabrillo QSO line: "144", "1.2G"
};

ExportBandNames BandNamesFor(char band);

/// The band letter whose EDI name is pBand; " " when none is.
char BandOfEdiName(std::string_view pBand);

}  // namespace core
