/*
 * Tests the EDI checker. The golden EDI file passes with CR LF and with LF ends. Each fault comes
 * from one edit of the golden text and is expected at its line. An empty text lacks everything.
 */
#include "core/export/edi_check.h"

#include "core/export/export_fixture.h"

namespace core {

// gtest uses this overload to print a fault as "Line N: text" when an expectation fails.
void PrintTo(const EdiFault& fault, std::ostream* out) { *out << FaultLine(fault); }

namespace {

TEST(CheckEdiText, GoldenFilePasses) {
  EXPECT_EQ(CheckEdiText(testing::ExportTestData("OZ1ABC_P_C.EDI")), std::vector<EdiFault>{});
}

TEST(CheckEdiText, LfLineEndsPassToo) {
  std::string edi = testing::ExportTestData("OZ1ABC_P_C.EDI");
  // Erasing every CR leaves LF ends only, which SplitLines accepts the same way.
  std::erase(edi, '\r');
  EXPECT_EQ(CheckEdiText(edi), std::vector<EdiFault>{});
}

// Each fault the check names, made in the golden file by one change. In the
// golden file TName is line 2, PBand 10, CQSOP 29, [Remarks] 38,
// [QSORecords;8] 40, the QSO lines 41..48 and [END;...] 49.
TEST(CheckEdiText, FindsEachFaultWithItsLine) {
  // from is replaced by to at its first occurrence in the golden text, and faults is the whole
  // expected list.
  struct Case {
    const char* name;
    std::string from;
    std::string to;
    std::vector<EdiFault> faults;
  };
  const Case cases[] = {
      {"first line", "[REG1TEST;1]", "[REG1TEST;2]", {{1, "first line is not [REG1TEST;1]"}}},
      {"key missing", "PClub=EDR\r\n", "", {{37, "PClub missing"}}},
      {"keys out of order",
       "PCall=OZ1ABC/P\r\nPWWLo=JO55WM\r\n",
       "PWWLo=JO55WM\r\nPCall=OZ1ABC/P\r\n",
       {{5, "PCall out of order"}}},
      {"key twice", "PClub=EDR\r\n", "PClub=EDR\r\nPClub=EDR\r\n", {{12, "PClub given twice"}}},
      {"blank header line",
       "TName=IARU R1 VHF Contest\r\n",
       "TName=IARU R1 VHF Contest\r\n\r\n",
       {{3, "blank line in the header"}}},
      {"header line without key",
       "PClub=EDR\r\n",
       "PClub=EDR\r\nEDR\r\n",
       {{12, "header line without \"=\""}}},
      {"TDate form",
       "TDate=20050704;20050705",
       "TDate=2005-07-04;20050705",
       {{3, "TDate is not YYYYMMDD;YYYYMMDD"}}},
      {"TDate backwards",
       "TDate=20050704;20050705",
       "TDate=20050705;20050704",
       {{3, "TDate is not YYYYMMDD;YYYYMMDD"}}},
      {"QSO date outside TDate",
       "TDate=20050704;20050705",
       "TDate=20050704;20050704",
       {{48, "date 050705 outside TDate"}}},
      {"QSO date", "050704;1412", "050732;1412", {{41, "date 050732 is not YYMMDD"}}},
      {"PWWLo", "PWWLo=JO55WM", "PWWLo=JO55", {{5, "PWWLo is not a 6-character locator"}}},
      {"PBand", "PBand=145 MHz", "PBand=144 MHz", {{10, "PBand is not a known band: 144 MHz"}}},
      {"QSO count", "[QSORecords;8]", "[QSORecords;9]", {{40, "[QSORecords;9] but 8 QSO lines"}}},
      {"QSO count missing",
       "[QSORecords;8]",
       "[QSORecords;]",
       {{40, "[QSORecords;N] without a number"}}},
      {"no QSO records", "[QSORecords;8]", "[QSO;8]", {{50, "no [QSORecords;N] line"}}},
      {"fields", "JO31AB;513;N;N;N;\r\n", "JO31AB;513;N;N;N\r\n", {{41, "14 fields, 15 expected"}}},
      {"time", "050704;1412", "050704;2412", {{41, "time 2412 is not HHMM"}}},
      {"callsign", ";DL1ABC;2;599;001", ";D;2;599;001", {{41, "callsign D is not valid"}}},
      {"locator", "JO31AB;513", "JO31ZZ;513", {{41, "locator JO31ZZ is not valid"}}},
      {"points", "JO31AB;513", "JO31AB;5x3", {{41, "points 5x3 are not a number"}}},
      {"CQSOP", "CQSOP=3077", "CQSOP=3078", {{29, "CQSOP is 3078, the QSO points add up to 3077"}}},
      {"no END", "[END;Mirvak 9.9]\r\n", "", {{49, "no [END;...] line"}}},
      {"after END",
       "[END;Mirvak 9.9]\r\n",
       "[END;Mirvak 9.9]\r\n\r\n",
       {{50, "lines after [END;...]"}}},
  };
  const std::string golden = testing::ExportTestData("OZ1ABC_P_C.EDI");
  for (const Case& c : cases) {
    std::string edi = golden;
    const size_t at = edi.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.name;
    edi.replace(at, c.from.size(), c.to);
    EXPECT_EQ(CheckEdiText(edi), c.faults) << c.name;
  }
}

TEST(CheckEdiText, EmptyFileLacksEverything) {
  const std::vector<EdiFault> faults = CheckEdiText("");
  // 38 faults: the first line, the missing [QSORecords;N] line, and all 36 header keys.
  ASSERT_EQ(faults.size(), 38u);
  EXPECT_EQ(faults.front(), (EdiFault{1, "first line is not [REG1TEST;1]"}));
  EXPECT_EQ(faults[1], (EdiFault{1, "no [QSORecords;N] line"}));
  EXPECT_EQ(faults[2], (EdiFault{2, "TName missing"}));
  // The missing keys follow table order, so CODXC, the last key, comes last.
  EXPECT_EQ(faults.back(), (EdiFault{2, "CODXC missing"}));
}

TEST(FaultLine, NamesTheLine) {
  EXPECT_EQ(FaultLine({12, "PClub missing"}), "Line 12: PClub missing");
}

}  // namespace
}  // namespace core
