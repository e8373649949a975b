// menuc SOURCE... -o MENUFILE   compiles menu sources, in the order given, into a menu file
// menuc --dump MENUFILE         writes a menu file back as source text
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "executive/menusrc.h"
#include "files/wafile.h"

namespace {

struct Piece {
  std::string name;
  int first = 1;  // line of the joined source where the piece starts
};

// The compiler reports "line N: ..." of the joined text; name the piece and its own line.
std::string placeError(const std::string& error, const std::vector<Piece>& pieces) {
  int line = 0;
  if (std::sscanf(error.c_str(), "line %d", &line) != 1 || pieces.empty()) return pieces.front().name + ": " + error;
  size_t k = 0;
  while (k + 1 < pieces.size() && pieces[k + 1].first <= line) ++k;
  size_t colon = error.find(':');
  std::string rest = colon == std::string::npos ? error : error.substr(colon);
  return pieces[k].name + ": line " + std::to_string(line - pieces[k].first + 1) + rest;
}

}  // namespace

int main(int argc, char** argv) {
  std::string a1 = argc > 1 ? argv[1] : "";
  try {
    if (argc == 3 && a1 == "--dump") {
      std::cout << menu::dump(argv[2]);
      return 0;
    }
    if (argc >= 4 && std::string(argv[argc - 2]) == "-o") {
      std::string joined;
      std::vector<Piece> pieces;
      int lines = 0;
      for (int a = 1; a < argc - 2; ++a) {
        std::ifstream in(argv[a], std::ios::binary);
        if (!in) {
          std::cerr << argv[a] << ": cannot be read\n";
          return 1;
        }
        std::stringstream s;
        s << in.rdbuf();
        std::string text = s.str();
        if (!text.empty() && text.back() != '\n') text += '\n';
        pieces.push_back({argv[a], lines + 1});
        for (char c : text) lines += c == '\n';
        joined += text;
      }
      std::string error;
      if (!menu::compile(joined, argv[argc - 1], error)) {
        std::cerr << placeError(error, pieces) << "\n";
        std::remove(argv[argc - 1]);
        return 1;
      }
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  std::cerr << "usage: menuc SOURCE... -o MENUFILE | menuc --dump MENUFILE\n";
  return 2;
}
