#!/bin/sh
# Set up Velmar Calendar on Debian 12: install what is missing, build, then run or test.
#   ./setup.sh run    install, build and start velmar-calendar
#   ./setup.sh test   install, build and run the whole test suite through CTest, and build the
#                     programs in Release too (build-release/)
set -eu
cd "$(dirname "$0")"

packages="g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev fonts-liberation2
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev clang libclang-rt-14-dev xvfb xauth
  poppler-utils libical-dev python3-icalendar desktop-file-utils appstream locales"

missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
fi

# The tests also print in a German session, whose C library reads "2,5" as a number: that locale
# must exist for them to show it.
if [ "${1:-run}" = test ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
    $sudo locale-gen
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build

case "${1:-run}" in
test)
    # The programs also build in Release: GCC 12 warns about some code only at -O3, and that is
    # how packagers build them.
    cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build build-release --target velmar-calendar vkcal
    cd build && ctest --output-on-failure -j2
    ;;
run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "There is no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)."
        echo "To try it without one:  xvfb-run -a ./build/src/app/velmar-calendar"
        exit 1
    fi
    exec ./build/src/app/velmar-calendar
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
