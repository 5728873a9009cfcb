#!/usr/bin/env bash
# The whole radio started on the largest real station list: the 38 DAB ensembles of Band
# III with 32 services each, 410 FM stations and 50 favourites, in the indented form the
# program writes and without the indentation, beside an empty list. For each start: the
# time from the start of the process to its main window being mapped under a private Xvfb,
# its CPU time (user and system) and its peak memory (VmHWM), both read half a second after
# the window mapped. No driver service runs: the radio starts without a tuner.
#
#   bench/stations/whole-program.sh [runs per list, default 3]
#
# Uses build/bin/velmora-radio (or $VELMORA_RADIO), the display :$BENCH_DISPLAY (default 97)
# and a temporary home per list. Needs Xvfb, xdotool and python3. Prints the load average
# before and after: the figures mean something only on a quiet machine.
set -euo pipefail

here=$(cd "$(dirname "$0")/../.." && pwd)
program=${VELMORA_RADIO:-$here/build/bin/velmora-radio}
runs=${1:-3}
export DISPLAY=:${BENCH_DISPLAY:-97}

for tool in Xvfb xdotool python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool python3)" >&2; exit 2; }
done
[[ -x $program ]] || { echo "no program at $program: build first" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
radio_pid=
cleanup() {
    local status=$?
    [[ -n $radio_pid ]] && kill "$radio_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
    exit "$status"
}
trap cleanup EXIT

# The lists, each in a home of its own. The station file is a big-endian count, the JSON
# text and a zero byte.
mkdir -p "$work/empty" "$work/indented" "$work/compact" "$work/run"
chmod 700 "$work/run"
python3 - "$work" <<'EOF'
import json, random, struct, sys
random.seed(1)
band3 = [174928, 176640, 178352, 180064, 181936, 183648, 185360, 187072, 188928, 190640,
         192352, 194064, 195936, 197648, 199360, 201072, 202928, 204640, 206352, 208064,
         209936, 211648, 213360, 215072, 216928, 218640, 220352, 222064, 223936, 225648,
         227360, 229072, 230784, 232496, 234208, 235776, 237488, 239200]
ensembles = []
for e, frequency in enumerate(band3):
    services = [[s, format(0xd000 + e * 64 + s, 'x'), 1, [random.randint(1, 60000)], "Service %d-%d" % (e, s)]
                for s in range(32)]
    ensembles.append({"E": "Ensemble %d" % e, "F": frequency, "L": services})
stations = [[87500 + i * 50, "FM %d" % i] for i in range(410)]
favourites = [[band3[i], format(0xd000 + i * 64 + i, 'x')] for i in range(25)] + [[87500 + i * 800] for i in range(25)]
document = {"d": ensembles, "favourites": favourites, "r": stations}
for name, text in (("indented", json.dumps(document, indent=4, ensure_ascii=False) + "\n"),
                   ("compact", json.dumps(document, separators=(",", ":"), ensure_ascii=False))):
    data = text.encode()
    with open("%s/%s/.radio_stations.json" % (sys.argv[1], name), "wb") as f:
        f.write(struct.pack(">I", len(data) + 1) + data + b"\0")
EOF

if [[ -e /tmp/.X${DISPLAY#:}-lock ]] || xdotool getmouselocation >/dev/null 2>&1; then
    echo "the display $DISPLAY is in use: set BENCH_DISPLAY to a free number" >&2
    exit 2
fi
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for ((try = 0; ; ++try)); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    if ((try == 50)) || ! kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "Xvfb did not start on $DISPLAY" >&2
        exit 1
    fi
    sleep 0.1
done

now() { date +%s%N; }

# One start: prints "mapped-ms cpu-ms peak-kB".
measure() {
    local home=$1 start mapped ticks peak
    cp -a "$home/.radio_stations.json" "$work/saved" 2>/dev/null || true
    start=$(now)
    HOME=$home XDG_RUNTIME_DIR=$work/run QUANDREL_SOCKET=$work/none.sock "$program" >"$work/radio.log" 2>&1 &
    radio_pid=$!
    until xdotool search --onlyvisible --pid "$radio_pid" >/dev/null 2>&1; do
        if ! kill -0 "$radio_pid" 2>/dev/null; then
            wait "$radio_pid"
            echo "the radio ended (status $?) before its window was mapped:" >&2
            tail -n 5 "$work/radio.log" >&2
            exit 1
        fi
        if (( ($(now) - start) / 1000000 > 30000 )); then
            echo "the window did not map within 30 s" >&2
            exit 1
        fi
        sleep 0.01
    done
    mapped=$(now)
    sleep 0.5
    ticks=$(awk '{print $14 + $15}' "/proc/$radio_pid/stat")
    peak=$(awk '/^VmHWM/ {print $2}' "/proc/$radio_pid/status")
    kill "$radio_pid"
    wait "$radio_pid" 2>/dev/null || true
    radio_pid=
    # A later start reads the same list.
    [[ -f $work/saved ]] && mv "$work/saved" "$home/.radio_stations.json"
    echo "$(( (mapped - start) / 1000000 )) $(( ticks * 1000 / $(getconf CLK_TCK) )) $peak"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for list in empty indented compact; do
    size=$(stat -c %s "$work/$list/.radio_stations.json" 2>/dev/null || echo 0)
    results=()
    for ((run = 1; run <= runs; ++run)); do
        results+=("$(measure "$work/$list")")
    done
    printf '%s\n' "${results[@]}" | awk -v list="$list" -v size="$size" '
        { mapped[NR] = $1; cpu[NR] = $2; peak[NR] = $3 }
        END {
            line = sprintf("%-9s %9d bytes:", list, size)
            for (i = 1; i <= NR; ++i)
                line = line sprintf("  %.2f s %.2f s CPU %.1f MB", mapped[i] / 1000, cpu[i] / 1000, peak[i] / 1024)
            print line
        }'
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
