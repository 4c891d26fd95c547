// Test files in the Thor formats.
#include "thor_files.h"

#include <cstdlib>

namespace thor_test {

namespace {

// Little-endian: low byte first.
void put16(std::vector<unsigned char> &bytes, int value) {
  bytes.push_back(static_cast<unsigned char>(value & 0xFF));
  bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

// The low four bytes, least significant first. The lying counts in the tests (-1, INT_MAX, 2^30)
// are written this way.
void put32(std::vector<unsigned char> &bytes, long long value) {
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<unsigned char>((value >> shift) & 0xFF));
}

// 16 bytes: four date bytes, a 32-bit game count, a 16-bit record count, a 16-bit year, then a
// fixed 32-bit value. Game files pass 0 records; name files pass 0 games and year 0.
std::vector<unsigned char> header(FileDate date, long long games, long long records, int year) {
  std::vector<unsigned char> bytes = {static_cast<unsigned char>(date.century), static_cast<unsigned char>(date.year),
                                      static_cast<unsigned char>(date.month), static_cast<unsigned char>(date.day)};
  put32(bytes, games);
  put16(bytes, static_cast<int>(records));
  put16(bytes, year);
  put32(bytes, 0x00180008);
  return bytes;
}

}  // namespace

GameRecord record_of(const SignedMoves &moves, int tournament, int black, int white) {
  // The two 32s are placeholders, replaced below by the final disc count.
  GameRecord record{tournament, black, white, 32, 32, {}};
  ReferenceBoard board;
  for (int move : moves) {
    // Signs are dropped: the file stores squares only, and the loader works out who played by the
    // pass rule.
    record.move_bytes.push_back(std::abs(move));
    board.play_with_pass_rule(std::abs(move));
  }
  // Both the actual and the perfect score are set to black's final disc count.
  record.black_discs = record.perfect_score = board.discs(0);
  return record;
}

std::vector<unsigned char> game_file_bytes(const std::vector<GameRecord> &games, int year, FileDate date,
                                           std::optional<long long> announced) {
  // An announced count replaces the true count, so a header can claim more, fewer or impossible
  // records.
  std::vector<unsigned char> bytes = header(date, announced.value_or(static_cast<long long>(games.size())), 0, year);
  // Each record is 68 bytes: three 16-bit numbers, two score bytes, and 60 move bytes padded with
  // zeros.
  for (const GameRecord &game : games) {
    put16(bytes, game.tournament);
    put16(bytes, game.black);
    put16(bytes, game.white);
    // Only the low byte is kept; the test value 200 still fits.
    bytes.push_back(static_cast<unsigned char>(game.black_discs));
    bytes.push_back(static_cast<unsigned char>(game.perfect_score));
    for (int i = 0; i < 60; i++)
      bytes.push_back(i < static_cast<int>(game.move_bytes.size()) ? static_cast<unsigned char>(game.move_bytes[i])
                                                                   : 0);
  }
  return bytes;
}

std::vector<unsigned char> name_file_bytes(const std::vector<std::string> &names, int field_size,
                                           std::optional<long long> announced) {
  // Each name is cut or zero-padded to field_size bytes, so a name of exactly field_size
  // characters has no zero after it.
  std::vector<unsigned char> bytes = header(FileDate{}, 0, announced.value_or(static_cast<long long>(names.size())), 0);
  for (const std::string &name : names)
    for (int i = 0; i < field_size; i++)
      bytes.push_back(i < static_cast<int>(name.size()) ? static_cast<unsigned char>(name[i]) : 0);
  return bytes;
}

std::string write_game_file(const ScratchDirectory &folder, const std::string &name,
                            const std::vector<GameRecord> &games, int year, FileDate date) {
  return folder.write(name, game_file_bytes(games, year, date));
}

std::string write_player_file(const ScratchDirectory &folder, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; i++)
    names.push_back("Player " + std::to_string(i));
  // Player names take 20 bytes each; tournament names take 26.
  return folder.write("players.jou", name_file_bytes(names, 20));
}

std::string write_tournament_file(const ScratchDirectory &folder, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; i++)
    names.push_back("Tournament " + std::to_string(i));
  return folder.write("tournaments.trn", name_file_bytes(names, 26));
}

// Returns an empty path when GVORNA_SOURCE_DIR is unset or WTHOR.JOU is missing, so callers only
// need to test for emptiness.
std::filesystem::path public_thor_folder() {
  const char *source = std::getenv("GVORNA_SOURCE_DIR");
  if (source == nullptr)
    return {};
  const std::filesystem::path folder = std::filesystem::path(source) / ".." / "shared" / "thor";
  return std::filesystem::exists(folder / "WTHOR.JOU") ? folder : std::filesystem::path{};
}

}  // namespace thor_test
