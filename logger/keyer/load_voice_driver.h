#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/disk.h"
#include "platform/environment.h"

namespace logger {

/// A driver file's image in memory, starting on a paragraph (16-byte) boundary.
class AlignedImage {
 public:
  static constexpr size_t kParagraph = 16;
  /// Room for size bytes; nullptr when the memory cannot be had.
  static std::unique_ptr<AlignedImage> Allocate(size_t size);

  uint8_t* data() { return data_; }
  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  AlignedImage(std::unique_ptr<uint8_t[]> storage, uint8_t* data, size_t size)
      : storage_(std::move(storage)), data_(data), size_(size) {}
  std::unique_ptr<uint8_t[]> storage_;
  uint8_t* data_;
  size_t size_;
};

/// The loaded voice drivers, empty until the loader fills them; one object
/// for the run. A slot shares the image with whoever else was handed it.
struct VoiceDriverSlots {
  std::shared_ptr<AlignedImage> memoryDriver;  ///< CT-VOICE.DRV
  std::shared_ptr<AlignedImage> diskDriver;    ///< CTVDSK.DRV
  std::shared_ptr<AlignedImage> thirdDriver;   ///< filled by playback code of its own
};

/// Which slot a recognised driver went to.
enum class DriverSlot { kMemory, kDisk };

/// Asks a driver just recognised how large an image it wants: a size asks for
/// another pass that loads that many bytes of the file; nullopt keeps the
/// image as loaded.
using DriverSizeQuery =
    std::function<std::optional<uint16_t>(DriverSlot slot, const AlignedImage& image)>;

/// Loads a voice driver file: SOUND + "/DRV/" + fileName when SOUND is set
/// and the file is there, else fileName in the current directory. With
/// registerDrivers the two known drivers (names compared in upper case) go
/// to their slots and the result is nullptr; any other file comes back as
/// its aligned image. nullptr also when the file is missing or unreadable,
/// or memory is short.
std::shared_ptr<AlignedImage> LoadVoiceDriver(platform::Environment& environment,
                                              platform::Disk& disk, VoiceDriverSlots& slots,
                                              const std::string& fileName, bool registerDrivers,
                                              const DriverSizeQuery& sizeQuery = {});

}  // namespace logger
