// The LOC file: the solution register, parameters, barriers and freeways as
// sequential unformatted records (a 4-byte length before and after each),
// little-endian. Restoring reads and checks the whole file before any of
// the register changes.
#include "sites/locfil.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "common/hostio.h"
#include "common/outfile.h"

namespace loc {
namespace {

// Turns a LocCom register into a byte string and back. Writer packs 4-byte values and padded text
// into one record, frame puts the record's length on both sides, and Reader undoes this one record
// at a time. locBytes and locParse must go through the same fields in the same order, since the
// bytes carry no field names; parWrite and parRead are such a pair. locSave and locRestore add the
// host file around them. locParse fills local copies and assigns them after its last check, so a
// failed restore leaves the register as it was.
struct Writer {
  std::string rec;
  void i(int32_t v) { rec.append(reinterpret_cast<const char*>(&v), 4); }
  void r(float v) { rec.append(reinterpret_cast<const char*>(&v), 4); }
  // Cuts or pads s to exactly n bytes, so text fields have a fixed width: with n = 10, AB is
  // followed by eight blanks.
  void t(const std::string& s, size_t n) {
    std::string p = s.substr(0, n);
    p.resize(n, ' ');
    rec += p;
  }
};

void frame(std::string& out, const std::string& rec) {
  int32_t n = int32_t(rec.size());
  out.append(reinterpret_cast<const char*>(&n), 4);
  out += rec;
  out.append(reinterpret_cast<const char*>(&n), 4);
}

struct Reader {
  const std::string& data;
  size_t pos = 0;
  std::string rec;
  size_t at = 0;
  // Copies the next record's body to rec and starts its fields again at 0. A body of 8 bytes takes
  // 16 in the data, so pos goes up by 8 + 8. False at the end of the data or when the two lengths
  // differ.
  bool next() {
    int32_t n, m;
    if (pos + 4 > data.size()) return false;
    std::memcpy(&n, data.data() + pos, 4);
    // The sign is tested first because the cast would make a negative length huge; the last test
    // leaves room for the closing length.
    if (n < 0 || size_t(n) > data.size() - pos - 4 || pos + 8 + size_t(n) > data.size()) return false;
    std::memcpy(&m, data.data() + pos + 4 + n, 4);
    if (m != n) return false;
    rec.assign(data, pos + 4, size_t(n));
    pos += 8 + size_t(n);
    at = 0;
    return true;
  }
  bool i(int32_t& v) {
    if (at + 4 > rec.size()) return false;
    std::memcpy(&v, rec.data() + at, 4);
    at += 4;
    return true;
  }
  bool r(float& v) {
    if (at + 4 > rec.size()) return false;
    std::memcpy(&v, rec.data() + at, 4);
    at += 4;
    return true;
  }
  bool t(std::string& s, size_t n) {
    if (at + n > rec.size()) return false;
    s.assign(rec, at, n);
    at += n;
    return true;
  }
  bool done() const { return at == rec.size(); }
};

// Five mixed fields and 13 floats make 18 * 4 = 72 bytes. PXMAX stands before PYMIN, unlike the
// data limits, so the order can only be changed together with parRead.
void parWrite(Writer& w, const LocPar& p) {
  w.i(p.LAMODE); w.i(p.MATMAX); w.i(p.ALTMAX); w.r(p.CRIDST); w.i(p.TORMAX);
  for (float v : {p.STEP1, p.STEPDF, p.STEPLN, p.DXMIN, p.DYMIN, p.DXMAX, p.DYMAX, p.PXMIN, p.PXMAX, p.PYMIN,
                  p.PYMAX, p.UNITKM, p.LASCL2})
    w.r(v);
}

bool parRead(Reader& r, LocPar& p) {
  bool ok = r.i(p.LAMODE) && r.i(p.MATMAX) && r.i(p.ALTMAX) && r.r(p.CRIDST) && r.i(p.TORMAX);
  for (float* v : {&p.STEP1, &p.STEPDF, &p.STEPLN, &p.DXMIN, &p.DYMIN, &p.DXMAX, &p.DYMAX, &p.PXMIN, &p.PXMAX,
                   &p.PYMIN, &p.PYMAX, &p.UNITKM, &p.LASCL2})
    ok = ok && r.r(*v);
  return ok;
}

std::string trimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

// The 0 in the second record is the version that locParse checks. rec has to be cleared after each
// frame, or the next record would begin with the old bytes.
std::string locBytes(const LocCom& L, const std::string& title, const std::string& attName) {
  std::string out;
  Writer w;
  w.t(title, 80); frame(out, w.rec); w.rec.clear();
  w.i(0); frame(out, w.rec); w.rec.clear();
  w.t(attName, 50); frame(out, w.rec); w.rec.clear();
  w.i(L.NSITE); frame(out, w.rec); w.rec.clear();
  for (const auto& s : L.sol) w.i(s.NSITES);
  parWrite(w, L.par);
  frame(out, w.rec); w.rec.clear();
  for (const auto& s : L.sol) {
    // No record is written for a solution without sites; locParse sees this from the counts stored
    // earlier and skips it as well.
    if (s.NSITES <= 0) continue;
    for (int32_t j = 0; j < s.NSITES && j < kMaxSites; ++j) {
      const Site& t = s.site[j];
      w.r(t.x); w.r(t.y); w.i(t.cap); w.i(t.sta); w.t(t.own, 10);
    }
    w.t(s.SOLNAM, 40);
    frame(out, w.rec); w.rec.clear();
  }
  w.i(L.NBARR); w.i(L.NFWAY); w.r(L.FWRATE); frame(out, w.rec); w.rec.clear();
  for (int pass = 0; pass < 2; ++pass) {
    int32_t n = pass == 0 ? L.NBARR : L.NFWAY;
    const auto& tab = pass == 0 ? L.BARR : L.FWAY;
    if (n <= 0) continue;
    for (int32_t k = 0; k < n; ++k) { w.r(tab[k].x1); w.r(tab[k].y1); w.r(tab[k].x2); w.r(tab[k].y2); }
    frame(out, w.rec); w.rec.clear();
  }
  return out;
}

// A failed write abandons the temporary file and returns its nonzero status; otherwise the result
// is that of outfile::closed.
int32_t locSave(const LocCom& L, const std::string& hostPath, const std::string& title, const std::string& attName) {
  std::string temp = outfile::start(hostPath);
  int32_t st = hostio::writeFile(temp, locBytes(L, title, attName));
  if (st != 0) {
    outfile::abandon(temp);
    return st;
  }
  return outfile::closed(temp);
}

std::string locParse(LocCom& L, const std::string& data, const std::string& attName, int32_t maxSites) {
  const std::string damaged = "LOCATION ALLOCATION FILE DAMAGED";
  Reader r{data};
  std::string title, name;
  int32_t version;
  if (!r.next() || !r.t(title, 80)) return damaged;
  if (!r.next() || !r.i(version)) return damaged;
  if (version != 0) return "LOCATION ALLOCATION FILE VERSION SUPERCEDED";
  if (!r.next() || !r.t(name, 50)) return damaged;
  // The stored name was cut or padded to 50, so the wanted one takes the same form before the
  // compare.
  std::string want = attName.substr(0, 50);
  want.resize(50, ' ');
  if (name != want) return "DIFFERENT GEOGRAPHIC FILE";
  int32_t nsite;
  if (!r.next() || !r.i(nsite) || !r.done()) return damaged;
  int32_t nsites[kSolutions];
  LocPar par;
  if (!r.next()) return damaged;
  for (auto& v : nsites)
    if (!r.i(v)) return damaged;
  if (!parRead(r, par) || !r.done()) return damaged;
  if (nsite < 0 || nsite > kMaxSites || nsite > maxSites) return "TOO MANY SITES IN LOCATION ALLOCATION FILE";
  // A solution with a count of 0 keeps the site entries and name the register had; only its NSITES
  // becomes 0.
  std::array<Solution, kSolutions> sol = L.sol;
  for (int32_t s = 0; s < kSolutions; ++s) {
    if (nsites[s] < 0 || nsites[s] > kMaxSites) return "TOO MANY SITES IN LOCATION ALLOCATION FILE";
    sol[s].NSITES = nsites[s];
    if (nsites[s] == 0) continue;
    if (!r.next()) return damaged;
    for (int32_t j = 0; j < nsites[s]; ++j) {
      Site& t = sol[s].site[j];
      std::string own;
      if (!r.r(t.x) || !r.r(t.y) || !r.i(t.cap) || !r.i(t.sta) || !r.t(own, 10)) return damaged;
      t.own = trimRight(own);
    }
    std::string sn;
    if (!r.t(sn, 40) || !r.done()) return damaged;
    sol[s].SOLNAM = trimRight(sn);
  }
  int32_t nb, nf;
  float rate;
  if (!r.next() || !r.i(nb) || !r.i(nf) || !r.r(rate) || !r.done()) return damaged;
  // Both counts must be checked before the loops below use them to index the tables.
  if (nb < 0 || nb > kLinkLimit || nf < 0 || nf > kLinkLimit) return "TOO MANY BARRIERS OR FREEWAYS IN LOCATION ALLOCATION FILE";
  std::array<Segment, kLinkRows> tabs[2] = {L.BARR, L.FWAY};
  for (int pass = 0; pass < 2; ++pass) {
    int32_t n = pass == 0 ? nb : nf;
    if (n == 0) continue;
    if (!r.next()) return damaged;
    for (int32_t k = 0; k < n; ++k) {
      Segment& g = tabs[pass][k];
      if (!r.r(g.x1) || !r.r(g.y1) || !r.r(g.x2) || !r.r(g.y2)) return damaged;
    }
    if (!r.done()) return damaged;
  }
  // Bytes left after the last expected record also make the file damaged.
  if (r.pos != data.size()) return damaged;
  L.NSITE = nsite;
  L.par = par;
  L.sol = sol;
  L.NBARR = nb;
  L.NFWAY = nf;
  L.FWRATE = rate;
  L.BARR = tabs[0];
  L.FWAY = tabs[1];
  return "";
}

std::string locRestore(LocCom& L, const std::string& hostPath, const std::string& attName, int32_t maxSites) {
  std::ifstream f(outfile::redirect(hostPath), std::ios::binary);
  if (!f) return "LOCATION ALLOCATION FILE NOT FOUND";
  f.seekg(0, std::ios::end);
  std::streamoff size = f.tellg();
  // The limit is 16777216 bytes; a larger file is refused before memory is taken for it.
  if (size < 0 || size > (1 << 24)) return "LOCATION ALLOCATION FILE DAMAGED";
  f.seekg(0);
  std::string data(size_t(size), '\0');
  f.read(data.data(), size);
  if (!f) return "LOCATION ALLOCATION FILE DAMAGED";
  return locParse(L, data, attName, maxSites);
}

}  // namespace loc
