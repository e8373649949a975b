// The high-level drawing layer: window and viewport of transformation 1
// with their scales (HICOM), boxes, fills by the device's fill type, marker
// symbols, text in the device's text styles, clearing and the cross-hair.
// Colours (ICOL) are palette numbers counted from 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

void HIWIND(const float box[4]);
void HIVPRT(const float box[4]);
void HICLR(const float box[4]);
void HIBOX(const float box[4], int32_t icol);
void HIFBOX(const float box[4], int32_t icol);
void HIRECT(float x, float y, int32_t icol, float w, float h);
void HIPOLY(const float* x, const float* y, int32_t n, int32_t icol);
void HISYMB(int32_t k, float size, float x, float y, int32_t icol);
void HITXC(float x, float y, const std::string& text, int32_t nchar, int32_t idtxt);
void HITXT(float x, float y, const std::string& text, int32_t nchar, int32_t idtxt);
void HITXCS(float x, float y, const std::string& text, int32_t nchar);
void HITXTS(float x, float y, const std::string& text, int32_t nchar);
void HITXTD(float x, float y, const std::string& text, int32_t nchar);
void HITXV(float x, float y, const std::string& text, int32_t nchar);
// Reads one point with the cross-hair. Without a locator it shows its
// message, clears TSKOK and returns false: the caller's command fails.
bool HIXHAR(float& x, float& y);

// Software fills (fill types 4 and 5) and their parts.
void HIHATCH(const float* x, const float* y, int32_t n, int32_t icol);
// IPOLY numbers the rings: an edge joins two vertices of the same ring only.
void HATCH(int32_t n, const float* x, const float* y, float angle, float dist, const int32_t* ipoly);
void COLSIM(int32_t icol, float sep[8], float ang[8]);
float COSD(float a);
float SIND(float a);

void DSPBAN();
// CELL of the 7 x 7 bivariate matrix for primary class P and secondary
// class Q, with the class counts NCLASS of the quantisation (2 to 4 each).
void BIVCEL(int32_t p, int32_t q, int32_t& cell);
// Position 1..121 on the class colour ramp of class ICLS of the primary
// variate's NCLASS classes.
void CLSRMP(int32_t icls, int32_t& ires);

// Colours.
void GETCOL(float& b, float& g, float& r);
void LODLUT(const float* b, const float* g, const float* r, int32_t n);
int32_t LEGPIX(int32_t k1, int32_t k2);

// Shrinks viewport V to the aspect of window W, centred on its old middle.
void VPFIT(const float w[4], float v[4]);

namespace graphics {
// Scan-line crossings of one hatch line, exposed for tests: the x values
// where line Y crosses the rotated ring edges, ascending.
void scanCrossings(int32_t n, const float* xr, const float* yr, float y, const int32_t* ipoly,
                   std::vector<float>& xs);
// The trace of a filled outline: HEAD with ICOL (I6), then the N points
// as x, y pairs, ten numbers of F8.2 to a line.
void tracePoints(const char* head, int32_t icol, const float* x, const float* y, int32_t n);
}  // namespace graphics
