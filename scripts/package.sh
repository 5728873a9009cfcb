#!/usr/bin/env bash
# Builds the Debian packages velmora-radio and velmora-radio-simulator into build/packages/:
# sets up and builds first (scripts/setup.sh --package), then packs that build with CPack.
# Install them with `sudo apt install ./build/packages/velmora-radio*.deb`.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${VELMORA_BUILD_DIR:-$here/build}
"$here/scripts/setup.sh" --package

echo "==> Packing $build_dir into $build_dir/packages"
rm -f "$build_dir"/packages/*.deb
log=$(mktemp)
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    exit 1
fi
rm -f "$log"
ls -1 "$build_dir"/packages/*.deb
