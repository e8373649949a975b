// The drawing kernel the core draws through: one workstation (the drawing
// surface, or the printer page while printing), a window/viewport
// transformation, output primitives, attributes, a 256-entry colour table and
// the locator requests. Everything draws palette indexes into an index plane;
// the palette is applied only when the plane is shown, saved or printed.
//
// Inputs are by value, results through references. Arrays are N consecutive
// values. Workstation ids, connection ids, types and transformation numbers
// are accepted and, where not said otherwise, not used. Status arguments of
// the requests and inquiries are never written.
#pragma once

#include <cstdint>
#include <string>

class QPainter;
namespace shell {
class IndexPlane;
}

// Layer and workstation control.
void GOPKS(int32_t errfil);
void GCLKS();
void GOPWK(int32_t wkid, int32_t conid, int32_t wtype);
void GCLWK(int32_t wkid);
void GACWK(int32_t wkid);
void GDAWK(int32_t wkid);
void GCLRWK(int32_t wkid, int32_t cofl);
void GUWK(int32_t wkid, int32_t regfl);
void GSDS(int32_t wkid, int32_t defmod, int32_t regmod);
void GSCLIP(int32_t clsw);
void GSASF(const int32_t* lasf);  // 13 flags

// Transformations: rectangles are xmin, xmax, ymin, ymax.
void GSWN(int32_t tnr, float xmin, float xmax, float ymin, float ymax);
void GSVP(int32_t tnr, float xmin, float xmax, float ymin, float ymax);
void GSELNT(int32_t tnr);
void GSWKWN(int32_t wkid, float xmin, float xmax, float ymin, float ymax);
void GSWKVP(int32_t wkid, float xmin, float xmax, float ymin, float ymax);

// World to device pixels and back, under the transformation in force.
int32_t WCTODCX(float x);
int32_t WCTODCY(float y);
float DCTOWCX(int32_t ix);
float DCTOWCY(int32_t iy);

// Output primitives, world coordinates. N points may exceed the nominal
// 3,617: the point buffer grows to fit.
void GPL(int32_t n, const float* px, const float* py);
void GPM(int32_t n, const float* px, const float* py);
void GTX(float px, float py, const std::string& text, int32_t n);
void GFA(int32_t n, const float* px, const float* py, int32_t edge);
void WFILLRECT(float xmin, float xmax, float ymin, float ymax);

// Attribute setters.
void GSLN(int32_t ltype);
void GSPLCI(int32_t coli);
void GSMK(int32_t mktype);
void GSPMCI(int32_t coli);
void GSTXFP(int32_t font, int32_t prec);
void GSCHXP(float chxp);
void GSTXCI(int32_t coli);
void GSCHH(float chh);
void GSTXP(int32_t txp);
void GSTXAL(int32_t txalh, int32_t txalv);
void GSFAIS(int32_t ints);
void GSFASI(int32_t styli);
void GSFACI(int32_t coli);
void WSETFONT(const std::string& name, int32_t ifont);

// Colour table: components red, green, blue, 0.0 to 1.0.
void GSCR(int32_t wkid, int32_t ci, float cr, float cg, float cb);
void WSETCTAB(int32_t wkid, const float* r, const float* g, const float* b);  // 256 each
void WSETSYSCOL(const int32_t* isyscl);                                         // 21

// Inquiry.
void WQDISP(int32_t& iw, int32_t& ih, int32_t& ncol);
void WQPIXEL(int32_t wkid, float px, float py, int32_t& errind, int32_t& col);
void WGETPIXEL(int32_t ix, int32_t iy, int32_t& col);

// The item plane: what the primitives draw from now on belongs to display
// item ITEM (from 1; 0 for anything that is no item). The item under a
// world point or a device pixel; 0 where none was drawn.
void WSETITM(int32_t item);
void WQITEM(int32_t wkid, float px, float py, int32_t& item);
void WGETITM(int32_t ix, int32_t iy, int32_t& item);

// Locator requests: the results are world coordinates of the current
// transformation. WRQDRAG takes the box to move and returns the moved box.
void GINLC(int32_t wkid, int32_t lcdnr, int32_t tnr, float ipx, float ipy, int32_t pet, float xmin, float xmax,
           float ymin, float ymax, int32_t ldr, const char* datrec);
void GSLCM(int32_t wkid, int32_t lcdnr, int32_t mode, int32_t esw);
void GRQLC(int32_t wkid, int32_t lcdnr, int32_t& stat, int32_t& tnr, float& px, float& py);
void WRQRECT(int32_t wkid, int32_t lcdnr, int32_t& stat, int32_t& tnr, float& xmin, float& ymin, float& xmax,
             float& ymax);
void WRQLINE(int32_t wkid, int32_t lcdnr, int32_t& stat, int32_t& tnr, float& x1, float& y1, float& x2, float& y2);
void WRQCIRC(int32_t wkid, int32_t lcdnr, int32_t& stat, int32_t& tnr, float& x1, float& y1, float& x2, float& y2);
void WRQDRAG(int32_t wkid, int32_t lcdnr, int32_t& stat, int32_t& tnr, float& xmin, float& ymin, float& xmax,
             float& ymax);

// Entries of the platform layer itself (shell, dialogs, printing).
void INITGRAPHICS();
void GETDRAWDC();
void RELDRAWDC();
// The page to draw on while printing; nullptr returns to the screen. Every
// primitive paints the page plane and, when PRINTER is given, the printer's
// painter too, in the palette's colours, as vector paths and text.
void SETPRINTDC(shell::IndexPlane* page, QPainter* printer = nullptr);
void DISPMETRICS();
void SELECTPAL();
void RESTOREPAL();
void DLGSELPAL();
void REPAINTHOOK();
void MSGCOLOURS(int32_t textindex, int32_t backindex);
void BLACKOUT();
