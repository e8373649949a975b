#include "files/textutil.h"

#include <algorithm>
#include <cstring>

#include "common/execom.h"
#include "common/fortran.h"
#include "common/seqfile.h"

int32_t LENTRM(const char* text, int32_t n) {
  int32_t last = 0;
  for (int32_t i = 0; i < n; ++i)
    if (text[i] != ' ') last = i + 1;
  return last;
}

void LJUST(char* text, int32_t n) {
  int32_t f = 0;
  while (f < n && text[f] == ' ') ++f;
  if (f == 0 || f == n) return;
  for (int32_t i = f; i < n; ++i) text[i - f] = text[i];
  for (int32_t i = n - f; i < n; ++i) text[i] = ' ';
}

void RJUST(char* text, int32_t n) {
  int32_t l = LENTRM(text, n);
  if (l == 0 || l == n) return;
  int32_t shift = n - l;
  for (int32_t i = l - 1; i >= 0; --i) text[i + shift] = text[i];
  for (int32_t i = 0; i < shift; ++i) text[i] = ' ';
}

void UPCASE(char* text, int32_t n) {
  for (int32_t i = 0; i < n; ++i)
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 32);
}

void INTCHR(int32_t value, char* text) {
  std::string field = fortran::formatI(value, 10);
  std::memcpy(text, field.data(), 10);
  LJUST(text, 10);
}

void CMPSTR(const char* a, const char* b, int32_t& result, int32_t n) {
  result = 0;
  for (int32_t i = 0; i < n; ++i) {
    unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) {
      result = ca < cb ? -1 : 1;
      return;
    }
  }
}

void CMPNAM(const char* a, const char* b, int32_t& result) { CMPSTR(a, b, result, 10); }

void FNDNAM(const char* names, const char* name, int32_t n, int32_t& index) {
  index = -99;
  for (int32_t i = 0; i < n; ++i) {
    int32_t r;
    CMPNAM(names + 10 * static_cast<size_t>(i), name, r);
    if (r == 0) {
      index = i + 1;
      return;
    }
  }
}

void BLANK(char* text, int32_t n) {
  for (int32_t i = 0; i < n; ++i) text[i] = ' ';
}
void IZERO(int32_t* a, int32_t n) { IFILL(0, a, n); }
void RZERO(float* a, int32_t n) {
  for (int32_t i = 0; i < n; ++i) a[i] = 0.0f;
}
void IFILL(int32_t value, int32_t* a, int32_t n) {
  for (int32_t i = 0; i < n; ++i) a[i] = value;
}
void WCOPY(const int32_t* from, int32_t* to, int32_t n) {
  for (int32_t i = 0; i < n; ++i) to[i] = from[i];
}
void RCOPY(const float* from, float* to, int32_t n) {
  for (int32_t i = 0; i < n; ++i) to[i] = from[i];
}
void CCOPY(const char* from, char* to, int32_t n) {
  for (int32_t i = 0; i < n; ++i) to[i] = from[i];
}
void ISET30(int32_t& k) { k = 30; }

void RNGBEL() {
  if (EXECOM.BELLON) seq::write(EXECOM.LUNTRM, "\a");
}
