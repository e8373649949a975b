// The dialog wrappers: each lifts the drawing context while its dialog runs
// and hands the core the reply texts it expects.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "shell/gks.h"
#include "shell/shell.h"
#include "shell/wrappers.h"

namespace {

std::string upper(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The list file of the current directory, whatever the case of its name.
std::string listFilePath() {
  namespace fs = std::filesystem;
  if (fs::exists("LISTDLG.TMP")) return "LISTDLG.TMP";
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(".", ec))
    if (upper(e.path().filename().string()) == "LISTDLG.TMP") return e.path().string();
  return "LISTDLG.TMP";
}

std::vector<std::string> readList(bool blankControls) {
  std::vector<std::string> lines;
  std::ifstream in(listFilePath());
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = line.substr(0, 80);
    // Each line of the list file ends with a NUL; a list box shows the text before it.
    if (auto nul = line.find('\0'); nul != std::string::npos) line.resize(nul);
    if (blankControls)
      for (auto& c : line)
        if (c >= 1 && c <= 19) c = ' ';
    lines.push_back(line);
  }
  return lines;
}

// A file picked in the directory the browser opened on is named as a user
// or system file: a full path soon passes the 40 characters of a file name.
std::string nameInDirectory(const std::string& path, const std::string& dir, bool system) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p(path);
  if (!fs::equivalent(p.parent_path(), dir, ec) || ec) return path;
  return (system ? "\\TARVO\\" : "") + p.filename().string();
}

std::string askFile(bool input, const std::string& prompt, std::string& file, const std::string& pattern,
                    int32_t& status) {
  shell::DialogBracket bracket(true);
  shell::locat().prompt = prompt;
  auto reply = shell::backend().askFile(input, prompt, file, pattern);
  if (!reply) {
    status = 99;
    file = "Error";
    return file;
  }
  status = 0;
  switch (reply->button) {
    case shell::FileButton::Ok: file = reply->text.substr(0, 79); break;
    case shell::FileButton::Cancel: file = "E   "; break;
    case shell::FileButton::Help: file = "H   "; break;
    case shell::FileButton::User:
    case shell::FileButton::System: {
      // The browser opens on the button pressed, never on a typed text.
      std::string dir = reply->button == shell::FileButton::User ? std::filesystem::current_path().string()
                                                                  : shell::systemDir();
      auto path = shell::backend().openFile(dir, "Files(" + pattern + ")", pattern, prompt);
      file = path ? nameInDirectory(*path, dir, reply->button == shell::FileButton::System) : std::string("E   ");
      break;
    }
  }
  return file;
}

}  // namespace

void ASKSTRING(const std::string& prompt, std::string& text, int32_t& len) {
  shell::DialogBracket bracket(true);
  shell::locat().prompt = prompt;
  auto reply = shell::backend().askText(shell::TextDialog::StrInp, prompt, text);
  if (reply) text = reply->substr(0, 79);
  len = static_cast<int32_t>(text.size());
}

void ASKVALUE(const std::string& prompt, std::string& text) {
  shell::DialogBracket bracket(true);
  shell::locat().prompt = prompt;
  auto reply = shell::backend().askText(shell::TextDialog::ValInp, prompt, text);
  if (reply) text = reply->substr(0, 79);
}

void ASKINFILE(const std::string& prompt, std::string& file, const std::string& pattern, int32_t& status) {
  askFile(true, prompt, file, pattern, status);
}

void ASKOUTFILE(const std::string& prompt, std::string& file, const std::string& pattern, int32_t& status) {
  askFile(false, prompt, file, pattern, status);
}

void SHOWMESSAGE(const std::string& text, int32_t level) {
  shell::DialogBracket bracket;
  shell::backend().message("Message", text, level);
}

void ASKYESNO(const std::string& text, int32_t& answer) {
  shell::DialogBracket bracket;
  answer = shell::backend().yesNo(text) ? 1 : -1;
}

void WAITRESPONSE() {
  shell::DialogBracket bracket;
  shell::backend().message("wait for response", "Continue", 0);
}

void SETTITLE(const std::string& text) {
  shell::DialogBracket bracket;
  shell::backend().setTitle(text);
}

void SHOWLIST() {
  shell::DialogBracket bracket(true);
  auto lines = readList(true);
  if (!lines.empty()) shell::backend().listText(lines);
}

void PICKFROMLIST(int32_t& sel) {
  shell::DialogBracket bracket(true);
  sel = -1;
  auto lines = readList(false);
  if (!lines.empty()) sel = shell::backend().selectFromList(lines);
}

void SHOWHELP5(const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4,
               const std::string& l5) {
  shell::DialogBracket bracket(true);
  shell::backend().help5({l1, l2, l3, l4, l5});
}

void TXTPUT(float x, float y, const std::string& text) {
  std::string s = text.substr(0, 59);
  auto nul = s.find('\0');
  if (nul != std::string::npos) s.resize(nul);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  if (!s.empty()) GTX(x, y, s, static_cast<int32_t>(s.size()));
}
