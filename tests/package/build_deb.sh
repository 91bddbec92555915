#!/bin/bash
# build_deb.sh CPACK_CONFIG OUTPUT_DIR
# Builds the .deb from the configured and built tree into a fresh
# OUTPUT_DIR, where the other package checks pick it up.
set -eu

config=$1
out=$2

rm -rf "${out:?}"
mkdir -p "$out"
cpack --config "$config" -G DEB -B "$out"
debs=("$out"/*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    echo "cpack did not leave exactly one .deb in $out" >&2
    exit 1
fi
echo "built ${debs[0]}"
