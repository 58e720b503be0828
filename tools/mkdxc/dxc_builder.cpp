#include "tools/mkdxc/dxc_builder.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <set>

namespace mkdxc {

namespace {

constexpr size_t kMaxNameLength = 4;
constexpr size_t kMaxPrefixLength = 6;

// Joins words into lines of at most 78 characters, each line starting with lead.
void AddWrapped(std::vector<std::string>& report, const std::string& lead,
                const std::vector<std::string>& words) {
  std::string line = lead;
  for (const auto& w : words) {
    if (line.size() + 1 + w.size() > 78 && line.size() > lead.size()) {
      report.push_back(line);
      line = std::string(lead.size(), ' ');
    }
    line += ' ';
    line += w;
  }
  if (line.size() > lead.size()) report.push_back(line);
}

// Gives each entity a unique name of at most 4 characters. A name that is too long or
// already taken becomes its first 3 characters and one more free character.
std::vector<std::string> UniqueNames(const std::vector<const CtyEntity*>& entities,
                                     std::vector<std::string>& report) {
  std::vector<std::string> names(entities.size());
  std::set<std::string> taken;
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
    for (char c : kLast) {
      if (taken.insert(base + c).second) {
        names[i] = base + c;
        break;
      }
    }
    report.push_back("Entity " + entities[i]->primaryPrefix + " (" + entities[i]->countryName +
                     ") is named " + names[i] + ": " + natural + " is too long or taken.");
  }
  return names;
}

}  // namespace

std::string EntityNameOf(const std::string& primaryPrefix) {
  if (primaryPrefix.size() <= kMaxNameLength) return primaryPrefix;
  std::string name;
  for (char c : primaryPrefix) {
    if (c != '/') name += c;
  }
  return name;
}

DxcTable BuildDxcTable(const std::vector<CtyEntity>& all, const DxcLimits& limits) {
  DxcTable table;
  auto& report = table.report;
  report.push_back("Read " + std::to_string(all.size()) + " entities.");

  // 1. The DXCC entities, in file order.
  std::vector<const CtyEntity*> dxcc;
  std::vector<std::string> skipped;
  int exactCalls = 0;
  for (const auto& e : all) {
    if (!e.primaryPrefix.empty() && e.primaryPrefix[0] == '*') {
      skipped.push_back(e.primaryPrefix);
    } else {
      dxcc.push_back(&e);
      exactCalls += e.exactCalls;
    }
  }
  if (!skipped.empty()) {
    AddWrapped(report,
               "Left out " + std::to_string(skipped.size()) + " WAE-only entities:", skipped);
  }
  report.push_back("Left out " + std::to_string(exactCalls) + " exact callsigns.");
  std::vector<std::string> names = UniqueNames(dxcc, report);

  // 2. The full prefix table: prefix text -> index into dxcc. The first entity to claim a
  // prefix keeps it.
  std::map<std::string, size_t> full;
  std::vector<std::string> tooLong;
  for (size_t i = 0; i < dxcc.size(); ++i) {
    for (const auto& p : dxcc[i]->prefixes) {
      if (p.size() > kMaxPrefixLength) {
        tooLong.push_back(p);
        continue;
      }
      auto [it, inserted] = full.emplace(p, i);
      if (!inserted && it->second != i) {
        report.push_back("Prefix " + p + " of " + dxcc[i]->primaryPrefix + " is already " +
                         dxcc[it->second]->primaryPrefix + "'s; left out.");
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

  // 3. Drop what longest-prefix matching finds anyway.
  std::vector<std::pair<std::string, size_t>> needed;
  size_t redundant = 0;
  for (const auto& [text, entity] : full) {
    bool same = false;
    for (size_t k = text.size() - 1; k >= 1; --k) {
      auto shorter = full.find(text.substr(0, k));
      if (shorter != full.end()) {
        same = shorter->second == entity;
        break;
      }
    }
    if (same) {
      ++redundant;
    } else {
      needed.emplace_back(text, entity);
    }
  }
  report.push_back("Left out " + std::to_string(redundant) +
                   " prefixes that a shorter prefix of the same entity covers.");

  // 4. The limits of the format: European entities and their prefixes first.
  std::vector<size_t> order(dxcc.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_partition(order.begin(), order.end(),
                        [&](size_t i) { return dxcc[i]->continent == "EU"; });
  std::vector<bool> keepEntity(dxcc.size(), true);
  if (dxcc.size() > limits.entities) {
    std::vector<std::string> dropped;
    for (size_t n = limits.entities; n < order.size(); ++n) {
      keepEntity[order[n]] = false;
      dropped.push_back(names[order[n]]);
    }
    AddWrapped(report,
               "Too many entities for the format (" + std::to_string(dxcc.size()) + " > " +
                   std::to_string(limits.entities) +
                   "); kept the European ones first and left out:",
               dropped);
    std::erase_if(needed, [&](const auto& p) { return !keepEntity[p.second]; });
  }
  if (needed.size() > limits.prefixes) {
    std::vector<size_t> rank(dxcc.size());
    for (size_t n = 0; n < order.size(); ++n) rank[order[n]] = n;
    std::stable_sort(needed.begin(), needed.end(),
                     [&](const auto& a, const auto& b) { return rank[a.second] < rank[b.second]; });
    std::vector<std::string> dropped;
    for (size_t n = limits.prefixes; n < needed.size(); ++n) dropped.push_back(needed[n].first);
    AddWrapped(report,
               "Too many prefixes for the format (" + std::to_string(needed.size()) + " > " +
                   std::to_string(limits.prefixes) +
                   "); kept the European entities' prefixes first and left out:",
               dropped);
    needed.resize(limits.prefixes);
  }

  // 5. Entity records must be in ascending name order, so number the entities that way.
  std::vector<size_t> kept;
  for (size_t i = 0; i < dxcc.size(); ++i) {
    if (keepEntity[i]) kept.push_back(i);
  }
  const bool inOrder = std::is_sorted(kept.begin(), kept.end(),
                                      [&](size_t a, size_t b) { return names[a] < names[b]; });
  if (!inOrder) {
    report.push_back("The entities are not in name order in the file; numbered by name.");
    std::sort(kept.begin(), kept.end(), [&](size_t a, size_t b) { return names[a] < names[b]; });
  }
  std::vector<int> number(dxcc.size(), 0);
  for (size_t n = 0; n < kept.size(); ++n) {
    number[kept[n]] = static_cast<int>(n + 1);
    table.entityNames.push_back(names[kept[n]]);
  }
  for (const auto& [text, entity] : needed) table.prefixes.push_back({text, number[entity]});
  std::sort(table.prefixes.begin(), table.prefixes.end(),
            [](const DxcPrefix& a, const DxcPrefix& b) { return a.text < b.text; });

  report.push_back("Kept " + std::to_string(table.entityNames.size()) + " entities and " +
                   std::to_string(table.prefixes.size()) + " prefixes.");
  AddWrapped(report, "Entities:", table.entityNames);
  return table;
}

std::string EncodeDxcFile(const DxcTable& table) {
  std::string bytes;
  auto record = [&bytes](int number, const std::string& text) {
    const auto n = static_cast<uint16_t>(number);
    bytes += static_cast<char>(n & 0xFF);
    bytes += static_cast<char>(n >> 8);
    const std::string body = text.substr(0, kMaxPrefixLength);
    bytes += static_cast<char>(body.size());
    bytes += body;
    bytes.append(kMaxPrefixLength - body.size(), ' ');
  };
  for (const auto& name : table.entityNames) record(0, name);
  for (const auto& p : table.prefixes) record(p.entity, p.text);
  return bytes;
}

}  // namespace mkdxc
