// Device state shared by the graphics system and the display commands:
// the current workstation CURDEV, its tables WSLUT, the element base
// entries KCOLOR, the high-level layer's scales HICOM, and the device image
// DEVCOM as last read from a device file. Plain words in a fixed order:
// SAVMAP writes them word by word.
#pragma once

#include <cstdint>

// Rectangles are xmin, xmax, ymin, ymax.
struct CurdevBlock {
  int32_t WKID;       // workstation identifier: -1 none set up, -99 layer open
  int32_t DEVWSS;     // workstation type 0, 3 or 9
  int32_t LUTLEN;     // colours of the drawing surface
  int32_t NPIXEL;     // pixels per line
  int32_t NLINES;     // lines
  int32_t PLMASK[4];  // bit-plane masks
  float MAPWIN[4];    // map window, world units
  float VIEWM[4];     // map viewport
  float DSPRCT[4];    // map area: the whole normalised extent
  float WSWIN[4];     // workstation window, normalised units
  float WSVIEW[4];    // workstation viewport, device pixels
  int32_t TXFONT[12];
  int32_t TXPREC[12];
  float TXHGT[12];
  float TXWID[12];
  int32_t LINTYP[12];
  float MRKSIZ[12];
  float SYMX[12][100];  // SYMX(i, k) is SYMX[k-1][i-1]
  float SYMY[12][100];
  int32_t SYMN[12];
  char MRKFIL[12][52];  // 50 characters, padded to whole words
};

// Tables of the workstation; entries counted from 1 in the system's terms.
struct WslutBlock {
  int32_t COLIDX[256];  // palette number (from 1) of each colour entry
  int32_t STYIDX[256];  // style number of each colour entry
  float DEVBLU[256];
  float DEVGRN[256];
  float DEVRED[256];
  int32_t HATLAY[256];
  float HATANG[2][256];  // HATANG(h, j) is HATANG[j-1][h-1]
  float HATSEP[2][256];
  int32_t HATLIN[2][256];
  float LUTBLU[256];
  float LUTGRN[256];
  float LUTRED[256];
  int32_t SCLCOL[121];
  int32_t SCLSTY[121];
  int32_t BCLCOL[49];
  int32_t BCLSTY[49];
};

struct HicomBlock {
  float HISCAL;     // world units per normalised unit in y
  float HIWNDW[4];  // window of transformation 1
  float HIVIEW[4];  // viewport of transformation 1
  float EXP;        // x scale over y scale
};

// The device file's data words 1..2936 as read by the device set-up.
struct DevcomBlock {
  int32_t WORDS[2936];
};

extern CurdevBlock CURDEV;
extern WslutBlock WSLUT;
// Base entries in COLIDX/STYIDX of each kind of map element.
extern int32_t KCOLOR[13];
extern HicomBlock HICOM;
extern DevcomBlock DEVCOM;

namespace graphics {
// Puts CURDEV, WSLUT, KCOLOR and HICOM back to their values at start.
void resetDeviceBlocks();
}  // namespace graphics
