#include "core/keyer/message_expansion.h"

#include <optional>

#include "core/keyer/morse.h"
#include "core/model/field_text.h"
#include "core/model/rst.h"
#include "text/text_helpers.h"

namespace core {
namespace {

constexpr int kMinSpeed = 20;
constexpr int kMaxSpeed = 200;
constexpr int kFallbackSpeed = 80;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// "$" + digits + blank at the front: the speed. Without a blank the digits
/// are not read, so the speed falls back and the text stays.
void TakeSpeedPrefix(std::string& text, int& speed) {
  if (text.size() < 2 || text[0] != '$' || !IsDigit(text[1])) return;
  const size_t blank = text.find(' ');
  if (blank == std::string::npos) {
    speed = kFallbackSpeed;
    return;
  }
  if (blank >= 5) return;  // the blank must be among the first five characters
  speed = text::TextToNumber(std::string_view(text).substr(1, blank - 1), kMinSpeed, kMaxSpeed,
                             kFallbackSpeed);
  text.erase(0, blank + 1);
}

/// "$" + digit 1..9 at the end: the pause between repetitions.
int TakeRepeatSuffix(std::string& text) {
  const size_t n = text.size();
  if (n < 2 || text[n - 2] != '$' || text[n - 1] < '1' || text[n - 1] > '9') return 0;
  const int seconds = text[n - 1] - '0';
  text.resize(n - 2);
  if (!text.empty() && text.back() == ' ') text.pop_back();
  return seconds;
}

std::string FirstFour(std::string_view s) { return std::string(s.substr(0, 4)); }

/// The replacement of one macro name; nullopt when it belongs to the QSO and
/// the QSO lacks that data.
std::optional<std::string> MacroText(std::string_view name, const MessageData& d) {
  const QsoRecord& q = d.qso;
  const TestDefaults& t = d.defaults;
  const bool serials = t.QSOUsed == 1;
  const bool exchange = !t.OptionalExchangeType.empty();
  const auto need = [](std::string text) -> std::optional<std::string> {
    if (text.empty()) return std::nullopt;
    return text;
  };
  if (name == "C") return need(q.Callsign.str());
  if (name == "N") return serials ? need(FormatSerial(q.QsoNoReceived, false)) : "";
  if (name == "O") return exchange ? need(q.OptionalExchange.str()) : "";
  if (name == "R") return need(CutNumbers(FormatRst(q.RstSent, false)));
  if (name == "S") return need(FirstFour(q.Wwl.view()));
  if (name == "W") return need(q.Wwl.str());
  if (name == "MC") return t.OwnCall.str();
  if (name == "MN") return serials ? CutNumbers(FormatSerial(d.qsoSlot, false)) : "";
  if (name == "MO") return exchange ? t.OwnOptionalExchange.str() : "";
  if (name == "MR") return need(FormatRst(q.RstReceived, false));
  if (name == "MS") return FirstFour(t.OwnWWL.view());
  if (name == "MW") return t.OwnWWL.str();
  return "";  // an unknown name vanishes
}

}  // namespace

std::string ExpandMessage(std::string_view message, const MessageData& data, int& speed,
                          int& repeatSeconds) {
  std::string text(message);
  TakeSpeedPrefix(text, speed);
  repeatSeconds = TakeRepeatSuffix(text);

  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '$') {
      out += text[i++];
      continue;
    }
    // The name runs to the next blank or the end; the blank stays.
    size_t end = text.find(' ', i + 1);
    if (end == std::string::npos) end = text.size();
    std::optional<std::string> value =
        MacroText(std::string_view(text).substr(i + 1, end - i - 1), data);
    if (!value) {
      if (data.skipIfMissing) return "";
      value = "";
    }
    out += *value;
    i = end;
  }
  if (out.size() > kMaxMessageLength) out.resize(kMaxMessageLength);
  return out;
}

}  // namespace core
