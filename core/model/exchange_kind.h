#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/qso_record.h"
#include "platform/disk.h"

namespace core {

/// How the optional exchange is interpreted: 1..7 built-in kinds derived from
/// the QSO, 0 a checked exchange list, 255 free text (a list that does not exist).
/// A list header may set any other number.
using ExchangeKind = uint8_t;

inline constexpr ExchangeKind kExchangeList = 0;
inline constexpr ExchangeKind kExchangeDxcc = 1;
inline constexpr ExchangeKind kExchangePrefix = 2;
inline constexpr ExchangeKind kExchangeRawCall = 3;
inline constexpr ExchangeKind kExchangeMWwl = 4;
inline constexpr ExchangeKind kExchangeSWwl = 5;
inline constexpr ExchangeKind kExchangeNWwl = 6;
inline constexpr ExchangeKind kExchangeMode = 7;
inline constexpr ExchangeKind kExchangeFreeText = 255;

inline constexpr int kMaxExchangeEntries = 500;
inline constexpr int kExchangeRecordSize = 8;

/// One entry of an exchange list: the allowed text and how many QSOs with it
/// count as multipliers.
struct ExchangeEntry {
  ExchangeText Text;
  uint8_t Limit = 0;
};

/// The loaded exchange list. Entry 0 holds the list's name (empty: no list)
/// and its kind; entries 1..ListCount are in ascending byte order.
struct ExchangeList {
  std::array<ExchangeEntry, kMaxExchangeEntries + 1> Entries{};
  uint16_t ListCount = 0;
  /// Per-entry multiplier counters (index 1..500); reset by ClearBandLog.
  std::array<uint16_t, kMaxExchangeEntries + 1> Counters{};
  /// The kind that the list's header set.
  ExchangeKind SavedKind = kExchangeList;
  /// The type name under which the list was loaded; empty when none is.
  ExchangeText LoadedType;
};

/// 1..7 for the built-in names; otherwise 0 when the name's list file exists,
/// else 255.
ExchangeKind DecideExchangeKind(platform::Disk& disk, std::string_view homeDirectory,
                                std::string_view type);

/// homeDirectory + "/DATABASE/MV" + type + ".VOE"; empty when the type is not
/// a name of letters and digits (such a name has no list).
std::string ExchangeListPath(std::string_view homeDirectory, std::string_view type);

/// Fills the list from the bytes of a list file: 2..501 whole 8-byte records
/// (bytes after the last whole record are ignored). Record 0's number becomes
/// kind and the list's saved kind. Anything else empties the list and sets
/// kind 0. Gives whether the bytes held a list.
bool ReadExchangeList(std::string_view bytes, ExchangeList& list, ExchangeKind& kind);

/// Loads the list of the type name unless it is the one already loaded (then
/// only kind is set again from the list's saved kind). A missing or wrongly
/// sized file leaves no list and kind 0.
void LoadExchangeList(platform::Disk& disk, std::string_view homeDirectory, std::string_view type,
                      ExchangeList& list, ExchangeKind& kind);

/// The entry number of exchange x in the list (bisection, byte order); 0 when
/// it is not there; -1 when no check applies: no list is loaded, kind is not
/// 0, or x is empty and an exchange need not be entered.
int FindExchange(const ExchangeList& list, ExchangeKind kind, std::string_view x,
                 bool insertOptionalExchange);

}  // namespace core
