// Multi-prob-cut statistics as text, one line per stage and shallow depth ("stage shallow a b c
// e"), and as the engine's generated source: the calibration tool writes them, the match tool
// reads them into an engine player.
#pragma once

#include <string>

#include "engine/probcut.h"

// Writes every stage's rows 1 to 8; false with a message when the file cannot be written.
bool write_probcut_text(const std::string &path, const CorrelationTable &table, std::string &error);

// Reads a table written by write_probcut_text; every stage's rows 1 to 8 must be there once.
bool read_probcut_text(const std::string &path, CorrelationTable &table, std::string &error);

// Writes the table as the engine's source of its probe statistics (engine/mid_corr_table.h).
bool write_probcut_source(const std::string &path, const CorrelationTable &table, std::string &error);
