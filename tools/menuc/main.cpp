// menuc SOURCE -o MENUFILE   compiles a menu source into a menu file
// menuc --dump MENUFILE      writes a menu file back as source text
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "executive/menusrc.h"
#include "files/wafile.h"

int main(int argc, char** argv) {
  std::string a1 = argc > 1 ? argv[1] : "";
  try {
    if (argc == 3 && a1 == "--dump") {
      std::cout << menu::dump(argv[2]);
      return 0;
    }
    if (argc == 4 && std::string(argv[2]) == "-o") {
      std::ifstream in(argv[1], std::ios::binary);
      if (!in) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
      }
      std::stringstream s;
      s << in.rdbuf();
      std::string error;
      if (!menu::compile(s.str(), argv[3], error)) {
        std::cerr << argv[1] << ": " << error << "\n";
        std::remove(argv[3]);
        return 1;
      }
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  std::cerr << "usage: menuc SOURCE -o MENUFILE | menuc --dump MENUFILE\n";
  return 2;
}
