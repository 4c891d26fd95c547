// Failure reports shown to the user and appended to "error.log". fatal_error is declared with the
// engine's hooks (engine/callbacks.h) because the engine calls it too.
#pragma once

#include <string>

#include <wx/string.h>

#include "engine/callbacks.h"

class Language;

// The texts failure reports and the game's files are written in: the main window's language once
// a window is registered, English before that.
const Language &CurrentLanguage();

// Reports a failure the caller survives, printf-style.
void warning_message(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Appends a note to "error.log" without showing it, printf-style: for faults the program mends by
// itself.
void note_in_error_log(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Text that is UTF-8 as a rule; bytes that are not (a file name from another system) are shown as
// Latin-1 rather than dropped.
wxString readable_text(const std::string &bytes);

// The current language's text of the slot naming a file: the name stands where the text has "%s",
// or before the text with a colon when it has none. The translated text is never used as a format.
wxString file_message(int textSlot, const std::string &path);

// Warns with that message.
void warn_about_file(int textSlot, const char *path);

enum class ReportKind { Fatal, Warning };

// Shows a report to the user and returns when it has been seen. The window layer installs one that
// shows a modal message box; the default writes to the standard error stream, which is what
// programs without a display and the tests see.
using ReportPresenter = void (*)(const wxString &message, const wxString &caption, ReportKind kind);

// Installs a presenter; nullptr restores the default. Returns the previous one.
ReportPresenter SetReportPresenter(ReportPresenter presenter);
