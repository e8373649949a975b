// Worksheet bytes for the tests, record by record, as tools/wk1gen writes
// them: code, length, body; 16-bit little-endian integers.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

// Calls return the sheet itself and append at once, so records stand in the order of the calls.
// Nothing adds bof or eof by itself.
struct Sheet {
  std::string bytes;
  // Low byte first: 1030 becomes 06 04. Only the low 16 bits are kept, so -1 becomes FF FF.
  Sheet& i16(int32_t v) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>((v >> 8) & 0xFF);
    return *this;
  }
  Sheet& raw(const std::string& s) {
    bytes += s;
    return *this;
  }
  Sheet& record(int32_t code, const std::string& body) { return i16(code).i16(static_cast<int32_t>(body.size())).raw(body); }
  static std::string le(int32_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
  // Five bytes open each cell body: a zero byte, the column, then the row.
  static std::string cell(int32_t col, int32_t row) { return std::string(1, '\0') + le(col) + le(row); }
  Sheet& bof(int32_t revision = 1030) { return record(0, le(revision)); }
  Sheet& eof() { return record(1, ""); }
  Sheet& dims(int32_t c1, int32_t r1, int32_t c2, int32_t r2) { return record(6, le(c1) + le(r1) + le(c2) + le(r2)); }
  Sheet& integer(int32_t col, int32_t row, int32_t v) { return record(13, cell(col, row) + le(v)); }
  // The eight bytes are copied in the host's own order, which matches the integers only on a
  // little-endian machine.
  Sheet& number(int32_t col, int32_t row, double v) {
    char d[8];
    std::memcpy(d, &v, 8);
    return record(14, cell(col, row) + std::string(d, 8));
  }
  // TEXT with its prefix.
  Sheet& label(int32_t col, int32_t row, const std::string& text) {
    // The closing zero byte counts in the record length.
    return record(15, cell(col, row) + text + std::string(1, '\0'));
  }
  Sheet& formula(int32_t col, int32_t row, double v) {
    char d[8];
    std::memcpy(d, &v, 8);
    // The 16-bit 1 is the length of what follows, a single byte.
    return record(16, cell(col, row) + std::string(d, 8) + le(1) + std::string(1, '\x03'));
  }
  Sheet& blank(int32_t col, int32_t row) { return record(12, cell(col, row)); }
};

#include <deque>

#include "support.h"

// Replies to the questions in turn; a title question past them gets TITLE.
struct Replying : Shown {
  std::deque<std::string> replies;
  std::vector<std::string> prompts;
  std::string title = "SHEET TITLE";
  void askString(const std::string& prompt, std::string& text, int32_t& len) override {
    prompts.push_back(prompt);
    // Once the queue is empty, any question gets TITLE, whatever it asks.
    text = replies.empty() ? title : replies.front();
    if (!replies.empty()) replies.pop_front();
    // The length is taken before the padding to 80, so it counts the reply without its blanks.
    len = static_cast<int32_t>(text.size());
    text.resize(80, ' ');
  }
};
