#!/bin/sh
# Rebuilds tests/graphics/linax4_goldens.txt with gfortran from the cases.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
gfortran -O0 -o "$tmp/linax4" "$here/linax4.f90"
{
  echo "# made by tools/axes-goldens/gen.sh: case, then STEP NINC NLAB ISTART NEXP LABFMT SCALE NUMCH NBLK NMED |labels"
  while read -r line; do
    echo "$line"
    echo "$line" | "$tmp/linax4"
  done < "$here/cases.txt"
} > "$here/../../tests/graphics/linax4_goldens.txt"
rm -rf "$tmp"
