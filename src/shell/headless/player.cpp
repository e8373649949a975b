/*
 * Replays a parsed script against the shell in place of a user and writes what the shell shows or
 * asks to a transcript. parseScript checks each action's verb and argument shape, so that later
 * code can index its texts and numbers without testing their size. run alternates painting with
 * top-level actions; while one of these is at work the shell calls back into askText, runLocator
 * and the like, which take their answers from the same script through expect. Both advance the one
 * cursor next_, so answers must stand in the order in which the questions come up.
 */
#include "shell/headless/player.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "shell/gks_device.h"
#include "shell/locator.h"
#include "shell/shell.h"

namespace shell {

namespace {

// Argument shapes: T a quoted text, N a number, X either.
const std::map<std::string, std::string>& verbs() {
  // The length of a shape is the number of arguments, and an empty shape allows none. Numbers and
  // texts land in separate lists of the action, so for an X argument later code tells the two
  // apart by whether numbers is empty.
  static const std::map<std::string, std::string> v = {
      {"pick", "X"},   {"previous", ""},    {"menu", "TT"},   {"enter", "N"},    {"reply", "T"},
      {"cancel", ""},  {"help", ""},        {"user", ""},     {"system", ""},    {"yes", ""},
      {"no", ""},      {"select", "X"},     {"point", "NN"},  {"drag", "NNNN"},  {"snapshot", "T"},
      {"maximise", ""}, {"restore", ""},    {"resize", "NN"},  {"print", "T"},
  };
  return v;
}

// Reduces a label to the form used for comparing: "&Open File " and "open file" both give "open
// file". Each '&' goes before the trimming, so blanks beside one at either end are trimmed too.
// Inner blanks still count, and a label of blanks alone becomes empty.
std::string fold(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '&'), s.end());
  auto b = s.find_first_not_of(' ');
  auto e = s.find_last_not_of(' ');
  s = b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Fewer than ten characters, sign included, keeps std::stoi in range: the largest value let
// through is 999999999. A lone "-" fails, because the sign is skipped only when something follows
// it.
bool isNumber(const std::string& t) {
  size_t i = (t.size() > 1 && t[0] == '-') ? 1 : 0;
  return i < t.size() && t.size() < 10 && std::all_of(t.begin() + i, t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

// Each line is first cut into tokens and then checked against the shape of its verb. The first
// faulty line ends the parse and the actions before it are dropped; on success the error text is
// left as it was.
std::optional<std::vector<Action>> parseScript(const std::string& text, std::string& error) {
  std::vector<Action> out;
  std::istringstream in(text);
  std::string line;
  int no = 0;
  while (std::getline(in, line)) {
    ++no;
    // The quotes themselves are removed, so the flag is what still tells the text "12" from the
    // number 12.
    struct Tok {
      std::string s;
      bool quoted;
    };
    std::vector<Tok> toks;
    size_t i = 0;
    bool bad = false;
    while (i < line.size()) {
      char c = line[i];
      // Outside quotes a '#' ends the line even straight after a word, since the word loop below
      // stops at it as well.
      if (c == '#') break;
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++i;
        continue;
      }
      if (c == '"') {
        std::string s;
        ++i;
        bool closed = false;
        while (i < line.size()) {
          // A backslash takes the next character as it stands, so \" puts a quote into the text
          // and \n gives just the letter n. As the last character of a line it is an ordinary
          // character, and the text is then unclosed.
          if (line[i] == '\\' && i + 1 < line.size()) {
            s += line[i + 1];
            i += 2;
          } else if (line[i] == '"') {
            closed = true;
            ++i;
            break;
          } else {
            s += line[i++];
          }
        }
        if (!closed) bad = true;
        toks.push_back({s, true});
      } else {
        // A word also ends at a quote, so pick"Open" reads like pick "Open". The first character
        // is already known to be none of the stopping ones, so a word is never empty and the outer
        // loop moves on.
        size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j])) && line[j] != '"' &&
               line[j] != '#')
          ++j;
        toks.push_back({line.substr(i, j - i), false});
        i = j;
      }
    }
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(no) + ": " + why;
      return std::nullopt;
    };
    if (bad) return fail("unclosed quote");
    // Blank and comment lines yield no action but were counted above, so reported line numbers
    // match the script.
    if (toks.empty()) continue;
    if (toks[0].quoted) return fail("a line starts with an action");
    Action a;
    a.verb = toks[0].s;
    if (a.verb == "maximize") a.verb = "maximise";
    a.line = no;
    auto v = verbs().find(a.verb);
    if (v == verbs().end()) return fail("unknown action " + a.verb);
    const std::string& shape = v->second;
    if (toks.size() - 1 != shape.size()) return fail(a.verb + " takes " + std::to_string(shape.size()) + " arguments");
    for (size_t k = 0; k < shape.size(); ++k) {
      const Tok& t = toks[k + 1];
      // A quoted token is never a number: pick "3" looks for an item labelled 3, while pick 3
      // takes the third item.
      bool num = !t.quoted && isNumber(t.s);
      if (shape[k] == 'T' && !t.quoted) return fail(a.verb + " wants a quoted text");
      if (shape[k] == 'N' && !num) return fail(a.verb + " wants a number");
      if (shape[k] == 'X' && !t.quoted && !num) return fail(a.verb + " wants a number or a quoted text");
      if (num)
        a.numbers.push_back(std::stoi(t.s));
      else
        a.texts.push_back(t.s);
    }
    // The shape check has already made sure of two numbers. The lower bound is needed because
    // isNumber lets 0 and negative values through.
    if (a.verb == "resize" && (a.numbers[0] < 1 || a.numbers[1] < 1 || a.numbers[0] > 8192 || a.numbers[1] > 8192))
      return fail("resize wants a size of 1 to 8192 pixels");
    out.push_back(std::move(a));
  }
  return out;
}

ScriptPlayer::ScriptPlayer(std::vector<Action> script, std::ostream& transcript, int width, int height)
    : script_(std::move(script)), out_(transcript), plane_(width, height) {
  // std::exit does not unwind the stack, so a stream owned by a calling function would lose its
  // buffered text without the flush. Code after a call of stop counts on the replay having ended:
  // expect, for one, then has no fitting action to return.
  stop_ = [this](int status) {
    out_.flush();
    std::exit(status);
  };
}

int ScriptPlayer::run(int device) {
  // Set before startUp, so that what the shell shows or asks while starting already reaches this
  // player.
  setBackend(this);
  startUp(device);
  while (true) {
    // Tested on both sides of paint, because quit may be called by the start, by an action or by
    // the painting itself. Running out of script is a normal end with status 0.
    if (ended_) break;
    paint();
    if (ended_) break;
    if (next_ >= script_.size()) break;
    // The cursor moves on before the action runs, because the action may ask questions whose
    // answers are the entries that follow it.
    topLevel(script_[next_++]);
  }
  int status = ended_ ? endCode_ : 0;
  out_ << "END " << status << "\n";
  out_.flush();
  return status;
}

void ScriptPlayer::paint() {
  while (paintPending_ && !ended_) {
    // Cleared before painting, so that an invalidate made by paintMain causes another round
    // instead of being lost. Several requests made before a round are met by one painting.
    paintPending_ = false;
    paintMain();
  }
}

void ScriptPlayer::stop(int status, const std::string& why) {
  // Writes its own END line, since run does not get to write one when the hook ends the process.
  out_ << why << "\n" << "END " << status << "\n";
  out_.flush();
  stop_(status);
}

// Returns whether the action was used up here, so that callers know to look no further.
bool ScriptPlayer::windowAction(const Action& a) {
  if (a.verb == "snapshot") {
    // The palette is applied at this moment, so the file shows the colours in force now and not
    // those set later.
    if (!plane_.resolved(gks::palette()).save(QString::fromStdString(a.texts[0]), "PNG"))
      stop(kScriptError, "ERROR line " + std::to_string(a.line) + ": cannot write " + a.texts[0]);
    return true;
  }
  return false;
}

void ScriptPlayer::topLevel(const Action& a) {
  if (windowAction(a)) return;
  auto noItem = [&](const std::string& what) {
    stop(kNoSuchItem, "NOPICK line " + std::to_string(a.line) + ": " + what);
  };
  if (a.verb == "pick" || a.verb == "previous") {
    // A Previous entry at the head of the popup is not counted: with it pick 1 means popup_[1],
    // without it popup_[0].
    int offset = !popup_.empty() && popup_[0].second == kPrevious ? 1 : 0;
    int command = -1;
    if (a.verb == "previous") {
      if (offset) command = popup_[0].first;
    } else if (!a.numbers.empty()) {
      // The lower bound below is tested on the script's own number. With a Previous entry pick 0
      // gives k = 0, which would otherwise choose that entry, and without one the -1 turns into a
      // huge size_t.
      size_t k = a.numbers[0] - 1 + offset;
      if (a.numbers[0] >= 1 && k < popup_.size()) command = popup_[k].first;
    } else {
      // The search by label also starts behind the Previous entry, and the first of several equal
      // labels wins.
      for (size_t k = offset; k < popup_.size(); ++k)
        if (fold(popup_[k].second) == fold(a.texts[0])) {
          command = popup_[k].first;
          break;
        }
    }
    if (command < 0) return noItem(a.verb == "previous" ? "no Previous Menu entry on screen" : "no such item on the menu");
    // Emptied before the command runs, because showPopup skips a menu equal to the one in popup_.
    // A command that brings back the same menu would otherwise leave no trace of it in the
    // transcript.
    popup_.clear();
    menuCommand(command);
  } else if (a.verb == "menu") {
    int command = -1;
    // These two Help items have their command numbers here and need no pull-down added by the
    // shell. A match here also ends the search below before it starts.
    if (fold(a.texts[0]) == "help") {
      if (fold(a.texts[1]) == "tarvo help") command = 203;
      if (fold(a.texts[1]) == "about tarvo") command = 207;
    }
    // A matching title without the wanted entry does not end the search, so a later pull-down of
    // the same title is tried too.
    for (const auto& p : pulldowns_) {
      if (command >= 0) break;
      if (fold(p.title) != fold(a.texts[0])) continue;
      for (const auto& e : p.entries)
        if (fold(e.second) == fold(a.texts[1])) {
          command = e.first;
          break;
        }
    }
    if (command < 0) return noItem("no such pull-down item");
    popup_.clear();
    menuCommand(command);
  } else if (a.verb == "enter") {
    popup_.clear();
    COREENTRY(a.numbers[0], 0);
    // Only marks the plane; the painting follows in the next round of run, after COREENTRY has
    // returned.
    invalidate();
  } else if (a.verb == "maximise") {
    sizeEvent(SizeKind::Maximised);
  } else if (a.verb == "restore") {
    sizeEvent(SizeKind::Restored);
  } else if (a.verb == "resize") {
    // The plane changes first, so that whatever handles the size event finds the new width and
    // height.
    plane_.resize(a.numbers[0], a.numbers[1]);
    sizeEvent(SizeKind::Restored);
  } else {
    // Answers such as reply or yes end up here when no question took them, which means that script
    // and program are out of step.
    stop(kScriptError, "ERROR line " + std::to_string(a.line) + ": nothing asks for " + a.verb);
  }
}

// Tries the wanted verbs first, then lets a snapshot pass and goes on to the next entry; anything
// else ends the replay without being consumed. The reference points into script_, which stays
// unchanged during a replay, so it remains valid while the caller uses it.
const Action& ScriptPlayer::expect(const std::string& what, std::initializer_list<const char*> wanted) {
  while (next_ < script_.size()) {
    const Action& a = script_[next_];
    for (const char* v : wanted)
      if (a.verb == v) {
        ++next_;
        return a;
      }
    if (a.verb == "snapshot") {
      ++next_;
      windowAction(a);
      continue;
    }
    stop(kUnanswered, "UNANSWERED " + what + " (line " + std::to_string(a.line) + ": " + a.verb + ")");
    return a;
  }
  stop(kUnanswered, "UNANSWERED " + what + " (end of script)");
  // Static, so that the returned reference does not point to a dead local.
  static const Action none;
  return none;
}

void ScriptPlayer::setTitle(const std::string& text) { out_ << "TITLE " << text << "\n"; }

void ScriptPlayer::showPopup(const std::string& title, const std::vector<MenuEntry>& entries) {
  // The same popup asked for again while it is up is not shown twice.
  if (entries == popup_) return;
  popup_ = entries;
  out_ << "MENU \"" << title << "\"\n";
  // Items are numbered as pick counts them: a leading Previous entry is written as 0 and the one
  // after it as 1.
  int offset = !entries.empty() && entries[0].second == kPrevious ? 1 : 0;
  for (size_t k = 0; k < entries.size(); ++k)
    out_ << "  ITEM " << static_cast<int>(k) + 1 - offset << " " << unmarked(entries[k].second) << "\n";
}

void ScriptPlayer::addPulldown(const std::string& title, const std::vector<MenuEntry>& entries) {
  pulldowns_.push_back({title, entries});
  out_ << "PULLDOWN \"" << unmarked(title) << "\"\n";
  // The number comes from the command, not from the position: command 500 is written as ITEM 1.
  // The menu verb finds entries by label, so this number is for the reader only.
  for (const auto& e : entries) out_ << "  ITEM " << e.first - 499 << " " << unmarked(e.second) << "\n";
}

std::optional<std::string> ScriptPlayer::askText(TextDialog, const std::string& prompt, const std::string&) {
  const Action& a = expect("text \"" + prompt + "\"", {"reply"});
  out_ << "ASK \"" << prompt << "\" -> \"" << a.texts[0] << "\"\n";
  return a.texts[0];
}

std::optional<FileReply> ScriptPlayer::askFile(bool input, const std::string& prompt, const std::string&,
                                               const std::string&) {
  // The verbs user and system answer only an input request; for an output request they end the
  // replay as unanswered.
  const Action& a = input ? expect("file \"" + prompt + "\"", {"reply", "cancel", "help", "user", "system"})
                          : expect("file \"" + prompt + "\"", {"reply", "cancel", "help"});
  FileReply r;
  if (a.verb == "reply") {
    r.button = FileButton::Ok;
    r.text = a.texts[0];
    out_ << "ASK \"" << prompt << "\" -> \"" << r.text << "\"\n";
    return r;
  }
  // expect lets no other verb through, so the last branch can only be system. For a button other
  // than Ok the reply's text is not set.
  r.button = a.verb == "cancel" ? FileButton::Cancel
             : a.verb == "help" ? FileButton::Help
             : a.verb == "user" ? FileButton::User
                                : FileButton::System;
  out_ << "ASK \"" << prompt << "\" -> " << a.verb << "\n";
  return r;
}

std::optional<std::string> ScriptPlayer::openFile(const std::string& dir, const std::string& filter,
                                                  const std::string&, const std::string&) {
  const Action& a = expect("open \"" + filter + "\"", {"reply", "cancel"});
  if (a.verb == "cancel") {
    out_ << "ASK \"" << filter << "\" -> cancel\n";
    return std::nullopt;
  }
  // As the Open dialog: the file must exist in the directory shown.
  std::filesystem::path p = std::filesystem::path(dir) / a.texts[0];
  std::error_code ec;
  // A slash is refused so that the name cannot lead out of dir, and ".." fails because it is no
  // regular file. The error code keeps a failed lookup from throwing. A missing file counts as a
  // cancel and the replay goes on, unlike a wrong menu item, which stops it.
  if (a.texts[0].find('/') != std::string::npos || !std::filesystem::is_regular_file(p, ec)) {
    out_ << "ASK \"" << filter << "\" -> cancel (no file " << a.texts[0] << ")\n";
    return std::nullopt;
  }
  // With /work as current directory, dir "./in" and the name a.dat give /work/in/a.dat. The
  // cleaning is purely textual and does not follow symbolic links.
  std::string full = std::filesystem::absolute(p).lexically_normal().string();
  out_ << "ASK \"" << filter << "\" -> \"" << full << "\"\n";
  return full;
}

void ScriptPlayer::message(const std::string& title, const std::string& text, int level) {
  // The title is used only to recognise this one kind of message, which is written with "wait" in
  // place of its level.
  if (title == "wait for response")
    out_ << "MESSAGE wait " << text << "\n";
  else
    out_ << "MESSAGE " << level << " " << text << "\n";
}

bool ScriptPlayer::yesNo(const std::string& text) {
  const Action& a = expect("yes/no \"" + text + "\"", {"yes", "no"});
  out_ << "ASK \"" << text << "\" -> " << a.verb << "\n";
  return a.verb == "yes";
}

void ScriptPlayer::listText(const std::vector<std::string>& lines) {
  out_ << "LIST\n";
  for (const auto& l : lines) out_ << "  " << l << "\n";
}

int ScriptPlayer::selectFromList(const std::vector<std::string>& lines) {
  listText(lines);
  const Action& a = expect("list selection", {"select"});
  // Lines count from 1, so -1 can stand for no match. A number outside the list leaves it at -1
  // and ends the replay just as an unknown label does.
  int sel = -1;
  if (!a.numbers.empty()) {
    if (a.numbers[0] >= 1 && a.numbers[0] <= static_cast<int>(lines.size())) sel = a.numbers[0];
  } else {
    for (size_t k = 0; k < lines.size(); ++k)
      if (fold(lines[k]) == fold(a.texts[0])) {
        sel = static_cast<int>(k) + 1;
        break;
      }
  }
  if (sel < 0) stop(kNoSuchItem, "NOPICK line " + std::to_string(a.line) + ": no such line in the list");
  out_ << "ASK \"Select from List\" -> " << sel << "\n";
  return sel;
}

void ScriptPlayer::help5(const std::array<std::string, 5>& lines) {
  out_ << "HELP5\n";
  for (const auto& l : lines) out_ << "  " << l << "\n";
}

namespace {

// The headless printer: a PDF file, one landscape A4 page.
class PdfJob : public PrintJob {
 public:
  PdfJob(std::string path, std::ostream& out) : path_(std::move(path)), out_(out) {}
  bool start(const std::string& document) override {
    writer_ = std::make_unique<QPdfWriter>(QString::fromStdString(path_));
    writer_->setTitle(QString::fromStdString(document));
    writer_->setCreator(QString::fromStdString(document));
    writer_->setPageSize(QPageSize(QPageSize::A4));
    writer_->setPageOrientation(QPageLayout::Landscape);
    // page() is measured in dots of this resolution, so one inch of paper is 600 units.
    writer_->setResolution(600);
    // Begun last, when title, page size and resolution are already set on the writer.
    if (!painter_.begin(writer_.get())) {
      out_ << "PRINT \"" << path_ << "\" -> cannot start\n";
      return false;
    }
    return true;
  }
  QPainter& painter() override { return painter_; }
  // Needs the writer made by start, so it may be asked only after that.
  QRect page() override { return QRect(0, 0, writer_->width(), writer_->height()); }
  bool finish() override {
    bool ok = painter_.end();
    out_ << "PRINT \"" << path_ << "\"" << (ok ? "" : " -> failed") << "\n";
    return ok;
  }
  void abort() override {
    // The painter is ended before the file is removed, so that nothing more is written to it. It
    // may be inactive if start failed, and a file that was never created is no error.
    if (painter_.isActive()) painter_.end();
    std::error_code ec;
    std::filesystem::remove(path_, ec);
    out_ << "PRINT \"" << path_ << "\" -> abandoned\n";
  }

 private:
  std::string path_;
  std::ostream& out_;
  std::unique_ptr<QPdfWriter> writer_;
  // Declared after writer_ and therefore destroyed before it, as a painter must not outlive the
  // device it paints on.
  QPainter painter_;
};

}  // namespace

void ScriptPlayer::printSetup() { out_ << "PRINTSETUP\n"; }

// A null result means the dialog was cancelled. The job only remembers the path; the writer is not
// made until start is called.
std::unique_ptr<PrintJob> ScriptPlayer::choosePrinter() {
  const Action& a = expect("print dialog", {"print", "cancel"});
  if (a.verb == "cancel") {
    out_ << "ASK \"Print\" -> cancel\n";
    return nullptr;
  }
  out_ << "ASK \"Print\" -> \"" << a.texts[0] << "\"\n";
  return std::make_unique<PdfJob>(a.texts[0], out_);
}

void ScriptPlayer::about() { out_ << "ABOUT \"About Tarvo\"\n"; }

void ScriptPlayer::helpText(const std::string& title, const std::string& text) {
  out_ << "HELP \"" << title << "\"\n";
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) out_ << "  " << l << "\n";
}

// The start position is ignored, since script coordinates are absolute. One action need not finish
// the request: for a rectangle, point 10 10 leaves the band open because its corners coincide, and
// a following point 50 60 supplies the other corner.
void ScriptPlayer::runLocator(LocatorLoop& loop, int, int) {
  while (!loop.done()) {
    const Action& a = expect(std::string("locator ") + loop.name(), {"point", "drag"});
    const auto& n = a.numbers;
    if (a.verb == "point") {
      loop.feed({MouseEvent::Down, n[0], n[1]});
      loop.feed({MouseEvent::Up, n[0], n[1]});
    } else {
      loop.feed({MouseEvent::Down, n[0], n[1]});
      // The Move is needed because an Up never sets the free corner; it only accepts the one
      // already there.
      loop.feed({MouseEvent::Move, n[2], n[3]});
      loop.feed({MouseEvent::Up, n[2], n[3]});
    }
  }
  out_ << "LOCATOR " << loop.name() << " ->";
  for (int v : loop.result()) out_ << " " << v;
  out_ << "\n";
}

void ScriptPlayer::quit(int code) {
  // Only leaves a mark: the action under way still runs to its end, and run sees the mark at its
  // next test.
  ended_ = true;
  endCode_ = code;
}

}  // namespace shell
