#!/usr/bin/env bash
# Installs the Debian packages that building needs, when missing; with --package also what
# making the Debian package needs, with --fuzz what fuzzing needs, and with --tests also what the
# tests need.
set -euo pipefail

packages=(cmake g++ make pkgconf ccache qt6-base-dev libgl-dev libx11-dev libxcb1-dev libwebp-dev libpng-dev libespeak-ng-dev zlib1g-dev qt6-tools-dev qt6-l10n-tools fonts-liberation cups-client)
case "${1:-}" in
--package) packages+=(dpkg-dev file) ;;
--fuzz) packages+=(clang libclang-rt-14-dev) ;;
--tests) packages+=(dpkg-dev file clang libclang-rt-14-dev xvfb xdotool cups cups-daemon x11-utils desktop-file-utils appstream weston xwayland qt6-wayland clang-format g++-mingw-w64-x86-64-win32
    dbus-daemon at-spi2-core libglib2.0-bin python3-pyatspi
    qt6-image-formats-plugins ffmpeg
    chromium chromium-driver python3-selenium python3-pil unzip libxml2-utils)
    # The web page's tests install their npm packages with npm; a Node.js that brings its own
    # npm conflicts with Debian's.
    command -v npm >/dev/null || packages+=(npm) ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
        || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
