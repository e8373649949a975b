// Printing: the printer set-up and the page drawn by regenerating the
// display onto it through a nested entry into the core.
#pragma once

#include <cstdint>

// PRINTOPT results: the page went to the printer, the dialog was
// cancelled, or the job could not be started or drawn.
enum PrintResult : int32_t { kPrinted = 1, kPrintCancelled = -1, kPrintFailed = 0 };

// 1 printer set-up; 2 set-up, then print the display; anything else does
// nothing (kPrinted).
int32_t PRINTOPT(int32_t option);
void PRINTSETUP();
int32_t PRINTDISPLAY();
