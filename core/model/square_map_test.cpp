/*
 * Checks the text map cell by cell and the SVG by its parts, line count and, when xmllint is
 * available, well-formedness.
 */
#include "core/model/square_map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace core {
namespace {

TEST(SquareMapRowsTest, MarksWorkedAndOwnSquaresNorthUp) {
  const std::vector<CountFigure> squares = {{"JN89", 1}, {"JO70", 2}, {"JO81", 1}, {"KO01", 1}};
  // Own JO70FD is lon 97, lat 140. The worked squares span lon 97..100 and lat 139..141, so the
  // map has four columns and three rows.
  EXPECT_EQ(SquareMapRows(squares, "JO70FD", 40, 20),
            (std::vector<std::string>{
                "   J  K",  //
                "   7890",
                "O1 .#.#",
                "O0 @...",
                "N9 .#..",
            }));
  // Own square not worked; a map wider than allowed is cut around it.
  EXPECT_EQ(SquareMapRows({{"JO50", 1}, {"JO90", 1}}, "JO70", 3, 5),
            (std::vector<std::string>{"   J  ", "   678", "O0 .O."}));
  EXPECT_TRUE(SquareMapRows({}, "", 10, 10).empty());
}

TEST(SquareMapSvgTest, IsValidSvgWithTheSquaresTheOwnSquareAndTheLines) {
  LogStatistics st;
  st.squares = {{"JN89", 1}, {"JO50", 1}};
  st.longest = {{3, 250, "OK2XY", "JN89AA"}, {1, 211, "DL0GTH/P", "JO50VI"}};
  const std::string svg = SquareMapSvg(st, "JO70FD", "OK1KHL <144 MHz> & more");
  for (const char* part :
       {"<g class=\"worked\">", ">JN89</text>", ">JO50</text>", "<g class=\"own\">", ">JO70</text>",
        "<title>OK2XY JN89AA 250 km</title>", "<title>DL0GTH/P JO50VI 211 km</title>",
        "<title>OK1KHL &lt;144 MHz&gt; &amp; more</title>"}) {
    EXPECT_NE(svg.find(part), std::string::npos) << part;
  }
  // Heading, frame, three squares, two lines, end.
  EXPECT_EQ(std::count(svg.begin(), svg.end(), '\n'), 10);

  // Without xmllint the XML check is skipped rather than failed.
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "xmllint (libxml2-utils) is not installed";
  }
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("mirvak_map_" + std::to_string(getpid()) + ".svg");
  std::ofstream(file) << svg;
  EXPECT_EQ(std::system(("xmllint --noout " + file.string()).c_str()), 0);
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace core
