# shellcheck shell=bash
# What the scripts share. Source it; it changes to the root of the repository.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# LANTERNVALE_PRESET chooses the CMake preset that programs are built in and run from.
preset=${LANTERNVALE_PRESET:-release}
bin=$PWD/build/$preset/bin

# A compiler may take a gigabyte, so memory limits the jobs as well as cores. LANTERNVALE_JOBS overrides both.
jobs=${LANTERNVALE_JOBS:-$(awk -v cores="$(nproc)" \
    '/MemTotal/ { fit = int($2 / 1048576); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' /proc/meminfo)}

# g++ 12's leak check guesses the bounds of a loaded library's thread-local block, and crashes on a bad guess.
# Without the guess those blocks are still scanned, as the loader's own allocations.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_stack_use_after_return=1:intercept_tls_get_addr=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/leaks.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:suppressions=$PWD/tests/races.supp}

say() { printf '==> %s\n' "$*" >&2; }
as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

# install_packages [checks]: installs what scripts/packages.txt lists and the machine lacks.
# The packages below "[checks]" are left out unless they are asked for.
install_packages() {
    local wanted installed missing
    wanted=$(awk -v all="${1:-}" '/^\[checks\]/ && !all { exit } /^[a-z]/' scripts/packages.txt | sort -u)
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    say "Installing ${#missing[@]} packages"
    update_package_lists
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$apt_lock_wait" install -y \
        --no-install-recommends "${missing[@]}" >&2
}

# Another apt at work (an upgrade, a second set-up) holds its locks for a while: wait up to five minutes for them.
apt_lock_wait=300

# apt waits for the dpkg lock when told to, but "apt-get update" gives up on the lists' lock at once, so that is tried
# again while another apt holds it.
update_package_lists() {
    local log waited=0
    log=$(mktemp)
    until as_root apt-get update 2>&1 | tee "$log" >&2; do
        if ! grep -q "Could not get lock" "$log" || ((waited >= apt_lock_wait)); then
            rm -f "$log"
            return 1
        fi
        ((waited)) || say "Waiting for another apt to finish"
        sleep 5
        ((waited += 5))
    done
    rm -f "$log"
}

# The update's tests and benchmark run an nginx of their own. Debian's package is unpacked into build/ and not installed,
# which would start a server on port 80.
fetch_nginx() {
    [[ -x build/nginx/usr/sbin/nginx || -x /usr/sbin/nginx ]] && return
    say "Fetching nginx"
    mkdir -p build/nginx
    # Run by root, apt fetches as its sandbox user, who may not reach a checkout in a private home such as /root; apt then
    # warns and fetches as root after all. Fetching as root from the start does the same without the warning.
    download_nginx() { apt-get -o APT::Sandbox::User=root download nginx; }
    (cd build/nginx && { download_nginx || { update_package_lists && download_nginx; }; } >&2 && dpkg -x nginx_*.deb .) ||
        say "No nginx: what needs it is skipped"
}

# build_in PRESET [TARGET...]
build_in() {
    local name=$1
    shift
    say "Building ${*:-everything} ($name)"
    [[ -f build/$name/build.ninja ]] || cmake --preset "$name" --log-level=WARNING >/dev/null
    ninja -C "build/$name" -j "$jobs" "$@" >&2
}

# build [TARGET...]
build() { build_in "$preset" "$@"; }

# Fills build/content and build/packed. Every preset uses the same ones, made by the optimised tools.
make_content() {
    build_in release lanternvale-content lanternvale-pack
    say "Making and packing the content"
    build/release/bin/lanternvale-content -j "$jobs" >&2
    build/release/bin/lanternvale-pack >&2
}
