// Book set-up and the binary and text book files.
#include "book_file.h"

#include <cstdio>

#include "book_format.h"
#include "book_io.h"
#include "book_keys.h"
#include "book_settings.h"
#include "engine/callbacks.h"
#include "engine/hash.h"
#include "engine/setup.h"

std::string book_file_name;
int book_is_binary = 1;

namespace {

// Nodes of room beyond a freshly read book, so that learning rarely reallocates.
constexpr int READ_SPARE_NODES = 1000;

// Hash bits of the transposition table when the book set-up starts the engine itself.
constexpr int BOOK_ENGINE_HASH_BITS = 19;

void announce(const char *what) {
  std::fputs(what, stdout);
  std::fflush(stdout);
}

std::vector<BookNode> decoded_or_fail(const char *file_name, bool binary) {
  std::vector<unsigned char> bytes;
  if (!read_whole_file(file_name, bytes))
    fatal_error("%s '%s'\n", "Could not open database file", file_name);
  std::vector<BookNode> nodes;
  std::string error;
  const bool ok = binary ? decode_binary_book(bytes, nodes, error)
                         : decode_text_book(std::string(bytes.begin(), bytes.end()), nodes, error);
  if (!ok)
    fatal_error("%s: %s", error.c_str(), file_name);
  return nodes;
}

void write_or_fail(const char *file_name, const void *data, std::size_t size) {
  if (!replace_file(file_name, data, size))
    fatal_error("%s '%s'\n", "Could not create database file", file_name);
}

}  // namespace

void init_vbk(int flag) {
  init_book_symmetries();
  init_book_keys();
  setup_hash(1);
  clear_vbk();
  reset_book_search();
  reset_book_settings();
  if (flag)
    global_setup(0, BOOK_ENGINE_HASH_BITS);
}

void clear_vbk() {
  empty_book_index();
  start_book_tree();
}

void init_learn(const char *file_name, int binary) {
  init_vbk(0);
  if (binary)
    read_binary_database(file_name);
  else
    read_text_database(file_name);
  book_file_name = file_name;
  book_is_binary = binary;
}

void install_book_nodes(const std::vector<BookNode> &nodes) {
  const int count = static_cast<int>(nodes.size());
  book.book_size = 0;
  set_node_capacity(count + READ_SPARE_NODES);
  std::copy(nodes.begin(), nodes.end(), book.node.begin());
  book.book_size = count;
  rebuild_book_index();
}

void read_binary_database(const char *file_name) {
  const long long start = time_now();
  announce("Reading binary opening database... ");
  install_book_nodes(decoded_or_fail(file_name, true));
  std::printf("done (took %d s)\n", seconds_since(start));
}

void write_binary_database(const char *file_name) {
  const long long start = time_now();
  announce("Writing binary database... ");
  const std::vector<unsigned char> bytes = encode_binary_book(book.node.data(), book.book_size);
  write_or_fail(file_name, bytes.data(), bytes.size());
  std::printf("done (took %d s)\n\n", seconds_since(start));
}

void read_text_database(const char *file_name) {
  const long long start = time_now();
  announce("Reading text opening database... ");
  install_book_nodes(decoded_or_fail(file_name, false));
  std::printf("done (took %d s)\n\n", seconds_since(start));
}

void write_text_database(const char *file_name) {
  const long long start = time_now();
  announce("Writing text database... ");
  const std::string text = encode_text_book(book.node.data(), book.book_size);
  write_or_fail(file_name, text.data(), text.size());
  std::printf("done (took %d s)\n\n", seconds_since(start));
}
