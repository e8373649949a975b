// LOCRPT: the paged report of the current solution and its allocation on
// the output file. The MAT points are found on copies of the sites, and a
// site with no demand reports zero means and percentages.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "common/fortran.h"
#include "common/mapcom.h"
#include "common/seqfile.h"
#include "files/stamps.h"
#include "sites/locate.h"

namespace loc {
namespace {

// Prints solution LACUR as a title page followed by pages headed 2 to 10: demand points,
// parameters and links, sites, allocation matrix, demand points by site, site statistics, distance
// rings, the breakdown heading and the overall summary. The layout lives in the format strings,
// and the resulting lines go to logLine. The lambda cell gives the index shared by ALLOC and
// DISTAB. The site sums D and T are made for page 7 and used again on later pages, so the pages
// can't be reordered freely.
void out(const fortran::Format& f, std::initializer_list<fortran::Item> items) {
  for (const auto& l : fortran::write(f, std::span<const fortran::Item>(items.begin(), items.size()))) logLine(l);
}
void out(const fortran::Format& f, const std::vector<fortran::Item>& items) {
  for (const auto& l : fortran::write(f, std::span<const fortran::Item>(items.data(), items.size()))) logLine(l);
}

// The line must already reach column col, because std::string::replace throws when its start lies
// past the end.
void place(std::string& line, int col, const std::string& text) {  // col from 1
  line.replace(size_t(col - 1), text.size(), text);
}

}  // namespace

// Nothing is allocated or measured again here, so ALLOC and DISTAB must already match the current
// sites. LACUR counts from 1, hence the - 1 on the index.
void LOCRPT(LocCom& L) {
  const int32_t sol = L.LACUR, n = L.NSITE, m = L.NDEM;
  const Solution& s = L.sol[sol - 1];
  const LocPar& p = L.par;
  // One row of n sites per demand point, both counted from 0: with n = 4, point 2 and site 3 give
  // 2 * 4 + 3 = 11.
  auto cell = [&](int32_t i, int32_t j) { return size_t(i) * n + j; };
  std::string name = padded(s.SOLNAM, 40);
  char date[10];
  DATSTR(date);
  out("(/,/,/,/,20(/),48X,36('*'),/,2(48X,'*',34X,'*',/),48X,'*',8X,'Z I V O Z   REPORT',8X,'*',/,2(48X,'*',34X,'*',/"
      "),48X,36('*'),/,9(/),80X,A40,/,/,80X,'PREPARED ON ',A10)",
      {std::string_view(name), std::string_view(date, 10)});

  LOCHDG(L, sol, 2);
  std::string atdesc(MAPCOM.ATDESC[0], 30);
  out("(' ',10X,'ACTIVE VARIABLE: ',A30,/,' ',10X,'DEMAND POINT',5X,'DEMAND',8X,'X',14X,'Y',/)",
      {std::string_view(atdesc)});
  float xlo = 0, xhi = 0, ylo = 0, yhi = 0;
  for (int32_t i = 0; i < m; ++i) {
    out("(15X,I3,7X,I8,3X,G12.4,3X,G12.4)", {i + 1, L.DEMW[i], L.DEMX[i], L.DEMY[i]});
    // The ranges start from the first point, since starting from 0 would pull 0 into them. The
    // zeros above are printed only when there are no demand points.
    if (i == 0) {
      xlo = xhi = L.DEMX[0];
      ylo = yhi = L.DEMY[0];
    }
    xlo = std::min(xlo, L.DEMX[i]);
    xhi = std::max(xhi, L.DEMX[i]);
    ylo = std::min(ylo, L.DEMY[i]);
    yhi = std::max(yhi, L.DEMY[i]);
  }
  out("(/,/,' SUMMARY:',I5,' DEMAND POINTS',/,9X,'TOTAL DEMAND',I8,/,9X,'X RANGE',G12.4,' TO',G12.4,/,9X,'Y RANGE',"
      "G12.4,' TO',G12.4)",
      {m, L.TOTDEM, xlo, xhi, ylo, yhi});

  LOCHDG(L, sol, 3);
  out("(/,/,' SOLUTION PARAMETERS:',/)", {});
  logLine(p.LAMODE == 1 ? "           ALLOCATION UNCONSTRAINED" : "           ALLOCATION CONSTRAINED");
  logLine(L.LAOBJ == 1 ? "           OBJECTIVE IS MINIMIZE DISTANCE"
                       : "           OBJECTIVE IS MAXIMIZE MARKET SHARE FOR OWNED SITES");
  out("(' ',10X,'MAXIMUM ITERATIONS ','MAT =',I6,/,30X,'ALTERNATING =',I6,/,30X,'TORNQVIST =',I6,/,' ',10X,'CRITERION "
      "DISTANCE =',G12.4,/,' ',10X,'TORNQVIST STEPS ','FIRST =',G12.4,/,27X,'RATIO =',G12.4,/,27X,'LAST =',G12.4,/,"
      "' ',10X,'DATA LIMITS ','XMIN =',G12.4,/,23X,'YMIN =',G12.4,/,23X,'XMAX =',G12.4,/,23X,'YMAX =',G12.4,/,' ',10X,"
      "'PLOT LIMITS ','XMIN =',G12.4,/,23X,'YMIN =',G12.4,/,23X,'XMAX =',G12.4,/,23X,'YMAX =',G12.4,/,' ',10X,'SCALES "
      "',G12.4,' COORDINATE UNITS PER KM',/,18X,G12.4)",
      {p.MATMAX, p.ALTMAX, p.TORMAX, p.CRIDST, p.STEP1, p.STEPDF, p.STEPLN, p.DXMIN, p.DYMIN, p.DXMAX, p.DYMAX,
       p.PXMIN, p.PYMIN, p.PXMAX, p.PYMAX, p.UNITKM, p.LASCL2});
  out("(' ',I4,' BARRIERS USED')", {L.NBARR});
  if (L.NBARR > 0) {
    std::vector<fortran::Item> v;
    for (int32_t k = 0; k < L.NBARR; ++k)
      for (float c : {L.BARR[k].x1, L.BARR[k].y1, L.BARR[k].x2, L.BARR[k].y2}) v.push_back(c);
    out("(' ',9X,'FROM',21X,'TO',/,(4G12.4))", v);
  }
  out("(' ',I4,' FREEWAYS USED')", {L.NFWAY});
  if (L.NFWAY > 0) {
    // The rate goes in first because the format takes one G12.4 before its repeated group of four
    // coordinates. By Fortran convention the leading + prints over the line before, and 1 + 18
    // columns skip that line's 19 characters.
    std::vector<fortran::Item> v{L.FWRATE};
    for (int32_t k = 0; k < L.NFWAY; ++k)
      for (float c : {L.FWAY[k].x1, L.FWAY[k].y1, L.FWAY[k].x2, L.FWAY[k].y2}) v.push_back(c);
    out("('+',18X,', RATE',G12.4,/,' ',9X,'FROM',21X,'TO',/,(4G12.4))", v);
  }

  LOCHDG(L, sol, 4);
  out("(/,/,' SOLUTION LOCATIONS:',/,' ',10X,I2,' SITES LOCATED AS FOLLOWS',/,' ',10X,'SITE',9X,'X',14X,'Y',8X,"
      "'CAPACITY',3X,'FIXED/UNFIXED',2X,'OWNER',/)",
      {n});
  for (int32_t j = 0; j < n; ++j) {
    const Site& t = s.site[j];
    std::string own = padded(t.own, 40);
    std::string line = fortran::line("(' ',11X,I2,4X,G12.4,3X,G12.4,29X,A40)", {j + 1, t.x, t.y, std::string_view(own)});
    // Padding comes first so that every column used by place exists.
    line.resize(134, ' ');
    // The format leaves columns 46 to 74 blank for capacity and status. A capacity takes 50 to 54,
    // UNSPECIFIED takes 47 to 57 for 0, and a negative value prints nothing.
    if (t.cap > 0) place(line, 50, fortran::formatI(t.cap, 5));
    else if (t.cap == 0) place(line, 47, "UNSPECIFIED");
    if (t.sta == 0) place(line, 61, "UNFIXED");
    else if (t.sta == 1) place(line, 62, "FIXED");
    else if (t.sta == 2) {
      // COMPETITOR fills columns 74 to 83 and so covers the start of the owner, which begins at
      // 75. The rest of the line is blanked to leave no tail of the owner's name.
      place(line, 74, "COMPETITOR");
      line.replace(83, std::string::npos, std::string(134 - 83, ' '));
    }
    logLine(line);
  }

  LOCHDG(L, sol, 5);
  {
    std::vector<fortran::Item> v;
    for (int32_t j = 0; j < n; ++j) v.push_back(j + 1);
    out("(/,/,' SOLUTION ALLOCATION:',/,' ',10X,'ALLOCATION MATRIX',/,' ',15X,'DEMAND ALLOCATED',/,' ','DEMAND POINT',"
        "3X,11('SITE ',I2,3X),/,(16X,11('SITE ',I2,3X)))",
        v);
    // The format puts 11 sites on a line and goes on below for more, so 15 sites take two lines
    // per demand point.
    for (int32_t i = 0; i < m; ++i) {
      std::vector<fortran::Item> r{i + 1};
      for (int32_t j = 0; j < n; ++j) r.push_back(L.ALLOC[cell(i, j)]);
      out("(' ',5X,I3,3X,11I10,/,(12X,11I10))", r);
    }
  }

  LOCHDG(L, sol, 6);
  out("(/,/,' SOLUTION ALLOCATION:',/,' ',10X,'SITES BY DEMAND POINTS ALLOCATED TO THEM',/,' ','SITE',4X,'DEMAND "
      "POINTS ALLOCATED')",
      {});
  for (int32_t j = 0; j < n; ++j) {
    std::vector<fortran::Item> r{j + 1};
    for (int32_t i = 0; i < m; ++i)
      if (L.ALLOC[cell(i, j)] != 0) r.push_back(i + 1);
    out("(' ',I3,5X,30I4,/,(9X,30I4,/))", r);
  }

  LOCHDG(L, sol, 7);
  out("(/,/,' SUMMARY STATISTICS BY SITE:')", {});
  std::vector<float> mx(n), my(n);
  std::vector<int32_t> sta(n);
  for (int32_t j = 0; j < n; ++j) {
    mx[j] = s.site[j].x;
    my[j] = s.site[j].y;
    sta[j] = 0;  // every site's own MAT point
  }
  int32_t mstat = 0;
  MATLOC(n, m, L.DEMX.data(), L.DEMY.data(), L.ALLOC.data(), mx.data(), my.data(), mstat, sta.data(), p.MATMAX,
         p.CRIDST);
  // The status only adds a warning to the log and the page goes on; a site without demand still
  // has its own position in mx and my.
  if (mstat != 0) LOCWRN(mstat, true);
  std::vector<double> D(n, 0), T(n, 0);
  for (int32_t j = 0; j < n; ++j) {
    // P adds up the straight-line travel to the MAT point, while T uses the lengths in DISTAB,
    // which may bend round barriers or follow freeways.
    double P = 0;
    for (int32_t i = 0; i < m; ++i) {
      double a = L.ALLOC[cell(i, j)];
      D[j] += a;
      T[j] += a * L.DISTAB[cell(i, j)];
      P += a * std::hypot(double(mx[j]) - L.DEMX[i], double(my[j]) - L.DEMY[i]);
    }
    double M = D[j] > 0 ? T[j] / D[j] : 0.0;
    out("(' SITE:',I3,2X,'LOCATION X =',G12.4,'  Y =',G12.4,/,11X,'DEMAND ALLOCATED',I10,/,11X,'TOTAL DISTANCE "
        "TRAVELLED TO SITE',G12.4,' (COORDINATE UNITS)',G12.4,' (KMS)',/,11X,'MEAN DISTANCE TRAVELLED TO SITE',G12.4,"
        "' (COORDINATE UNITS)',G12.4,' (KMS)')",
        {j + 1, s.site[j].x, s.site[j].y, int64_t(D[j]), T[j], T[j] / p.UNITKM, M, M / p.UNITKM});
    // With P = 80 and T = 100 the efficiency is 80 percent. T is 0 for a site without demand, or
    // with all of it at distance 0, and then 0 is printed instead of dividing.
    double eff = T[j] != 0 ? 100.0 * P / T[j] : 0.0;
    out("(' ',10X,'MINIMUM DISTANCE LOCATION X =',G12.4,'  Y =',G12.4,/,' ',10X,'TOTAL TRAVEL TO THIS LOCATION',G12.4,"
        "/,' ',10X,'EFFICIENCY OF SITE',G12.4,' %')",
        {mx[j], my[j], P, eff});
  }

  LOCHDG(L, sol, 8);
  const char* ringHead = "(' ',40X,'DISTANCE RANGE (KMS)',/,' ',3X,'SITE',2X,11(F3.1,7X))";
  std::vector<fortran::Item> limits;
  // Eleven limits from 0.0 to 5.0 km bound the ten half-km rings.
  for (int k = 0; k <= 10; ++k) limits.push_back(float(k) * 0.5f);
  out("(/,/,' MARKET DEMAND BREAKDOWN BY DISTANCE FROM SITES',' (FOR ACTIVE VARIABLE)')", {});
  out(ringHead, limits);
  for (int32_t j = 0; j < n; ++j) {
    int64_t ring[10] = {};
    for (int32_t i = 0; i < m; ++i) {
      int32_t a = L.ALLOC[cell(i, j)];
      if (a == 0) continue;
      // Doubling the km makes each half km one unit: 1.3 km gives r = 2.6 and k = 3, the ring from
      // 1.0 to 1.5 km.
      float r = 2.0f * L.DISTAB[cell(i, j)] / p.UNITKM;
      // Demand at 5 km or more falls in no ring, so the last cumulated percentage can stay under
      // 100. The negated test also drops a NaN before the cast to an integer.
      if (!(r < 10.0f)) continue;
      int32_t k = int32_t(r) + 1;
      if (k >= 1 && k <= 10) ring[k - 1] += a;
    }
    std::vector<fortran::Item> v{j + 1};
    int64_t cum[10];
    int64_t c = 0;
    // c runs on through the assignment: rings of 5, 0 and 7 give 5, 5 and 12.
    for (int k = 0; k < 10; ++k) cum[k] = (c += ring[k]);
    auto pct = [&](int64_t x) { return D[j] > 0 ? float(100.0 * double(x) / D[j]) : 0.0f; };
    // The four loops must keep the order of the format: ring demand, its percentage, cumulated
    // demand, its percentage. With the site number that makes 41 items.
    for (int k = 0; k < 10; ++k) v.push_back(ring[k]);
    for (int k = 0; k < 10; ++k) v.push_back(pct(ring[k]));
    for (int k = 0; k < 10; ++k) v.push_back(cum[k]);
    for (int k = 0; k < 10; ++k) v.push_back(pct(cum[k]));
    out("(11X,101('-'),/,I6,5X,'I',10(9X,'I'),2(/,11X,'I',10(I8,1X,'I'),/,11X,'I',10(F8.2,1X,'I')),/,11X,'I',10(9X,'I'))",
        v);
  }
  out("(11X,101('-'),/,/,/,21X,'KEY TO BOXES:',2X,'(1) SITE''S DEMAND IN THIS HALF KM RING',/,36X,'(2) DEMAND IN THIS "
      "RING AS PERCENT OF SITE''S TOTAL',/,36X,'(3) DEMAND IN THIS AND CLOSER RINGS',/,36X,'(4) (3) AS PERCENT OF "
      "SITE''S TOTAL')",
      {});

  LOCHDG(L, sol, 9);
  out("(/,/,' MARKET BREAKDOWN BY DISTANCE FOR ALL VARIABLES')", {});
  out(ringHead, limits);
  std::string lavdsc = padded(L.LAVDSC, 40);
  out("(' ACTIVE VARIABLE: ',A40)", {std::string_view(lavdsc)});

  LOCHDG(L, sol, 10);
  double totA = 0, totT = 0, notNearest = 0;
  for (int32_t j = 0; j < n; ++j) {
    totA += D[j];
    totT += T[j];
  }
  // The <= lets the last of equally near sites win, the same tie rule as in NEARST, so demand that
  // NEARST placed on a tie is not counted as sent to a farther site.
  for (int32_t i = 0; i < m; ++i) {
    float dmin = 1.0E20f;
    int32_t b = 0;
    for (int32_t j = 0; j < n; ++j)
      if (L.DISTAB[cell(i, j)] <= dmin) {
        dmin = L.DISTAB[cell(i, j)];
        b = j;
      }
    for (int32_t j = 0; j < n; ++j)
      if (j != b) notNearest += L.ALLOC[cell(i, j)];
  }
  // With no demand allocated both figures are 0, which avoids a division by 0.
  double mean = totA > 0 ? totT / totA : 0.0, pctNot = totA > 0 ? 100.0 * notNearest / totA : 0.0;
  out("(/,/,/,' OVERALL SUMMARY:',/,' ',10X,'TOTAL DEMAND ALLOCATED',I10,/,' ',10X,'TOTAL DISTANCE TRAVELLED',G12.4,"
      "' (COORDINATE UNITS)',G12.4,' (KMS)',/,' ',10X,'MEAN DISTANCE TRAVELLED',G12.4,' (COORDINATE UNITS)',G12.4,' "
      "(KMS)',/,' ',10X,'DEMAND NOT ALLOCATED TO NEAREST SITE',I10,/,' ',10X,'PERCENT OF DEMAND NOT ALLOCATED TO "
      "NEAREST SITE',G12.4)",
      {int64_t(totA), totT, totT / p.UNITKM, mean, mean / p.UNITKM, int64_t(notNearest), pctNot});
}

}  // namespace loc
