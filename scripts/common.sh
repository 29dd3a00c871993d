# Shared by the other scripts. Sourced, not run.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '== %s\n' "$*" >&2; }

# install_missing_packages [MORE PACKAGES]
install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/packages.txt") "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() (
    cd "$root"
    say "Building ${2:-everything} ($1)"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" ${2:+--target "$2"} >&2
)

# format [CLANG-FORMAT OPTIONS]
format() {
    find "$root"/{src,tests,tools} \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 -r -n 32 -P "$(nproc)" clang-format "$@"
}

# side_by_side NAME COMMAND [NAME COMMAND]...: runs the COMMANDs at once, each in a subshell that stops at its first
# failure, with its output in a log of its own. Each log is shown whole as its command ends, so that none runs into
# another, and the call fails once all have ended if any failed, naming them.
side_by_side() {
    local logs name status waited started=$SECONDS failed=()
    local -A running=()
    logs=$(mktemp -d)
    # Whatever stops this shell stops them too.
    trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$logs"' EXIT
    while (($#)); do
        # The status is written by a shell that goes on, of one that stops: under ||, set -e would not stop it.
        (
            set +e
            (
                set -e
                eval "$2"
            ) >"$logs/$1" 2>&1
            echo $? >"$logs/$1.status"
        ) &
        running[$1]=1
        shift 2
    done
    while ((${#running[@]})); do
        waited=0
        wait -n 2>/dev/null || waited=$?
        for name in "${!running[@]}"; do
            if [[ ! -f $logs/$name.status ]]; then
                ((waited == 127)) || continue # Still running, as some job is.
                echo "(killed)" >>"$logs/$name"
                echo 1 >"$logs/$name.status"
            fi
            unset "running[$name]"
            status=$(<"$logs/$name.status")
            ((status == 0)) || failed+=("$name")
            say "$name $( ((status)) && echo "failed (status $status)" || echo passed) after $((SECONDS - started)) s:"
            cat "$logs/$name"
        done
    done
    trap - EXIT
    rm -rf "$logs"
    ((${#failed[@]} == 0)) || { say "Failed: ${failed[*]}"; return 1; }
}
