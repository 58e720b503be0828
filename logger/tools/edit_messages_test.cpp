#include "logger/tools/edit_messages.h"

#include <fstream>
#include <iterator>
#include <string>

#include "logger/tools/tools_fixture.h"

namespace logger {
namespace {

using testing::ToolsTest;
namespace scan = platform::scan;

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct EditMessagesTest : ToolsTest {
  std::string Ini() const { return w.home.Path() + "/MIRVAK.INI"; }
  void PutIni(const std::string& bytes) { std::ofstream(Ini(), std::ios::binary) << bytes; }
  void Down(int times) {
    for (int i = 0; i < times; ++i) w.keyboard.PressScan(scan::kDown);
  }
  void Erase(int characters) {
    for (int i = 0; i < characters; ++i) w.keyboard.PressChar(8);
  }
};

TEST_F(EditMessagesTest, ANameAndATextAreSavedAndTheRestOfTheFileStays) {
  const std::string before =
      "! Demo station set-up\r\nNoSuchKey=7\r\nMessageName1=Old\r\nSetupBands=CE\r\n";
  PutIni(before);
  s.run.setup.MessageNames[0] = "Old";
  s.run.setup.CwMessages[1] = "TU $MC";
  Erase(3);
  w.keyboard.Type("CQ!");  // "!" would start a comment in the file: not taken
  Down(5);                 // names 2..5, then the text of message 5
  w.keyboard.Type("CQ TEST $MC");
  w.keyboard.Enter();
  EditMessages(s, scan::kAltF1 + 2);

  EXPECT_EQ(s.run.setup.MessageNames[0], "CQ");
  EXPECT_EQ(s.run.setup.CwMessages[0], "CQ TEST $MC");
  EXPECT_EQ(FileBytes(Ini()),
            "! Demo station set-up\r\nNoSuchKey=7\r\nMessageName1=CQ\r\nSetupBands=CE\r\n"
            "MessageName2=Msg 2\r\nMessageName3=Msg 3\r\nMessageName4=Msg 4\r\n"
            "MessageName5=Msg 5\r\nMessageName6=Msg 6\r\nMessageName7=Msg 7\r\n"
            "MessageName8=Msg 8\r\nMessageName9=Msg 9\r\nMessageName10=Ms10\r\n"
            "CwMessage5=CQ TEST $MC\r\nCwMessage6=TU $MC\r\nCwMessage7=\r\nCwMessage8=\r\n"
            "CwMessage9=\r\nCwMessage10=\r\n");
  // The form as it was shown: the names, the CW texts and the voice files.
  EXPECT_TRUE(AnyShotShows("Stored messages"));
  EXPECT_TRUE(AnyShotShows(" 6 Msg 6 TU $MC "));
  EXPECT_TRUE(AnyShotShows(" 1 CQ    voice: no file"));
}

TEST_F(EditMessagesTest, EscAndAnUnchangedFormWriteNothing) {
  PutIni("MessageName1=Old\r\n");
  s.run.setup.MessageNames[0] = "Old";
  s.run.setup.VoiceMessages[0] = "VOICE/CQ.WAV";
  Down(2);
  Erase(1);
  w.keyboard.Type("X");
  Down(20);  // once round the form of 16 fields, and on to the name of message 6
  Erase(1);
  w.keyboard.Type("Y");
  w.keyboard.Esc();
  EditMessages(s, scan::kAltF1 + 2);
  EXPECT_EQ(s.run.setup.MessageNames[2], "Msg 3");
  EXPECT_EQ(FileBytes(Ini()), "MessageName1=Old\r\n");
  EXPECT_TRUE(AnyShotShows(" 1 Old   voice: VOICE/CQ.WAV"));
  EXPECT_TRUE(AnyShotShows(" 3 Msg X"));
  EXPECT_TRUE(AnyShotShows(" 6 Msg Y"));

  w.keyboard.Enter();
  EditMessages(s, scan::kAltF1 + 2);
  EXPECT_EQ(FileBytes(Ini()), "MessageName1=Old\r\n");
}

TEST_F(EditMessagesTest, AFailedWriteIsReportedAndTheNewTextsServeAnyway) {
  w.disk.failWrites = true;
  Down(15);  // Up from the first field would be the same: the last text
  w.keyboard.Type("73");
  w.keyboard.Enter();
  w.keyboard.Esc();  // the message
  EditMessages(s, scan::kAltF1 + 2);
  EXPECT_EQ(s.run.setup.CwMessages[5], "73");
  EXPECT_TRUE(AnyShotShows("MIRVAK.INI not written"));
}

}  // namespace
}  // namespace logger
