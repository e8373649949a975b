#!/usr/bin/env bash
# Remakes the overlay goldens of tests/processing/goldens from the inputs
# alone: the world sample and the grid of the built system directory, and
# the test layers imported by the built tarvo-batch.
# usage: tools/ovlcheck/goldens.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
sys=$build/sysdir
out=$root/tests/processing/goldens
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/tests/processing/fixtures/world_lines.dat" "$work/LINES.DAT"
cp "$root/tests/processing/fixtures/world_points.dat" "$work/POINTS.DAT"
cp "$sys/TARVO.MEN" "$work/"
printf '%s\n' 'menu "Import" "Geographic data (standard text)"' 'reply "LINES"' 'reply "LINES"' \
  'menu "Import" "Geographic data (standard text)"' 'reply "POINTS"' 'reply "POINTS"' > "$work/s.tbs"
(cd "$work" && TARVO_SYSDIR=$sys QT_QPA_PLATFORM=offscreen "$build/tarvo-batch" --transcript t.txt s.tbs >/dev/null 2>&1)
mkdir -p "$out"
check=$root/tools/ovlcheck/ovlcheck.py
/usr/bin/python3 "$check" golden pntpol "$work/POINTS.GEO" "$sys/WORLD.GEO" "$out/world_pntpol.txt"
/usr/bin/python3 "$check" golden segpol "$work/LINES.GEO" "$sys/WORLD.GEO" "$out/world_segpol.txt"
/usr/bin/python3 "$check" golden polpol "$sys/WORLD.GEO" "$sys/GRID10.GEO" "$out/world_polpol.txt"
/usr/bin/python3 "$check" golden polpol-union "$sys/WORLD.GEO" "$sys/GRID10.GEO" "$out/world_polpol_union.txt"
/usr/bin/python3 "$check" golden cells "$sys/WORLD.GEO" "$sys/GRID10.GEO" "$out/world_cells.txt"
