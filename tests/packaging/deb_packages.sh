#!/usr/bin/env bash
# Builds the Debian packages from the build in $1 (cpack) and checks them as a machine gets
# them: the version of the changelog $2, lintian without errors or warnings, dependencies
# that this machine meets, an install into a private root (never this machine's own), the
# installed program finding its device library by its run path and talking to the installed
# driver service started as its user service starts it, every installed scenario loading,
# and a purge that leaves nothing behind.
set -uo pipefail
build_dir=$1
changelog=$2
work=$(mktemp -d)
service_pids=()
radio_pid=""
cleanup() {
    [[ -n $radio_pid ]] && kill "$radio_pid" 2>/dev/null
    for pid in "${service_pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
finish() {
    if ((failures)); then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "packages build, pass lintian, install, run and purge cleanly"
    exit 0
}

for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-checkbuilddeps dpkg-parsechangelog lintian readelf; do
    command -v "$tool" >/dev/null || { fail "$tool is missing (scripts/setup.sh --package installs it)"; finish; }
done

# --- Build -------------------------------------------------------------------------------
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    fail "cpack"
    finish
fi
radio_deb=$(echo "$work"/packages/velmora-radio_*.deb)
simulator_deb=$(echo "$work"/packages/velmora-radio-simulator_*.deb)
for deb in "$radio_deb" "$simulator_deb"; do
    [[ -f $deb ]] || { fail "not built: $deb ($(ls "$work/packages"))"; finish; }
done

# --- Control fields ----------------------------------------------------------------------
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
field() { dpkg-deb -f "$1" "$2"; }
for deb in "$radio_deb" "$simulator_deb"; do
    name=$(field "$deb" Package)
    [[ $(field "$deb" Version) == "$version" ]] \
        || fail "$name has version $(field "$deb" Version), the changelog $version"
    [[ $(field "$deb" Section) == sound && $(field "$deb" Priority) == optional ]] \
        || fail "$name: section '$(field "$deb" Section)', priority '$(field "$deb" Priority)'"
    [[ -n $(field "$deb" Homepage) && -n $(field "$deb" Maintainer) ]] || fail "$name: no homepage or maintainer"
    # The dependencies dpkg-shlibdeps found: the C library and Qt (5 or 6) at least.
    depends=$(field "$deb" Depends)
    [[ $depends == *libc6* && ($depends == *libqt5core5a* || $depends == *libqt6core6*) ]] \
        || fail "$name depends on: $depends"
done
[[ $(field "$radio_deb" Depends) == *libqt[56]widgets[56]* ]] || fail "velmora-radio does not depend on Qt widgets"
[[ $(field "$simulator_deb" Depends) == *"velmora-radio (= $version)"* ]] \
    || fail "the simulator does not depend on velmora-radio $version: $(field "$simulator_deb" Depends)"

# --- Lintian -----------------------------------------------------------------------------
if ! lintian --fail-on error,warning "$radio_deb" "$simulator_deb" >"$work/lintian.log" 2>&1; then
    fail "lintian reports errors or warnings:"
    cat "$work/lintian.log"
fi

# --- Dependencies this machine meets (everything but the packages themselves) ------------
for deb in "$radio_deb" "$simulator_deb"; do
    outside=$(field "$deb" Depends | tr ',' '\n' | sed 's/^ *//' | grep -v '^velmora-radio' | paste -sd, -)
    dpkg-checkbuilddeps -d "$outside" /dev/null || fail "$(field "$deb" Package): dependencies not met here"
done

# --- Install into a private root ----------------------------------------------------------
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The private root has no other packages: dependencies were checked against this machine above.
in_root=(dpkg --root="$root" --force-not-root --force-depends --log=/dev/null)
if ! "${in_root[@]}" -i "$radio_deb" "$simulator_deb" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    fail "dpkg -i into $root"
    finish
fi
"${in_root[@]}" --verify velmora-radio velmora-radio-simulator || fail "installed files differ from the packages"

# Each file where its package put it.
while read -r package path; do
    [[ -e $root$path || -L $root$path ]] || { fail "$package: $path not installed"; continue; }
    owner=$("${in_root[@]}" -S "$path" 2>/dev/null | cut -d: -f1)
    [[ $owner == "$package" ]] || fail "$path belongs to '$owner', not $package"
done <<'EOF'
velmora-radio /usr/bin/velmora-radio
velmora-radio /usr/lib/velmora-radio/velmora-radio
velmora-radio /usr/lib/velmora-radio/lib/libquandrel.so
velmora-radio /usr/share/applications/velmora-radio.desktop
velmora-radio /usr/share/metainfo/org.velmora.radio.metainfo.xml
velmora-radio /usr/share/icons/hicolor/scalable/apps/velmora-radio.svg
velmora-radio /usr/share/icons/hicolor/16x16/apps/velmora-radio.png
velmora-radio /usr/share/icons/hicolor/22x22/apps/velmora-radio.png
velmora-radio /usr/share/icons/hicolor/24x24/apps/velmora-radio.png
velmora-radio /usr/share/icons/hicolor/32x32/apps/velmora-radio.png
velmora-radio /usr/share/icons/hicolor/48x48/apps/velmora-radio.png
velmora-radio /usr/share/icons/hicolor/64x64/apps/velmora-radio.png
velmora-radio /usr/share/icons/hicolor/128x128/apps/velmora-radio.png
velmora-radio /usr/share/icons/hicolor/256x256/apps/velmora-radio.png
velmora-radio /usr/share/man/man1/velmora-radio.1.gz
velmora-radio /usr/share/doc/velmora-radio/copyright
velmora-radio /usr/share/doc/velmora-radio/changelog.Debian.gz
velmora-radio-simulator /usr/bin/tunerctl
velmora-radio-simulator /usr/lib/velmora-radio/quandreld
velmora-radio-simulator /usr/lib/systemd/user/velmora-radio-simulator.service
velmora-radio-simulator /usr/share/velmora-radio/scenarios/default.json
velmora-radio-simulator /usr/share/man/man1/quandreld.1.gz
velmora-radio-simulator /usr/share/man/man1/tunerctl.1.gz
velmora-radio-simulator /usr/share/doc/velmora-radio-simulator/copyright
velmora-radio-simulator /usr/share/doc/velmora-radio-simulator/changelog.Debian.gz
EOF

# --- The installed programs, run from the root --------------------------------------------
program=$root/usr/lib/velmora-radio/velmora-radio
library=$root/usr/lib/velmora-radio/lib/libquandrel.so
# The device library comes from the program's private folder through its run path alone.
[[ $(readelf -d "$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p') == '$ORIGIN/lib' ]] \
    || fail "run path of the program: $(readelf -d "$program" | grep -E 'RPATH|RUNPATH')"
resolved=$(env -u LD_LIBRARY_PATH ldd "$program" | awk '$1 == "libquandrel.so" {print $3}')
[[ $resolved == "$library" ]] || fail "ldd resolves libquandrel.so to '$resolved'"
env -u LD_LIBRARY_PATH ldd "$program" "$root/usr/lib/velmora-radio/quandreld" "$root/usr/bin/tunerctl" \
    | grep 'not found' && fail "libraries not found"
upstream_version=${version%-*}
[[ $(env -u LD_LIBRARY_PATH "$root/usr/bin/velmora-radio" --version) == "velmora-radio $upstream_version" ]] \
    || fail "velmora-radio --version says '$(env -u LD_LIBRARY_PATH "$root/usr/bin/velmora-radio" --version 2>&1)'"

# start_service LOG ARGUMENT...: starts the installed driver service; waits until it serves
# (returns 0) or ends (returns 1). Its pid is the last of service_pids.
start_service() {
    local log=$1
    shift
    env -u LD_LIBRARY_PATH -u QUANDREL_SOCKET XDG_RUNTIME_DIR="$work/run" "$@" >"$log" 2>&1 &
    service_pids+=($!)
    for _ in $(seq 600); do
        grep -q '^quandreld: ready on' "$log" && return 0
        kill -0 "${service_pids[-1]}" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}
mkdir -m 700 "$work/run" "$work/home"

# Every installed scenario loads, with the files it names.
for scenario in "$root"/usr/share/velmora-radio/scenarios/*.json; do
    name=$(basename "$scenario" .json)
    if start_service "$work/$name.log" "$root/usr/lib/velmora-radio/quandreld" \
                     --scenario "$scenario" --socket "$work/run/$name.sock"; then
        kill "${service_pids[-1]}"
    else
        fail "the installed scenario $name does not load: $(cat "$work/$name.log")"
    fi
done

# The user service's command, with the root before /usr and %t the runtime folder: the
# service must come up where the device library looks without QUANDREL_SOCKET.
unit=$root/usr/lib/systemd/user/velmora-radio-simulator.service
exec_start=$(sed -n 's/^ExecStart=//p' "$unit")
[[ $exec_start == /usr/lib/velmora-radio/quandreld\ * ]] || fail "the user service starts '$exec_start'"
# What it serves is QUANDRELD_ARGS: the default scenario, unless the listener's environment
# file (a radio device: --v4l2 auto) says otherwise.
service_args=$(sed -n 's/^Environment="QUANDRELD_ARGS=\(.*\)"$/\1/p' "$unit")
[[ $service_args == "--scenario /usr/share/velmora-radio/scenarios/default.json" ]] \
    || fail "the user service serves '$service_args'"
grep -qx 'EnvironmentFile=-%E/velmora-radio/quandreld.env' "$unit" || fail "the user service reads no file of the listener's"
exec_start=${exec_start//\$QUANDRELD_ARGS/$service_args}
read -ra command <<<"$(sed "s#%t#$work/run#g; s#\(^\| \)/usr/#\1$root/usr/#g" <<<"$exec_start")"
socket=$work/run/quandrel/driver.sock
if ! start_service "$work/unit.log" "${command[@]}"; then
    fail "the user service's command did not start: $(cat "$work/unit.log")"
    finish
fi
grep -q "ready on $socket " "$work/unit.log" || fail "the user service serves elsewhere: $(cat "$work/unit.log")"
tuners=$(env -u QUANDREL_SOCKET XDG_RUNTIME_DIR="$work/run" "$root/usr/bin/tunerctl" list 2>&1)
[[ $tuners == *velmora-0001* ]] || fail "tunerctl list from the root: $tuners"

# The installed radio, started through its link in /usr/bin, connects to that service.
env -u LD_LIBRARY_PATH -u QUANDREL_SOCKET HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/velmora-tests QT_QPA_PLATFORM=offscreen \
    "$root/usr/bin/velmora-radio" >"$work/radio.log" 2>&1 &
radio_pid=$!
# A connected stream socket on the service's path (state 03 in /proc/net/unix) is the radio.
connected=false
for _ in $(seq 300); do
    if awk -v path="$socket" '$6 == "03" && $8 == path {found = 1} END {exit !found}' /proc/net/unix; then
        connected=true
        break
    fi
    kill -0 "$radio_pid" 2>/dev/null || break
    sleep 0.1
done
if $connected; then
    loaded=$(awk '/libquandrel.so/ {print $6; exit}' "/proc/$radio_pid/maps")
    [[ $loaded == "$library" ]] || fail "the running radio loaded libquandrel.so from '$loaded'"
else
    fail "the installed radio did not connect to the installed service: $(cat "$work/radio.log")"
fi
kill "$radio_pid" 2>/dev/null
wait "$radio_pid" 2>/dev/null
radio_pid=""
for pid in "${service_pids[@]}"; do kill "$pid" 2>/dev/null; done
wait 2>/dev/null
service_pids=()

# --- Purge: nothing of either package stays ----------------------------------------------
"${in_root[@]}" --purge velmora-radio-simulator velmora-radio >"$work/purge.log" 2>&1 \
    || { cat "$work/purge.log"; fail "dpkg --purge"; }
left=$(cd "$root" && find . -mindepth 1 ! -path ./var ! -path ./var/lib ! -path './var/lib/dpkg*')
[[ -z $left ]] || fail "left after the purge: $left"
"${in_root[@]}" -s velmora-radio >/dev/null 2>&1 && fail "velmora-radio still known to dpkg after the purge"

finish
