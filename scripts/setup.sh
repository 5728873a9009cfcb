#!/usr/bin/env bash
# Installs what the radio needs on Debian 12 (only what is missing) and builds it into build/.
# With --fuzz-only it builds the libFuzzer programs (clang) into build-fuzz/ instead; with
# --package it also installs the tools that make and check the Debian packages. Used by
# run.sh, test.sh (--package), scripts/package.sh (--package) and fuzz/run.sh (--fuzz-only);
# safe to run again.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${VELMORA_BUILD_DIR:-$here/build}
fuzz_build_dir=${VELMORA_FUZZ_BUILD_DIR:-$here/build-fuzz}
build_program=true
build_fuzz=false
build_package=false
case ${1:-} in
    --fuzz-only) build_program=false; build_fuzz=true ;;
    --package) build_package=true ;;
esac

# desktop-file-utils and appstream validate the launcher entry and the metainfo; xvfb gives
# the install test an X server; zlib1g-dev writes compressed captures.
packages=(build-essential cmake ninja-build pkg-config qtbase5-dev qtbase5-dev-tools
          libqt5test5 fonts-liberation desktop-file-utils appstream dbus xvfb zlib1g-dev)
# qttools5-dev-tools (lupdate, lrelease) and qttools5-dev (the CMake package Qt5LinguistTools)
# build the translations; qttranslations5-l10n has Qt's own (dialog buttons and the like).
packages+=(qttools5-dev-tools qttools5-dev qttranslations5-l10n)
# librsvg2-bin (rsvg-convert) renders the application icon in the hicolor sizes.
packages+=(librsvg2-bin)
# libv4l-dev (libv4l2rds) decodes RDS blocks in a test beside our decoder, which must agree
# with it; only that test links it, the radio does not.
packages+=(libv4l-dev)
# libfuse3-dev builds the tests' fake Linux radio device (a FUSE file); fuse3 brings
# fusermount3, which mounts it for a user who is not root.
packages+=(libfuse3-dev fuse3)
# libasound2-dev: the driver service copies a USB FM stick's sound card to the speakers with ALSA
# (and its tests define the PCMs they play from and record to).
packages+=(libasound2-dev)
# VELMORA_QT=6 builds with Debian's Qt 6 instead (scripts/test-qt6.sh).
if [[ ${VELMORA_QT:-5} == 6 ]]; then
    packages+=(qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev)
fi
# dpkg-dev (dpkg-shlibdeps finds the packages' dependencies) and file (CPack picks with it
# the programs and libraries that dpkg-shlibdeps reads) make the Debian packages; lintian
# checks them.
if $build_package; then
    packages+=(dpkg-dev file lintian)
fi
# clang, libclang-rt-14-dev (libFuzzer and the sanitizer runtimes) and llvm (the symbolizer
# for readable reports) build and run the fuzzers.
if $build_fuzz; then
    packages+=(clang libclang-rt-14-dev llvm)
fi
missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ $status == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]})); then
    echo "==> Installing missing packages: ${missing[*]}"
    if [[ $(id -u) -eq 0 ]]; then
        sudo_cmd=()
    elif command -v sudo >/dev/null; then
        sudo_cmd=(sudo)
    else
        echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if $build_program; then
    echo "==> Building in $build_dir"
    cmake -S "$here" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${VELMORA_CMAKE_ARGS:-} >/dev/null
    cmake --build "$build_dir" -j "$(nproc)"
fi

if $build_fuzz; then
    echo "==> Building the fuzz targets in $fuzz_build_dir"
    cmake -S "$here" -B "$fuzz_build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ ${VELMORA_CMAKE_ARGS:-} >/dev/null
    cmake --build "$fuzz_build_dir" -j "$(nproc)"
fi
