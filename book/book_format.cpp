// Encoding and checked decoding of the binary and text book forms.
#include "book_format.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/constants.h"

namespace {

// The whitespace-separated numbers of a text, each checked to be a whole integer.
bool parse_numbers(const std::string &text, std::vector<long long> &numbers, std::string &error) {
  std::size_t position = 0;
  while (true) {
    // Leading whitespace is skipped, and reaching the end of the text ends the parse successfully.
    position = text.find_first_not_of(" \t\r\n", position);
    if (position == std::string::npos)
      return true;
    // The last token has no following whitespace, so npos is clamped to the text's end.
    const std::size_t end = std::min(text.find_first_of(" \t\r\n", position), text.size());
    long long value = 0;
    const auto [stop, status] = std::from_chars(text.data() + position, text.data() + end, value);
    // A token is rejected when it has trailing characters, as in "12a", when it does not fit long
    // long, or when from_chars cannot read it at all.
    if (status != std::errc() || stop != text.data() + end) {
      const std::string_view token(text.data() + position, end - position);
      error.assign(1, '\'').append(token).append("' is not a number");
      return false;
    }
    numbers.push_back(value);
    // The numbers read before a bad token stay in numbers, and decode_text_book relies on this to
    // choose its message.
    position = end;
  }
}

bool in_range(long long value, long long low, long long high) { return value >= low && value <= high; }

// One node from seven numbers of the text form, with each field's range checked.
bool node_from_numbers(const long long *fields, BookNode &book_node, std::string &fault) {
  // Keys must fit int32, the four values int16 and the flags uint16. Each field is checked before
  // casting, so no value is silently truncated.
  constexpr long long int32_low = INT32_MIN;
  constexpr long long int32_high = INT32_MAX;
  if (!in_range(fields[0], int32_low, int32_high) || !in_range(fields[1], int32_low, int32_high)) {
    fault = "key out of range";
    return false;
  }
  for (int i = 2; i < 6; i++)
    if (!in_range(fields[i], INT16_MIN, INT16_MAX)) {
      fault = "value out of range";
      return false;
    }
  if (!in_range(fields[6], 0, UINT16_MAX)) {
    fault = "flags out of range";
    return false;
  }
  book_node = BookNode{static_cast<std::int32_t>(fields[0]), static_cast<std::int32_t>(fields[1]),
                       static_cast<std::int16_t>(fields[2]), static_cast<std::int16_t>(fields[3]),
                       static_cast<std::int16_t>(fields[4]), static_cast<std::int16_t>(fields[5]),
                       static_cast<std::uint16_t>(fields[6])};
  return true;
}

std::string text_header(int magic1, int magic2, long long count) {
  // Three lines: the two magic numbers, then the node count.
  return std::to_string(magic1) + "\n" + std::to_string(magic2) + "\n" + std::to_string(count) + "\n";
}

std::string text_records(const BookNode *nodes, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; i++) {
    const BookNode &n = nodes[i];
    // The six fields are each followed by a space and the flags end the line, so each node line
    // has seven numbers.
    for (int value :
         {n.hash_val1, n.hash_val2, int{n.black_value}, int{n.white_value}, int{n.alt_move}, int{n.alt_score}})
      text += std::to_string(value) + " ";
    text += std::to_string(n.flags) + "\n";
  }
  return text;
}

}  // namespace

std::string node_fault(const BookNode &book_node) {
  // An alt move is valid when it is NO_ALTERNATIVE, BOOK_EXHAUSTED or a playable square.
  if (book_node.alt_move != NO_ALTERNATIVE && book_node.alt_move != BOOK_EXHAUSTED &&
      !is_playable_square(book_node.alt_move))
    return "best alternative " + std::to_string(book_node.alt_move) + " is not a square";
  if (book_node.flags & NODE_RESERVED_BITS)
    return "reserved flag bits are set";
  if ((book_node.flags & NODE_BLACK_MOVES) && (book_node.flags & NODE_WHITE_MOVES))
    return "both sides to move";
  return {};
}

std::string numbered_node_fault(long long number, const BookNode &book_node) {
  const std::string fault = node_fault(book_node);
  // A sound node returns the empty string unchanged. Any fault is prefixed with the node's number.
  return fault.empty() ? fault : "node " + std::to_string(number) + ": " + fault;
}

void put_int16(std::vector<unsigned char> &bytes, int value) {
  // Values are written little-endian, low byte first. For example, -1 becomes FF FF and 300
  // becomes 2C 01.
  bytes.push_back(static_cast<unsigned char>(value & 0xFF));
  bytes.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

void put_int32(std::vector<unsigned char> &bytes, int value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8)
    bytes.push_back(static_cast<unsigned char>((bits >> shift) & 0xFF));
}

int get_uint16(const unsigned char *bytes) { return bytes[0] | (bytes[1] << 8); }

int get_int16(const unsigned char *bytes) {
  // The bytes are reinterpreted as signed: FF 7F reads as 32767 and 00 80 as -32768.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(get_uint16(bytes)));
}

int get_int32(const unsigned char *bytes) {
  // Each byte is widened to uint32 before shifting, so a high byte of 0x80 or more never shifts
  // into an int's sign bit.
  const std::uint32_t bits = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                             static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  return static_cast<std::int32_t>(bits);
}

std::vector<unsigned char> encode_binary_book(const BookNode *nodes, int count) {
  std::vector<unsigned char> bytes;
  bytes.reserve(BINARY_HEADER_SIZE + static_cast<std::size_t>(count) * BINARY_NODE_SIZE);
  put_int16(bytes, BOOK_MAGIC1);
  put_int16(bytes, BOOK_MAGIC2);
  // The header is magic1 and magic2 as int16 and the count as int32, which makes 8 bytes. The
  // fields of each node record follow it.
  put_int32(bytes, count);
  for (int i = 0; i < count; i++) {
    const BookNode &n = nodes[i];
    put_int32(bytes, n.hash_val1);
    put_int32(bytes, n.hash_val2);
    put_int16(bytes, n.black_value);
    put_int16(bytes, n.white_value);
    put_int16(bytes, n.alt_move);
    put_int16(bytes, n.alt_score);
    put_int16(bytes, n.flags);
  }
  return bytes;
}

bool read_binary_fields(const std::vector<unsigned char> &bytes, RawBinaryBook &raw) {
  if (bytes.size() < BINARY_HEADER_SIZE)
    return false;
  raw.magic1 = get_int16(&bytes[0]);
  raw.magic2 = get_int16(&bytes[2]);
  raw.announced = get_int32(&bytes[4]);
  // Only whole records are decoded. The leftover byte count is kept so that header_fault can
  // report it.
  const std::size_t held = (bytes.size() - BINARY_HEADER_SIZE) / BINARY_NODE_SIZE;
  raw.trailing_bytes = (bytes.size() - BINARY_HEADER_SIZE) % BINARY_NODE_SIZE;
  raw.records.resize(held);
  for (std::size_t i = 0; i < held; i++) {
    const unsigned char *record = &bytes[BINARY_HEADER_SIZE + i * BINARY_NODE_SIZE];
    BookNode &n = raw.records[i];
    n.hash_val1 = get_int32(record);
    n.hash_val2 = get_int32(record + 4);
    n.black_value = static_cast<std::int16_t>(get_int16(record + 8));
    n.white_value = static_cast<std::int16_t>(get_int16(record + 10));
    n.alt_move = static_cast<std::int16_t>(get_int16(record + 12));
    n.alt_score = static_cast<std::int16_t>(get_int16(record + 14));
    // Flags are read unsigned, since they form a bit set.
    n.flags = static_cast<std::uint16_t>(get_uint16(record + 16));
  }
  return true;
}

std::string header_fault(const RawBinaryBook &raw) {
  if (raw.magic1 != BOOK_MAGIC1 || raw.magic2 != BOOK_MAGIC2)
    return WRONG_CHECKSUM;
  // Rejects a negative count, leftover bytes, or a count that differs from the number of whole
  // records.
  if (raw.announced < 0 || raw.trailing_bytes != 0 || static_cast<std::size_t>(raw.announced) != raw.records.size())
    return "Damaged book file: it announces " + std::to_string(raw.announced) + " nodes but holds " +
           std::to_string(raw.records.size() * BINARY_NODE_SIZE + raw.trailing_bytes) + " bytes of nodes";
  return {};
}

bool decode_binary_book(const std::vector<unsigned char> &bytes, std::vector<BookNode> &nodes, std::string &error) {
  // The magic numbers are checked first, so a file of another kind reports WRONG_CHECKSUM rather
  // than a damage message.
  if (bytes.size() < 4 || get_int16(&bytes[0]) != BOOK_MAGIC1 || get_int16(&bytes[2]) != BOOK_MAGIC2) {
    error = WRONG_CHECKSUM;
    return false;
  }
  RawBinaryBook raw;
  if (!read_binary_fields(bytes, raw)) {
    error = "Damaged book file: the node count is missing";
    return false;
  }
  // On success header_fault leaves error empty.
  if (error = header_fault(raw); !error.empty())
    return false;
  for (std::size_t i = 0; i < raw.records.size(); i++)
    if (const std::string fault = numbered_node_fault(static_cast<long long>(i), raw.records[i]); !fault.empty()) {
      error = "Damaged book file: " + fault;
      return false;
    }
  // The records are moved into nodes only after every one has passed, so a failed decode leaves
  // nodes untouched.
  nodes = std::move(raw.records);
  return true;
}

std::string encode_text_book(const BookNode *nodes, int count) {
  return text_header(BOOK_MAGIC1, BOOK_MAGIC2, count) + text_records(nodes, static_cast<std::size_t>(count));
}

std::string encode_text_fields(const RawBinaryBook &raw) {
  return text_header(raw.magic1, raw.magic2, raw.announced) + text_records(raw.records.data(), raw.records.size());
}

bool decode_text_book(const std::string &text, std::vector<BookNode> &nodes, std::string &error) {
  std::vector<long long> numbers;
  if (!parse_numbers(text, numbers, error)) {
    // If the bad token came before both magic numbers were read, the text is not a book at all.
    if (numbers.size() < 2)
      error = WRONG_CHECKSUM;
    else
      error = "Damaged book file: " + error;
    return false;
  }
  if (numbers.size() < 2 || numbers[0] != BOOK_MAGIC1 || numbers[1] != BOOK_MAGIC2) {
    error = WRONG_CHECKSUM;
    return false;
  }
  // A missing count becomes -1 so that the check below rejects it.
  const long long count = numbers.size() >= 3 ? numbers[2] : -1;
  // For example, 17 numbers leave 14 fields, which matches a count of 2. With 18 numbers the
  // remainder 15 % 7 is not 0 and the text is rejected.
  const long long fields = static_cast<long long>(numbers.size()) - 3;
  // Compared by division: seven times a hostile count need not fit.
  if (count < 0 || fields % 7 != 0 || fields / 7 != count) {
    error = "Damaged book file: it announces " + std::to_string(count) + " nodes but holds " +
            std::to_string(fields < 0 ? 0 : fields) + " numbers of nodes";
    return false;
  }
  nodes.resize(static_cast<std::size_t>(count));
  for (long long i = 0; i < count; i++) {
    std::string fault;
    BookNode &n = nodes[static_cast<std::size_t>(i)];
    // Node i's seven fields start at 3 + 7*i, after the three header numbers.
    if (!node_from_numbers(&numbers[3 + 7 * static_cast<std::size_t>(i)], n, fault))
      fault = "node " + std::to_string(i) + ": " + fault;
    else
      fault = numbered_node_fault(i, n);
    if (!fault.empty()) {
      error = "Damaged book file: " + fault;
      return false;
    }
  }
  return true;
}
