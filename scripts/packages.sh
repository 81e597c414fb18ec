# The Debian 12 packages the calculator needs, sourced by ./run and ./test.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev
                libgl-dev libfontconfig-dev libpugixml-dev fonts-dejavu-core qt6-translations-l10n)
TEST_PACKAGES=(googletest libgtest-dev libbenchmark-dev libmpfr-dev python3-mpmath clang
               libclang-rt-14-dev xvfb xauth xdotool xclip x11-utils x11-xkb-utils libx11-dev libxdamage-dev
               libpng-dev dpkg-dev file lintian appstream desktop-file-utils)
# The Windows edition: the MinGW-w64 cross compiler, wine to test it, NSIS to
# package it (GTest comes from googletest's sources, in TEST_PACKAGES); the
# SVG renderer and libpng that draw its pictures on the build machine.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 nsis librsvg2-bin libpng-dev)
