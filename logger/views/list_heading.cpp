/*
 * Builds the two column headings for QSO lines as fixed-width text, blanking the columns a contest
 * does not use. Each heading starts from a full template with the exchange type cut or padded to
 * six characters. It then passes through BlankExchangeColumns for reports and serial numbers, and
 * then blanks the locator and, in the list heading, marks. All positions are 1-based and tied to
 * the template layouts.
 */
#include "logger/views/list_heading.h"

#include "text/text_helpers.h"

namespace logger {
namespace {

// Blanks the 1-based positions first..last of text (those that exist).
void Blank(std::string& text, size_t first, size_t last) {
  // Stopping at text.size() lets a range run past a short string without indexing out of it.
  for (size_t p = first; p <= last && p <= text.size(); ++p) text[p - 1] = ' ';
}

// The report and serial-number columns, the same in both headings.
void BlankExchangeColumns(std::string& text, int rstUsed, int qsoUsed, size_t serialEnd) {
  // Without reports, "RST-" (31..34, 40..43) goes; the S and R letters (35, 44) go too only when
  // serials are unused, since they also label the numbers, so rst 0, qso 1 leaves "S-No" and
  // "R-No".
  if (rstUsed == 0) {
    Blank(text, 31, 34);
    Blank(text, 40, 43);
    if (qsoUsed == 0) {
      Blank(text, 35, 35);
      Blank(text, 44, 44);
    }
  }
  // The entry heading passes 36 so its sent "No" (37..38) stays, while the list heading passes 38
  // and loses it.
  if (qsoUsed == 0) {
    Blank(text, 36, serialEnd);
    Blank(text, 45, 47);
  }
}

}  // namespace

std::string EntryHeadingText(int rstUsed, int qsoUsed, int wwlUsed, std::string_view exchangeType) {
  // The prefix is 48 characters, so the exchange is at 49..54 and the locator label starts at 56
  // in both headings.
  std::string text = "Date     UTC   Callsign       RST-S-No RST-R-No " +
                     text::PadText(exchangeType.substr(0, 6), ' ', 6, false) +
                     " WWL      Points QTF Q";
  BlankExchangeColumns(text, rstUsed, qsoUsed, 36);
  if (wwlUsed == 0) Blank(text, 56, 58);
  return text.substr(0, 77);
}

std::string ListHeadingText(int rstUsed, int qsoUsed, int wwlUsed, std::string_view exchangeType,
                            std::string_view exchangeText) {
  std::string text = " Date.... UTC. Callsign...... RST-S-No RST-R-No " +
                     text::PadText(exchangeType.substr(0, 6), ' ', 6, false) +
                     " WWL..... Points QTF OWDQ";
  BlankExchangeColumns(text, rstUsed, qsoUsed, 38);
  // Position 76 is the "O" of the marks column; 77, its "W", goes with the locator at 212.
  if (exchangeText.empty()) Blank(text, 76, 76);
  if (wwlUsed == 0) {
    Blank(text, 56, 63);
    Blank(text, 77, 77);
  }
  return text.substr(0, 80);
}

void WriteListHeading(screen::Screen& s, int rstUsed, int qsoUsed, int wwlUsed,
                      std::string_view exchangeType, std::string_view exchangeText) {
  s.Write(ListHeadingText(rstUsed, qsoUsed, wwlUsed, exchangeType, exchangeText));
}

}  // namespace logger
