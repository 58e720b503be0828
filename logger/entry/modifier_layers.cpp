#include "logger/entry/modifier_layers.h"

namespace logger {

// Empty until the layers' legends and keys are built; see the header.

void ShiftLayer(BandSession&, std::optional<platform::KeyPair>) {}

void CtrlLayer(BandSession&, std::optional<platform::KeyPair>) {}

void AltLayer(BandSession&, std::optional<platform::KeyPair>) {}

}  // namespace logger
