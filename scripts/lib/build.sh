# Shared by scripts/test and scripts/demo: install what the build needs, then configure and
# build. Sourced, not run.

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT_DIR/build}"

BUILD_PACKAGES=(
    cmake g++ make
    qtbase5-dev qttools5-dev qttools5-dev-tools
    libqt5sql5-sqlite
    # The client in its language: Qt's own dialog texts, and a font with Chinese glyphs for the
    # demo host's offscreen rendering (without one every Chinese text is drawn as boxes).
    qttranslations5-l10n fonts-wqy-microhei
)

# What only the tests need: Qt's own checker, which the clazy test runs over the sources.
TEST_PACKAGES=(
    clazy
)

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

configure_and_build() {
    cmake -S "$ROOT_DIR" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build "$BUILD_DIR" -j "$(nproc)"
}
