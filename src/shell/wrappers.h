// What the core may ask of the platform layer: menus, dialogs and message
// boxes. Every call here brackets itself around the drawing context, so the
// core never has to. Texts go in as plain strings (trailing blanks are the
// caller's business) and come back in std::string.
#pragma once

#include <cstdint>
#include <string>

// Menus of the executive.
//  ITEMS holds COUNT consecutive 60-character fields.
void SHOWMENUNODE(const char* items, int32_t count, const std::string& title, int32_t topflag);
void ADDPULLDOWN(const char* items, int32_t count, const std::string& title, const int32_t* values);
void DROPPULLDOWNS();

// Text and number input. TEXT is the default in and the reply out (at most
// 79 characters); LEN its length.
void ASKSTRING(const std::string& prompt, std::string& text, int32_t& len);
void ASKVALUE(const std::string& prompt, std::string& text);

// File names. STATUS 0 when the dialog ran; FILE then holds the reply:
// a typed name, "E   " (Cancel), "H   " (Help) or a full path picked in the
// User/System browser. STATUS 99 and FILE "Error" when it could not run.
void ASKINFILE(const std::string& prompt, std::string& file, const std::string& pattern, int32_t& status);
void ASKOUTFILE(const std::string& prompt, std::string& file, const std::string& pattern, int32_t& status);

// LEVEL: 1 warning, 2 error, 3 information, anything else a question.
void SHOWMESSAGE(const std::string& text, int32_t level);
// ANSWER: 1 yes, -1 no.
void ASKYESNO(const std::string& text, int32_t& answer);
void WAITRESPONSE();
void SETTITLE(const std::string& text);

// List dialogs over the list file "LISTDLG.TMP" in the current directory.
void SHOWLIST();
// SEL: 1-based line picked, -1 when the list was empty.
void PICKFROMLIST(int32_t& sel);
void SHOWHELP5(const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4,
               const std::string& l5);

// Text at a world point through the text primitive.
void TXTPUT(float x, float y, const std::string& text);

// Ends the program with CODE once the current entry into the core has
// returned; the caller returns normally.
void ENDRUN(int32_t code);
