#!/usr/bin/env bash
# Installs the Debian packages that are missing among those given (through sudo when not root).
# Without dpkg or apt-get (another distribution, or a container with the libraries in place) it
# names on one line what it would install and goes on: CMake then says what is missing.
set -euo pipefail

# What a package gives, for a machine that names its packages differently.
what_it_gives() {
    case "$1" in
        g++) echo "a C++20 compiler" ;;
        make) echo "make" ;;
        cmake) echo "CMake" ;;
        pkg-config) echo "pkg-config" ;;
        libsdl2-dev) echo "SDL2" ;;
        libpng-dev) echo "libpng" ;;
        zlib1g-dev) echo "zlib" ;;
        libgtest-dev) echo "GoogleTest" ;;
        libbenchmark-dev) echo "Google Benchmark" ;;
        xvfb) echo "Xvfb" ;;
        xdotool) echo "xdotool" ;;
        openbox) echo "openbox" ;;
        x11-apps) echo "xwd" ;;
        x11-utils) echo "xdpyinfo" ;;
        imagemagick) echo "ImageMagick" ;;
        clang) echo "clang" ;;
        libclang-rt-*-dev) echo "clang's sanitizer and fuzzer runtimes" ;;
        clang-format) echo "clang-format" ;;
        *) echo "$1" ;;
    esac
}

# Says what it would install, each once, and leaves the rest to the build.
cannot_install() {
    local reason=$1 list="" name package
    local -A named=()
    shift
    for package in "$@"; do
        name=$(what_it_gives "$package")
        [ -n "${named[$name]:-}" ] && continue
        named[$name]=1
        list+="${list:+, }$name"
    done
    echo "$reason, so not installing: $list (libraries with their headers);" \
        "going on with what is installed" >&2
    exit 0
}

[ $# -eq 0 ] && exit 0
if ! command -v dpkg-query >/dev/null 2>&1; then
    cannot_install "No dpkg here" "$@"
fi
missing=()
for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if ! command -v apt-get >/dev/null 2>&1; then
    cannot_install "No apt-get here" "${missing[@]}"
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
