# R's quakes data set (1,000 earthquakes near Fiji since 1964) as CSV:
#   Rscript tools/quakesconv/quakes.R tools/quakesconv/source/quakes.csv
args <- commandArgs(trailingOnly = TRUE)
write.csv(datasets::quakes, args[1], row.names = FALSE)
