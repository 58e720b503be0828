#pragma once
#include <string>

#include "logger/entry/band_session.h"

namespace logger {

/// Hands a payload ("4", "8", "1;text;speed;repeat", "3;speed") to the
/// external keyer program through the link KeyerLinkTarget names, wrapped as
/// the program expects it. Never blocks; a target that is missing or refuses
/// is reported once.
void SendKeyerLinkPayload(BandSession& s, const std::string& payload);

}  // namespace logger
