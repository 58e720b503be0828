/*
 * Turns parsed country-file entities into the DXCC database table and its byte encoding.
 * BuildDxcTable runs five steps in order over one Building value: select the non-WAE entities and
 * name them, collect their prefixes, drop the prefixes that longest-prefix matching already
 * resolves, cut to the format limits with European entities first, then number the entities by
 * name and sort the prefixes. Each step appends readable lines to the table's report. Building
 * holds pointers into the caller's entity vector, so that vector must outlive the build.
 * EncodeDxcFile then writes each name and prefix as a fixed nine-byte record.
 */
#include "tools/mkdxc/dxc_builder.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>

namespace mkdxc {

namespace {

// Natural names longer than this take the clash path of UniqueNames.
constexpr size_t kMaxNameLength = 4;
// CollectPrefixes drops prefixes longer than this, and EncodeDxcFile cuts or pads each record body
// to exactly this many bytes.
constexpr size_t kMaxPrefixLength = 6;

// Joins words into lines of at most 78 characters, each line starting with lead.
void AddWrapped(std::vector<std::string>& report, const std::string& lead,
                const std::vector<std::string>& words) {
  std::string line = lead;
  for (const auto& w : words) {
    // A line breaks only once it already holds a word, so a single word wider than 78 characters
    // still goes out on a line of its own.
    if (line.size() + 1 + w.size() > 78 && line.size() > lead.size()) {
      report.push_back(line);
      // Continuation lines are indented by as many spaces as lead is wide, so the words line up
      // under the first one.
      line = std::string(lead.size(), ' ');
    }
    line += ' ';
    line += w;
  }
  // With no words nothing is reported, not even the lead.
  if (line.size() > lead.size()) report.push_back(line);
}

// Gives each entity a unique name of at most 4 characters. A name that is too long or
// already taken becomes its first 3 characters and one more free character.
std::vector<std::string> UniqueNames(const std::vector<const CtyEntity*>& entities,
                                     std::vector<std::string>& report) {
  std::vector<std::string> names(entities.size());
  std::set<std::string> taken;
  // Clashing entities are renamed only after every fitting natural name has been claimed, so a
  // later entity whose short name fits keeps it ahead of an earlier one that needs a new name.
  std::vector<size_t> clashes;
  for (size_t i = 0; i < entities.size(); ++i) {
    std::string name = EntityNameOf(entities[i]->primaryPrefix);
    if (name.size() <= kMaxNameLength && !name.empty() && taken.insert(name).second) {
      names[i] = name;
    } else {
      clashes.push_back(i);
    }
  }
  static constexpr std::string_view kLast =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  for (size_t i : clashes) {
    const std::string natural = EntityNameOf(entities[i]->primaryPrefix);
    const std::string base = natural.substr(0, kMaxNameLength - 1);
    // Example: "VP2E/x" gives "VP2Ex", five characters, so base is "VP2"; with "VP2E" held by
    // another entity, "VP20" is the first free candidate.
    for (char c : kLast) {
      if (taken.insert(base + c).second) {
        names[i] = base + c;
        break;
      }
    }
    // Every renamed entity gets a report line, whether its name was too long or taken.
    report.push_back("Entity " + entities[i]->primaryPrefix + " (" + entities[i]->countryName +
                     ") is named " + names[i] + ": " + natural + " is too long or taken.");
  }
  return names;
}

}  // namespace

std::string EntityNameOf(const std::string& primaryPrefix) {
  // Short primary prefixes keep their '/' ("3Y/b"); only longer ones lose it, and the result can
  // still exceed four characters, which UniqueNames handles.
  if (primaryPrefix.size() <= kMaxNameLength) return primaryPrefix;
  std::string name;
  for (char c : primaryPrefix) {
    if (c != '/') name += c;
  }
  return name;
}

namespace {

// What the steps of BuildDxcTable hand on to each other.
struct Building {
  // Pointers into the vector passed to BuildDxcTable.
  std::vector<const CtyEntity*> dxcc;  // the DXCC entities, in file order
  std::vector<std::string> names;      // their names in the database, by the same index
  // As a std::map it iterates in byte order of the text, so needed is filled in that order.
  std::map<std::string, size_t> full;  // every usable prefix -> index into dxcc
  std::vector<std::pair<std::string, size_t>> needed;  // the prefixes that change an answer
  // Indexed like dxcc; set in ApplyLimits, false for entities cut by the entity limit.
  std::vector<bool> keepEntity;
};

// 1. The DXCC entities, in file order, without the WAE-only ones; each gets its name.
void SelectDxccEntities(const std::vector<CtyEntity>& all, Building& b,
                        std::vector<std::string>& report) {
  std::vector<std::string> skipped;
  int exactCalls = 0;
  for (const auto& e : all) {
    // A '*' primary prefix marks a WAE-only entity; its exact callsigns are not counted either.
    if (!e.primaryPrefix.empty() && e.primaryPrefix[0] == '*') {
      skipped.push_back(e.primaryPrefix);
    } else {
      b.dxcc.push_back(&e);
      exactCalls += e.exactCalls;
    }
  }
  if (!skipped.empty()) {
    AddWrapped(report,
               "Left out " + std::to_string(skipped.size()) + " WAE-only entities:", skipped);
  }
  // Written even when the count is zero.
  report.push_back("Left out " + std::to_string(exactCalls) + " exact callsigns.");
  b.names = UniqueNames(b.dxcc, report);
}

// 2. The full prefix table: prefix text -> index into dxcc. The first entity to claim a
// prefix keeps it.
void CollectPrefixes(Building& b, std::vector<std::string>& report) {
  std::vector<std::string> tooLong;
  for (size_t i = 0; i < b.dxcc.size(); ++i) {
    for (const auto& p : b.dxcc[i]->prefixes) {
      if (p.size() > kMaxPrefixLength) {
        tooLong.push_back(p);
        continue;
      }
      // On an existing key emplace leaves the first owner in place; a repeat within the same
      // entity is ignored silently, and only a claim by a different entity is reported.
      auto [it, inserted] = b.full.emplace(p, i);
      if (!inserted && it->second != i) {
        report.push_back("Prefix " + p + " of " + b.dxcc[i]->primaryPrefix + " is already " +
                         b.dxcc[it->second]->primaryPrefix + "'s; left out.");
      }
    }
  }
  if (!tooLong.empty()) {
    AddWrapped(report,
               "Left out " + std::to_string(tooLong.size()) +
                   " prefixes of more than 6 "
                   "characters:",
               tooLong);
  }
}

// 3. Drop what longest-prefix matching finds anyway.
void DropCoveredPrefixes(Building& b, std::vector<std::string>& report) {
  size_t redundant = 0;
  for (const auto& [text, entity] : b.full) {
    bool same = false;
    // Shorter heads are tried from longest to shortest, and only the nearest one found decides.
    // Example: Denmark's OZ1 meets Denmark's OZ and is dropped; the Faroes' OZ7 meets Denmark's OZ
    // and stays; Denmark's OZ7X meets the Faroes' OZ7 and stays. A one-character prefix has no
    // shorter head and is kept. Checking against full rather than needed is enough, because a
    // dropped head resolves to the same entity as the head that covered it.
    for (size_t k = text.size() - 1; k >= 1; --k) {
      auto shorter = b.full.find(text.substr(0, k));
      if (shorter != b.full.end()) {
        same = shorter->second == entity;
        break;
      }
    }
    if (same) {
      ++redundant;
    } else {
      b.needed.emplace_back(text, entity);
    }
  }
  report.push_back("Left out " + std::to_string(redundant) +
                   " prefixes that a shorter prefix of the same entity covers.");
}

// 4. The limits of the format: European entities and their prefixes first.
void ApplyLimits(const DxcLimits& limits, Building& b, std::vector<std::string>& report) {
  std::vector<size_t> order(b.dxcc.size());
  std::iota(order.begin(), order.end(), 0);
  // The stable partition puts EU entities first and keeps file order within each group, so the cut
  // removes the last non-European entities in file order first.
  std::stable_partition(order.begin(), order.end(),
                        [&](size_t i) { return b.dxcc[i]->continent == "EU"; });
  b.keepEntity.assign(b.dxcc.size(), true);
  // Example with limits {3, 5} and Fiji, Japan, Denmark, Germany in file order: order is Denmark,
  // Germany, Fiji, Japan, so Japan is cut and its JA and JR leave needed.
  if (b.dxcc.size() > limits.entities) {
    std::vector<std::string> dropped;
    for (size_t n = limits.entities; n < order.size(); ++n) {
      b.keepEntity[order[n]] = false;
      dropped.push_back(b.names[order[n]]);
    }
    AddWrapped(report,
               "Too many entities for the format (" + std::to_string(b.dxcc.size()) + " > " +
                   std::to_string(limits.entities) +
                   "); kept the European ones first and left out:",
               dropped);
    // The prefixes of cut entities must go before the prefix count is checked, or they would use
    // up the prefix limit.
    std::erase_if(b.needed, [&](const auto& p) { return !b.keepEntity[p.second]; });
  }
  if (b.needed.size() > limits.prefixes) {
    std::vector<size_t> rank(b.dxcc.size());
    for (size_t n = 0; n < order.size(); ++n) rank[order[n]] = n;
    // The stable sort keeps byte order within each entity. Continuing the example, needed becomes
    // 5P, OZ, DA, DL, 3D2, 3D3, and the sixth, 3D3, is cut.
    std::stable_sort(b.needed.begin(), b.needed.end(),
                     [&](const auto& x, const auto& y) { return rank[x.second] < rank[y.second]; });
    std::vector<std::string> dropped;
    for (size_t n = limits.prefixes; n < b.needed.size(); ++n) dropped.push_back(b.needed[n].first);
    AddWrapped(report,
               "Too many prefixes for the format (" + std::to_string(b.needed.size()) + " > " +
                   std::to_string(limits.prefixes) +
                   "); kept the European entities' prefixes first and left out:",
               dropped);
    // This leaves needed in rank order; NumberByName sorts the final prefixes by text again.
    b.needed.resize(limits.prefixes);
  }
}

// 5. Entity records must be in ascending name order, so number the entities that way.
void NumberByName(const Building& b, DxcTable& table) {
  std::vector<size_t> kept;
  for (size_t i = 0; i < b.dxcc.size(); ++i) {
    if (b.keepEntity[i]) kept.push_back(i);
  }
  auto byName = [&](size_t x, size_t y) { return b.names[x] < b.names[y]; };
  // Names compare as std::string, that is in byte order, so digits come before capitals and
  // capitals before lower case.
  if (!std::is_sorted(kept.begin(), kept.end(), byName)) {
    table.report.push_back("The entities are not in name order in the file; numbered by name.");
    std::sort(kept.begin(), kept.end(), byName);
  }
  std::vector<int> number(b.dxcc.size(), 0);
  for (size_t n = 0; n < kept.size(); ++n) {
    // Numbers are 1-based; entities that were left out keep 0, and their prefixes are already gone
    // from needed.
    number[kept[n]] = static_cast<int>(n + 1);
    table.entityNames.push_back(b.names[kept[n]]);
  }
  for (const auto& [text, entity] : b.needed) table.prefixes.push_back({text, number[entity]});
  // The sort is by text alone; the texts are distinct map keys, so no ties can occur.
  std::sort(table.prefixes.begin(), table.prefixes.end(),
            [](const DxcPrefix& x, const DxcPrefix& y) { return x.text < y.text; });
}

}  // namespace

// The step order matters: the limits apply to the already thinned prefix list, and the numbering
// needs the final set of kept entities.
DxcTable BuildDxcTable(const std::vector<CtyEntity>& all, const DxcLimits& limits) {
  DxcTable table;
  auto& report = table.report;
  report.push_back("Read " + std::to_string(all.size()) + " entities.");
  Building b;
  SelectDxccEntities(all, b, report);
  CollectPrefixes(b, report);
  DropCoveredPrefixes(b, report);
  ApplyLimits(limits, b, report);
  NumberByName(b, table);
  report.push_back("Kept " + std::to_string(table.entityNames.size()) + " entities and " +
                   std::to_string(table.prefixes.size()) + " prefixes.");
  AddWrapped(report, "Entities:", table.entityNames);
  return table;
}

std::string EncodeDxcFile(const DxcTable& table) {
  std::string bytes;
  auto record = [&bytes](int number, const std::string& text) {
    // Each record is nine bytes: the number in two bytes with the low byte first, a length byte,
    // then the text cut to six bytes and padded with spaces. An entity name "OZ" with number 0
    // gives two zero bytes, a length of 2, "OZ" and four spaces.
    const auto n = static_cast<uint16_t>(number);
    bytes += static_cast<char>(n & 0xFF);
    bytes += static_cast<char>(n >> 8);
    const std::string body = text.substr(0, kMaxPrefixLength);
    bytes += static_cast<char>(body.size());
    bytes += body;
    bytes.append(kMaxPrefixLength - body.size(), ' ');
  };
  // All entity records come before all prefix records.
  for (const auto& name : table.entityNames) record(0, name);
  for (const auto& p : table.prefixes) record(p.entity, p.text);
  return bytes;
}

}  // namespace mkdxc
