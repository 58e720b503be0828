/*
 * Reads a country file made of ';'-terminated entities. Each entity starts with eight ':'-ended
 * header fields, followed by comma-separated prefixes. The name, continent and primary prefix are
 * kept from the header. Entries starting with '=' are only counted. Other entries have their
 * bracketed overrides removed by StripOverrides, and any prefix left is kept.
 */
#include "tools/mkdxc/cty_file.h"

#include <cctype>

namespace mkdxc {

namespace {

// Casting to unsigned char keeps isspace defined for bytes above 127.
std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return std::string(s.substr(b, e - b));
}

// Gives the character that closes an override opened by c, or 0 when c opens none. '~' closes
// itself.
char ClosingOf(char c) {
  switch (c) {
    case '(':
      return ')';
    case '[':
      return ']';
    case '<':
      return '>';
    case '{':
      return '}';
    case '~':
      return '~';
    default:
      return 0;
  }
}

}  // namespace

// Copies the entry without any override or its brackets, so "DL(14)[28]" gives "DL".
std::string StripOverrides(std::string_view entry) {
  std::string out;
  for (size_t i = 0; i < entry.size(); ++i) {
    const char close = ClosingOf(entry[i]);
    if (close == 0) {
      out += entry[i];
      continue;
    }
    const size_t end = entry.find(close, i + 1);
    if (end == std::string_view::npos) break;  // an unclosed override runs to the end
    // Jumping to the closing character skips the override, and the loop's ++i then moves past it.
    i = end;
  }
  return out;
}

bool ParseCtyFile(std::string_view text, std::vector<CtyEntity>& entities, std::string& error) {
  entities.clear();
  size_t start = 0;
  while (start < text.size()) {
    // The last entity may lack its ';'. Chunks holding only whitespace between entities are
    // skipped.
    size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view chunk = text.substr(start, end - start);
    start = end + 1;
    if (Trim(chunk).empty()) continue;

    // The header: name, CQ zone, ITU zone, continent, latitude, longitude, UTC offset and
    // primary prefix, each followed by ":".
    std::vector<std::string> fields;
    size_t pos = 0;
    // Only the first eight ':' mark header fields. Any later ':' stays in the body.
    while (fields.size() < 8) {
      const size_t colon = chunk.find(':', pos);
      if (colon == std::string_view::npos) break;
      fields.push_back(Trim(chunk.substr(pos, colon - pos)));
      pos = colon + 1;
    }
    if (fields.size() < 8) {
      // The error names the entity by its 1-based position and the first line of its text.
      error = "entity " + std::to_string(entities.size() + 1) + " (" +
              Trim(chunk.substr(0, chunk.find('\n'))) + ") has no complete header";
      return false;
    }
    CtyEntity entity;
    entity.countryName = fields[0];
    entity.continent = fields[3];
    entity.primaryPrefix = fields[7];

    std::string body;
    // All whitespace is removed from the body, so prefix lists spread over several lines join
    // cleanly at the commas.
    for (char c : chunk.substr(pos)) {
      if (!std::isspace(static_cast<unsigned char>(c))) body += c;
    }
    size_t p = 0;
    // With <= the last entry is still read when no comma follows it. A trailing comma gives an
    // empty entry, which is skipped, and p then passes the end.
    while (p <= body.size()) {
      size_t comma = body.find(',', p);
      if (comma == std::string::npos) comma = body.size();
      const std::string_view entry = std::string_view(body).substr(p, comma - p);
      p = comma + 1;
      if (entry.empty()) continue;
      // Entries starting with '=' are whole calls. They are counted but never stored as prefixes.
      if (entry[0] == '=') {
        ++entity.exactCalls;
        continue;
      }
      std::string prefix = StripOverrides(entry);
      // An entry made only of overrides leaves an empty prefix, which is dropped.
      if (!prefix.empty()) entity.prefixes.push_back(std::move(prefix));
    }
    entities.push_back(std::move(entity));
  }
  return true;
}

}  // namespace mkdxc
