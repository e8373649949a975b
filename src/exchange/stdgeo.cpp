// STDGEO: the reader of the standard geographic data text under the reader
// contract of ENTGEO. The text is read and checked whole, every record's
// word address is worked out, and only then is each record written once.
#include "exchange/stdgeo.h"

#include <algorithm>
#include <cstring>

#include "common/execom.h"
#include "common/mapcom.h"
#include "common/prompts.h"
#include "common/seqfile.h"
#include "common/tskban.h"
#include "exchange/entgeo.h"
#include "exchange/textlines.h"
#include "files/geofile.h"
#include "files/pathres.h"
#include "files/textutil.h"
#include "files/wafile.h"

namespace {

using namespace exchange::stdgeo;

// Fills a fixed field without a terminator: "AB" in a field of 10 is followed by eight blanks, and
// a longer text is cut at N.
void text(char* to, const std::string& from, size_t n) {
  std::memset(to, ' ', n);
  std::memcpy(to, from.data(), std::min(n, from.size()));
}

// Codes beyond the count keep the values of an earlier record, so each caller sets the count field
// along with the list.
void copyCodes(const Codes& c, int32_t* to) { std::copy(c.code, c.code + c.n, to); }

// The record is handed to GEOWSG through the shared common blocks, which keep their contents from
// one record to the next. Every field the record uses must therefore be set again before each
// write.
void writeSegments(int32_t unit, const Data& d, const Layout& l) {
  for (size_t i = 0; i < d.segments.size(); ++i) {
    const Segment& s = d.segments[i];
    text(GEOTXT.LZONE, s.left, 10);
    text(GEOTXT.RZONE, s.right, 10);
    text(GEOTXT.LINNAM, l.lineName[i], 10);
    GEOCUR.SEGMRK = 0;
    GEOCUR.LPOLWA = l.leftPolygon[i];
    GEOCUR.RPOLWA = l.rightPolygon[i];
    GEOCUR.SEGID = s.ident;
    GEOCUR.NFCS = s.codes.n;
    copyCodes(s.codes, GEOLST.FCSEG);
    // Without an address the address fields keep the previous segment's values, and the flag of 0
    // is what marks them as not belonging to this one.
    GEOCUR.ADRFLG = s.hasAddress ? 1 : 0;
    if (s.hasAddress) {
      text(GEOLST.ADRTXT, s.addressText, 30);
      std::copy(s.address, s.address + 6, GEOLST.ADRNUM);
      GEOLST.ADRVAL = s.length;
    }
    GEOCUR.NPTS = static_cast<int32_t>(s.points.count);
    std::copy_n(d.x.data() + s.points.first, s.points.count, XBUF);
    std::copy_n(d.y.data() + s.points.first, s.points.count, YBUF);
    // A local copy goes to the writer, since the layout is constant and its addresses are fixed
    // before any record is written.
    int32_t wa = l.segmentWa[i];
    GEOWSG(unit, wa);
  }
}

void writeNetworks(int32_t unit, const Data& d, const Layout& l) {
  for (size_t i = 0; i < d.networks.size(); ++i) {
    const Network& n = d.networks[i];
    text(GEOTXT.NETNAM, n.name, 10);
    std::copy(n.window, n.window + 4, GEOCUR.NWIND);
    GEOCUR.NSEGN = static_cast<int32_t>(n.segments.count);
    // The run indexes refWa, which holds word addresses: first 5 with count 3 copies entries 5 to
    // 7.
    std::copy_n(l.refWa.data() + n.segments.first, n.segments.count, GEOCUR.NETSEG);
    int32_t wa = l.networkWa[i];
    GEOWNT(unit, wa);
  }
}

void writeZones(int32_t unit, const Data& d, const Layout& l) {
  for (size_t i = 0; i < d.zones.size(); ++i) {
    const Zone& z = d.zones[i];
    text(GEOTXT.ZONNAM, z.name, 10);
    GEOCUR.NPOLZ = static_cast<int32_t>(z.polygons.count);
    GEOCUR.NFCZ = z.codes.n;
    copyCodes(z.codes, GEOLST.FCZON);
    // Zones draw their polygon addresses from the same refWa array that networks and polygons use
    // for segments, each through its own run.
    std::copy_n(l.refWa.data() + z.polygons.first, z.polygons.count, GEOLST.POLLST);
    int32_t wa = l.zoneWa[i];
    GEOWZN(unit, wa);
  }
}

// WA is taken by reference so that a caller can write points one after another, as the centroids
// are; listed points each pass their own address.
void writePoint(int32_t unit, const std::string& name, float x, float y, const Codes& codes, int32_t& wa) {
  text(GEOTXT.PNTNAM, name, 40);
  GEOCUR.PX = x;
  GEOCUR.PY = y;
  GEOCUR.NFCP = codes.n;
  copyCodes(codes, GEOLST.FCPNT);
  GEOWPT(unit, wa);
}

void writePolygons(int32_t unit, const Data& d, const Layout& l) {
  // Only the sequence comes from polygonOrder. The value i is the polygon's index in the data, and
  // pinzon, area and polygonWa are indexed by it, not by the position in the sequence.
  for (uint32_t i : l.polygonOrder) {
    const Polygon& p = d.polygons[i];
    text(GEOTXT.PZONE, p.zone, 10);
    text(GEOTXT.PINZON, l.pinzon[i], 10);
    std::copy(p.window, p.window + 4, GEOCUR.PWIND);
    GEOCUR.PAREA = l.area[i];
    GEOCUR.PCX = p.labelX;
    GEOCUR.PCY = p.labelY;
    GEOCUR.POLID = p.ident;
    GEOCUR.PLEVEL = p.level;
    GEOCUR.NSEGP = static_cast<int32_t>(p.segments.count);
    std::copy_n(l.refWa.data() + p.segments.first, p.segments.count, GEOLST.SEGLST);
    int32_t wa = l.polygonWa[i];
    GEOWPL(unit, wa);
  }
}

void writeNames(int32_t unit, const std::vector<std::string>& names, int32_t wa) {
  std::string flat;
  flat.reserve(names.size() * 16);
  // The names are joined without padding, so each must already be 16 characters long or all the
  // names after it would shift. An empty list writes nothing.
  for (const std::string& n : names) flat += n;
  if (!flat.empty()) WAPUTC(unit, flat.data(), static_cast<int32_t>(flat.size()), wa);
}

// Every record at the word address the layout gave it.
void writeLayout(int32_t unit, const Data& d, const Layout& l) {
  // The order of the partitions decides only when a record is written, not where, because each
  // address comes from the layout.
  for (Partition p : d.order) {
    switch (p) {
      case Partition::Segments: writeSegments(unit, d, l); break;
      case Partition::Lines: writeNetworks(unit, d, l); break;
      case Partition::Zones: writeZones(unit, d, l); break;
      case Partition::Points:
        for (size_t i = 0; i < d.points.size(); ++i) {
          int32_t wa = l.pointWa[i];
          writePoint(unit, d.points[i].name, d.points[i].x, d.points[i].y, d.points[i].codes, wa);
        }
        break;
      case Partition::Polygons: writePolygons(unit, d, l); break;
    }
  }
  // An address of 0 means that no centroids are wanted. Otherwise each polygon gives one point at
  // its label position, named by its zone, in data order and not in polygonOrder. The address runs
  // on from one point to the next.
  if (l.centroidWa > 0) {
    static const Codes none;
    int32_t wa = l.centroidWa;
    for (const Polygon& p : d.polygons) writePoint(unit, p.zone, p.labelX, p.labelY, none, wa);
  }
  for (size_t i = 0; i < l.fastPoints.size(); ++i) {
    const Run& r = l.fastPoints[i];
    // The fast arrays go by position in polygonOrder, unlike the polygon arrays: if
    // polygonOrder[0] is 4, fast record 0 takes its zone name from polygon 4.
    const Polygon& p = d.polygons[l.polygonOrder[i]];
    text(GEOTXT.FSTNAM, p.zone, 10);
    GEOCUR.NPTF = static_cast<int32_t>(r.count);
    GEOCUR.FVAL = 1.0f;
    GEOCUR.NFCF = l.fastCodes[i]->n;
    copyCodes(*l.fastCodes[i], GEOLST.FCFST);
    std::copy_n(l.fastX.data() + r.first, r.count, FSTXY.FX);
    std::copy_n(l.fastY.data() + r.first, r.count, FSTXY.FY);
    int32_t wa = l.fastWa[i];
    GEOWFP(unit, wa);
  }
  writeNames(unit, l.zoneNames, l.waznam);
  writeNames(unit, l.lineNames, l.walnam);
  writeNames(unit, l.siteNames, l.wasnam);
  // The window records follow one another from a single start, in the order of the fast records,
  // each carrying the address of its fast record.
  int32_t wa = l.wapwnd;
  for (size_t i = 0; i < l.fastWa.size(); ++i) {
    // Four window values belong to each record, so record 2 takes entries 8 to 11.
    std::copy_n(l.fastWindow.data() + 4 * i, 4, GEOCUR.PWWIND);
    GEOCUR.FSTWA = l.fastWa[i];
    GEOWPW(unit, wa);
  }
}

void setHeader(const Data& d, const Layout& l) {
  GEOHDR& h = GEOCUR.HDR;
  // A projection of -1 in the data leaves the header's own value in place.
  if (d.proj != -1) h.PROJ = d.proj;
  h.ZTYPE = d.ztype;
  h.WAZONE = l.wazone;
  h.WAPOLY = l.wapoly;
  h.WASEG = l.waseg;
  h.WAPNT = l.wapnt;
  h.WANET = l.wanet;
  h.WAFAST = l.wafast;
  h.WAPWND = l.wapwnd;
  h.WAZNAM = l.waznam;
  h.WALNAM = l.walnam;
  h.WASNAM = l.wasnam;
  h.NZONE = l.nzone;
  h.NPOLY = l.npoly;
  h.NSEG = l.nseg;
  h.NPNT = l.npnt;
  h.NNET = l.nnet;
  h.NFAST = l.nfast;
  h.NZNAM = l.nznam;
  h.NLNAM = l.nlnam;
  h.NSNAM = l.nsnam;
  // The window is ordered x minimum, x maximum, y minimum, y maximum.
  h.WXMIN = l.window[0];
  h.WXMAX = l.window[1];
  h.WYMIN = l.window[2];
  h.WYMAX = l.window[3];
  h.MAXLEV = l.maxlev;
  // Addresses and counts above are replaced, but these sizes only grow: a PZ of 40 in the header
  // stays 40 when the layout needs 25.
  h.PZ = std::max(h.PZ, l.pz);
  h.SP = std::max(h.SP, l.sp);
  h.SL = std::max(h.SL, l.sl);
  h.XS = std::max(h.XS, l.xs);
  h.XF = std::max(h.XF, l.xf);
  for (int i = 0; i < 4; ++i) {
    // The code ranges likewise only widen, so values already in the header stay covered.
    h.FCMIN[i] = std::min(h.FCMIN[i], l.fcmin[i]);
    h.FCMAX[i] = std::max(h.FCMAX[i], l.fcmax[i]);
  }
}

}  // namespace

// Runs in stages that must keep their order: read the text, build the layout, write the records,
// then set the header and WA. A failure in the first two returns with status 99 before writeLayout
// has written any record.
void STDGEO(int32_t& status, int32_t option, int32_t& wa) {
  status = 99;
  TSKBAN("STDGEO");
  SHWTTL(0, "ENTER STANDARD GEOGRAPHIC DATA");
  const std::string name = option == 2 ? std::string("TARVO4.TMP") : exchange::geoInputName();
  files::ResolvedPath path = files::resolvePath(name);
  std::string content;
  if (!path.ok() || !exchange::readWholeFile(path.path, content)) {
    SHWMSG("CANNOT OPEN INPUT FILE " + textutil::trimmed(name));
    return;
  }
  auto step = [](const std::string& t) { SHWTTL(1, t); };
  Data data;
  std::string message;
  if (!read(content, option, data, message, step)) {
    SHWMSG(message);
    return;
  }
  // The two values are used once: the flag is cleared when they are taken, so a later run does not
  // pick them up. A failed read returns before this and leaves the flag set.
  if (option == 2 && MAPCOM.BLDTOK == 1) {
    data.joinedWith[0] = MAPCOM.BLDTOL[0];
    data.joinedWith[1] = MAPCOM.BLDTOL[1];
    MAPCOM.BLDTOK = 0;
  }
  // Copies exactly 80 bytes, so the reader must deliver a title of at least that length.
  std::memcpy(GEOTXT.FTITLE, data.title.data(), 80);
  Layout layout;
  Report report;
  report.onStep = step;
  bool ok = build(data, wa, layout, report, message);
  // The log and the messages are shown before the result is tested, so that what build reported
  // also appears when it fails, ahead of the failure message.
  for (const std::string& line : report.log) logLine(line);
  for (const std::string& m : report.messages) SHWMSG(m);
  if (!ok) {
    SHWMSG(message);
    return;
  }
  writeLayout(EXECOM.LUNGEO, data, layout);
  setHeader(data, layout);
  // WA moves to the end of the layout only once the records are written and the header in memory
  // matches them.
  wa = layout.end;
  status = 0;
}
