# shellcheck shell=bash
# Sourced first by every script: strict mode, the project's root, set-up and building.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
JOBS=${QVN_JOBS:-$(nproc)}

PACKAGES=(
    g++-mingw-w64-x86-64-posix cmake ninja-build googletest clang-format xz-utils
    wine wine64 fonts-wqy-microhei libgl1 libgl1-mesa-dri libglu1-mesa
    xvfb xauth openbox x11-apps xdotool imagemagick
)

say() { echo "== $*" >&2; }
die() { echo "error: $*" >&2; exit 1; }

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_packages() {
    command -v dpkg-query >/dev/null || return 0 # Not Debian: the tools are the user's to install.
    local installed package missing=()
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
    for package in "${PACKAGES[@]}"; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    say "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Unpacks Debian's source package into .cache/jsoncpp. The deb-src lists are private copies of the machine's own
# lists, so the system's package state is not touched.
fetch_jsoncpp() {
    local target=$ROOT/.cache/jsoncpp work=$ROOT/.cache/apt list
    [[ -d $target ]] && return 0
    say "Fetching Debian's jsoncpp sources"
    rm -rf "$work"
    mkdir -p "$work"/{sources,lists/partial,unpacked}
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [[ -f $list ]] || continue
        sed -E '/^deb-src /d; s/^deb /deb-src /; s/^Types:.*/Types: deb-src/' "$list" >"$work/sources/${list##*/}"
    done
    local apt=(apt-get -qq -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/sources"
        -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work" -o "APT::Sandbox::User=$(id -un)")
    "${apt[@]}" update || true # A third party's repository may have no sources.
    (cd "$work" && "${apt[@]}" source --download-only libjsoncpp)
    tar -xf "$work"/libjsoncpp_*.orig.tar.*z -C "$work/unpacked" --strip-components=1
    mv "$work/unpacked" "$target"
    rm -rf "$work"
}

# build PRESET [TARGET...]: installs what is missing, then builds the targets, or all, into build/PRESET/bin.
build() {
    local preset=$1 folder=$ROOT/build/$1
    shift
    install_packages
    fetch_jsoncpp
    if [[ ! -f $folder/build.ninja || $ROOT/CMakePresets.json -nt $folder/build.ninja ]]; then
        say "Configuring $preset"
        cmake -S "$ROOT" --preset "$preset" --log-level=WARNING >/dev/null
    fi
    [[ -e $ROOT/compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" "$ROOT/compile_commands.json"
    say "Building $preset"
    local quiet=()
    [[ -t 1 ]] || quiet=(--quiet)
    ninja -C "$folder" -j "$JOBS" -k 0 "${quiet[@]}" "$@"
}
