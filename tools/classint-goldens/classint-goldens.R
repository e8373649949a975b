#!/usr/bin/env Rscript
# Class limits and classes of the fixtures in cases.txt as R's classInt
# computes them: "equal" intervals and "fixed" limits, values assigned by
# findCols with left-closed intervals. Writes the goldens to standard output:
#   CASE name style n
#   BREAKS b1 .. b(n+1)
#   CLASSES c(value 1) .. c(value m)
suppressMessages(library(classInt))
args <- commandArgs(trailingOnly = TRUE)
lines <- readLines(if (length(args) > 0) args[1] else "cases.txt")
for (l in lines) {
  l <- trimws(l)
  if (l == "" || startsWith(l, "#")) next
  f <- strsplit(l, "\\s*;\\s*")[[1]]
  name <- f[1]; style <- f[2]; n <- as.integer(f[3])
  x <- as.numeric(strsplit(f[4], "\\s+")[[1]])
  if (style == "equal") {
    ci <- classIntervals(x, n, style = "equal", intervalClosure = "left")
  } else {
    inner <- as.numeric(strsplit(f[5], "\\s+")[[1]])
    ci <- classIntervals(x, n, style = "fixed", fixedBreaks = c(min(x), inner, max(x)),
                         intervalClosure = "left")
  }
  cls <- findCols(ci)
  cat("CASE", name, style, n, "\n")
  cat("BREAKS", formatC(ci$brks, digits = 9, format = "g"), "\n")
  cat("CLASSES", cls, "\n")
}
