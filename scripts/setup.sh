#!/bin/sh
# Installs what building, running and testing the terminal needs (Debian 12),
# then configures and builds it in ./build. Safe to run again.
set -eu
cd "$(dirname "$0")/.."

PACKAGES="cmake ninja-build g++ qtdeclarative5-dev libqt5serialport5-dev qttools5-dev qttools5-dev-tools \
qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2 qml-module-qtquick-layouts \
qtvirtualkeyboard-plugin qml-module-qt-labs-folderlistmodel qml-module-qttest \
xvfb xauth x11-utils xdotool imagemagick fonts-dejavu-core fonts-noto-ui-core fonts-noto-cjk python3 libbenchmark-dev time procps ccache libzint-dev clang libclang-rt-14-dev \
dpkg-dev lintian systemd init-system-helpers fakeroot fontconfig zlib1g-dev"

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
