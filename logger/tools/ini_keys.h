#pragma once
#include "core/files/key_lines.h"
#include "logger/start/run_context.h"
#include "platform/disk.h"

namespace logger {

/// Sets the keys in MIRVAK.INI of the home directory, after the disk-space
/// guard; the rest of the file stays. A refusal of the guard gives not ok
/// with DialogCancelled set (the guard has said so on screen).
platform::WriteResult SaveIniKeys(RunContext& run, const core::KeyLineValues& keys);

}  // namespace logger
