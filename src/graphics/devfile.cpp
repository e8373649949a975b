/*
 * Turns the text description of a device into the word image of a device file, and packs reals and
 * characters into such words. readDescription reads the title, then hands the rest to readBody,
 * which takes the records strictly in order and stores each value at its fixed word position. A
 * value out of range or a record that does not read is thrown as a private type and caught in
 * readDescription, which turns it into a message. The image may then be partly filled, so callers
 * must test ok() before using it.
 */
#include "graphics/devfile.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "common/fortran.h"

namespace graphics::dev {

// Copies the bits, with no conversion between integer and real. W counts from 1, as in putReal,
// textAt and putText.
float realAt(const Image& im, int w) {
  float v;
  std::memcpy(&v, &im[w - 1], 4);
  return v;
}

void putReal(Image& im, int w, float v) { std::memcpy(&im[w - 1], &v, 4); }

std::string unpackText(const int32_t* words, int n) {
  std::string s(n, ' ');
  for (int i = 0; i < n; ++i) {
    uint32_t word = static_cast<uint32_t>(words[i / 4]);
    s[i] = static_cast<char>((word >> (24 - 8 * (i % 4))) & 0xff);
  }
  return s;
}

void packText(int32_t* words, const std::string& text, int n) {
  // The word count is rounded up and missing characters become blanks: 5 characters take 2 words,
  // the second ending in three blanks. Text longer than N is cut.
  for (int k = 0; k < (n + 3) / 4; ++k) {
    uint32_t word = 0;
    for (int b = 0; b < 4; ++b) {
      size_t i = static_cast<size_t>(4 * k + b);
      unsigned char c = (static_cast<int>(i) < n && i < text.size()) ? static_cast<unsigned char>(text[i]) : ' ';
      word = (word << 8) | c;
    }
    words[k] = static_cast<int32_t>(word);
  }
}

std::string textAt(const Image& im, int w, int n) { return unpackText(&im[w - 1], n); }
void putText(Image& im, int w, const std::string& text, int n) { packText(&im[w - 1], text, n); }

namespace {

struct Fail {
  std::string message;
};

void check(bool bad, const char* message) {
  if (bad) throw Fail{message};
}

// A record of the description that does not read, or the end of the text.
struct ReadFault {};

void get(fortran::RecordSource& in, const char* format, std::initializer_list<fortran::Target> targets) {
  if (fortran::read(format, in, targets) != fortran::kOk) throw ReadFault{};
}

void readBody(fortran::RecordSource& in, Image& im) {
  // Units, sizes, workstation and planes.
  float units = 0, xsize = 0, ysize = 0;
  get(in, "(3F10.5)", {&units, &xsize, &ysize});
  int32_t wsnum = 0, gkstype = 0, fill = 0, locator = 0;
  get(in, "(4I10)", {&wsnum, &gkstype, &fill, &locator});
  int32_t planes = 0, lut = 0, ppl = 0, lines = 0, fifth = 0;
  get(in, "(5I10)", {&planes, &lut, &ppl, &lines, &fifth});
  // A zero x size means the size is not given, and both sizes are taken in pixel steps: 1024 by
  // 768 pixels gives 1023 by 767.
  if (xsize == 0.0f) {
    xsize = static_cast<float>(ppl - 1);
    ysize = static_cast<float>(lines - 1);
  }
  // The shorter side counts as 1 and the longer as its ratio to it: 300 by 200 gives NX = 1.5, NY
  // = 1.
  float nx = 1.0f, ny = 1.0f;
  if (xsize > ysize) nx = xsize / ysize;
  else ny = ysize / xsize;

  // Must pass before the hatch and marker tables are read, as both divide by UNITS.
  check(units < 0.00001f, "ILLEGAL UNITS");
  check(wsnum < 0, "ILLEGAL WORKSTATION NUMBER");
  check(fill < 1 || fill > 5, "ILLEGAL DEVICE FILL");
  check(planes < 1 || planes > 24, "ILLEGAL NO BIT PLANES");
  // The length may be negative. Widening to 64 bits first keeps the absolute value of the lowest
  // 32-bit integer from overflowing.
  check(std::abs(static_cast<int64_t>(lut)) < 1 || std::abs(static_cast<int64_t>(lut)) > 4096, "ILLEGAL LUT LENGTH");
  check(ppl < 256 || ppl > 4096, "ILLEGAL NO PIXELS IN LINE");
  check(lines < 256 || lines > 4096, "ILLEGAL NO LINES ON DISPLAY SURFACE");

  int32_t devwss = 0;
  if (locator != 0) devwss = (fill == 1 && planes > 7 && lut > 255) ? 9 : 3;
  // Two ways of counting meet here: im[] counts from 0 and putReal from 1. So im[kWorkstation + 3]
  // is word 32 and the putReal at kWorkstation + 5 follows directly as word 33.
  im[kWorkstation - 1] = wsnum;
  im[kWorkstation] = devwss;
  im[kWorkstation + 1] = gkstype;
  im[kWorkstation + 2] = fill;
  im[kWorkstation + 3] = locator;
  putReal(im, kWorkstation + 5, nx);
  putReal(im, kWorkstation + 6, ny);
  putReal(im, kWorkstation + 7, xsize);
  putReal(im, kWorkstation + 8, ysize);
  int32_t plane[5] = {planes, lut, ppl, lines, fifth};
  std::memcpy(&im[kPlanes - 1], plane, sizeof plane);

  // Colour table.
  int32_t ncol = 0;
  get(in, "(I10)", {&ncol});
  check(ncol < 2, "COLOUR TABLE MUST HAVE AT LEAST 2 ENTRIES");
  // Each colour column has room for 256 words; a longer table would run into the next one.
  check(ncol > 256, "COLOUR TABLE TOO LONG");
  im[kColourCount - 1] = ncol;
  for (int i = 0; i < ncol; ++i) {
    float b = 0, g = 0, r = 0;
    get(in, "(3F10.5)", {&b, &g, &r});
    // Written as a negated range test so that a NaN is refused too.
    auto bad = [](float c) { return !(c >= 0.0f && c <= 1.0f); };
    check(bad(b) || bad(g) || bad(r), "ILLEGAL BLUE,GREEN,RED VALUES");
    putReal(im, kBlue + i, b);
    putReal(im, kGreen + i, g);
    putReal(im, kRed + i, r);
  }

  // Hatch table; its count is bounded by the table.
  int32_t nhat = 0;
  get(in, "(I10)", {&nhat});
  check(nhat < 0 || nhat > kMaxHatches, "ILLEGAL NUMBER OF HATCHES");
  im[kHatchCount - 1] = nhat;
  for (int i = 0; i < nhat; ++i) {
    int32_t ident[2] = {0, 0};
    float ang[2] = {0, 0}, sep[2] = {0, 0};
    get(in, "(2(I10,2F10.5))", {&ident[0], &ang[0], &sep[0], &ident[1], &ang[1], &sep[1]});
    for (int j = 0; j < 2; ++j) {
      // Separations are scaled before the limits apply, and stored scaled: with UNITS = 100, 5
      // becomes 0.05 and passes, 20 becomes 0.2 and is too big. A separation of exactly 0 passes,
      // and a layer with no positive ident is not tested.
      sep[j] /= units;
      if (ident[j] > 0) {
        check(sep[j] != 0.0f && sep[j] < 0.0001f, "HATCH SEPARATION TOO SMALL");
        check(sep[j] > 0.1f, "HATCH SEPARATION TOO BIG");
      }
      im[kHatchLine - 1 + i + 256 * j] = ident[j];
      putReal(im, kHatchAngle + i + 256 * j, ang[j]);
      putReal(im, kHatchSep + i + 256 * j, sep[j]);
    }
    // The first layer must have a line; the second may be 0.
    check(ident[0] < 1 || ident[0] > 8, "ILLEGAL HATCH LINE-IDENT");
    check(ident[1] < 0 || ident[1] > 8, "ILLEGAL HATCH LINE-IDENT");
  }

  for (int r = 0; r < 13; ++r) get(in, "(2I10)", {&im[kElements - 1 + 2 * r], &im[kElements + 2 * r]});
  for (int t = 0; t < 6; ++t) {
    int w = kTexts + 5 * t;
    float height = 0, width = 0;
    get(in, "(3I10,2F10.5)", {&im[w - 1], &im[w], &im[w + 1], &height, &width});
    putReal(im, w + 3, height);
    putReal(im, w + 4, width);
    check(im[w] < 1 || im[w] > 9, "ILLEGAL FONT");
  }
  for (int l = 0; l < 11; ++l) get(in, "(2I10)", {&im[kLines - 1 + 2 * l], &im[kLines + 2 * l]});
  for (int m = 0; m < 10; ++m) {
    // A marker takes 13 words: colour, style, size and 10 words of name.
    int w = kMarkers + 13 * m;
    float size = 0;
    std::string name(40, ' ');
    get(in, "(2I10,F10.5,A40)", {&im[w - 1], &im[w], &size, &name});
    putReal(im, w + 2, size / units);
    putText(im, w + 3, name, 40);
  }
  for (int c = 0; c < 121; ++c) get(in, "(2I10)", {&im[kClassColours - 1 + c], &im[kClassStyles - 1 + c]});
  for (int c = 0; c < 49; ++c) {
    int32_t col = 0, sty = 0;
    get(in, "(2I10)", {&col, &sty});
    // Values below 1 are raised to 1 here, not refused as elsewhere.
    im[kCellColours - 1 + c] = col < 1 ? 1 : col;
    im[kCellStyles - 1 + c] = sty < 1 ? 1 : sty;
  }
  for (int block = 0; block < 2; ++block) {
    int w = block == 0 ? kMenu1 : kMenu2;
    bool bad = false;
    for (int k = 0; k < 5; ++k) {
      int32_t first = 0, second = 0;
      get(in, "(2I10)", {&first, &second});
      // The columns are stored in reverse: the second number of each record goes to the first five
      // words, the first number to the next five. The range test applies to the first block alone.
      im[w - 1 + k] = second;
      im[w + 4 + k] = first;
      bad = bad || first < 1 || first > 8 || second < 1 || second > 8;
    }
    check(block == 0 && bad, "ILLEGAL MENU COLOUR");
  }
  // These 21 words end at 2936, the last word of the image.
  for (int k = 0; k < 21; ++k) get(in, "(I10)", {&im[kSystemColours - 1 + k]});
}

}  // namespace

Description readDescription(const std::string& path) {
  Description d;
  std::ifstream text(path);
  fortran::StreamSource in(text);
  std::string title(80, ' ');
  // An empty path fails to open and ends here too. titleRead is then still false, which is how
  // ENTDEV tells this case from a fault later in the text.
  if (!text.is_open() || fortran::read("(A80)", in, {&title}) != fortran::kOk) {
    d.message = "ERROR READING START OF DATA FILE";
    return d;
  }
  d.title = title;
  d.titleRead = true;
  putText(d.words, kTitle, d.title, 80);
  putText(d.words, kStamp, "", 20);
  d.words[kVersionWord - 1] = kVersion;
  d.words[kVersionWord] = 0;
  try {
    readBody(in, d.words);
  } catch (const Fail& f) {
    d.message = f.message;
  } catch (const ReadFault&) {
    d.message = "I/O ERROR READING DATA FOR DEVICE";
  }
  return d;
}

}  // namespace graphics::dev
