// The menu executive: walks the menu tree one node at a time, runs the
// tasks of the node it enters, hands the node's visible items to the
// platform as a popup or as the pull-downs of the menu bar, and on the next
// entry decides from the user's pick which node comes next.
#include "executive/execut.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/dialogs.h"
#include "common/execom.h"
#include "common/exstat.h"
#include "common/fortran.h"
#include "common/hostio.h"
#include "common/prompts.h"
#include "common/runctl.h"
#include "common/seqfile.h"
#include "executive/dispatch.h"
#include "executive/menufile.h"
#include "files/pathres.h"
#include "files/wafile.h"
#include "shell/shell.h"

namespace {

using namespace menu;

struct Visible {
  std::string text;  // 60 characters
  int32_t watran = 0, waretn = 0;
};

struct Pull {
  int32_t wa = 0;
  std::string title;
};

// The executive's state, kept from one entry to the next.
struct Exec {
  bool started = false;
  Node node;        // NODCOM: the node last read
  int32_t ntask = 0;  // its task count as the cycle uses it
  int32_t IWD = 1, WATEMP = 0, WATHIS = 0, WALAST = 0, TOPWA = 0, TOOLWA = 0, WABACK = 0, WAOUT = 0, IRETN = 0;
  bool DOWN = false, RUNTSK = false, TSKERR = false, escape = false, pulldown = false;
  std::string CURTTL;
  std::vector<Visible> items;
  std::vector<Task> tasks;
  std::vector<Option> options;
  std::array<int32_t, 101> MAJSTK{};  // 1-based
  int32_t depth = 0;
  std::vector<Pull> pulls;
  std::array<int32_t, 100> SAVSTA{};
  int32_t ICHOIC = 0;
  // Fields last read, for the trace.
  int32_t WATRAN = 0, WARETN = 0, WAJUMP = 0, WAGOTO = 0;
} X;

// What one entry into the core hands in and decides. Kept per entry, so an
// entry made from inside a command (printing) leaves the outer one intact.
struct Entry {
  int32_t MENUOP = 0, MENUWA = 0;
  int32_t ISEL = -1;
  char OPTION = ' ';
};

// Node reads within one entry beyond which the tree is taken to loop.
constexpr int kMaxPasses = 10000;

// Thrown to end the run from deep inside the cycle.
struct StopRun {
  int32_t code;
};

int32_t unit() { return EXECOM.LUNMEN; }

std::string versionTitle() { return std::string(EXECOM.VERTTL, 60); }

bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

std::string pad(const std::string& s, size_t n) {
  std::string t = s.substr(0, std::min(n, s.size()));
  t.resize(n, ' ');
  return t;
}

void trace(const std::string& line) {
  if (EXSTAT.EXTRAC) logLine(line);
}

std::string num(int32_t v, int w = 8) { return fortran::formatI(v, w); }

// ---- reading the tree ----

// N: read the node at IWD and do the bookkeeping of the walk.
// Returns false when the cycle must return to the platform at once.
bool readNodeAt(const Entry& e) {
  X.WATEMP = X.IWD;
  X.pulldown = false;
  readNode(unit(), X.WATEMP, X.node);
  X.ntask = X.node.h[NUMTSK];
  trace("0**** NODE ****" + num(X.node.h[NODENO]) + num(X.WATEMP));
  trace(" WAPREV,WATASK,WAMENU,WAHELP,WAOPT" + num(X.node.h[WAPREV]) + num(X.node.h[WATASK]) +
        num(X.node.h[WAMENU]) + num(X.node.h[WAHELP]) + num(X.node.h[WAOPT]));
  trace(" WATRAN,WARETN,WAJUMP,WAGO,WAGOTO " + num(X.WATRAN) + num(X.WARETN) + num(X.WAJUMP) +
        num(X.node.h[WAGO]) + num(X.WAGOTO));
  if (X.node.h[NODENO] == 1 && e.MENUWA != 0) {
    trace(" MENUWA" + num(e.MENUWA));
    return false;
  }
  if (X.node.h[NODELV] > 0) X.TOOLWA = X.WATEMP;
  trace(" NODELV TOOLWA" + num(X.node.h[NODELV]) + num(X.TOOLWA));
  if (X.DOWN) {
    X.node.h[WAPREV] = X.WALAST;
    X.WALAST = X.WATHIS;
  } else if (X.node.h[WAPREV] > 0) {
    X.WALAST = X.node.h[WAPREV];
    X.CURTTL = X.node.title;
  } else {
    X.WALAST = X.WATEMP;
    X.node.title = X.CURTTL;
  }
  X.WATHIS = X.WATEMP;
  X.ICHOIC = 0;
  X.WAOUT = 0;
  X.IRETN = 0;
  if (X.node.h[NODELV] > 0 && X.TOPWA == 0) {
    X.TOPWA = X.WATHIS;
    trace(" TTTTTTTOPWA=" + num(X.TOPWA));
  }
  trace(" DOWN,WALAST,WATHIS,WATEMP " + num(X.DOWN) + num(X.WALAST) + num(X.WATHIS) + num(X.WATEMP));
  return true;
}

// Cycle step 9: the visible items; a "[" item sets the current title.
void readItems() {
  X.items.clear();
  int32_t wa = X.node.h[WAMENU];
  for (int32_t i = 0; i < X.node.h[NUMITM]; ++i) {
    Item it;
    readItem(unit(), wa, it);
    X.WATRAN = it.watran;
    X.WARETN = it.waretn;
    if (it.text[0] == '[') {
      // The bracket marks the entry; the title is what follows it.
      X.CURTTL = pad(it.text.substr(1), 60);
      continue;
    }
    if (!holdsAll(it.cond) || static_cast<int32_t>(X.items.size()) >= kMaxVisible) continue;
    X.items.push_back(Visible{pad(it.text, 60), it.watran, it.waretn});
    trace(num(static_cast<int32_t>(X.items.size()), 4) + " " + it.text);
  }
}

void readTasks() {
  X.tasks.clear();
  int32_t wa = X.node.h[WATASK];
  for (int32_t i = 0; i < std::min(X.ntask, kMaxTasks); ++i) {
    Task t;
    readTask(unit(), wa, t);
    X.tasks.push_back(t);
  }
  X.ntask = static_cast<int32_t>(X.tasks.size());
  trace(" NUMTSK=" + num(X.ntask));
}

void readOptions() {
  X.options.clear();
  int32_t wa = X.node.h[WAOPT];
  for (int32_t i = 0; i < std::min(X.node.h[NOOPT], kMaxOptions); ++i) {
    Option o;
    readOption(unit(), wa, o);
    X.WAJUMP = o.wajump;
    X.options.push_back(o);
  }
  trace(" NOOPT =" + num(static_cast<int32_t>(X.options.size())));
}

// ---- checkpoint ----

// The checkpoint lives with the saved-map command; while that command is not
// built there is nothing to save or restore.
void checkpoint(int32_t option) {
  if (!dispatch::find("SAVMAP")) return;
  DOTASK("SAVMAP", option);
  if (EXECOM.TSKOK == 0) {
    logLine(" CHECKPOINT FILE FAILED");
    throw StopRun{1};
  }
}

// RT: run one task. False when it failed.
bool runTask(const std::string& code, int32_t opcode) {
  trace("");
  trace(" ***TASK= " + code + " PARAM=" + num(opcode));
  trace("");
  DOTASK(code, opcode);
  if (runctl::ending()) return true;
  if (EXECOM.TSKOK != 0) return true;
  trace(" ***TASK ERROR");
  X.TSKERR = true;
  if (X.WATHIS > 1) checkpoint(2);
  return false;
}

// A task the executive runs by code only when its command is built.
void runIfBuilt(const std::string& code, int32_t opcode) {
  if (dispatch::find(code)) runTask(code, opcode);
}

// T: the node's tasks in order while none has failed.
void runTasks() {
  for (const Task& t : X.tasks) {
    if (X.TSKERR || runctl::ending()) break;
    if (holdsAll(t.cond)) runTask(t.code, t.opcode);
  }
  if (runctl::ending()) return;
  if (X.TSKERR && X.node.h[NUMITM] > 0) X.WABACK = X.node.h[WAPREV];
  if (X.WATHIS == 1) X.TSKERR = false;
  if (!X.TSKERR) checkpoint(1);
}

// ---- showing the menu ----

// 60-character fields, each text ended with a NUL after its trimmed length.
std::string fields(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& t : texts) {
    std::string f = prompts::trimmed(t, 59);
    f.resize(60, '\0');
    out += f;
  }
  return out;
}

std::string nulEnded(const std::string& t) { return prompts::trimmed(t, 59); }

// MB: the visible items of the menu-bar node become the pull-downs. Reading
// the pull-downs' nodes leaves the walk (current node, its items, the
// previous node) as it was.
void buildMenuBar() {
  Entry none;
  const Exec kept = X;
  ui::dialogs().dropPulldowns();
  std::vector<Pull> pulls;
  for (const Visible& v : X.items) pulls.push_back(Pull{v.watran, v.text});
  trace(" ***TOOLBAR" + num(static_cast<int32_t>(pulls.size())));
  for (const Pull& p : pulls) {
    trace(num(p.wa) + " " + p.title);
    X.IWD = p.wa;
    X.DOWN = false;
    if (p.wa <= 0 || !readNodeAt(none)) continue;
    readItems();
    X.CURTTL = p.title;
    std::vector<std::string> texts;
    std::vector<int32_t> values;
    for (const Visible& v : X.items) {
      texts.push_back(v.text);
      values.push_back(v.watran);
    }
    ui::dialogs().addPulldown(fields(texts).data(), static_cast<int32_t>(texts.size()), nulEnded(X.CURTTL),
                              values.data());
  }
  X = kept;
  X.pulls = pulls;
  std::copy(EXSTAT.STATES, EXSTAT.STATES + 100, X.SAVSTA.begin());
}

// SC: rebuild the menu bar when the state words changed since it was built.
void stateCheck() {
  if (std::equal(X.SAVSTA.begin(), X.SAVSTA.end(), EXSTAT.STATES)) return;
  trace(" STATES CHANGED");
  if (X.TOOLWA <= 0) return;
  const Exec kept = X;
  X.IWD = X.TOOLWA;
  X.DOWN = false;
  Entry none;
  if (readNodeAt(none)) {
    readItems();
    buildMenuBar();
  }
  std::vector<Pull> pulls = X.pulls;
  std::array<int32_t, 100> saved = X.SAVSTA;
  X = kept;
  X.pulls = pulls;
  X.SAVSTA = saved;
}

void returnToPlatform() {
  trace(" TO WINDOWS");
  SHWTTL(-1, versionTitle());
}

// M from step 2 on.
void showMenu() {
  if (X.node.h[NODELV] > 0) X.CURTTL = versionTitle();
  bool top = X.node.h[NODELV] > 0;
  for (const Option& o : X.options)
    if (o.key == 'E') top = true;
  if (EXSTAT.EXTRAC) {
    trace(" TALK");
    trace(" MENU NODE NO" + num(X.node.h[NODENO]));
    trace(" STATES ");
    for (int row = 0; row < 10; ++row) {
      std::string line;
      for (int i = 0; i < 10; ++i) line += num(EXSTAT.STATES[row * 10 + i]);
      trace(line);
    }
  }
  trace(" XXXXXXX TO WINDOWS " + num(X.node.h[NODELV] > 0) + num(X.node.h[NODELV]));
  if (X.node.h[NODELV] > 0) {
    buildMenuBar();
    X.CURTTL = versionTitle();
  } else {
    stateCheck();
    bool isPulldown = false;
    for (const Pull& p : X.pulls) isPulldown = isPulldown || p.wa == X.WATHIS;
    if (!isPulldown) {
      std::vector<std::string> texts;
      for (const Visible& v : X.items) texts.push_back(v.text);
      ui::dialogs().showMenuNode(fields(texts).data(), static_cast<int32_t>(texts.size()), nulEnded(X.CURTTL),
                                 top ? 1 : 0);
    }
  }
  returnToPlatform();
}

void help() {
  LSTOPN(X.node.h[NUMHLP] + 2, 78);
  if (X.node.h[NUMHLP] <= 0) {
    LSTLIN("NO HELP AVAILABLE");
  } else {
    int32_t wa = X.node.h[WAHELP];
    for (int32_t i = 0; i < X.node.h[NUMHLP]; ++i) {
      std::string line;
      readHelp(unit(), wa, line);
      LSTLIN(line);
    }
  }
  LSTSHW();
}

// ---- deciding the next node ----

void rootEntry(int32_t wa) {
  X.IWD = wa;
  X.WALAST = wa;
  X.WATHIS = wa;
  X.depth = 1;
  X.MAJSTK[1] = wa;
  X.DOWN = true;
  X.RUNTSK = true;
  X.TSKERR = false;
  X.escape = false;
  EXECOM.TSKOK = 1;
  EXECOM.GATEOK = 1;
}

// B: fall back after a failure. False when there is nothing to fall back to.
bool fallBack() {
  if (X.node.h[NODELV] > 0) {
    X.IWD = X.MAJSTK[X.depth];
    if (X.depth > 1) --X.depth;
    while (X.depth > 1 && X.IWD == X.WATHIS) {
      X.IWD = X.MAJSTK[X.depth];
      --X.depth;
    }
  } else {
    X.IWD = X.WABACK;
  }
  trace(" ERROR BACK IWD=" + num(X.IWD));
  X.RUNTSK = true;
  X.DOWN = false;
  if (!blank(X.node.title)) X.CURTTL = X.node.title;
  return X.IWD > 0;
}

void writeBack() {
  X.node.h[WAPREV] = X.WALAST;
  X.node.title = pad(X.CURTTL, 60);
  writeHeader(unit(), X.WATHIS, X.node);
}

// D: returns false when the entry ends here.
bool decide(const Entry& e) {
  int32_t nvis = static_cast<int32_t>(X.items.size());
  if (X.ICHOIC > 0 && X.ICHOIC <= nvis) {
    const Visible v = X.items[X.ICHOIC - 1];
    X.DOWN = true;
    X.RUNTSK = true;
    writeBack();
    X.WABACK = X.WATHIS;
    if (v.waretn > 0) X.WATHIS = v.waretn;
    X.CURTTL = pad(shell::unmarked(v.text), 60);
    X.IWD = v.watran;
    return true;
  }
  if (X.ICHOIC == 0 && X.escape) {
    X.IWD = X.TOPWA > 0 ? X.TOPWA : 1;
    X.depth = 1;
    X.MAJSTK[1] = X.IWD;
    X.escape = false;
    X.CURTTL = X.node.title;
    X.RUNTSK = true;
    X.DOWN = true;
    X.WATHIS = X.IWD;
    trace(" E EXIT IWD=" + num(X.IWD));
    return true;
  }
  if (X.ICHOIC == 0 && X.WAOUT > 0 && (!X.DOWN || X.node.h[NUMITM] > 0)) {
    trace(" GOTO-EXIT IWD IRETN" + num(X.WAOUT) + num(X.IRETN));
    if (X.IRETN < 0) {
      readNode(unit(), X.WAOUT, X.node);
      X.ntask = X.node.h[NUMTSK];
      X.IWD = X.node.h[WAPREV] > 0 ? X.node.h[WAPREV] : X.WAOUT;
      X.RUNTSK = false;
      X.DOWN = false;
    } else {
      X.node.h[WAPREV] = X.WALAST;
      X.node.title = pad(X.CURTTL, 60);
      writeHeader(unit(), X.WATHIS, X.node);
      if (X.IRETN == 0) X.WATHIS = X.WAOUT;
      X.IWD = X.WAOUT;
      X.CURTTL = X.node.title;
    }
    return true;
  }
  X.IWD = X.node.h[NODELV] > 0 ? X.WATHIS : X.WALAST;
  X.RUNTSK = false;
  X.DOWN = false;
  if (!blank(X.node.title)) X.CURTTL = X.node.title;
  trace(" BACK TO PREV IWD=" + num(X.IWD));
  if (X.IWD == e.MENUWA) {
    stateCheck();
    returnToPlatform();
    return false;
  }
  return true;
}

// Steps 12 to 14 of the cycle; false when the entry ends.
bool afterPick(const Entry& e) {
  if (!X.pulldown) {
    int32_t wa = X.node.h[WAGO];
    for (int32_t i = 0; i < X.node.h[NUMGO]; ++i) {
      GoEntry g;
      readGo(unit(), wa, g);
      X.WAGOTO = g.wagoto;
      if (holds(g.cond)) {
        X.WAOUT = g.wagoto;
        X.IRETN = g.iretn;
        trace(" GOTO WAOUT IRETN" + num(X.WAOUT) + num(X.IRETN));
        break;
      }
    }
    return decide(e);
  }
  return true;
}

// The cycle, from step 1 (or from step 12 after a pick), until the entry ends.
void cycle(Entry& e, bool fromPick) {
  // Nodes without items that lead to each other would never show a menu.
  for (int passes = 0;; ++passes) {
    if (runctl::ending()) return;
    if (passes > kMaxPasses) {
      logLine(" MENU NODES LOOP WITHOUT A MENU AT NODE" + num(X.node.h[NODENO]));
      stateCheck();
      returnToPlatform();
      return;
    }
    if (fromPick) {
      fromPick = false;
      if (!afterPick(e)) return;
      continue;
    }
    // 1. Close the data files left open.
    for (int32_t u = 121; u <= 128; ++u) {
      try {
        WACLOS(u);
      } catch (const WaError&) {
      }
    }
    seq::close(121);
    seq::close(123);
    // 2-3.
    if (!readNodeAt(e)) {
      returnToPlatform();
      return;
    }
    if (!X.RUNTSK) X.node.extask = std::string(6, ' ');
    trace(" EXTASK=" + X.node.extask);
    // 4.
    if (X.TSKERR) {
      if (X.node.h[NUMITM] <= 0) {
        X.ntask = 0;
        X.WABACK = X.node.h[WAPREV];
      } else {
        X.TSKERR = false;
      }
    }
    // 5-6.
    if (X.RUNTSK) readTasks();
    else X.ntask = 0, X.tasks.clear();
    if (X.ntask > 0) runTasks();
    if (runctl::ending()) return;
    // 7. The sub-executive task.
    if (!X.TSKERR && X.node.extask[0] != ' ') {
      trace(" SUB-EXECUTIVE TASK=" + X.node.extask);
      REGGAT(X.node.extask, X.node.h[SUBOPT]);
      if (EXECOM.GATEOK == 0) {
        X.TSKERR = true;
        checkpoint(2);
        WAITRS();
      }
    }
    // 8. A failure falls back within this entry, so the user sees a menu.
    if (X.TSKERR) {
      if (!fallBack()) {
        X.TSKERR = false;
        stateCheck();
        returnToPlatform();
        return;
      }
      continue;
    }
    if (X.DOWN && !X.escape && X.node.h[NODELV] > 0) {
      if (X.MAJSTK[X.depth] != X.WATHIS) {
        if (++X.depth > 100) {
          logLine(" MAJOR NODE STACK OVERFLOW");
          throw StopRun{1};
        }
        trace(" *** ADD MAJOR NODE TO STACK, PTR=" + num(X.depth));
      }
      X.MAJSTK[X.depth] = X.WATHIS;
    }
    // 9-11.
    readItems();
    readOptions();
    if (X.node.h[NUMITM] > 0) {
      SHWTTL(0, "DEFINE TARVO MENU");
      X.escape = false;
      showMenu();
      return;
    }
    // 12-14.
    if (!afterPick(e)) return;
  }
}

// A menu file the walk can use: its records all there and its root node
// readable. The test opening is closed again.
bool soundMenuFile(const std::string& path) {
  std::error_code ec;
  uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size < 2 * 1024) return false;
  try {
    WAOPEN(unit(), path, -1);
    int32_t high = wafile::highWaterMark(unit());
    Node root;
    if (high >= 2 && static_cast<uintmax_t>(high) * 1024 <= size) readNode(unit(), 1, root);
    WACLOS(unit());
    return high >= 2 && static_cast<uintmax_t>(high) * 1024 <= size && root.h[NODENO] >= 1;
  } catch (const WaError&) {
    WACLOS(unit());
    return false;
  }
}

// A start-up the run cannot go on from: the line goes to the output file,
// standard error and a message, and the run ends.
[[noreturn]] void cannotStart(const WaError& e, const std::string& what) {
  std::string why = what + ": " + (e.detail.empty() ? hostio::reason(e.status > 0 ? e.status : ENOENT) : e.detail);
  logLine(std::string(" ") + e.what());
  logLine(" " + why);
  seq::write(0, std::string(program_invocation_short_name) + ": " + why);
  // A long directory gives way to the reason in the message.
  SHWMSG(why.size() <= 70 ? why : "..." + why.substr(why.size() - 67));
  throw StopRun{1};
}

std::string workingDirectory() {
  std::error_code ec;
  std::string here = std::filesystem::current_path(ec).string();
  if (!ec) return here;
  const char* pwd = std::getenv("PWD");
  return pwd && *pwd ? std::string(pwd) : std::string("the working directory");
}

// S1-S3: the output file, the checkpoint and the menu file.
void openFiles() {
  seq::close(EXECOM.LUNLOG);
  // The run goes on without its output file when that cannot be made.
  bool logged = seq::open(EXECOM.LUNLOG, "TARVO.OUT", seq::Mode::InPlace);
  if (!logged && seq::openStatus() != ENOENT && seq::openStatus() != EACCES && seq::openStatus() != EROFS)
    SHWMSG("CANNOT WRITE " + hostio::detail("TARVO.OUT", seq::openStatus()));
  WACLOS(EXECOM.LUNSAV);
  try {
    WAOPEN(EXECOM.LUNSAV, "SAVE.TMP", 0);
  } catch (const WaError& e) {
    cannotStart(e, "CANNOT WORK IN " + workingDirectory());
  }
  WACLOS(unit());
  files::ResolvedPath here = files::resolvePath("TARVO.MEN");
  std::error_code ec;
  files::ResolvedPath shipped = files::resolvePath("\\TARVO\\TARVO.MEN");
  bool isShipped = shipped.ok() && std::filesystem::equivalent(here.path, shipped.path, ec);
  if (here.ok() && !isShipped && std::filesystem::is_regular_file(here.path, ec)) {
    // The working directory's own menu file takes the walk's write-backs.
    if (soundMenuFile(here.path)) {
      WAOPEN(unit(), "TARVO.MEN", 1);
      return;
    }
    std::filesystem::rename(here.path, here.path + ".BAD", ec);
    std::string m = ec ? "TARVO.MEN DAMAGED - THE SHIPPED MENU FILE IS USED"
                       : "TARVO.MEN DAMAGED - RENAMED TO TARVO.MEN.BAD";
    logLine(" " + m);
    SHWMSG(m);
  }
  // The shipped menu file is never written: its write-backs last the run.
  try {
    WAOPEN(unit(), "\\TARVO\\TARVO.MEN", 3);
  } catch (const WaError& e) {
    std::string sys = files::systemDirectory();
    struct stat st;
    if (sys.empty()) cannotStart(e, "NO SYSTEM DIRECTORY (TARVO_SYSDIR)");
    int err = ::stat(sys.c_str(), &st) != 0 ? errno : S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (err != 0) cannotStart(WaError(e.what(), err, hostio::reason(err)), "SYSTEM DIRECTORY " + sys);
    cannotStart(WaError(e.what(), e.status, hostio::reason(e.status > 0 ? e.status : ENOENT)), "NO TARVO.MEN IN " + sys);
  }
}

void startUp(Entry& e) {
  openFiles();
  X = Exec{};
  X.started = true;
  X.CURTTL = versionTitle();
  X.TOPWA = 0;
  X.TOOLWA = 0;
  for (int n = 1; n <= 99; ++n) state(n) = 0;
  EXSTAT.EXTRAC = 0;
  X.IWD = 1;
  rootEntry(X.IWD);
  cycle(e, false);
}

// R: the user's pick.
void reentry(Entry& e) {
  trace(" BACK FROM WINDOWS");
  e.ISEL = -1;
  e.OPTION = ' ';
  if (e.MENUWA > 0) {
    X.pulldown = true;
    e.OPTION = 'T';
    trace(" TOOLBAR MENUWA" + num(e.MENUWA));
    SHWTTL(0, "TOOLBAR MENU");
  } else if (e.MENUOP >= 1 && e.MENUOP <= 99) {
    e.ISEL = e.MENUOP;
    SHWTTL(0, "MENU OPTION");
  } else if (e.MENUOP == 101) {
    e.OPTION = 'H';
    SHWTTL(0, "HELP");
    help();
    returnToPlatform();
    return;
  } else if (e.MENUOP == 300) {
    e.OPTION = 'E';
    X.CURTTL = versionTitle();
    SHWTTL(0, "TOP MENU");
  } else if (e.MENUOP == 103) {
    e.OPTION = 'Q';
    SHWTTL(0, "QUIT");
    runIfBuilt("ENDMAP", 0);
    WACLOS(unit());
    returnToPlatform();
    return;
  } else if (e.MENUOP == 105) {
    e.OPTION = 'R';
    SHWTTL(0, "REGENERATE DISPLAY");
    // Printing enters here from inside a command: the walk it interrupted
    // keeps its failure flag and its OP CODE.
    bool keptErr = X.TSKERR;
    int32_t keptOpt = EXECOM.TSKOPT;
    runIfBuilt("REGDSP", 1);
    X.TSKERR = keptErr;
    EXECOM.TSKOPT = keptOpt;
    returnToPlatform();
    return;
  } else if (e.MENUOP == 200) {
    e.ISEL = 0;
    SHWTTL(0, "PREVIOUS MENU");
  }
  trace(" AFTER SHWMEN ISEL=" + num(e.ISEL) + " OPTION= " + std::string(1, e.OPTION) + " MENUOP=" +
        num(e.MENUOP));
  X.ICHOIC = 99;
  int matched = -1;
  for (size_t i = 0; i < X.options.size(); ++i)
    if (X.options[i].key == e.OPTION) matched = static_cast<int>(i);
  if (matched >= 0) {
    X.ICHOIC = matched + 1;
    const Option o = X.options[matched];
    bool ok = true;
    if (o.code[0] != ' ') ok = runTask(o.code, o.opcode);
    if (runctl::ending()) return;
    if (ok) {
      X.WAOUT = o.wajump;
      X.IRETN = o.iretn;
    } else {
      // The checkpoint is back; the node's menu shows again.
      X.TSKERR = false;
    }
    X.ICHOIC = X.WAOUT == 0 ? 88 : 0;
  } else if (e.OPTION == 'E') {
    X.escape = true;
    X.ICHOIC = 0;
  } else if (e.OPTION == 'T') {
    rootEntry(e.MENUWA);
    X.WABACK = 0;  // nothing below a pull-down's node to fall back to
    X.ICHOIC = 0;
  } else {
    X.ICHOIC = e.ISEL;
  }
  if (X.ICHOIC < 0 || X.ICHOIC > static_cast<int32_t>(X.items.size())) {
    X.escape = false;
    showMenu();
    return;
  }
  cycle(e, true);
}

}  // namespace

void EXECUT(int32_t menuop, int32_t menuwa) {
  Entry e{menuop, menuwa};
  state(st::ENTERED) = 1;
  try {
    if (menuop == 0 || !X.started) startUp(e);
    else reentry(e);
  } catch (const StopRun& s) {
    runctl::endRun(s.code);
  } catch (const WaError& err) {
    // The menu file or the checkpoint failed: the run cannot go on.
    logLine(std::string(" ") + err.what());
    SHWMSG(err.what());
    runctl::endRun(1);
  }
}

namespace executive {
void resetForTest() {
  X = Exec{};
  runctl::reset();
}
}  // namespace executive
