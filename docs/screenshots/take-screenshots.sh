#!/bin/sh
# Takes docs/screenshots/dab.png, fm.png, channels.png, window.png, channels-found.png,
# signal.png and station-info.png from the running program: starts the virtual
# driver service with the default scenario on a private socket and runs the screenshot
# tool (tests/ui/screenshots.cpp) on a virtual display. Needs xvfb-run.
#
#   docs/screenshots/take-screenshots.sh [BUILD_DIRECTORY]     (default: build)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
service=
cleanup() {
    [ -n "$service" ] && kill "$service" 2>/dev/null && wait "$service" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

"$build/bin/quandreld" --scenario "$root/platform/scenarios/default.json" \
    --socket "$work/driver.sock" >"$work/service.log" 2>&1 &
service=$!
tries=0
until grep -q "quandreld: ready on" "$work/service.log"; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$service" 2>/dev/null; then
        echo "the driver service did not start:" >&2
        cat "$work/service.log" >&2
        exit 1
    fi
    sleep 0.1
done

# A private home: the scans' station list file is not the user's.
HOME="$work" QUANDREL_SOCKET="$work/driver.sock" \
    xvfb-run -a -s "-screen 0 1366x768x24" \
    "$build/bin/velmora-screenshots" "$root/docs/screenshots" 2>"$work/radio.log" || {
    tail -n 30 "$work/radio.log" >&2
    exit 1
}
