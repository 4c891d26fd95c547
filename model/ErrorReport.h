// Failure reports shown to the user and appended to "error.log". fatal_error is declared with the
// engine's hooks (engine/callbacks.h) because the engine calls it too.
#pragma once

#include <wx/string.h>

#include "engine/callbacks.h"

class Language;

// The texts failure reports and the game's files are written in: the main window's language once
// a window is registered, English before that.
const Language &CurrentLanguage();

// Reports a failure the caller survives, printf-style.
void warning_message(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Warns with the current language's text of the slot, the path put in place of its "%s"; the
// translated text is never used as a format.
void warn_about_file(int textSlot, const char *path);

enum class ReportKind { Fatal, Warning };

// Shows a report to the user and returns when it has been seen. The window layer installs one that
// shows a modal message box; the default writes to the standard error stream, which is what
// programs without a display and the tests see.
using ReportPresenter = void (*)(const wxString &message, const wxString &caption, ReportKind kind);

// Installs a presenter; nullptr restores the default. Returns the previous one.
ReportPresenter SetReportPresenter(ReportPresenter presenter);
