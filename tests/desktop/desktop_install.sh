#!/usr/bin/env bash
# Installs the build in $1 into a temporary prefix and checks what a desktop gets: the
# program that finds its device library beside it, the launcher entry, the icon and the
# metainfo, each valid, and a program that starts.
set -uo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'kill "$radio_pid" 2>/dev/null; rm -rf "$work"' EXIT
radio_pid=""
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; fail "cmake --install"; exit 1; }

for file in bin/velmora-radio lib/velmora-radio/velmora-radio lib/velmora-radio/lib/libquandrel.so \
            share/applications/velmora-radio.desktop share/icons/hicolor/scalable/apps/velmora-radio.svg \
            share/metainfo/org.velmora.radio.metainfo.xml; do
    [[ -e $prefix/$file ]] || fail "not installed: $file"
done

# The launcher names the installed program and icon.
grep -qx 'Exec=velmora-radio' "$prefix/share/applications/velmora-radio.desktop" || fail "Exec line"
grep -qx 'Icon=velmora-radio' "$prefix/share/applications/velmora-radio.desktop" || fail "Icon line"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/velmora-radio.desktop" || fail "desktop-file-validate"
else
    echo "desktop-file-validate not installed: entry not validated"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/org.velmora.radio.metainfo.xml" \
        || fail "appstreamcli validate"
else
    echo "appstreamcli not installed: metainfo not validated"
fi

# The installed program starts and keeps running without a driver service.
mkdir -m 700 "$work/home" "$work/run"
HOME=$work/home XDG_RUNTIME_DIR=$work/run QUANDREL_SOCKET=$work/run/none.sock \
    "$prefix/bin/velmora-radio" >"$work/radio.log" 2>&1 &
radio_pid=$!
sleep 2
if kill -0 "$radio_pid" 2>/dev/null; then
    # Started through the link in bin/, it loads the device library from its own lib/ folder.
    library=$(awk '/libquandrel.so/ {print $6; exit}' "/proc/$radio_pid/maps")
    [[ $library == "$(readlink -f "$prefix/lib/velmora-radio/lib/libquandrel.so")" ]] \
        || fail "libquandrel.so loaded from '$library'"
    kill "$radio_pid"
    wait "$radio_pid" 2>/dev/null
else
    wait "$radio_pid"
    fail "the installed program ended at once (status $?): $(cat "$work/radio.log")"
fi
radio_pid=""

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "installed tree complete and valid"
