/*
 * Tests reading and writing MIRVAK.INI: ApplySetupText parses key lines into a SetupConfig,
 * SetupText writes a fresh file from one, and MergeSetupText writes a configuration over an
 * existing text. Most tests start from a default config, apply a text and check fields or written
 * lines. Several read a written text back into a fresh config and compare, so reading and writing
 * must agree key for key. A refused value leaves the field as it was and is reported with its key
 * as written and its 1-based line.
 */
#include "setup/setup_config.h"

#include <gtest/gtest.h>

#include <array>

namespace setup {
namespace {

// Key names match regardless of case, blanks around the name and "=" are dropped, a "!" ends the
// value, and lines may end in LF alone, as the UtcOffsetMinutes line does. A value that does not
// fit leaves the default, and an unknown key is passed over.
TEST(SetupConfigTest, KeysAreReadWithoutCaseAndBlanksAndBadValuesKeepTheOldOnes) {
  SetupConfig config;
  ApplySetupText(
      "! my station\r\n"
      " setup bands = cegh ! the bands I work\r\n"
      "StartBand=E\r\n"
      "StoreOnEmptyEnter=yes\r\n"
      "InitialKeyerSpeed=250\r\n"  // out of range: stays
      "PrinterPort=2\r\n"
      "Method10Factor=2\r\n"
      "Method9Factor=2.5\r\n"  // not a whole number: stays
      "Method11Factor=-1\r\n"  // not a factor: stays
      "UtcOffsetMinutes=-300\n"
      "SlashKey=.\r\n"
      "MenuBackground=5\r\n"
      "LanguageCode=ger\r\n"
      "YesNoKeys=jn\r\n"
      "NoSuchKey=1\r\n"
      "PlainReportIsReceived=Y\r\n"
      "MatchWhileTyping=no\r\n"
      "AlertTitle=\r\n",  // empty: the English default stays
      config);
  // Band letters typed in lower case are taken in upper case.
  EXPECT_EQ(config.values.SetupBands, "CEGH");
  EXPECT_EQ(config.values.StartBand, 'E');
  EXPECT_TRUE(config.values.StoreOnEmptyEnter);
  // 250 is refused, so the default of 100 stays.
  EXPECT_EQ(config.values.InitialKeyerSpeed, 100);
  EXPECT_EQ(config.values.PrinterPort, 2);
  EXPECT_EQ(config.values.Method9Factor, 1);
  EXPECT_EQ(config.values.Method10Factor, 2);
  EXPECT_EQ(config.values.Method11Factor, 1);
  EXPECT_EQ(config.values.UtcOffsetMinutes, -300);
  EXPECT_EQ(config.slashKey, '.');
  EXPECT_EQ(config.colours.MenuBackground, 5);
  EXPECT_EQ(config.texts.LanguageCode, "GER");
  EXPECT_EQ(config.texts.YesNoKeys, "JN");
  // An empty value is refused for AlertTitle, so the English "Error" stays.
  EXPECT_EQ(config.texts.AlertTitle, "Error");
  EXPECT_TRUE(config.values.PlainReportIsReceived);
  EXPECT_FALSE(config.values.MatchWhileTyping);
}

// Each bad list gets a fresh config, so a refusal shows as the whole default list: "AAB" repeats a
// letter, "AQ" has a letter beyond P, and "A B" has a blank.
TEST(SetupConfigTest, BandListsMustBeBandLettersEachOnce) {
  for (const char* bad : {"AAB", "AQ", "A B"}) {
    SetupConfig config;
    ApplySetupText(std::string("SetupBands=") + bad, config);
    EXPECT_EQ(config.values.SetupBands, "ABCDEFGHIJKLMNOP") << bad;
  }
}

// "../x" is not three letters and "E1G" holds a digit, so both lines are refused and "ENG" stays.
TEST(SetupConfigTest, LanguageCodeMustBeThreeLettersSoItCannotNameAnotherPath) {
  SetupConfig config;
  ApplySetupText("LanguageCode=../x\r\nLanguageCode=E1G\r\n", config);
  EXPECT_EQ(config.texts.LanguageCode, "ENG");
}

// The offset is optional: no value means auto, written as "auto". In the cases, "Auto" clears an
// offset read before, 900 is out of range and keeps 60, and an empty value or "1h" is refused and
// keeps auto.
TEST(SetupConfigTest, UtcOffsetIsAutoUnlessANumberWasTyped) {
  SetupConfig config;
  EXPECT_FALSE(config.values.UtcOffsetMinutes.has_value());
  EXPECT_NE(SetupText(config).find("\r\nUtcOffsetMinutes=auto\r\n"), std::string::npos);
  const struct {
    const char* line;
    std::optional<int> before, after;
  } cases[] = {
      {"UtcOffsetMinutes=60", std::nullopt, 60},
      {"UtcOffsetMinutes = -840", std::nullopt, -840},
      {"UtcOffsetMinutes=0", std::nullopt, 0},
      {"UtcOffsetMinutes=Auto", 60, std::nullopt},
      {"UtcOffsetMinutes=900", 60, 60},  // out of range: stays
      {"UtcOffsetMinutes=", std::nullopt, std::nullopt},
      {"UtcOffsetMinutes=1h", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // A fresh config per case, so no case sees what an earlier one set.
    SetupConfig one;
    one.values.UtcOffsetMinutes = c.before;
    ApplySetupText(c.line, one);
    EXPECT_EQ(one.values.UtcOffsetMinutes, c.after) << c.line;
  }
  // A set offset is written as its signed number.
  config.values.UtcOffsetMinutes = -300;
  EXPECT_NE(SetupText(config).find("\r\nUtcOffsetMinutes=-300\r\n"), std::string::npos);
}

// "yes" and "1" both read as true, and a true flag is written as "YES".
TEST(SetupConfigTest, FindOptionsAreOffUntilSetAndAreWritten) {
  SetupConfig config;
  EXPECT_FALSE(config.values.FindWithoutAsking);
  EXPECT_FALSE(config.values.FindAnywhereInDatabase);
  ApplySetupText("FindWithoutAsking=yes\r\nFindAnywhereInDatabase=1\r\n", config);
  EXPECT_TRUE(config.values.FindWithoutAsking);
  EXPECT_TRUE(config.values.FindAnywhereInDatabase);
  const std::string text = SetupText(config);
  EXPECT_NE(text.find("\r\nFindWithoutAsking=YES\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nFindAnywhereInDatabase=YES\r\n"), std::string::npos) << text;
}

// BearingPresets takes exactly eleven comma-separated bearings from 0 to 359. Blanks after a comma
// are taken and are not written back.
TEST(SetupConfigTest, RotatorAddressAndBearingPresetsAreReadAndWritten) {
  SetupConfig config;
  ApplySetupText(
      "RotatorAddress=127.0.0.1:4533\r\n"
      "BearingPresets=0, 30,60,90,120,150,180,210,240,270,359\r\n",
      config);
  EXPECT_EQ(config.values.RotatorAddress, "127.0.0.1:4533");
  EXPECT_EQ(config.values.BearingPresets,
            (std::array<int, 11>{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 359}));
  const std::string text = SetupText(config);
  EXPECT_NE(text.find("\r\nRotatorAddress=127.0.0.1:4533\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nBearingPresets=0,30,60,90,120,150,180,210,240,270,359\r\n"),
            std::string::npos)
      << text;
  // Ten bearings, twelve, or one out of range: the presets stay as they were.
  for (const char* bad :
       {"BearingPresets=1,2,3,4,5,6,7,8,9,10", "BearingPresets=1,2,3,4,5,6,7,8,9,10,11,12",
        "BearingPresets=1,2,3,4,5,6,7,8,9,10,360", "BearingPresets=1,,3"}) {
    // A copy of the config read above, so a refused line must leave those eleven presets as they
    // are.
    SetupConfig again = config;
    ApplySetupText(std::string(bad) + "\r\n", again);
    EXPECT_EQ(again.values.BearingPresets, config.values.BearingPresets) << bad;
  }
}

// PttTailTime 70000 does not fit 16 bits and keeps 0, and SidetoneHz 20 is too low and keeps 700.
TEST(SetupConfigTest, KeyerKeysAreReadWithTheirLimitsAndWritten) {
  SetupConfig config;
  ApplySetupText(
      "KeyerDevice=/dev/serial/by-id/usb-FTDI-if00-port0\r\n"
      "PttLeadTime=40\r\n"
      "PttTailTime=70000\r\n"  // beyond 16 bits: stays
      "SkipIfMissing=yes\r\n"
      "SidetoneHz=20\r\n"  // too low: stays
      "TabPtt=1\r\n",
      config);
  const logger::SetupValues& v = config.values;
  EXPECT_EQ(v.KeyerDevice, "/dev/serial/by-id/usb-FTDI-if00-port0");
  EXPECT_EQ(v.PttLeadTime, 40);
  EXPECT_EQ(v.PttTailTime, 0);
  EXPECT_TRUE(v.SkipIfMissing);
  EXPECT_EQ(v.SidetoneHz, 700);
  EXPECT_TRUE(v.TabPtt);
  const std::string text = SetupText(config);
  EXPECT_NE(text.find("\r\nPttLeadTime=40\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nTabPtt=YES\r\n"), std::string::npos) << text;
}

// Message keys are numbered 1 to 10 and stored at index number - 1. "Report" is cut to 5
// characters, "Test!" stops at the comment and loses its trailing blank, and MessageName11 is
// passed over.
TEST(SetupConfigTest, MessageNamesTextsAndVoiceFilesAreKeysOfTheirOwn) {
  SetupConfig config;
  ApplySetupText(
      "MessageName1=CQ\r\n"
      "messagename 10 = Test!\r\n"  // "!" starts a comment
      "MessageName7=Report\r\n"     // cut to 5
      "MessageName11=x\r\n"         // no such message
      "CwMessage5=CQ TEST $MC $MC TEST\r\n"
      "CwMessage10=" +
          std::string(70, 'E') +
          "\r\n"
          "VoiceMessage4=VOICE/cq test.wav\r\n",
      config);
  const logger::SetupValues& v = config.values;
  EXPECT_EQ(v.MessageNames[0], "CQ");
  // Names not set keep the default "Msg N", and texts and voice files not set stay empty.
  EXPECT_EQ(v.MessageNames[1], "Msg 2");
  EXPECT_EQ(v.MessageNames[6], "Repor");
  EXPECT_EQ(v.MessageNames[9], "Test");
  EXPECT_EQ(v.CwMessages[0], "CQ TEST $MC $MC TEST");
  EXPECT_EQ(v.CwMessages[1], "");
  EXPECT_EQ(v.CwMessages[5], std::string(65, 'E'));
  EXPECT_EQ(v.VoiceMessages[3], "VOICE/cq test.wav");
  EXPECT_EQ(v.VoiceMessages[0], "");
  // Defaults are written as well, including "Msg 2" and an empty CwMessage6.
  const std::string text = SetupText(config);
  for (const char* line : {"\r\nMessageName1=CQ\r\n", "\r\nMessageName2=Msg 2\r\n",
                           "\r\nMessageName10=Test\r\n", "\r\nCwMessage5=CQ TEST $MC $MC TEST\r\n",
                           "\r\nCwMessage6=\r\n", "\r\nVoiceMessage4=VOICE/cq test.wav\r\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

// Round trip: a config with values changed on several pages is written, read into a fresh config
// and written again. The two texts must be identical.
TEST(SetupConfigTest, WrittenTextReadsBackToTheSameConfiguration) {
  SetupConfig written;
  written.values.SetupBands = "BDF";
  written.values.CallDatabaseInUse = true;
  written.values.BackupDirectory = "/media/usb/backup";
  written.values.Method9Factor = 75;
  written.overwriteMode = true;
  written.colours.HighlightText = 12;
  written.values.MessageNames[4] = "Call";
  written.values.CwMessages[2] = "$C 5NN $MN";
  written.values.VoiceMessages[1] = "VOICE/CQ.WAV";
  std::string text = SetupText(written);
  EXPECT_NE(text.find("SetupBands=BDF\r\n"), std::string::npos);
  EXPECT_NE(text.find("Method9Factor=75\r\n"), std::string::npos);

  SetupConfig read;
  ApplySetupText(text, read);
  EXPECT_EQ(SetupText(read), text);
  EXPECT_EQ(read.values.BackupDirectory, "/media/usb/backup");
  EXPECT_TRUE(read.overwriteMode);
}

TEST(SetupConfigTest, AHandWrittenFileKeepsItsCommentsAndUnknownKeysAndListsWhatItRefused) {
  const std::string file =
      "! my station\r\n"
      "setupbands = cegh ! the bands I work\r\n"
      "FutureKey=42\r\n"
      "\r\n"
      "InitialKeyerSpeed=fast\r\n"
      "StoreOnEmptyEnter=perhaps\r\n"
      "startband=E\n"
      "LanguageCode=../x";
  SetupConfig config;
  const std::vector<RefusedSetupLine> refused = ApplySetupText(file, config);
  EXPECT_EQ(refused, (std::vector<RefusedSetupLine>{
                         {"InitialKeyerSpeed", 5}, {"StoreOnEmptyEnter", 6}, {"LanguageCode", 8}}));
  EXPECT_EQ(config.values.SetupBands, "CEGH");
  EXPECT_EQ(config.values.StartBand, 'E');

  // Changed after reading, so the merge must write the new value into the file's own "setupbands"
  // line.
  config.values.SetupBands = "CE";
  const std::string merged = MergeSetupText(file, config);
  // The refused values are written as the defaults they took; every key the
  // file lacked follows its own lines.
  const std::string head =
      "! my station\r\n"
      "setupbands =CE ! the bands I work\r\n"
      "FutureKey=42\r\n"
      "\r\n"
      "InitialKeyerSpeed=100\r\n"
      "StoreOnEmptyEnter=NO\r\n"
      "startband=E\r\n"
      "LanguageCode=ENG\r\n"
      "EditTestDefaultsAtStart=NO\r\n"
      "TestDefaultsPerBand=NO\r\n";
  EXPECT_EQ(merged.substr(0, head.size()), head);
  // Each known key must appear exactly once as a line starting with its exact name and "=".
  // SetupBands and StartBand appear 0 times because the file spells them in lower case and find
  // matches case, and the merge did not add them again.
  for (const SetupKey& key : SetupKeys()) {
    size_t count = 0;
    for (size_t at = merged.find("\n" + std::string(key.name) + "="); at != std::string::npos;
         at = merged.find("\n" + std::string(key.name) + "=", at + 1))
      ++count;
    const bool inFile =
        std::string(key.name) == "SetupBands" || std::string(key.name) == "StartBand";
    EXPECT_EQ(count, inFile ? 0u : 1u) << key.name;
  }
  SetupConfig read;
  // The merged text reads back with nothing refused and to the same configuration.
  EXPECT_TRUE(ApplySetupText(merged, read).empty());
  EXPECT_EQ(SetupText(read), SetupText(config));
  // Saved again unchanged, the file stays byte for byte.
  EXPECT_EQ(MergeSetupText(merged, read), merged);
}

// A key line without "=" gets "=" and the value after the name's blanks and before its comment, so
// "SlashKey ! = here" becomes "SlashKey =. ! = here". The "=" inside the comment is not taken as
// the separator. The bare "StartBand" gets its default "A". The 35 characters cover just those two
// lines.
TEST(SetupConfigTest, ASaveOverAKeyLineWithoutAValueKeepsItsComment) {
  SetupConfig config;
  config.slashKey = '.';
  EXPECT_EQ(MergeSetupText("SlashKey ! = here\r\nStartBand\r\n", config).substr(0, 35),
            "SlashKey =. ! = here\r\nStartBand=A\r\n");
}

}  // namespace
}  // namespace setup
