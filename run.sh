#!/usr/bin/env bash
# Sets everything up, starts the virtual driver service with the default scenario (or the one
# VELMORA_SCENARIO names, or a capture VELMORA_REPLAY names) and opens the radio. With a real
# Velmora tuner and the maker's library, see README.md.
#   ./run.sh --v4l2 [PATH]   the service serves a Linux radio device (a USB FM stick) instead
#                            of the simulated tuner: PATH (/dev/radio0), or every one that
#                            comes and goes (auto) when no PATH is given.
set -euo pipefail

v4l2=""
while (($#)); do
    case $1 in
        --v4l2)
            if (($# > 1)) && [[ $2 != -* ]]; then
                v4l2=$2
                shift
            else
                v4l2=auto
            fi
            ;;
        -h|--help)
            sed -n '2,8s/^# \{0,1\}//p' "$0"
            exit 0
            ;;
        *)
            echo "error: unknown option '$1' (./run.sh [--v4l2 [PATH]])" >&2
            exit 2
            ;;
    esac
    shift
done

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
if [[ -n $v4l2 ]]; then
    service_args=(--v4l2 "$v4l2")
    if "$bin/tunerctl" --socket "$socket" list >/dev/null 2>&1; then
        echo "error: a driver service already answers on $socket; stop it to serve the radio device" >&2
        echo "(systemctl --user stop velmora-radio-simulator, if it is the installed simulator)." >&2
        exit 1
    fi
fi
service_pid=""
if ! "$bin/tunerctl" --socket "$socket" list >/dev/null 2>&1; then
    if [[ -n $v4l2 ]]; then
        echo "==> Starting the driver service on the radio device ($v4l2) on $socket"
    else
        echo "==> Starting the virtual driver service (${VELMORA_REPLAY:-$(basename "$scenario")}) on $socket"
    fi
    "$bin/quandreld" "${service_args[@]}" --socket "$socket" &
    service_pid=$!
    trap '[[ -n $service_pid ]] && kill "$service_pid" 2>/dev/null || true' EXIT
    for _ in $(seq 50); do
        "$bin/tunerctl" --socket "$socket" list >/dev/null 2>&1 && break
        sleep 0.1
    done
fi

if [[ -n $v4l2 ]]; then
    echo "==> Opening the radio on the radio device (the tuners served: $bin/tunerctl list)"
else
    echo "==> Opening the radio (plug and unplug the simulated tuner with: $bin/tunerctl detach|attach velmora-0001)"
fi
QUANDREL_SOCKET=$socket "$bin/velmora-radio"
