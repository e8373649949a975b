// Placeholder bodies until the drawing kernel lands.
#include "shell/gks.h"

// Gives the drawing, window and locator calls bodies that do nothing, so that code calling them
// links and runs without output. No call keeps state, so what one call sets cannot be asked back
// by another. The locator requests at the end are also defined in src/shell/locator.cpp, and a
// program can link only one definition of each.
void GOPKS(int32_t) {}
void GCLKS() {}
void GOPWK(int32_t, int32_t, int32_t) {}
void GCLWK(int32_t) {}
void GACWK(int32_t) {}
void GDAWK(int32_t) {}
void GCLRWK(int32_t, int32_t) {}
void GUWK(int32_t, int32_t) {}
void GSDS(int32_t, int32_t, int32_t) {}
void GSCLIP(int32_t) {}
void GSASF(const int32_t*) {}
void GSWN(int32_t, float, float, float, float) {}
void GSVP(int32_t, float, float, float, float) {}
void GSELNT(int32_t) {}
void GSWKWN(int32_t, float, float, float, float) {}
void GSWKVP(int32_t, float, float, float, float) {}
// The four conversions ignore their argument and give 0, so two different points come back as the
// same one and a converted box has no extent.
int32_t WCTODCX(float) { return 0; }
int32_t WCTODCY(float) { return 0; }
float DCTOWCX(int32_t) { return 0; }
float DCTOWCY(int32_t) { return 0; }
void GPL(int32_t, const float*, const float*) {}
void GPM(int32_t, const float*, const float*) {}
void GTX(float, float, const std::string&, int32_t) {}
void GFA(int32_t, const float*, const float*, int32_t) {}
void WFILLRECT(float, float, float, float) {}
void GSLN(int32_t) {}
void GSPLCI(int32_t) {}
void GSMK(int32_t) {}
void GSPMCI(int32_t) {}
void GSTXFP(int32_t, int32_t) {}
void GSCHXP(float) {}
void GSTXCI(int32_t) {}
void GSCHH(float) {}
void GSTXP(int32_t) {}
void GSTXAL(int32_t, int32_t) {}
void GSFAIS(int32_t) {}
void GSFASI(int32_t) {}
void GSFACI(int32_t) {}
void WSETFONT(const std::string&, int32_t) {}
void GSCR(int32_t, int32_t, float, float, float) {}
void WSETCTAB(int32_t, const float*, const float*, const float*) {}
void WSETSYSCOL(const int32_t*) {}
// Results passed by reference are left unwritten here and in the calls below, so a caller reads
// back whatever its variables held before the call.
void WQDISP(int32_t&, int32_t&, int32_t&) {}
void WQPIXEL(int32_t, float, float, int32_t&, int32_t&) {}
void WGETPIXEL(int32_t, int32_t, int32_t&) {}
void GINLC(int32_t, int32_t, int32_t, float, float, int32_t, float, float, float, float, int32_t, const char*) {}
void GSLCM(int32_t, int32_t, int32_t, int32_t) {}
void GRQLC(int32_t, int32_t, int32_t&, int32_t&, float&, float&) {}
void WRQRECT(int32_t, int32_t, int32_t&, int32_t&, float&, float&, float&, float&) {}
void WRQLINE(int32_t, int32_t, int32_t&, int32_t&, float&, float&, float&, float&) {}
void WRQCIRC(int32_t, int32_t, int32_t&, int32_t&, float&, float&, float&, float&) {}
void WRQDRAG(int32_t, int32_t, int32_t&, int32_t&, float&, float&, float&, float&) {}
void INITGRAPHICS() {}
void GETDRAWDC() {}
void RELDRAWDC() {}
// The plane is not kept, so nothing is redirected to it.
void SETPRINTDC(shell::IndexPlane*) {}
void DISPMETRICS() {}
void SELECTPAL() {}
void RESTOREPAL() {}
void DLGSELPAL() {}
void REPAINTHOOK() {}
void MSGCOLOURS(int32_t, int32_t) {}
void BLACKOUT() {}
