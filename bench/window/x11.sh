#!/usr/bin/env bash
# The whole radio under X11 as a listener runs it: a private Xvfb, Qt's xcb platform, no
# OpenGL driver, against a private virtual driver service with the default scenario.
#  1. bench_window on xcb: CPU use and wake-ups of an empty main window, of the radio at rest
#     with a tuner, playing DAB (label and slideshow) and playing FM with RDS.
#  2. Peak memory (VmHWM): the program itself (build/bin/velmora-radio) started on a home
#     whose last station is Lumen Radio (DAB, 5C), then 88.8 MHz (FM), playing for SECONDS;
#     and an empty main window of the same size (bench_emptywindow) for as long.
#
#   bench/window/x11.sh [seconds, default 10]
#
# Needs Xvfb. The figures mean something only on a quiet machine: the load average is printed
# before and after.
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
bin=${VELMORA_BUILD_DIR:-$here/build}/bin
seconds=${1:-10}
export DISPLAY=:${BENCH_DISPLAY:-96}
export QT_QPA_PLATFORM=xcb
export QT_XCB_GL_INTEGRATION=none

command -v Xvfb >/dev/null || { echo "Xvfb is missing (apt-get install xvfb)" >&2; exit 2; }
for program in bench_window bench_emptywindow velmora-radio quandreld; do
    [[ -x $bin/$program ]] || { echo "no $bin/$program: build first" >&2; exit 2; }
done
if [[ -e /tmp/.X11-unix/X${DISPLAY#:} ]]; then
    echo "display $DISPLAY is in use; choose another with BENCH_DISPLAY" >&2
    exit 2
fi

work=$(mktemp -d)
pids=()
cleanup() {
    local status=$?
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

Xvfb "$DISPLAY" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${DISPLAY#:} ]] && break; sleep 0.1; done

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "== CPU and wake-ups on xcb ($seconds s each)"
"$bin/bench_window" "$seconds"

# A home whose station list holds the two stations, and whose settings name the last one.
# The station file is a big-endian count, the JSON text and a zero byte.
home_with_last() {
    local home=$1 last=$2
    mkdir -p "$home/.config/velmora" "$home/run"
    chmod 700 "$home/run"
    local json='{"d":[{"E":"Brightwater Mux","F":178352,"L":[[0,"d210",1,[1],"Lumen Radio"]]}],"r":[[88800,""]]}'
    local length=$(( ${#json} + 1 ))
    {
        printf "\\x$(printf %02x $((length >> 24 & 255)))\\x$(printf %02x $((length >> 16 & 255)))"
        printf "\\x$(printf %02x $((length >> 8 & 255)))\\x$(printf %02x $((length & 255)))"
        printf '%s' "$json"
        printf '\0'
    } > "$home/.radio_stations.json"
    printf '[stations]\nlast=%s\n' "$last" > "$home/.config/velmora/radio.conf"
}

socket=$work/driver.sock
"$bin/quandreld" --scenario "$here/platform/scenarios/default.json" --socket "$socket" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do "$bin/tunerctl" --socket "$socket" list >/dev/null 2>&1 && break; sleep 0.1; done

echo "== peak memory, playing $seconds s"
mkdir -p "$work/empty-run" && chmod 700 "$work/empty-run"
XDG_RUNTIME_DIR=$work/empty-run "$bin/bench_emptywindow" "$seconds" | sed 's/^/empty main window:                 /'
for case in "DAB, Lumen Radio:dab:178352:d210" "FM, 88.8 MHz:fm:88800"; do
    name=${case%%:*}
    home=$work/home-${case#*:}
    home=${home//:/-}
    home_with_last "$home" "${case#*:}"
    HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run QUANDREL_SOCKET=$socket \
        DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent "$bin/velmora-radio" >/dev/null 2>&1 &
    radio=$!
    pids+=($radio)
    sleep $((seconds + 5))
    printf '%-34s %s\n' "radio, $name:" "$(grep VmHWM /proc/$radio/status | tr -s ' \t' ' ')"
    kill "$radio"
    wait "$radio" 2>/dev/null || true
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
