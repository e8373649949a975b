#!/usr/bin/Rscript
# Regression-curve goldens: predict(lm(y ~ poly(x, d, raw = TRUE))) for
# d = 1..3 at the 400 x of a scatter's graph window: the class range of x
# (2 to 12) widened by (12 - 2) x 0.1 / (N - 1) at both ends, N = 30 items.
# Usage: Rscript tools/diagram-goldens/regression.R > tests/display/goldens/regression.txt
k <- 1:30
x <- 2 + (k - 1) * 10 / 29 + 0.05 * sin(7 * k)
y <- 3 + 0.9 * x - 0.11 * x^2 + 0.0045 * x^3 + 0.3 * cos(5 * k)
x <- as.numeric(sprintf("%.6f", x))
y <- as.numeric(sprintf("%.6f", y))
m <- (12 - 2) * 0.1 / 29
xs <- (2 - m) + (0:399) * ((12 + m) - (2 - m)) / 399
cat("# made by tools/diagram-goldens/regression.R (", R.version.string, ")\n", sep = "")
cat("x", sprintf("%.6f", x), "\n")
cat("y", sprintf("%.6f", y), "\n")
for (d in 1:3) {
  fit <- lm(y ~ poly(x, d, raw = TRUE))
  p <- predict(fit, newdata = data.frame(x = xs))
  cat("order", d, sprintf("%.6f", p), "\n")
}
