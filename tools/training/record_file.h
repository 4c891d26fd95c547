// Files of fixed-size records for the trainer's intermediate results: a check word naming the
// kind of file, the record count, then the records in the machine's byte order. Written through
// a temporary file renamed at the end, so that an interrupted run never leaves a partial file
// under the final name; read with checks that refuse damaged files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "book/book_io.h"

template <typename Record>
bool write_record_file(const std::string &path, std::uint32_t check, const std::vector<Record> &records,
                       std::string &error) {
  static_assert(std::is_trivially_copyable_v<Record>);
  const std::string temporary = path + ".part";
  {
    OwnedFile file(std::fopen(temporary.c_str(), "wb"));
    const std::uint64_t count = records.size();
    if (file == nullptr || std::fwrite(&check, sizeof check, 1, file.get()) != 1 ||
        std::fwrite(&count, sizeof count, 1, file.get()) != 1 ||
        std::fwrite(records.data(), sizeof(Record), records.size(), file.get()) != records.size() ||
        std::fflush(file.get()) != 0) {
      error = "cannot write " + temporary;
      return false;
    }
  }
  std::error_code failure;
  std::filesystem::rename(temporary, path, failure);
  if (failure) {
    error = "cannot rename " + temporary + ": " + failure.message();
    return false;
  }
  return true;
}

template <typename Record>
bool read_record_file(const std::string &path, std::uint32_t check, std::vector<Record> &records, std::string &error) {
  static_assert(std::is_trivially_copyable_v<Record>);
  OwnedFile file(std::fopen(path.c_str(), "rb"));
  if (file == nullptr) {
    error = "cannot open " + path;
    return false;
  }
  std::uint32_t word = 0;
  std::uint64_t count = 0;
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(path, failure);
  constexpr std::uintmax_t header = sizeof word + sizeof count;
  if (failure || size < header || std::fread(&word, sizeof word, 1, file.get()) != 1 || word != check ||
      std::fread(&count, sizeof count, 1, file.get()) != 1 || (size - header) % sizeof(Record) != 0 ||
      (size - header) / sizeof(Record) != count) {
    error = path + " is damaged or not a file of this kind";
    return false;
  }
  records.resize(count);
  if (std::fread(records.data(), sizeof(Record), count, file.get()) != count) {
    error = "cannot read " + path;
    return false;
  }
  return true;
}
