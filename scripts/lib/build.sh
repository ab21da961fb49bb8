# Shared by scripts/test and scripts/demo: install what the build needs, then configure and
# build. Sourced, not run.

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT_DIR/build}"

BUILD_PACKAGES=(
    cmake g++ make
    qtbase5-dev qttools5-dev qttools5-dev-tools
    libqt5sql5-sqlite libsqlite3-dev
    rapidjson-dev
    # The client in its language: Qt's own dialog texts, and a font with Chinese glyphs for the
    # demo host's offscreen rendering (without one every Chinese text is drawn as boxes).
    qttranslations5-l10n fonts-wqy-microhei
)

# What only the tests need: Qt's own checker, which the clazy test runs over the sources; for the
# test of the Debian packages, strip (cpack strips what it packs) and dpkg-deb (in dpkg, which
# every Debian system has) to read them.
TEST_PACKAGES=(
    clazy
    binutils dpkg
)
# What configure_and_build passes to cmake besides the source and build folders.
CMAKE_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)

install_build_dependencies() {
    install_packages "${BUILD_PACKAGES[@]}"
}

install_test_dependencies() {
    install_packages "${TEST_PACKAGES[@]}"
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Arguments go to the build step (e.g. --target NAME).
configure_and_build() {
    cmake -S "$ROOT_DIR" -B "$BUILD_DIR" "${CMAKE_OPTIONS[@]}"
    cmake --build "$BUILD_DIR" -j "$(nproc)" "$@"
}

# The sanitizers' settings, for the build (the skin generator runs in it) and the runs after it.
export_sanitizer_options() {
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:suppressions=$ROOT_DIR/scripts/lib/ubsan.supp"
    export LSAN_OPTIONS="suppressions=$ROOT_DIR/scripts/lib/lsan.supp:print_suppressions=0"
}

# Makes the build one with AddressSanitizer and UndefinedBehaviorSanitizer, in build-asan/.
use_sanitizers() {
    BUILD_DIR="${SANITIZE_BUILD_DIR:-$ROOT_DIR/build-asan}"
    CMAKE_OPTIONS+=(-DALARMCONFIG_SANITIZE=ON)
    export_sanitizer_options
    # Full stacks at every allocation, so that lsan.supp can name frames deep inside Qt.
    ASAN_OPTIONS+=":fast_unwind_on_malloc=0"
}

# Makes the build the fuzz targets' (clang with libFuzzer), in build-fuzz/.
use_fuzzing() {
    BUILD_DIR="${FUZZ_BUILD_DIR:-$ROOT_DIR/build-fuzz}"
    BUILD_PACKAGES+=(clang libclang-rt-14-dev)
    CMAKE_OPTIONS+=(-DALARMCONFIG_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++)
    export_sanitizer_options
}
