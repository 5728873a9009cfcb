#!/usr/bin/env bash
# The whole test command against Qt 6 instead of Qt 5: installs Debian's Qt 6 packages where
# they are missing, builds into build-qt6/ with -DVELMORA_QT=6 and runs every test there.
# Ends with test.sh's summary line.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
export VELMORA_QT=6
export VELMORA_BUILD_DIR=${VELMORA_BUILD_DIR:-$here/build-qt6}
export VELMORA_CMAKE_ARGS="-DVELMORA_QT=6 ${VELMORA_CMAKE_ARGS:-}"
exec "$here/test.sh"
