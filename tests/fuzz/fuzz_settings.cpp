// Fuzz target: the settings file "kvorna.ini", read and checked as at start, written as at a close
// and read again, which must give the same settings; then its selections, sort order and filters
// applied to the Thor model, which loads a player file and is searched.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_input.h"
#include "fuzz_model.h"
#include "fuzz_settings.h"
#include "fuzz_thor_samples.h"
#include "model/ThorData.h"
#include "window/settings/SettingsFile.h"
#include "window/settings/SettingsText.h"

namespace {

[[noreturn]] void broken(const char *what) {
  std::fprintf(stderr, "settings: %s\n", what);
  std::abort();
}

// The settings as a write keeps them: a text line that holds a line end cannot be written and is
// written empty.
Settings as_written(Settings settings) {
  for (std::string *line : {&settings.forcedOpening, &settings.gameDirectory, &settings.exportDirectory,
                            &settings.importDirectory, &settings.databaseDirectory})
    if (line->find_first_of("\r\n") != std::string::npos)
      line->clear();
  return settings;
}

// Applies what the file keeps for the Thor model, as the main window does at start, loads the
// sample files and searches them; the selection read back must cut into ranges that give it again.
void apply_to_thor_model(const Settings &settings) {
  const auto thor = new_thor_data();
  thor->SetSortOrder(settings.sortOrder.data());
  thor->SetPlayerFilter(static_cast<PlayerFilterType>(settings.playerFilter));
  thor->SetFirstYearFilter(settings.firstYear);
  thor->SetLastYearFilter(settings.lastYear);
  thor->InitPlayerSelection(settings.playerRanges);
  thor->InitTournamentSelection(settings.tournamentRanges);
  thor->LoadPlayerDatabase(SAMPLE_PLAYER_FILE);
  thor->LoadTournamentDatabase(SAMPLE_TOURNAMENT_FILE);
  thor->LoadGameDatabase(SAMPLE_GAME_FILE);
  use_thor_databases();

  const int count = thor->GetPlayerCount();
  const auto flags = std::make_unique<bool[]>(static_cast<std::size_t>(count));
  thor->GetPlayerSelection(flags.get());
  const std::vector<bool> selected(flags.get(), flags.get() + count);
  std::vector<bool> again(selected.size(), false);
  for (const auto &[first, last] : RangesOfSelection(selected))
    for (int i = first; i <= last; i++)
      again.at(static_cast<std::size_t>(i)) = true;
  if (again != selected)
    broken("the player selection does not cut into ranges that give it again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  prepare_model_target();
  const SettingsContext context = fuzz_settings_context();
  const FuzzInputFile input(data, size, "kvorna.ini");
  const std::optional<std::string> text = ReadSettingsFile(input.path());
  if (!text || *text != input_text(data, size))
    broken("the file is not read whole");
  const SettingsReading reading = ParseSettings(*text, context);

  const std::string written = FormatSettings(reading.settings);
  if (!WriteSettingsFile("kvorna-written.ini", written))
    broken("the settings cannot be written");
  const std::optional<std::string> reread = ReadSettingsFile("kvorna-written.ini");
  if (!reread || *reread != written)
    broken("the written file does not hold what was written");
  const SettingsReading again = ParseSettings(*reread, context);
  if (again.damaged)
    broken("the written settings read as damaged");
  if (!(again.settings == as_written(reading.settings)))
    broken("the written settings read differently");
  if (FormatSettings(again.settings) != written)
    broken("the settings read again are written differently");

  apply_to_thor_model(reading.settings);
  return 0;
}
