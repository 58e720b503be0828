/*
 * Checks KeyDecoder by feeding it byte strings from many kinds of terminal and comparing the keys
 * it decodes with expected PC key pairs. Most tests use tables: RunTable decodes each case on a
 * fresh decoder through Decode and compares both lists as text made by Show. The timing tests call
 * Feed, Tick and MsUntilResolve directly to pin down the Esc timeout and the choice between Alt
 * and a plain Esc. The query-reply tests read KittyFlagsReply and DeviceAttributesReplied
 * directly. The last test checks WithModifiers on its own.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/pc_keys.h"

namespace platform {
namespace {

// Short names for the modifier bits, so each expected key stays on one line of a table.
constexpr uint8_t S = kShiftHeld, C = kCtrlHeld, A = kAltHeld;

// An extended key as keyboard.h defines it: the scan code first and 0 as the character. Codes
// above 127, such as 132 for Ctrl+PgUp, wrap into the signed char and still compare equal.
DecodedKey Ext(int scan, uint8_t m = 0) { return {{static_cast<char>(scan), 0}, m}; }
// An ordinary key: a blank in the scan slot and the character after it. Code page 437 values such
// as 0x81 wrap into char the same way.
DecodedKey Ch(int ch, uint8_t m = 0) { return {{' ', static_cast<char>(ch)}, m}; }

// One table row: the name is printed when the row fails, and keys is the whole expected output, in
// order.
struct Case {
  const char* name;
  std::string bytes;
  std::vector<DecodedKey> keys;
};

// A new decoder for each call, so no state such as a pending ESC or held kitty modifiers carries
// from one case to the next.
std::vector<DecodedKey> Decode(const std::string& bytes, KeyDecoder::Options options = {}) {
  KeyDecoder d(options);
  // All bytes arrive as one read, so only a sequence cut off at the end can be left waiting.
  d.Feed(bytes, 1000);
  // 1000 ms after the read, far beyond kEscTimeoutMs (25), so a trailing ESC or a half sequence is
  // resolved before the keys are drained.
  d.Tick(2000);  // let a trailing ESC resolve
  std::vector<DecodedKey> out;
  while (auto k = d.Next()) out.push_back(*k);
  return out;
}

// Prints scan and character as unsigned numbers plus the modifiers, e.g. "(132,0 m4)". A failing
// comparison then shows readable codes instead of raw or negative chars.
std::string Show(const std::vector<DecodedKey>& keys) {
  std::string s;
  for (const auto& k : keys) {
    s += "(" + std::to_string(static_cast<uint8_t>(k.key.scan)) + "," +
         std::to_string(static_cast<uint8_t>(k.key.ch)) + " m" + std::to_string(k.modifiers) + ")";
  }
  return s;
}

// The options apply to every row. Comparing the Show strings checks count, order, codes and
// modifiers all at once.
void RunTable(const std::vector<Case>& table, KeyDecoder::Options options = {}) {
  for (const auto& c : table) {
    auto got = Decode(c.bytes, options);
    EXPECT_EQ(Show(got), Show(c.keys)) << c.name;
  }
}

// Keys that every terminal sends the same way.
TEST(KeyDecoder, OrdinaryAndControlKeys) {
  // The expectations show DEL and BS both giving 8, and NUL giving the extended code 3 with Ctrl.
  // UTF-8 that has no code page 437 character, or that is broken or overlong, gives nothing, and
  // decoding goes on with the next byte.
  RunTable({
      {"letters and digits", "aZ9 ", {Ch('a'), Ch('Z'), Ch('9'), Ch(' ')}},
      {"Enter is CR", "\r", {Ch(13)}},
      {"Backspace as DEL", "\x7f", {Ch(8)}},
      {"Backspace as BS", "\x08", {Ch(8)}},
      {"Tab", "\t", {Ch(9)}},
      {"Esc alone", "\x1b", {Ch(27)}},
      {"Esc twice", "\x1b\x1b", {Ch(27), Ch(27)}},
      {"Ctrl+A", "\x01", {Ch(1, C)}},
      {"Ctrl+C reaches the program", "\x03", {Ch(3, C)}},
      {"Ctrl+Z", "\x1a", {Ch(26, C)}},
      {"Ctrl+J", "\n", {Ch(10, C)}},
      {"Ctrl+Space", std::string(1, '\0'), {Ext(3, C)}},
      {"Ctrl+]", "\x1d", {Ch(29, C)}},
      {"UTF-8 letters of code page 437",
       "\xc3\xbc\xc3\xa9\xc3\x84",
       {Ch(0x81), Ch(0x82), Ch(0x8e)}},
      {"UTF-8 line drawing", "\xe2\x95\x94", {Ch(201)}},
      {"UTF-8 outside code page 437 is dropped",
       "\xe2\x82\xac"
       "a",
       {Ch('a')}},
      {"UTF-8 glyph of a control code is dropped", "\xe2\x98\xba", {}},
      {"broken UTF-8 is dropped",
       "\xc3"
       "a\xbc"
       "b",
       {Ch('a'), Ch('b')}},
      {"overlong UTF-8 is dropped", "\xc0\xaf\xe0\x80\xaf", {}},
  });
}

// The expected codes follow the PC rows: Shift+F1..F10 from 84, Ctrl from 94, Alt from 104.
// Ctrl+Shift+F2 lands in the Ctrl row (95) and Ctrl+Alt+F3 in the Alt row (106), while both keep
// every modifier bit. Replies and paste marks give no key.
TEST(KeyDecoder, Xterm) {
  RunTable({
      {"F1..F4 (SS3)", "\x1bOP\x1bOQ\x1bOR\x1bOS", {Ext(59), Ext(60), Ext(61), Ext(62)}},
      {"F5..F10",
       "\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
       {Ext(63), Ext(64), Ext(65), Ext(66), Ext(67), Ext(68)}},
      {"F11, F12 were never reported", "\x1b[23~\x1b[24~", {}},
      {"Shift+F1", "\x1b[1;2P", {Ext(84, S)}},
      {"Shift+F10", "\x1b[21;2~", {Ext(93, S)}},
      {"Ctrl+F1", "\x1b[1;5P", {Ext(94, C)}},
      {"Ctrl+F5", "\x1b[15;5~", {Ext(98, C)}},
      {"Alt+F4", "\x1b[1;3S", {Ext(107, A)}},
      {"Alt+F10", "\x1b[21;3~", {Ext(113, A)}},
      {"Ctrl+Shift+F2 is Ctrl+F2", "\x1b[1;6Q", {Ext(95, C | S)}},
      {"Ctrl+Alt+F3 is Alt+F3", "\x1b[13;7~", {Ext(106, C | A)}},
      {"arrows (CSI)", "\x1b[A\x1b[B\x1b[C\x1b[D", {Ext(72), Ext(80), Ext(77), Ext(75)}},
      {"arrows (SS3)", "\x1bOA\x1bOB\x1bOC\x1bOD", {Ext(72), Ext(80), Ext(77), Ext(75)}},
      {"Home, End", "\x1b[H\x1b[F\x1bOH\x1bOF", {Ext(71), Ext(79), Ext(71), Ext(79)}},
      {"Ins, Del, PgUp, PgDn",
       "\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
       {Ext(82), Ext(83), Ext(73), Ext(81)}},
      {"Shift+Up keeps the arrow", "\x1b[1;2A", {Ext(72, S)}},
      {"Ctrl+Up keeps the arrow", "\x1b[1;5A", {Ext(72, C)}},
      {"Ctrl+Left, Ctrl+Right", "\x1b[1;5D\x1b[1;5C", {Ext(115, C), Ext(116, C)}},
      {"Ctrl+Home, Ctrl+End", "\x1b[1;5H\x1b[1;5F", {Ext(119, C), Ext(117, C)}},
      {"Ctrl+PgUp, Ctrl+PgDn", "\x1b[5;5~\x1b[6;5~", {Ext(132, C), Ext(118, C)}},
      {"Shift+Tab", "\x1b[Z", {Ext(15, S)}},
      {"Alt+x (ESC prefix)", "\x1bx", {Ext(45, A)}},
      {"Alt+X upper case is the same key", "\x1bX", {Ext(45, A)}},
      {"Alt+letters",
       "\x1bq\x1bw\x1bo\x1b"
       "d\x1bp\x1bm",
       {Ext(16, A), Ext(17, A), Ext(24, A), Ext(32, A), Ext(25, A), Ext(50, A)}},
      {"Alt+1..0",
       "\x1b"
       "1\x1b"
       "5\x1b"
       "9\x1b"
       "0",
       {Ext(120, A), Ext(124, A), Ext(128, A), Ext(129, A)}},
      {"Alt+- and Alt+=", "\x1b-\x1b=", {Ext(130, A), Ext(131, A)}},
      {"Alt+Ctrl+A is Alt+A", "\x1b\x01", {Ext(30, A | C)}},
      {"Alt with a key it had no code for", "\x1b!\x1b\r\x1b\x7f", {}},
      {"xterm modifyOtherKeys Ctrl+Shift+A", "\x1b[27;6;65~", {Ch(1, C | S)}},
      {"xterm modifyOtherKeys Alt+x", "\x1b[27;3;120~", {Ext(45, A)}},
      {"focus and mouse reports are not keys", "\x1b[I\x1b[O\x1b[<0;10;5M", {}},
      {"cursor position report is not F3", "\x1b[12;40R", {}},
      {"bracketed paste marks are not keys", "\x1b[200~x\x1b[201~", {Ch('x')}},
  });
}

// 0xF8 - 0x80 is 0x78 ('x'), which gives Alt+x (45), and 0xB1 - 0x80 is '1', which gives Alt+1
// (120). A valid two-byte UTF-8 sequence is still read as text.
TEST(KeyDecoder, XtermEightBitAlt) {
  KeyDecoder::Options eightBit;
  eightBit.eighthBitIsAlt = true;
  RunTable(
      {
          {"Alt+x as 0xF8", "\xf8", {Ext(45, A)}},
          {"Alt+a as 0xE1 alone", "\xe1", {Ext(30, A)}},
          {"Alt+a then a letter", "\xe1z", {Ext(30, A), Ch('z')}},
          {"Alt+1 as 0xB1", "\xb1", {Ext(120, A)}},
          {"real UTF-8 stays text", "\xc3\xbc", {Ch(0x81)}},
      },
      eightBit);
  // Without the mode these bytes are broken UTF-8 and give nothing.
  RunTable({{"no 8-bit Alt by default", "\xf8\xe1", {}}});
}

// Screen-style Home and End (1~ and 4~) decode next to the xterm forms. A typed line gives one
// plain character per byte, with CR as 13.
TEST(KeyDecoder, Tmux) {
  // tmux with TERM=screen or tmux-256color, xterm-keys on.
  RunTable({
      {"F1", "\x1bOP", {Ext(59)}},
      {"Shift+F1", "\x1b[1;2P", {Ext(84, S)}},
      {"Ctrl+F5", "\x1b[15;5~", {Ext(98, C)}},
      {"Alt+x", "\x1bx", {Ext(45, A)}},
      {"Up", "\x1bOA", {Ext(72)}},
      {"Home, End as in screen", "\x1b[1~\x1b[4~", {Ext(71), Ext(79)}},
      {"Ins, Del", "\x1b[2~\x1b[3~", {Ext(82), Ext(83)}},
      {"Shift+F8", "\x1b[19;2~", {Ext(91, S)}},
      {"Alt+F9", "\x1b[20;3~", {Ext(112, A)}},
      {"Ctrl+Up", "\x1b[1;5A", {Ext(72, C)}},
      {"typing a QSO",
       "ok1abc 59 jn79\r",
       {Ch('o'), Ch('k'), Ch('1'), Ch('a'), Ch('b'), Ch('c'), Ch(' '), Ch('5'), Ch('9'), Ch(' '),
        Ch('j'), Ch('n'), Ch('7'), Ch('9'), Ch(13)}},
  });
}

// With shiftedFunctionKeysAsF11 set, 23~ to 34~ become Shift+F1..F10. The rxvt final bytes ^, $
// and @ carry Ctrl, Shift and Ctrl+Shift. ESC [ G, keypad 5, gives no key, so three sequences
// yield only two keys.
TEST(KeyDecoder, LinuxConsoleAndRxvt) {
  KeyDecoder::Options console;
  console.shiftedFunctionKeysAsF11 = true;
  RunTable(
      {
          {"F1..F5",
           "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E",
           {Ext(59), Ext(60), Ext(61), Ext(62), Ext(63)}},
          {"F6..F10", "\x1b[17~\x1b[21~", {Ext(64), Ext(68)}},
          {"Shift+F1, Shift+F2 (as F11, F12)", "\x1b[23~\x1b[24~", {Ext(84, S), Ext(85, S)}},
          {"Shift+F3..F10 (as F13..F20)",
           "\x1b[25~\x1b[26~\x1b[28~\x1b[29~\x1b[31~\x1b[34~",
           {Ext(86, S), Ext(87, S), Ext(88, S), Ext(89, S), Ext(90, S), Ext(93, S)}},
          {"Home, End, keypad 5", "\x1b[1~\x1b[4~\x1b[G", {Ext(71), Ext(79)}},
          {"Alt+x", "\x1bx", {Ext(45, A)}},
          {"rxvt Home, End", "\x1b[7~\x1b[8~", {Ext(71), Ext(79)}},
          {"rxvt Ctrl+F5, Shift+F6", "\x1b[15^\x1b[17$", {Ext(98, C), Ext(89, S)}},
          {"rxvt Ctrl+Shift+F1", "\x1b[11@", {Ext(94, C | S)}},
          {"rxvt Shift+Up, Ctrl+Left", "\x1b[a\x1bOd", {Ext(72, S), Ext(115, C)}},
          {"rxvt F1 as 11~", "\x1b[11~", {Ext(59)}},
      },
      console);
}

// Each row is one or more complete CSI u sequences. The fields are code:shifted:base ;
// modifiers:event ; text, and a modifier value of n stands for n-1 in bits, e.g. 5 for Ctrl.
TEST(KeyDecoder, Kitty) {
  // Flags 31: every key as an escape code, with event types, alternate keys and text.
  RunTable({
      {"a with its text", "\x1b[97;;97u", {Ch('a')}},
      {"a without text", "\x1b[97u", {Ch('a')}},
      {"release gives nothing", "\x1b[97;1:3u", {}},
      {"repeat is a key", "\x1b[97;1:2u", {Ch('a')}},
      {"Shift+a as A", "\x1b[97:65;2;65u", {Ch('A', S)}},
      {"Shift+a without text", "\x1b[97;2u", {Ch('A', S)}},
      {"Caps Lock a", "\x1b[97;65u", {Ch('A')}},
      {"Shift+1 with shifted key", "\x1b[49:33;2u", {Ch('!', S)}},
      {"u umlaut", "\x1b[252;;252u", {Ch(0x81)}},
      {"Ctrl+a", "\x1b[97;5u", {Ch(1, C)}},
      {"Alt+x", "\x1b[120;3u", {Ext(45, A)}},
      {"Alt+Shift+x", "\x1b[120:88;4u", {Ext(45, A | S)}},
      {"Alt+q on a Cyrillic layout", "\x1b[1081::113;3u", {Ext(16, A)}},
      {"Alt+1", "\x1b[49;3u", {Ext(120, A)}},
      {"Enter, Tab, Backspace, Esc",
       "\x1b[13u\x1b[9u\x1b[127u\x1b[27u",
       {Ch(13), Ch(9), Ch(8), Ch(27)}},
      {"Shift+Tab", "\x1b[9;2u", {Ext(15, S)}},
      {"Ctrl+Enter", "\x1b[13;5u", {Ch(10, C)}},
      {"F1, F2, F3, F4", "\x1b[P\x1b[Q\x1b[13~\x1b[S", {Ext(59), Ext(60), Ext(61), Ext(62)}},
      {"Shift+F1", "\x1b[1;2P", {Ext(84, S)}},
      {"Ctrl+F5", "\x1b[15;5~", {Ext(98, C)}},
      {"F5 released", "\x1b[15;1:3~", {}},
      {"Up, released", "\x1b[A\x1b[1;1:3A", {Ext(72)}},
      {"keypad 1 with Num Lock and text", "\x1b[57400;129;49u", {Ch('1')}},
      {"keypad 1 without Num Lock", "\x1b[57400u", {Ext(79)}},
      {"keypad Enter", "\x1b[57414u", {Ch(13)}},
      {"keypad Up", "\x1b[57419u", {Ext(72)}},
      {"modifier keys give no key", "\x1b[57441;2u\x1b[57441;1:3u\x1b[57442;5u", {}},
      {"Caps Lock, F13 and media keys give no key", "\x1b[57358u\x1b[57376u\x1b[57428u", {}},
      {"answers to the queries are not keys", "\x1b[?31u\x1b[?62;22c", {}},
  });
}

// Feed times rise with each call, as Feed requires. Modifier events change KittyHeld only and
// queue no key, which the HasKey check after them proves. A plain key's own modifier field then
// overrides the held set, whether it clears it or sets it.
TEST(KeyDecoder, KittyModifierEventsFeedTheHeldSet) {
  KeyDecoder d;
  EXPECT_EQ(d.KittyHeld(), 0);
  d.Feed("\x1b[57441;2u", 0);  // left Shift down
  EXPECT_EQ(d.KittyHeld(), S);
  d.Feed("\x1b[57447;2u", 1);    // right Shift down too
  d.Feed("\x1b[57441;2:3u", 2);  // left up: right still held
  EXPECT_EQ(d.KittyHeld(), S);
  d.Feed("\x1b[57447;1:3u", 3);
  EXPECT_EQ(d.KittyHeld(), 0);
  d.Feed("\x1b[57442;5u\x1b[57449;7u", 4);  // left Ctrl, right Alt
  EXPECT_EQ(d.KittyHeld(), C | A);
  d.Feed("\x1b[57442;7:2u", 5);  // Ctrl repeats while held
  EXPECT_EQ(d.KittyHeld(), C | A);
  d.Feed("\x1b[57449;5:3u", 6);
  EXPECT_EQ(d.KittyHeld(), C);
  EXPECT_FALSE(d.HasKey());
  // A missed release is corrected by the next ordinary key's modifiers.
  d.Feed("\x1b[97;1u", 7);
  EXPECT_EQ(d.KittyHeld(), 0);
  d.Feed("\x1b[120;3u", 8);  // Alt+x while Alt's press was missed
  EXPECT_EQ(d.KittyHeld(), A);
  EXPECT_EQ(d.Next(), Ch('a'));
  EXPECT_EQ(d.Next(), Ext(45, A));
}

// Replies are recorded, never queued as keys. A later kitty reply overwrites an earlier one (0,
// then 31), and the 'x' fed before the first reply is still the only key.
TEST(KeyDecoder, RepliesToQueries) {
  KeyDecoder d;
  EXPECT_EQ(d.KittyFlagsReply(), std::nullopt);
  EXPECT_FALSE(d.DeviceAttributesReplied());
  d.Feed("x\x1b[?0u", 0);
  EXPECT_EQ(d.KittyFlagsReply(), 0);
  d.Feed("\x1b[?62;1;4c", 0);
  EXPECT_TRUE(d.DeviceAttributesReplied());
  d.Feed("\x1b[?31u", 0);
  EXPECT_EQ(d.KittyFlagsReply(), 31);
  EXPECT_EQ(d.Next(), Ch('x'));
  EXPECT_FALSE(d.HasKey());
}

// The ESC came at 100, so it resolves at 125 = 100 + kEscTimeoutMs. At 124 one ms is left and no
// key exists yet; once resolved, nothing waits and the result is -1.
TEST(KeyDecoder, LoneEscWaitsItsTime) {
  KeyDecoder d;
  d.Feed("\x1b", 100);
  EXPECT_EQ(d.MsUntilResolve(100), 25);
  d.Tick(124);
  EXPECT_FALSE(d.HasKey());
  EXPECT_EQ(d.MsUntilResolve(124), 1);
  d.Tick(125);
  EXPECT_EQ(d.Next(), Ch(27));
  EXPECT_EQ(d.MsUntilResolve(125), -1);
}

// The wait counts from the last byte that arrived: ESC O at 0 and 10, then P at 30, still gives F1
// because P came 20 ms after O. At exactly 25 ms after a lone ESC, the ESC has already become Esc.
TEST(KeyDecoder, TimeDecidesBetweenAltAndEscFollowedByAKey) {
  struct TimedCase {
    const char* name;
    std::vector<std::pair<std::string, int64_t>> chunks;
    std::vector<DecodedKey> keys;
  };
  // A CSI that times out is dropped without a key ("A" late gives plain A, and "5" after "ESC [1;"
  // gives plain 5). ESC O that times out becomes Alt+O.
  const TimedCase cases[] = {
      {"ESC then x in time: Alt+x", {{"\x1b", 0}, {"x", 24}}, {Ext(45, A)}},
      {"ESC then x late: Esc, x", {{"\x1b", 0}, {"x", 25}}, {Ch(27), Ch('x')}},
      {"ESC O then P in time: F1", {{"\x1b", 0}, {"O", 10}, {"P", 30}}, {Ext(59)}},
      {"ESC O alone: Alt+O", {{"\x1bO", 0}}, {Ext(24, A)}},
      {"ESC O then P late: Alt+O, P", {{"\x1bO", 0}, {"P", 40}}, {Ext(24, A), Ch('P')}},
      {"ESC [ then A late: A", {{"\x1b[", 0}, {"A", 40}}, {Ch('A')}},
      {"half a sequence that stops is dropped", {{"\x1b[1;", 0}, {"5", 100}}, {Ch('5')}},
      {"UTF-8 split across reads", {{"\xc3", 0}, {"\xbc", 10}}, {Ch(0x81)}},
  };
  for (const auto& c : cases) {
    KeyDecoder d;
    // Each chunk is fed at its own time, in order; the Tick at 1000 then resolves whatever still
    // waits.
    for (const auto& [bytes, at] : c.chunks) d.Feed(bytes, at);
    d.Tick(1000);
    std::vector<DecodedKey> got;
    while (auto k = d.Next()) got.push_back(*k);
    EXPECT_EQ(Show(got), Show(c.keys)) << c.name;
  }
}

// 5000 parameter digits give no key, and the 'a' after the final '~' still decodes as a normal
// character.
TEST(KeyDecoder, OverlongSequenceIsDroppedAndDecodingGoesOn) {
  std::string junk = "\x1b[" + std::string(5000, '1') + "~a";
  EXPECT_EQ(Show(Decode(junk)), Show({Ch('a')}));
}

// WithModifiers turns an unmodified key and a held set into the PC pair. Alt wins over Ctrl (A|C
// on F1 gives 104). Keys with no modified code, such as Up or 'a' with Ctrl, and an empty set all
// come back unchanged.
TEST(KeyDecoder, ModifiersFromAnotherSourceMakeThePcPair) {
  const KeyPair f1{59, 0}, left{75, 0}, pgUp{73, 0}, up{72, 0}, a{' ', 'a'};
  EXPECT_EQ(WithModifiers(f1, S), (KeyPair{84, 0}));
  EXPECT_EQ(WithModifiers(f1, C), (KeyPair{94, 0}));
  EXPECT_EQ(WithModifiers(f1, A | C), (KeyPair{104, 0}));
  EXPECT_EQ(WithModifiers(left, C), (KeyPair{115, 0}));
  // 132 does not fit in a signed char, so the expected pair needs the explicit cast.
  EXPECT_EQ(WithModifiers(pgUp, C), (KeyPair{static_cast<char>(132), 0}));
  EXPECT_EQ(WithModifiers(up, C), up);
  EXPECT_EQ(WithModifiers(a, C), a);
  EXPECT_EQ(WithModifiers(f1, 0), f1);
}

}  // namespace
}  // namespace platform
