/*
 * Tests LoadVoiceDriver against a real temporary tree: a CARD/DRV folder reached through the SOUND
 * variable, and a WORK folder set as the fake environment's current directory. Each test writes
 * files with Put, loads them through the fixture's environment, disk and slots, and checks the
 * returned image's bytes, its paragraph alignment and which VoiceDriverSlots member was filled.
 * The slots live as long as the fixture, so a later load in the same test can be checked against
 * an earlier registration.
 */
#include "logger/keyer/load_voice_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/fake/fake_environment.h"
#include "platform/posix_disk.h"

namespace logger {
namespace {

namespace fs = std::filesystem;

struct LoadVoiceDriverTest : ::testing::Test {
  LoadVoiceDriverTest() {
    // The random_device value in the folder name keeps concurrent test runs from sharing one tree.
    root = fs::temp_directory_path() / ("mirvak_drv_" + std::to_string(std::random_device{}()));
    fs::create_directories(root / "CARD/DRV");
    fs::create_directories(root / "WORK");
    environment.currentDirectory = (root / "WORK").string();
  }
  ~LoadVoiceDriverTest() override {
    // remove_all takes an error_code here so a failed cleanup cannot throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  void Put(const fs::path& path, const std::string& bytes) {
    // Binary mode writes bytes such as NUL and 0xFF unchanged; the temporary stream is flushed and
    // closed at the end of the statement, so the file is complete before any Load.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::shared_ptr<AlignedImage> Load(const std::string& name, bool registerDrivers = true,
                                     const DriverSizeQuery& query = {}) {
    return LoadVoiceDriver(environment, disk, slots, name, registerDrivers, query);
  }
  static std::string Bytes(const AlignedImage& image) {
    // Building the string from data and size keeps embedded NUL bytes in the comparison.
    return {reinterpret_cast<const char*>(image.data()), image.size()};
  }
  static bool Aligned(const AlignedImage& image) {
    return reinterpret_cast<uintptr_t>(image.data()) % AlignedImage::kParagraph == 0;
  }

  fs::path root;
  platform::fake::FakeEnvironment environment;
  platform::PosixDisk disk;
  VoiceDriverSlots slots;
};

TEST_F(LoadVoiceDriverTest, TheSoundCardsDirectoryComesFirstThenTheCurrentOne) {
  environment.variables["SOUND"] = (root / "CARD").string();
  Put(root / "CARD/DRV/PLAYER.BIN", "from the card");
  Put(root / "WORK/PLAYER.BIN", "from work");
  // The length 3 is given because the literal begins with NUL and would otherwise read as empty.
  Put(root / "WORK/OTHER.BIN", std::string("\x00\x01\xFF", 3) + std::string(100, 'x'));

  std::shared_ptr<AlignedImage> image = Load("PLAYER.BIN");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(Bytes(*image), "from the card");
  EXPECT_TRUE(Aligned(*image));
  // Not in the card's directory: the current directory's file, byte for byte.
  image = Load("OTHER.BIN");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(Bytes(*image), std::string("\x00\x01\xFF", 3) + std::string(100, 'x'));
  EXPECT_TRUE(Aligned(*image));
  // Another file fills no slot.
  EXPECT_EQ(slots.memoryDriver, nullptr);
  EXPECT_EQ(slots.diskDriver, nullptr);
  EXPECT_EQ(slots.thirdDriver, nullptr);
  // A name found in neither directory yields a null image.
  EXPECT_EQ(Load("MISSING.BIN"), nullptr);

  // Without SOUND only the current directory counts.
  environment.variables.erase("SOUND");
  image = Load("PLAYER.BIN");
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(Bytes(*image), "from work");
  Put(root / "CARD/DRV/ONLYCARD.BIN", "card");
  // A file that exists only under the card's directory is not found once SOUND is gone.
  EXPECT_EQ(Load("ONLYCARD.BIN"), nullptr);
}

TEST_F(LoadVoiceDriverTest, TheTwoDriversGoToTheirSlotsWhateverTheCase) {
  environment.variables["SOUND"] = (root / "CARD").string();
  Put(root / "CARD/DRV/ct-voice.drv", "memory driver");
  Put(root / "CARD/DRV/CtVdsk.Drv", "disk driver");

  // A name that fills a slot returns null; the image is reachable only through the slot.
  EXPECT_EQ(Load("ct-voice.drv"), nullptr);
  ASSERT_NE(slots.memoryDriver, nullptr);
  EXPECT_EQ(Bytes(*slots.memoryDriver), "memory driver");
  EXPECT_TRUE(Aligned(*slots.memoryDriver));
  EXPECT_EQ(slots.diskDriver, nullptr);

  EXPECT_EQ(Load("CtVdsk.Drv"), nullptr);
  ASSERT_NE(slots.diskDriver, nullptr);
  EXPECT_EQ(Bytes(*slots.diskDriver), "disk driver");
  // Filling the disk slot leaves the earlier memory driver in place.
  EXPECT_EQ(Bytes(*slots.memoryDriver), "memory driver");

  // Without registering, a driver is an image like any other file.
  VoiceDriverSlots fresh;
  std::shared_ptr<AlignedImage> image =
      LoadVoiceDriver(environment, disk, fresh, "ct-voice.drv", false);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(Bytes(*image), "memory driver");
  EXPECT_EQ(fresh.memoryDriver, nullptr);
}

TEST_F(LoadVoiceDriverTest, ADriverThatAsksForAnotherSizeIsReadAgain) {
  Put(root / "WORK/CT-VOICE.DRV", "0123456789");
  std::vector<DriverSlot> asked;
  // The query sees the first, full ten-byte image and asks for six bytes.
  auto wantsSix = [&asked](DriverSlot slot, const AlignedImage& image) {
    asked.push_back(slot);
    EXPECT_EQ(image.size(), 10u);
    return std::optional<uint16_t>(6);
  };
  // The second pass loads six bytes; the slot and the result are that image.
  std::shared_ptr<AlignedImage> image = Load("CT-VOICE.DRV", true, wantsSix);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(Bytes(*image), "012345");
  EXPECT_EQ(slots.memoryDriver, image);
  // The size is asked for exactly once, for the memory slot.
  EXPECT_EQ(asked, std::vector<DriverSlot>{DriverSlot::kMemory});

  // A size beyond the file is a short read: nothing, and no half image kept.
  auto wantsTooMuch = [](DriverSlot, const AlignedImage&) { return std::optional<uint16_t>(99); };
  Put(root / "WORK/CTVDSK.DRV", "abc");
  // The file holds three bytes and 99 are asked for, so the reread comes up short.
  EXPECT_EQ(Load("CTVDSK.DRV", true, wantsTooMuch), nullptr);
  EXPECT_EQ(slots.diskDriver, nullptr);
}

}  // namespace
}  // namespace logger
