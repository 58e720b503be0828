/*
 * Lets the operator type a one-line note and appends it to NOTES.TXT, stamped with the current UTC
 * date and time. Note saves the screen and edits the text until Enter or Esc. It then restores the
 * screen and drops blank notes. NoteDirectory picks where the file goes and NoteLine builds the
 * stamped line. A missing directory is created first, and a failed append is reported in a warning
 * box.
 */
#include "logger/tools/note.h"

#include <string>

#include "core/model/band_table.h"
#include "core/model/calendar.h"
#include "screen/fields.h"
#include "screen/message_box.h"
#include "screen/window.h"
#include "text/text_helpers.h"

namespace logger {
namespace {

constexpr uint16_t kNoteHelp = 1133;
constexpr int kNoteWidth = 60;
constexpr char kEnter = 13, kEsc = 27;

/// Every character that can be shown.
std::string NoteCharacters() {
  std::string allowed;
  // Codes 32 to 254 are allowed except 127 (DEL), so control codes and 255 cannot enter the note.
  for (int c = 32; c <= 254; ++c) {
    if (c != 127) allowed += static_cast<char>(c);
  }
  return allowed;
}

/// The contest directory: where the band's data file is or will be; before
/// the log has a date, the band directory.
std::string NoteDirectory(const BandSession& s) {
  const std::string& file = s.entry.DataFileName;
  // Once the data file has a name, its folder holds the note; a name without a slash gives npos,
  // and substr(0, npos) keeps the whole name.
  if (!file.empty()) return file.substr(0, file.find_last_of('/'));
  const RunContext& run = s.run;
  // QsoCount includes the slot being typed, so a count above 1 means a QSO is stored, and slot 1's
  // date names the contest directory.
  if (s.log.QsoCount > 1) {
    const std::string name =
        core::ContestFileName(run.HomeDirectory, s.log.Band, s.log.Qso(1).Date, "DAT");
    return name.substr(0, name.find_last_of('/'));
  }
  return core::BandDirectory(run.HomeDirectory, s.log.Band);
}

/// "yyyy-mm-dd hh:mm UTC  text" and the line end.
std::string NoteLine(BandSession& s, const std::string& note) {
  const platform::LocalTime now = s.run.screen.clock.Now();
  const std::string date = text::NumberText(core::UtcDateOf(now, s.run.setup.UtcOffsetMinutes));
  const std::string time =
      text::PadNumber(core::UtcTimeOf(now, s.run.setup.UtcOffsetMinutes), '0', 4, true);
  // Example: date 20240504 and time 905, padded to 0905, give "2024-05-04 09:05 UTC  Rain"
  // followed by CR LF.
  return date.substr(0, 4) + "-" + date.substr(4, 2) + "-" + date.substr(6, 2) + " " +
         time.substr(0, 2) + ":" + time.substr(2, 2) + " UTC  " + note + "\r\n";
}

}  // namespace

void Note(BandSession& s) {
  screen::Screen& scr = s.run.screen;
  screen::ScreenCopy copy = screen::SaveScreen(scr);
  screen::OpenWindow(scr, 7, 10, 72, 15, scr.colours.MenuText, scr.colours.MenuBackground, "Note");
  screen::WriteAt(scr, 3, 2, "Note for NOTES.TXT (stamped with the UTC time):");
  screen::WriteAt(scr, 3, 4, "\x11\xC4\xD9-OK   ESC-" + scr.texts.EscButtonWord);
  const std::string allowed = NoteCharacters();
  std::string note;
  platform::KeyPair key;
  do {
    key = screen::TextField(scr, 3, 3, note,
                            {.width = kNoteWidth, .allowed = allowed, .help = kNoteHelp});
  } while (key.ch != kEnter && key.ch != kEsc);
  screen::RestoreScreen(scr, copy);
  note = text::TrimChars(" ", note);
  if (key.ch == kEsc || note.empty()) return;

  const std::string directory = NoteDirectory(s);
  platform::Disk& disk = s.run.disk;
  if (disk.KindOf(directory) == platform::EntryKind::kMissing) disk.MakeDirectories(directory);
  const platform::WriteResult result = disk.Append(directory + "/NOTES.TXT", NoteLine(s, note));
  if (!result.ok) {
    screen::MessageBox(scr, true, screen::kWarningScheme, "\x1b", scr.texts.AlertTitle,
                       "The note was not saved:", result.error.substr(0, 30), kNoteHelp);
  }
}

}  // namespace logger
