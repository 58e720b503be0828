/*
 * Gives the short message-box text for each keyer link result, and wraps each payload in the fixed
 * text envelope an external keyer program reads.
 */
#include "platform/keyer_link.h"

namespace platform {

std::string_view KeyerLinkProblem(KeyerLinkResult result) {
  switch (result) {
    case KeyerLinkResult::kSent:
      // Success has no problem to show, so it gives empty text.
      return "";
    case KeyerLinkResult::kNoTarget:
      return "no target set up";
    case KeyerLinkResult::kBadTarget:
      return "target not usable";
    case KeyerLinkResult::kMissing:
      return "target not found";
    case KeyerLinkResult::kNoReader:
      return "nobody reads it";
    case KeyerLinkResult::kRefused:
      return "target refuses";
    case KeyerLinkResult::kFailed:
      return "cannot write";
  }
  // Reached only for a value outside the enumerators.
  return "cannot write";
}

// For example, the PTT-on payload "4" gets the fixed prefix in front and a closing brace after it.
std::string WrappedKeyerPayload(std::string_view payload) {
  std::string text = "{$MirvakWVK;1;";
  text += payload;
  text += '}';
  return text;
}

}  // namespace platform
