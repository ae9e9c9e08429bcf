# Shared by the scripts, which source it. Messages go to standard error, to leave the programs' output alone.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages NAME...: installs those that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: please install the equivalents of scripts/packages.txt yourself." >&2
        return
    fi
    local installed package missing=() sudo=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n')
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -q >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" >&2 </dev/null
}

packages_to_play() { awk '!/^#/ && NF == 1 { print $1 }' "$root/scripts/packages.txt"; }
packages_to_test() { awk '!/^#/ { print $1 }' "$root/scripts/packages.txt"; }

# A compiler can take most of a gigabyte, so memory limits the jobs as well as the cores do.
jobs=$(awk -v cores="$(nproc)" '/MemTotal/ { n = int($2 / 900000); print n < 1 ? 1 : n < cores ? n : cores }' /proc/meminfo)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}

folder_of() { if [[ $1 == default ]]; then echo "$root/build"; else echo "$root/build-$1"; fi; }

# build PRESET TARGET...
build() {
    local preset=$1 folder
    folder=$(folder_of "$preset")
    shift
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$folder" --parallel "$jobs" --target "$@" >&2
}

# run_tests PRESET CTEST_ARGUMENT...
run_tests() {
    local folder
    folder=$(folder_of "$1")
    shift
    ctest --test-dir "$folder" --parallel "$jobs" --output-on-failure --no-tests=error "$@"
}
