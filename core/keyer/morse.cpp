/*
 * MorsePattern turns a character into key units through a switch over upper-case letters, digits
 * and five signs. CutNumbers replaces "0" and "9" with "t" and "n", the only lower-case letters
 * the switch knows, so a cut number keys exactly like T or N.
 */
#include "core/keyer/morse.h"

namespace core {

// Each pattern is a string literal, so the returned view stays valid for the whole program.
std::string_view MorsePattern(char c) {
  switch (c) {
    case 'A':
      return "X XXX";
    case 'B':
      return "XXX X X X";
    case 'C':
      return "XXX X XXX X";
    case 'D':
      return "XXX X X";
    case 'E':
      return "X";
    case 'F':
      return "X X XXX X";
    case 'G':
      return "XXX XXX X";
    case 'H':
      return "X X X X";
    case 'I':
      return "X X";
    case 'J':
      return "X XXX XXX XXX";
    case 'K':
      return "XXX X XXX";
    case 'L':
      return "X XXX X X";
    case 'M':
      return "XXX XXX";
    case 'N':
    case 'n':
      return "XXX X";  // "n": the cut 9
    case 'O':
      return "XXX XXX XXX";
    case 'P':
      return "X XXX XXX X";
    case 'Q':
      return "XXX XXX X XXX";
    case 'R':
      return "X XXX X";
    case 'S':
      return "X X X";
    case 'T':
    case 't':
      return "XXX";  // "t": the cut 0
    case 'U':
      return "X X XXX";
    case 'V':
      return "X X X XXX";
    case 'W':
      return "X XXX XXX";
    case 'X':
      return "XXX X X XXX";
    case 'Y':
      return "XXX X XXX XXX";
    case 'Z':
      return "XXX XXX X X";
    case '0':
      return "XXX XXX XXX XXX XXX";
    case '1':
      return "X XXX XXX XXX XXX";
    case '2':
      return "X X XXX XXX XXX";
    case '3':
      return "X X X XXX XXX";
    case '4':
      return "X X X X XXX";
    case '5':
      return "X X X X X";
    case '6':
      return "XXX X X X X";
    case '7':
      return "XXX XXX X X X";
    case '8':
      return "XXX XXX XXX X X";
    case '9':
      return "XXX XXX XXX XXX X";
    case '/':
      return "XXX X X XXX X";
    case '*':
      return "X XXX X XXX X";  // end of message
    case '=':
      return "XXX X X X XXX";  // break
    case '?':
      return "X X XXX XXX X X";
    case '@':
      return "X XXX X X X";  // wait
    // The blank, other lower-case letters and every other byte give an empty pattern. The fuzz
    // test relies on this, since it accepts any length up to 19.
    default:
      return "";
  }
}

// Works on a copy and changes only the two digits; for example "5990" gives "5nnt".
std::string CutNumbers(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '0') c = 't';
    if (c == '9') c = 'n';
  }
  return out;
}

}  // namespace core
