#include "logger/entry/modifier_layers.h"

namespace logger {

// Empty until the layers' legends and keys are built; see the header.

void ShiftLayer(LoggerState&, std::optional<platform::KeyPair>) {}

void CtrlLayer(LoggerState&, std::optional<platform::KeyPair>) {}

void AltLayer(LoggerState&, std::optional<platform::KeyPair>) {}

}  // namespace logger
