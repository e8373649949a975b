#!/usr/bin/Rscript
# Writes the statistics goldens: fixture data and what R computes from it.
# Usage: Rscript generate.R OUTPUT
# Lines (blank-separated): DATA name values... (NA marks a missing value);
# then KEY name values... for each result, named in the test.
args <- commandArgs(trailingOnly = TRUE)
out <- file(args[1], "w")
fmt <- function(v) paste(ifelse(is.na(v), "NA", formatC(v, digits = 12, format = "g")), collapse = " ")
put <- function(key, name, v) writeLines(paste(key, name, fmt(v)), out)
writeLines(paste("# Made by tools/stats-goldens/generate.R with", R.version.string), out)

set.seed(12)
data <- list(
  five = list(x = c(1, 2, 3, 4, 5), y = c(2.1, 3.9, 6.2, 7.8, 10.1)),
  skewed = list(x = c(1, 1, 2, 2, 2, 3, 5, 8, 13, 21, 34),
                y = c(0.5, 0.7, 1.9, 2.2, 2.0, 3.1, 4.8, 8.4, 12.5, 22.0, 33.1)),
  noisy = list(x = round(seq(-3, 6, length.out = 25), 2), y = NULL),
  gapped = list(x = c(3.5, 1.25, NA, 7.0, 2.5, 9.75, 4.0, NA, 6.5, 8.0),
                y = c(10.0, 4.5, 7.0, NA, 8.25, 30.5, 13.0, 2.0, 20.5, 26.0))
)
data$noisy$y <- round(1.5 - 0.8 * data$noisy$x + 0.35 * data$noisy$x^2 - 0.04 * data$noisy$x^3 +
                      rnorm(25, sd = 0.6), 2)

moments <- function(v) {
  v <- v[!is.na(v)]
  n <- length(v); m <- mean(v); d <- v - m
  m2 <- sum(d^2) / n
  c(n, m, sd(v), (sum(d^3) / n) / m2^1.5, (sum(d^4) / n) / m2^2 - 3, sort(v)[(n + 1) %/% 2])
}

for (name in names(data)) {
  x <- data[[name]]$x; y <- data[[name]]$y
  put("DATA", paste0(name, ".x"), x)
  put("DATA", paste0(name, ".y"), y)
  # n, mean, sd, skewness g1, excess kurtosis g2, lower median
  put("MOMENTS", paste0(name, ".x"), moments(x))
  put("MOMENTS", paste0(name, ".y"), moments(y))
  ok <- !is.na(x) & !is.na(y)
  px <- x[ok]; py <- y[ok]
  # pairs, r, slope and intercept of y on x with the slope's standard error,
  # then of x on y
  fy <- summary(lm(py ~ px))$coefficients
  fx <- summary(lm(px ~ py))$coefficients
  put("PAIRS", name, c(sum(ok), cor(px, py), fy[2, 1], fy[1, 1], fy[2, 2], fx[2, 1], fx[1, 1], fx[2, 2]))
  for (d in 1:3) {
    if (sum(ok) < d + 2) next
    f <- lm(py ~ poly(px, d, raw = TRUE))
    s <- summary(f)
    co <- s$coefficients
    # intercept, coefficients, their standard errors, t, sigma, F, multiple r
    put(paste0("POLY", d), name, c(co[, 1], co[-1, 2], co[-1, 3], s$sigma, s$fstatistic[1], sqrt(s$r.squared)))
  }
}

mats <- list(
  two = matrix(c(4, 2, 2, 3), 2, 2),
  three = matrix(c(2, -1, 0, -1, 2, -1, 0, -1, 2), 3, 3),
  pivot = matrix(c(0, 3, 1, 2, 1, 0, 4, 5, 0, 2, 1, 6, 1, 0, 3, 2), 4, 4)
)
for (name in names(mats)) {
  a <- mats[[name]]
  put("MATRIX", name, as.vector(a))
  put("INVERSE", name, as.vector(solve(a)))
  put("DET", name, det(a))
}
close(out)
