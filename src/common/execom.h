// The executive block: task status, settings, reply flags, units, buffers and
// the capacities every command tests. Plain 32-bit words in a fixed order;
// texts are blank-padded character fields a whole number of words long.
#pragma once

#include <cstdint>

struct EXECOM_t {
  int32_t TSKOK;   // task status: 1 success, 0 failure
  int32_t TSKOPT;  // OP CODE of the running command
  int32_t GATEOK;  // result of the sub-executive gate: 1 done, 0 refused
  int32_t DBGLEV;  // debug print level 0-4
  int32_t TRCLEV;  // trace print level 0-2
  int32_t HLPLEV;  // help level 0-1
  int32_t BELLON;  // bell switch
  int32_t REGENR;  // automatic map regeneration switch
  int32_t LUNTRM;  // terminal unit (0); the bell and the gate write there
  int32_t LUNLOG;  // output file "TARVO.OUT"
  int32_t ESCFLG;  // reply flags of the prompts, in the order escape, list, help
  int32_t LSTFLG;
  int32_t HLPFLG;
  int32_t LUNMEN;  // menu file
  int32_t LUNSAV;  // checkpoint "SAVE.TMP"
  int32_t LUNLST;  // list file "LISTDLG.TMP"
  int32_t LUNTUT;  // tutorial pages
  int32_t LUNDAT[8];  // data units of the commands, 121-128
  int32_t LUNGEO;  // geographic-file unit
  int32_t MPIXELS;  // video width, height and colours
  int32_t MLINES;
  int32_t MNOLUT;
  float RMISS;   // missing-data value
  float XYMISS;  // unset coordinate
  float RLARGE;  // the large real that starts extent searches
  // Byte counts of the blocks that move to a saved map.
  int32_t LENMAP, LENLUT, LENDEV, LENREG, LENSTA, LENHDG, LENKCL;
  // File naming constants.
  int32_t NFTYPE;  // number of file types
  int32_t LENBAS;  // base-name length
  int32_t LENFUL;  // full-name length
  // Capacities, tested before each insertion.
  int32_t MAXITM;  // items in a display or names list
  int32_t MXZPOL;  // polygons per zone
  int32_t MXSPTS;  // points per segment
  int32_t MXPSEG;  // segments per polygon
  int32_t MXNSEG;  // segments per line network
  int32_t MXFPTS;  // points per fast polygon
  int32_t MXFAST;  // fast polygons per file
  int32_t MXOPTS;  // points of an overlay line
  int32_t MXIPTS;  // import points
  int32_t MXFCOD;  // feature codes per item
  int32_t MXAZON;  // zones per area
  int32_t MXSZON;  // zones per catchment site
  int32_t MXCPTS;  // points per catchment contour
  int32_t MXCONT;  // contours per site
  int32_t NWPR;    // file words per value
  int32_t LENNAM;  // characters per names-list entry
  int32_t MXFEAT;  // bound of feature codes
  int32_t MXLAYR;  // entries of each kind of layer list
  int32_t MXSTRG;  // typed strings of the layout
  int32_t MSGCOL[10];  // message-colour table of the device file
  char VERTTL[60];  // version title: the top menu's and the main window's title
  char FMTBUF[80];  // formatted-message buffer
  char PRMBUF[80];  // prompt buffer of the title question
};

extern EXECOM_t EXECOM;

namespace common {
// Puts the block in its start-up state (units, capacities, version title).
void resetExecom();
}  // namespace common
