// Fatal errors and warnings: formatted, appended to "error.log" and shown with a caption in the
// current language.
#include "ErrorReport.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "OthelloProgram.h"
#include "ProgramGlobals.h"
#include "storage/RegularFile.h"
#include "texts/English.h"
#include "texts/TextSlot.h"

namespace {

// Longest message kept, terminator included; longer ones are cut.
constexpr int message_buffer_size = 10240;

constexpr const char *error_log_name = "error.log";

// Writes the caption on one line and the message on the next, both as UTF-8; the kind of report
// makes no difference here.
void present_on_standard_error(const wxString &message, const wxString &caption, ReportKind) {
  std::fprintf(stderr, "%s\n%s\n", caption.utf8_str().data(), message.utf8_str().data());
}

// Never null, because SetReportPresenter puts the default back in place of a null presenter.
ReportPresenter current_presenter = present_on_standard_error;

// The message on one line: the lines a box shows one under another are joined by a space.
std::string log_entry(std::string_view message) {
  // A run of line ends becomes one space, and line ends at the start or end add nothing. For
  // example, "Cannot open\r\nx.txt\n" becomes "Cannot open x.txt".
  std::string entry;
  bool lineEnded = false;
  for (const char c : message) {
    if (c == '\n' || c == '\r') {
      lineEnded = true;
      continue;
    }
    if (lineEnded && !entry.empty())
      entry += ' ';
    lineEnded = false;
    entry += c;
  }
  return entry;
}

// One entry a line, so that the log can be read and searched line by line.
void append_to_error_log(const char *message) {
  // A log that cannot be opened is skipped, and the report is still shown.
  if (std::FILE *log = OpenRegularFile(error_log_name, "a")) {
    std::fputs(log_entry(message).c_str(), log);
    std::fputc('\n', log);
    std::fclose(log);
  }
}

void report_formatted(ReportKind kind, const char *format, std::va_list arguments) {
  char message[message_buffer_size];
  // A longer text is cut to 10239 characters plus the terminator.
  std::vsnprintf(message, sizeof message, format, arguments);
  // The entry is logged before it is shown, so it is there even when the presenter blocks or
  // fatal_error then exits.
  append_to_error_log(message);
  const int caption_slot = kind == ReportKind::Fatal ? TXT_FATAL_ERROR : TXT_WARNING;
  const wxString caption = wxString("Gvorna: ") + CurrentLanguage().Text(caption_slot);
  // A message that is not UTF-8 is still shown, as Latin-1.
  current_presenter(readable_text(message), caption, kind);
}

}  // namespace

const Language &CurrentLanguage() {
  if (globalProgramPointer != nullptr) {
    if (const Language *language = globalProgramPointer->GetLanguage())
      return *language;
  }
  // Built on the first call that finds no window language.
  static const English english;
  return english;
}

ReportPresenter SetReportPresenter(ReportPresenter presenter) {
  const ReportPresenter previous = current_presenter;
  current_presenter = presenter != nullptr ? presenter : present_on_standard_error;
  return previous;
}

void fatal_error(const char *format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  report_formatted(ReportKind::Fatal, format, arguments);
  va_end(arguments);
  // Runs only once the presenter has returned, so the user has seen the report before the program
  // ends.
  std::exit(EXIT_FAILURE);
}

void note_in_error_log(const char *format, ...) {
  char message[message_buffer_size];
  std::va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(message, sizeof message, format, arguments);
  va_end(arguments);
  append_to_error_log(message);
}

wxString readable_text(const std::string &bytes) {
  const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
  // wxString::FromUTF8 gives an empty string for bytes that are not valid UTF-8, so an empty
  // result from non-empty bytes means the bytes are decoded again as 8-bit data.
  return text.empty() && !bytes.empty() ? wxString::From8BitData(bytes.data(), bytes.size()) : text;
}

wxString file_message(int textSlot, const std::string &path) {
  wxString message = CurrentLanguage().Text(textSlot);
  const wxString name = readable_text(path);
  // Only the first "%s" is replaced. For example, "Cannot open %s" with "a.txt" gives "Cannot open
  // a.txt", and a text without "%s" gives "a.txt: " followed by the text.
  if (!message.Replace("%s", name, false))
    message = name + ": " + message;
  return message;
}

void warn_about_file(int textSlot, const char *path) {
  // The finished text goes in as an argument of "%s", so a '%' in the path or in the translation
  // is never read as a format.
  warning_message("%s", file_message(textSlot, path).utf8_str().data());
}

void warning_message(const char *format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  report_formatted(ReportKind::Warning, format, arguments);
  va_end(arguments);
}
