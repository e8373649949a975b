// The device file (.DEV, version 4): word positions, counted from 1 in the
// data area, and the reader of its description text.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace graphics::dev {

constexpr int32_t kVersion = 4;
constexpr int kWords = 2936;

// Word positions.
constexpr int kTitle = 1;       // 80 characters
constexpr int kStamp = 21;      // 20 characters
constexpr int kVersionWord = 26;
constexpr int kWorkstation = 28;  // 9 words: number, DEVWSS, GKS type, fill, locator, NX, NY, x size, y size
constexpr int kPlanes = 37;       // 5 words: planes, LUT length, pixels per line, lines, fifth
constexpr int kColourCount = 42;
constexpr int kBlue = 43;
constexpr int kGreen = 299;
constexpr int kRed = 555;
constexpr int kHatchCount = 811;
constexpr int kHatchAngle = 812;  // hatch i, layer j at + (i-1) + 256 (j-1)
constexpr int kHatchSep = 1324;
constexpr int kHatchLine = 1836;
constexpr int kElements = 2348;  // 13 x (colour, style)
constexpr int kTexts = 2374;     // 6 x (colour, font, precision, height, width)
constexpr int kLines = 2404;     // 11 x (colour, line type)
constexpr int kMarkers = 2426;   // 10 x (colour, style, size, 40-character name)
constexpr int kClassColours = 2556;
constexpr int kClassStyles = 2677;
constexpr int kCellColours = 2798;
constexpr int kCellStyles = 2847;
constexpr int kMenu1 = 2896;
constexpr int kMenu2 = 2906;
constexpr int kSystemColours = 2916;

constexpr int kMaxHatches = 256;

// The file's words, word w at words[w - 1].
using Image = std::array<int32_t, kWords>;

float realAt(const Image& im, int w);
void putReal(Image& im, int w, float v);
// Characters packed four to a word, the first in the high byte.
std::string textAt(const Image& im, int w, int n);
void putText(Image& im, int w, const std::string& text, int n);
void packText(int32_t* words, const std::string& text, int n);
std::string unpackText(const int32_t* words, int n);

// The outcome of reading a description text. MESSAGE is empty on success;
// TITLEREAD says whether the title line was read (after which a failure
// leaves a faulty file in the original's terms).
struct Description {
  Image words{};
  std::string title;
  std::string message;
  bool titleRead = false;
  bool ok() const { return titleRead && message.empty(); }
};

// Reads and checks the description text at PATH; the stamp is left blank.
Description readDescription(const std::string& path);

}  // namespace graphics::dev
