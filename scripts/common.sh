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
