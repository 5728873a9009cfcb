#!/usr/bin/env bash
# Installs the build in $1 into a temporary prefix and checks what a desktop gets: the
# program that finds its device library beside it, the launcher entry, the icon and the
# metainfo, each valid, and a program that starts, on X11 without an OpenGL driver.
set -uo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'kill "$radio_pid" "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
radio_pid=""
xvfb_pid=""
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

# On an X server it loads no OpenGL driver: it draws without one (a driver such as Mesa's
# software renderer would cost over 50 MB for nothing).
if command -v Xvfb >/dev/null; then
    # Xvfb picks a free display and writes its number once it is ready.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    display=""
    for _ in $(seq 100); do
        display=$(tr -dc 0-9 <"$work/display")
        [[ -n $display ]] && break
        sleep 0.1
    done
    if [[ -z $display ]]; then
        fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    else
        DISPLAY=:$display QT_QPA_PLATFORM=xcb HOME=$work/home XDG_RUNTIME_DIR=$work/run \
            QUANDREL_SOCKET=$work/run/none.sock "$prefix/bin/velmora-radio" >"$work/radio-x11.log" 2>&1 &
        radio_pid=$!
        # The platform plugin is in once the window system is reached; a GL driver would
        # be loaded right then.
        for _ in $(seq 100); do
            grep -q libQt5XcbQpa "/proc/$radio_pid/maps" 2>/dev/null && break
            sleep 0.1
        done
        sleep 1
        if kill -0 "$radio_pid" 2>/dev/null; then
            drivers=$(awk '$6 ~ /\/dri\/|libLLVM|libGLX_mesa/ {print $6}' "/proc/$radio_pid/maps" | sort -u)
            [[ -z $drivers ]] || fail "OpenGL driver loaded on X11: $(echo $drivers)"
            kill "$radio_pid"
            wait "$radio_pid" 2>/dev/null
        else
            wait "$radio_pid"
            fail "the program ended at once on X11 (status $?): $(cat "$work/radio-x11.log")"
        fi
        radio_pid=""
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
else
    fail "Xvfb is not installed (scripts/setup.sh installs it): the program was not started on X11"
fi

if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
fi
echo "installed tree complete and valid"
