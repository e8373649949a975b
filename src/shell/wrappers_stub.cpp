// Placeholder bodies until the platform layer lands.
#include "shell/wrappers.h"

void SHOWMENUNODE(const char*, int32_t, const std::string&, int32_t) {}
void ADDPULLDOWN(const char*, int32_t, const std::string&, const int32_t*) {}
void DROPPULLDOWNS() {}
// Reports an empty reply by length alone; the caller's default text stays as it was.
void ASKSTRING(const std::string&, std::string&, int32_t& len) { len = 0; }
void ASKVALUE(const std::string&, std::string&) {}
// Answers as a dialog that could not run.
void ASKINFILE(const std::string&, std::string& file, const std::string&, int32_t& status) {
  file = "Error";
  status = 99;
}
void ASKOUTFILE(const std::string&, std::string& file, const std::string&, int32_t& status) {
  file = "Error";
  status = 99;
}
void SHOWMESSAGE(const std::string&, int32_t) {}
void ASKYESNO(const std::string&, int32_t& answer) { answer = -1; }
void WAITRESPONSE() {}
void SETTITLE(const std::string&) {}
void SHOWLIST() {}
// The answer for an empty list, so no line counts as picked.
void PICKFROMLIST(int32_t& sel) { sel = -1; }
void SHOWHELP5(const std::string&, const std::string&, const std::string&, const std::string&,
               const std::string&) {}
void TXTPUT(float, float, const std::string&) {}
void ENDRUN(int32_t) {}
