#!/usr/bin/env bash
# Sets everything up, starts the virtual driver service with the default scenario (or the one
# VELMORA_SCENARIO names, or a capture VELMORA_REPLAY names) and opens the radio. With a real
# Velmora tuner and the maker's library, see README.md.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh"
bin=${VELMORA_BUILD_DIR:-$here/build}/bin

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    echo "error: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
    echo "The radio is a desktop program: run this command in a graphical session." >&2
    echo "Everything is built; the tests run without a display: ./test.sh" >&2
    exit 1
fi

# Our virtual driver service stands in for the maker's; it is started here unless one
# already answers on the socket.
if [[ -n ${QUANDREL_SOCKET:-} ]]; then
    socket=$QUANDREL_SOCKET
elif [[ -n ${XDG_RUNTIME_DIR:-} ]]; then
    socket=$XDG_RUNTIME_DIR/quandrel/driver.sock
else
    socket=/tmp/quandrel-$(id -u)/driver.sock
fi
# VELMORA_SCENARIO picks another scenario: a file, or a name in platform/scenarios
# (VELMORA_SCENARIO=captures puts the shipped off-air RDS captures on air). VELMORA_REPLAY=FILE
# plays a capture back as the tuner instead (VELMORA_REPLAY_OPTIONS="--speed 2 --loop").
scenario=${VELMORA_SCENARIO:-default}
[[ -f $scenario ]] || scenario=$here/platform/scenarios/${scenario%.json}.json
service_args=(--scenario "$scenario")
if [[ -n ${VELMORA_REPLAY:-} ]]; then
    # shellcheck disable=SC2206
    service_args=(--replay "$VELMORA_REPLAY" ${VELMORA_REPLAY_OPTIONS:-})
    [[ -n ${VELMORA_SCENARIO:-} ]] && service_args+=(--scenario "$scenario")
fi
service_pid=""
if ! "$bin/tunerctl" --socket "$socket" list >/dev/null 2>&1; then
    echo "==> Starting the virtual driver service (${VELMORA_REPLAY:-$(basename "$scenario")}) on $socket"
    "$bin/quandreld" "${service_args[@]}" --socket "$socket" &
    service_pid=$!
    trap '[[ -n $service_pid ]] && kill "$service_pid" 2>/dev/null || true' EXIT
    for _ in $(seq 50); do
        "$bin/tunerctl" --socket "$socket" list >/dev/null 2>&1 && break
        sleep 0.1
    done
fi

echo "==> Opening the radio (plug and unplug the simulated tuner with: $bin/tunerctl detach|attach velmora-0001)"
QUANDREL_SOCKET=$socket "$bin/velmora-radio"
