# What the scripts share. Sourcing it moves to the root of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

# The Debian 12 packages that the program needs, and those that only its tests do.
program_packages=(g++ cmake ninja-build libsqlite3-dev libpq-dev qt6-base-dev qt6-qpa-plugins libgl-dev
                  fonts-dejavu-core libkainjow-mustache-dev libgtest-dev libgmock-dev)
test_packages=(poppler-utils postgresql xvfb clang-format python3)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# install_packages PACKAGE...  installs those that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "have root install these packages first: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]  builds into build/PRESET; everything when no target is named.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
