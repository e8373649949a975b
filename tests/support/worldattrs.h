// The world sample's source figures, read independently of the program.
#pragma once

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// zone -> population, for each country that has one, from the converter's
// source (zone,"name",continent,area,pop,...: the name may hold commas).
inline std::map<std::string, double> worldPopulation() {
  std::ifstream in(std::string(TARVO_SOURCE_DIR) + "/tools/worldconv/source/world_attrs.csv");
  std::map<std::string, double> out;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    const std::string zone = line.substr(0, line.find(','));
    const size_t close = line.find('"', line.find('"') + 1);
    std::vector<std::string> f;
    std::stringstream rest(line.substr(close + 2));
    for (std::string x; std::getline(rest, x, ',');) f.push_back(x);
    if (f.size() >= 3 && !f[2].empty()) out[zone] = std::stod(f[2]);
  }
  return out;
}

}  // namespace testsupport
