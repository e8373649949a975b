#include "common/seqfile.h"

#include <cstdio>
#include <map>

#include "common/execom.h"
#include "common/outfile.h"

namespace seq {

namespace {
struct Unit {
  std::FILE* f = nullptr;
  std::string path;
  std::string building;  // the temporary file of a whole-file output
};
std::map<int32_t, Unit>& units() {
  static std::map<int32_t, Unit> u;
  return u;
}
}  // namespace

bool open(int32_t unit, const std::string& path, Mode mode) {
  if (unit == 0 || isOpen(unit)) return false;
  const char* how = mode == Mode::Read ? "rb" : mode == Mode::Append ? "ab" : "wb";
  std::string building = mode == Mode::Write ? outfile::start(path) : std::string();
  std::string host = mode == Mode::Write ? building : mode == Mode::InPlace ? path : outfile::redirect(path);
  std::FILE* f = std::fopen(host.c_str(), how);
  if (!f) {
    if (!building.empty()) outfile::abandon(building);
    return false;
  }
  units()[unit] = Unit{f, path, building};
  return true;
}

void close(int32_t unit, bool remove) {
  auto it = units().find(unit);
  if (it == units().end()) return;
  std::fclose(it->second.f);
  if (!it->second.building.empty()) {
    if (remove) outfile::abandon(it->second.building);
    else outfile::closed(it->second.building);
  } else if (remove) {
    std::remove(outfile::redirect(it->second.path).c_str());
  }
  units().erase(it);
}

bool isOpen(int32_t unit) { return units().count(unit) != 0; }

std::string pathOf(int32_t unit) {
  auto it = units().find(unit);
  return it == units().end() ? std::string() : it->second.path;
}

void write(int32_t unit, const std::string& line) {
  std::FILE* f = nullptr;
  if (unit == 0) {
    f = stderr;
  } else {
    auto it = units().find(unit);
    if (it == units().end()) return;
    f = it->second.f;
  }
  std::fwrite(line.data(), 1, line.size(), f);
  std::fputc('\n', f);
  std::fflush(f);
}

bool read(int32_t unit, std::string& line) {
  auto it = units().find(unit);
  if (it == units().end()) return false;
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(it->second.f)) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

}  // namespace seq

void logLine(const std::string& line) { seq::write(EXECOM.LUNLOG, line); }
