#include "common/dialogs.h"

#include "shell/wrappers.h"

namespace ui {

void Dialogs::showMenuNode(const char* items, int32_t count, const std::string& title, int32_t topflag) {
  SHOWMENUNODE(items, count, title, topflag);
}
void Dialogs::addPulldown(const char* items, int32_t count, const std::string& title, const int32_t* values) {
  ADDPULLDOWN(items, count, title, values);
}
void Dialogs::dropPulldowns() { DROPPULLDOWNS(); }
void Dialogs::askString(const std::string& prompt, std::string& text, int32_t& len) {
  ASKSTRING(prompt, text, len);
}
void Dialogs::askYesNo(const std::string& text, int32_t& answer) { ASKYESNO(text, answer); }
void Dialogs::askInFile(const std::string& prompt, std::string& file, const std::string& pattern, int32_t& status) {
  ASKINFILE(prompt, file, pattern, status);
}
void Dialogs::askOutFile(const std::string& prompt, std::string& file, const std::string& pattern, int32_t& status) {
  ASKOUTFILE(prompt, file, pattern, status);
}
void Dialogs::showMessage(const std::string& text, int32_t level) { SHOWMESSAGE(text, level); }
void Dialogs::waitResponse() { WAITRESPONSE(); }
void Dialogs::setTitle(const std::string& text) { SETTITLE(text); }
void Dialogs::showList() { SHOWLIST(); }
void Dialogs::pickFromList(int32_t& sel) { PICKFROMLIST(sel); }
void Dialogs::showHelp5(const std::string& l1, const std::string& l2, const std::string& l3,
                        const std::string& l4, const std::string& l5) {
  SHOWHELP5(l1, l2, l3, l4, l5);
}

namespace {
Dialogs platform;
Dialogs* current = &platform;
}  // namespace

Dialogs& dialogs() { return *current; }
void setDialogs(Dialogs* d) { current = d ? d : &platform; }

}  // namespace ui
