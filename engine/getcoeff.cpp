// Loading, interpolation and release of the evaluation's coefficient tables.
#include "getcoeff.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "callbacks.h"
#include "coeff_features.h"
#include "safemem.h"
#include "storage/RegularFile.h"

CoeffStage coeff_stages[FINAL_STAGE + 1];
int stage_count;
int stage_list[FINAL_STAGE + 1];
int stage_of_disks[FINAL_STAGE + 1];

namespace {

std::string coeff_directory;

// A data file's path in the coefficient directory.
std::string coeff_path(const char *name) {
  return coeff_directory.empty() ? name : coeff_directory + "/" + name;
}

// At most this many blocks of stage tables are ever allocated; a game needs at most 61.
constexpr int MAX_COEFF_BLOCKS = 200;

// Memory for the eleven tables of one stage. Blocks are never freed while the program runs; a
// released block is reused before a new one is allocated.
struct CoeffBlock {
  std::int16_t *entries;
  int in_use;
};

CoeffBlock coeff_block[MAX_COEFF_BLOCKS];
int blocks_allocated;

// The mirror map of each table: the smaller of an index and its mirror (none for table 10).
using MirrorMaps = std::vector<std::vector<int>>;

void attach_coeff_block(int stage) {
  int block = 0;
  while (block < blocks_allocated && coeff_block[block].in_use)
    block++;
  if (block == blocks_allocated) {
    if (blocks_allocated == MAX_COEFF_BLOCKS)
      fatal_error("%s @ #%d\n", "Memory allocation failure", blocks_allocated);
    coeff_block[block].entries = static_cast<std::int16_t *>(safe_malloc(STAGE_ENTRY_COUNT * sizeof(std::int16_t)));
    blocks_allocated++;
  }
  coeff_block[block].in_use = 1;
  CoeffStage &record = coeff_stages[stage];
  record.block = block;
  for (int table = 0; table < PATTERN_TABLE_COUNT; table++)
    record.table[table] = coeff_block[block].entries + pattern_table_offset[table];
}

// All eleven tables of a stage as one array of STAGE_ENTRY_COUNT entries.
std::int16_t *stage_entries(int stage) {
  return coeff_stages[stage].table[0];
}

void set_constants(CoeffStage &record, int constant, int parity) {
  record.constant = wrap_to_short(constant);
  record.parity = wrap_to_short(parity);
  record.even_constant = record.constant;
  record.odd_constant = wrap_to_short(constant + parity);
}

// Records first .. last - 1 interpolate between the stages prev and next.
void link_stages(int first, int last, int prev, int next) {
  for (int stage = first; stage < last; stage++) {
    coeff_stages[stage].prev = prev;
    coeff_stages[stage].next = next;
  }
}

void mark_stored(int stage) {
  coeff_stages[stage].stored = 1;
  attach_coeff_block(stage);
}

// Reads the stage list, checks that it is increasing and below the final stage, and gives each
// stage with tables of its own a block.
void read_stage_list(gzFile file) {
  stage_count = get_word(file);
  if (stage_count < 2 || stage_count > FINAL_STAGE + 1)
    fatal_error("%s: stage count %d, the final stage included; it must be 2 to %d", COEFF_FILE_NAME, stage_count,
                FINAL_STAGE + 1);
  for (int i = 0; i < stage_count - 1; i++) {
    const int stage = get_word(file);
    if (stage < 0 || stage >= FINAL_STAGE)
      fatal_error("%s: stage %d is outside 0 to %d", COEFF_FILE_NAME, stage, FINAL_STAGE - 1);
    if (i > 0 && stage <= stage_list[i - 1])
      fatal_error("%s: stage %d follows stage %d; the stage list must increase", COEFF_FILE_NAME, stage,
                  stage_list[i - 1]);
    if (i == 0)
      link_stages(0, stage, stage, stage);
    else
      link_stages(stage_list[i - 1], stage, stage_list[i - 1], stage);
    stage_list[i] = stage;
    mark_stored(stage);
  }
  stage_list[stage_count - 1] = FINAL_STAGE;
  link_stages(stage_list[stage_count - 2], FINAL_STAGE, stage_list[stage_count - 2], FINAL_STAGE);
  mark_stored(FINAL_STAGE);
}

// The maps depend on the patterns only: built at the first set-up and kept for later ones.
const MirrorMaps &mirror_maps() {
  static const MirrorMaps maps = [] {
    MirrorMaps built(PATTERN_TABLE_COUNT);
    for (int table = 0; table < PATTERN_TABLE_COUNT; table++) {
      if (coeff_stored_entries[table] == pattern_table_size[table])
        continue;
      built[table].resize(pattern_table_size[table]);
      for (int index = 0; index < pattern_table_size[table]; index++)
        built[table][index] = std::min(index, coeff_mirror_index(table, index));
    }
    return built;
  }();
  return maps;
}

void read_table_with_mirror(gzFile file, std::int16_t *table, int size, const std::vector<int> &map) {
  for (int i = 0; i < size; i++)
    table[i] = map.empty() || map[i] == i ? coeff_value_of_word(get_word(file)) : table[map[i]];
  for (int i = 0; i < size && !map.empty(); i++)
    if (table[i] != table[map[i]]) {
      std::printf("%s @ %d <--> %d of %d\n", "Mirror symmetry error", i, map[i], size);
      std::printf("%d <--> %d\n", table[i], table[map[i]]);
      std::exit(1);
    }
}

void read_stage_block(gzFile file, int stage, const MirrorMaps &maps) {
  const int constant = coeff_value_of_word(get_word(file));
  const int parity = coeff_value_of_word(get_word(file));
  set_constants(coeff_stages[stage], constant, parity);
  for (int table = 0; table < PATTERN_TABLE_COUNT; table++)
    read_table_with_mirror(file, coeff_stages[stage].table[table], pattern_table_size[table], maps[table]);
}

// Closes the coefficient file however reading ends, a fatal error included: a front-end whose
// fatal_error does not end the program loses nothing.
struct GzCloser {
  void operator()(gzFile file) const { gzclose(file); }
};
using CoeffFile = std::unique_ptr<gzFile_s, GzCloser>;

// The compressed file, opened only when it is a regular file; null when it cannot be.
gzFile open_coeff_file(const std::string &path) {
  const int descriptor = OpenRegularDescriptor(path.c_str(), O_RDONLY);
  if (descriptor < 0)
    return nullptr;
  const gzFile file = gzdopen(descriptor, "rb");
  if (file == nullptr)
    ::close(descriptor);
  return file;
}

void read_coeff_file() {
  const std::string path = coeff_path(COEFF_FILE_NAME);
  const CoeffFile file(open_coeff_file(path));
  if (file == nullptr)
    fatal_error("%s '%s'\n", "Unable to open coefficient file", path.c_str());
  const int word1 = get_word(file.get());
  const int word2 = get_word(file.get());
  if (word1 != COEFF_CHECK_WORD1 || word2 != COEFF_CHECK_WORD2)
    fatal_error("%s: %s", COEFF_FILE_NAME, "Wrong checksum in , might be an old version");
  for (CoeffStage &record : coeff_stages)
    record.stored = record.ready = 0;
  read_stage_list(file.get());
  for (int i = 0; i < stage_count - 1; i++)
    read_stage_block(file.get(), stage_list[i], mirror_maps());
}

void build_final_stage() {
  fill_disc_count_tables(stage_entries(FINAL_STAGE));
  set_constants(coeff_stages[FINAL_STAGE], 0, 0);
}

// Adds disc times the final stage's tables to every stored stage, then the edge, corner and
// X-square terms to their edge tables.
void apply_coeff_adjustments(double disc, double edge, double corner, double x_square) {
  const std::int16_t *final_entries = stage_entries(FINAL_STAGE);
  for (int i = 0; i < stage_count - 1; i++) {
    std::int16_t *entries = stage_entries(stage_list[i]);
    for (int j = 0; j < STAGE_ENTRY_COUNT; j++)
      entries[j] = truncate_to_short(entries[j] + disc * final_entries[j]);
  }
  for (int index = 0; index < pattern_table_size[0]; index++) {
    const double term = edge_feature_term(index, edge, corner, x_square);
    for (int i = 0; i < stage_count - 1; i++) {
      std::int16_t &entry = coeff_stages[stage_list[i]].table[0][index];
      entry = truncate_to_short(entry + term);
    }
  }
}

void read_adjustments() {
  std::FILE *file = OpenRegularFile(coeff_path(COEFF_ADJUST_FILE_NAME).c_str(), "r");
  if (file == nullptr)
    return;
  // Numbers the file does not hold count as 0.
  double disc = 0.0, edge = 0.0, corner = 0.0, x_square = 0.0;
  if (std::fscanf(file, "%lf %lf %lf %lf", &disc, &edge, &corner, &x_square) > 0)
    apply_coeff_adjustments(disc, edge, corner, x_square);
  std::fclose(file);
}

// Counting down from each stage with tables of its own, every second stage gets an interpolated
// set and the stage between uses the set one above it.
void build_stage_map() {
  for (int d = 0; d <= FINAL_STAGE; d++)
    stage_of_disks[d] = d < stage_list[0] ? stage_list[0] : -1;
  for (int i = 0; i < stage_count; i++)
    stage_of_disks[stage_list[i]] = stage_list[i];
  int upper = FINAL_STAGE;
  for (int d = FINAL_STAGE; d >= stage_list[0]; d--) {
    if (stage_of_disks[d] == d) {
      upper = d;
    } else if (d == upper - 2) {
      stage_of_disks[d] = d;
      upper = d;
    } else {
      stage_of_disks[d] = upper;
    }
  }
}

void interpolate_stage(int stage) {
  CoeffStage &record = coeff_stages[stage];
  const CoeffStage &prev = coeff_stages[record.prev];
  const CoeffStage &next = coeff_stages[record.next];
  const int prev_weight = record.prev == record.next ? 1 : record.next - stage;
  const int next_weight = record.prev == record.next ? 1 : stage - record.prev;
  const int total = prev_weight + next_weight;
  const auto mix = [&](int prev_value, int next_value) {
    return wrap_to_short((prev_weight * prev_value + next_weight * next_value) / total);
  };
  attach_coeff_block(stage);
  set_constants(record, mix(prev.constant, next.constant), mix(prev.parity, next.parity));
  const std::int16_t *prev_entries = stage_entries(record.prev);
  const std::int16_t *next_entries = stage_entries(record.next);
  std::int16_t *entries = stage_entries(stage);
  for (int j = 0; j < STAGE_ENTRY_COUNT; j++)
    entries[j] = mix(prev_entries[j], next_entries[j]);
}

void release_stage(int stage) {
  CoeffStage &record = coeff_stages[stage];
  if (!record.ready)
    return;
  if (!record.stored)
    coeff_block[record.block].in_use = 0;
  record.ready = 0;
}

}  // namespace

int get_word(gzFile file) {
  const int high = gzgetc(file);
  const int low = gzgetc(file);
  if (high < 0 || low < 0)
    fatal_error("%s: %s", COEFF_FILE_NAME, "the file ends before all its words were read, or is damaged");
  return wrap_to_short(high << 8 | low);
}

void init_coeffs() {
  // Blocks of an earlier set-up are kept and reused.
  for (int block = 0; block < blocks_allocated; block++)
    coeff_block[block].in_use = 0;
  read_coeff_file();
  build_final_stage();
  read_adjustments();
  build_stage_map();
}

void remove_coeffs(int disks) {
  for (int stage = 0; stage < disks && stage <= FINAL_STAGE; stage++)
    release_stage(stage);
}

void set_coeff_directory(const std::string &directory) {
  coeff_directory = directory;
}

void clear_coeffs() {
  remove_coeffs(FINAL_STAGE + 1);
}

void prepare_stage(int stage) {
  CoeffStage &record = coeff_stages[stage];
  if (!record.stored)
    interpolate_stage(stage);
  for (int table = 0; table < PATTERN_TABLE_COUNT; table++)
    record.end[table] = record.table[table] + pattern_table_size[table] - 1;
  record.ready = 1;
}
