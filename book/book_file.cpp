// Book set-up and the binary and text book files.
#include "book_file.h"

#include <sys/stat.h>

#include <optional>
#include <string_view>
#include <utility>

#include "book_format.h"
#include "book_io.h"
#include "book_keys.h"
#include "book_settings.h"
#include "engine/callbacks.h"
#include "engine/hash.h"
#include "engine/setup.h"
#include "engine/standard_output.h"
#include "storage/FileReplacement.h"

std::string book_file_name;
int book_is_binary = 1;
int book_nodes_forgotten = 0;

namespace {

// Nodes of room beyond a freshly read book, so that learning rarely reallocates.
constexpr int READ_SPARE_NODES = 1000;

// Hash bits of the transposition table when the book set-up starts the engine itself.
constexpr int BOOK_ENGINE_HASH_BITS = 19;

// The file the book in memory was last read from or written to, as it was then.
FileStamp book_stamp;

// The book's nodes as the file holds them, with the file's stamp; false with the reason when the
// file cannot be read or is not a sound book.
bool decode_book_file(const char *file_name, bool binary, std::vector<BookNode> &nodes, std::string &error,
                      FileStamp &stamp) {
  std::vector<unsigned char> bytes;
  if (!read_whole_file(file_name, bytes, &stamp)) {
    error = std::string("Could not open database file '") + file_name + "'\n";
    return false;
  }
  const bool ok = binary ? decode_binary_book(bytes, nodes, error)
                         : decode_text_book(std::string(bytes.begin(), bytes.end()), nodes, error);
  if (!ok) {
    error = error + ": " + file_name;
    return false;
  }
  return true;
}

std::vector<BookNode> decoded_or_fail(const char *file_name, bool binary, FileStamp &stamp) {
  std::vector<BookNode> nodes;
  std::string error;
  if (!decode_book_file(file_name, binary, nodes, error, stamp))
    fatal_error("%s", error.c_str());
  return nodes;
}

// Reads the book from the file into memory.
void install_book_file(const char *file_name, bool binary) {
  FileStamp stamp;
  install_book_nodes(decoded_or_fail(file_name, binary, stamp));
  book_stamp = stamp;
}

// Notes the file written as the one the book in memory was last written to. Its own status, not the
// name's: once it has replaced the book, another copy may replace it in turn before this one looks.
// A file whose status is not known matches no file, so the book is read again before its next write.
void note_book_written(const std::optional<struct stat> &written) {
  book_stamp = written ? stamp_from(*written) : FileStamp{};
}

bool write_book_file(const char *file_name, std::string_view bytes) {
  std::optional<struct stat> written;
  if (!ReplaceFile(file_name, bytes, &written))
    return false;
  note_book_written(written);
  return true;
}

// Writes the text form to the file, with the progress lines; false when it cannot. Where written is
// given, it receives the status of the file written.
bool write_text_file(const char *file_name, const std::string &text, std::optional<struct stat> *written = nullptr) {
  const long long start = time_now();
  print_output("Writing text database... ");
  if (!ReplaceFile(file_name, text, written)) {
    print_output("%s '%s'\n", "Could not create database file", file_name);
    return false;
  }
  print_output("done (took %d s)\n\n", seconds_since(start));
  return true;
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

void install_book_nodes(std::vector<BookNode> nodes) {
  book_nodes_forgotten = 0;
  for (BookNode &book_node : nodes)
    book_nodes_forgotten += forget_impossible_values(book_node) ? 1 : 0;
  const int count = static_cast<int>(nodes.size());
  book.book_size = 0;
  set_node_capacity(count + READ_SPARE_NODES);
  std::copy(nodes.begin(), nodes.end(), book.node.begin());
  book.book_size = count;
  rebuild_book_index();
}

void read_binary_database(const char *file_name) {
  const long long start = time_now();
  print_output("Reading binary opening database... ");
  install_book_file(file_name, true);
  print_output("done (took %d s)\n", seconds_since(start));
}

bool write_binary_database(const char *file_name) {
  const long long start = time_now();
  print_output("Writing binary database... ");
  const std::vector<unsigned char> bytes = encode_binary_book(book.node.data(), book.book_size);
  if (!write_book_file(file_name, std::string_view(reinterpret_cast<const char *>(bytes.data()), bytes.size()))) {
    print_output("%s '%s'\n", "Could not create database file", file_name);
    return false;
  }
  print_output("done (took %d s)\n\n", seconds_since(start));
  return true;
}

bool reread_changed_book(const char *file_name) {
  if (stamp_of(file_name) == book_stamp)
    return false;
  std::vector<BookNode> nodes;
  std::string error;
  FileStamp stamp;
  if (!decode_book_file(file_name, true, nodes, error, stamp))
    return false;
  install_book_nodes(std::move(nodes));
  book_stamp = stamp;
  return true;
}

void read_text_database(const char *file_name) {
  const long long start = time_now();
  print_output("Reading text opening database... ");
  install_book_file(file_name, false);
  print_output("done (took %d s)\n\n", seconds_since(start));
}

bool write_text_database(const char *file_name) {
  std::optional<struct stat> written;
  if (!write_text_file(file_name, encode_text_book(book.node.data(), book.book_size), &written))
    return false;
  note_book_written(written);
  return true;
}

bool dump_text_database(const char *binary_name, const char *text_name, BookDamage &damage) {
  std::vector<unsigned char> bytes;
  RawBinaryBook raw;
  if (!read_whole_file(binary_name, bytes))
    fatal_error("%s '%s'\n", "Could not open database file", binary_name);
  if (!read_binary_fields(bytes, raw))
    fatal_error("Damaged book file: the node count is missing: %s", binary_name);
  damage = BookDamage{header_fault(raw), {}, count_impossible_nodes(raw.records)};
  for (std::size_t i = 0; i < raw.records.size(); i++)
    if (std::string fault = numbered_node_fault(static_cast<long long>(i), raw.records[i]); !fault.empty())
      damage.node_faults.push_back(std::move(fault));
  return write_text_file(text_name, encode_text_fields(raw));
}
