#include "logger/keyer/load_voice_driver.h"

#include <cstring>
#include <new>

#include "text/text_helpers.h"

namespace logger {
namespace {

/// The file the loader takes: the sound card's driver directory first.
std::optional<std::string> FindDriverFile(platform::Environment& environment, platform::Disk& disk,
                                          const std::string& fileName) {
  if (const std::optional<std::string> sound = environment.Get("SOUND")) {
    const std::string inSound = *sound + "/DRV/" + fileName;
    if (disk.KindOf(inSound) == platform::EntryKind::kFile) return inSound;
  }
  const std::string here =
      fileName.starts_with('/') ? fileName : environment.CurrentDirectory() + "/" + fileName;
  if (disk.KindOf(here) == platform::EntryKind::kFile) return here;
  return std::nullopt;
}

}  // namespace

std::unique_ptr<AlignedImage> AlignedImage::Allocate(size_t size) {
  std::unique_ptr<uint8_t[]> storage(new (std::nothrow) uint8_t[size + kParagraph - 1]);
  if (!storage) return nullptr;
  const auto address = reinterpret_cast<uintptr_t>(storage.get());
  const uintptr_t aligned = (address + kParagraph - 1) / kParagraph * kParagraph;
  uint8_t* data = storage.get() + (aligned - address);
  return std::unique_ptr<AlignedImage>(new (std::nothrow)
                                           AlignedImage(std::move(storage), data, size));
}

std::shared_ptr<AlignedImage> LoadVoiceDriver(platform::Environment& environment,
                                              platform::Disk& disk, VoiceDriverSlots& slots,
                                              const std::string& fileName, bool registerDrivers,
                                              const DriverSizeQuery& sizeQuery) {
  const std::optional<std::string> path = FindDriverFile(environment, disk, fileName);
  if (!path) return nullptr;
  const std::optional<std::string> bytes = disk.ReadWhole(*path);
  if (!bytes) return nullptr;

  // A recognised driver may ask for an image of another size: the file is
  // then read again from its start into an image of that size.
  size_t size = bytes->size();
  std::shared_ptr<AlignedImage> result;
  std::shared_ptr<AlignedImage>* slot = nullptr;
  for (bool firstPass = true;; firstPass = false) {
    result = AlignedImage::Allocate(size);
    if (result == nullptr || bytes->size() < size) {
      // Too little memory, or a short read: nothing is loaded, and a slot
      // filled by the first pass keeps no half image.
      if (slot != nullptr) slot->reset();
      return nullptr;
    }
    std::memcpy(result->data(), bytes->data(), size);
    if (slot != nullptr) *slot = result;
    if (!firstPass || !registerDrivers) return result;

    const std::string name = text::UpperText(fileName);
    DriverSlot which;
    if (name == "CT-VOICE.DRV") {
      which = DriverSlot::kMemory;
      slot = &slots.memoryDriver;
    } else if (name == "CTVDSK.DRV") {
      which = DriverSlot::kDisk;
      slot = &slots.diskDriver;
    } else {
      return result;
    }
    *slot = result;
    const std::optional<uint16_t> wanted = sizeQuery ? sizeQuery(which, *result) : std::nullopt;
    if (!wanted) return nullptr;
    size = *wanted;
  }
}

}  // namespace logger
