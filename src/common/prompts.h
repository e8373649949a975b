// Prompts, messages and list dialogs. Texts are fixed-length, blank-padded
// fields: the length of an ANSWER is its size(). A reply "E", "H" or "L"
// (alone or followed by a blank) sets ESCFLG, HLPFLG or LSTFLG of EXECOM.
#pragma once

#include <cstdint>
#include <string>

#include "common/textfield.h"

void ASKTXT(const std::string& prompt, std::string& answer);
// As ASKTXT with a reply of at most 20 characters.
void ASKSHT(const std::string& prompt, std::string& answer);
// 1 yes, -1 no; also the result.
int32_t ASKYN(const std::string& prompt, int32_t& result);
// FLAG true offers the current VALUE, false offers zero. A reply that does
// not convert is asked again.
void ASKREA(const std::string& prompt, bool flag, float& value);
void ASKINT(const std::string& prompt, bool flag, int32_t& value);
void ASKI10(const std::string& prompt, bool flag, int32_t& value);

// Step title in the title bar when LEVEL is below TRCLEV; -1 always shows.
void SHWTTL(int32_t level, const std::string& text);
void SHWMSG(const std::string& text);
void WAITRS();

// Lists through the list file "LISTDLG.TMP".
void LSTOPN(int32_t lines, int32_t width);
void LSTLIN(const std::string& text);
void LSTSHW();
// SEL: the line picked, from 1, or -1.
void LSTSEL(int32_t& sel);

void HLPLIN(const std::string& text);
void HLP2LN(const std::string& l1, const std::string& l2);
void HLP3LN(const std::string& l1, const std::string& l2, const std::string& l3);
void HLP5LN(const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4,
            const std::string& l5);

namespace prompts {
// The first N characters of TEXT (fewer when it is shorter) without trailing blanks.
using textutil::trimmed;
// As ASKTXT, but a reply longer than ANSWER (trailing blanks aside) is not
// cut: a message gives the limit and the question is asked again.
void askWhole(const std::string& prompt, std::string& answer);
// The list file's name in the current directory.
constexpr const char* kListFile = "LISTDLG.TMP";
}  // namespace prompts
