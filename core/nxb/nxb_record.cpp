/*
 * Converts between NxbRecord and its fixed 38-byte form, which holds three length-prefixed texts
 * padded with zeros, a 4-byte little-endian date and a status byte. It also puts the three texts
 * into a normal form.
 */
#include "core/nxb/nxb_record.h"

#include <algorithm>

#include "text/text_helpers.h"

namespace core {
namespace {

// Short input gives a shorter text: with 18 bytes, the length byte 6 of WWL1 still yields only
// "JO".
std::string ReadText(std::string_view bytes, int offset, int capacity) {
  if (bytes.size() <= static_cast<size_t>(offset)) return {};
  size_t length = std::min<size_t>(static_cast<unsigned char>(bytes[offset]), capacity);
  return std::string(bytes.substr(offset + 1, length));
}

void AppendText(std::string_view text, size_t capacity, std::string& out) {
  text = text.substr(0, capacity);
  out += static_cast<char>(text.size());
  out += text;
  out.append(capacity - text.size(), '\0');
}

}  // namespace

NxbRecord DecodeNxbRecord(std::string_view bytes) {
  bytes = bytes.substr(0, kNxbRecordSize);
  NxbRecord r;
  r.Call = ReadText(bytes, kNxbCallOffset, kNxbCallLength);
  r.Wwl1 = ReadText(bytes, kNxbWwl1Offset, kNxbWwlLength);
  r.Wwl2 = ReadText(bytes, kNxbWwl2Offset, kNxbWwlLength);
  r.Date = 0;
  // Reads bytes 36 down to 33, so the byte at 33 ends up lowest; bytes past the end count as 0.
  for (int i = 3; i >= 0; --i) {
    size_t at = kNxbDateOffset + i;
    unsigned char b = at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0;
    r.Date = (r.Date << 8) | b;
  }
  r.Status = bytes.size() > kNxbStatusOffset ? bytes[kNxbStatusOffset] : '\0';
  return r;
}

void AppendNxbRecord(const NxbRecord& record, std::string& out) {
  AppendText(record.Call, kNxbCallLength, out);
  AppendText(record.Wwl1, kNxbWwlLength, out);
  AppendText(record.Wwl2, kNxbWwlLength, out);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((record.Date >> (8 * i)) & 0xFF);
  out += record.Status;
}

void NormaliseNxbRecord(NxbRecord& record) {
  record.Call = text::TrimChars(" ", record.Call);
  record.Wwl1 = text::TrimChars(" ", record.Wwl1);
  record.Wwl2 = text::TrimChars(" ", record.Wwl2);
  // IO91WM with IO91 clears WWL2, but IO9 with IO91 keeps it, since compare(0, 4, ...) on three
  // characters never equals four.
  if (record.Wwl2 == record.Wwl1 ||
      (record.Wwl2.size() == 4 && record.Wwl1.compare(0, 4, record.Wwl2) == 0)) {
    record.Wwl2.clear();
  }
}

}  // namespace core
