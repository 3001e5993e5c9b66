#!/bin/sh
# Sets up, builds and runs the whole test suite.
set -eu
cd "$(dirname "$0")/.."
sh scripts/setup.sh
mkdir -p build/xdg-runtime && chmod 700 build/xdg-runtime
cd build
ctest --output-on-failure -j2 "$@"
