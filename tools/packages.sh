# What the project needs from the system, by Debian package name. Sourced by the other scripts.

game_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libbullet-dev libglm-dev libfreetype-dev libutfcpp-dev libopenal-dev libstb-dev
    libtinygltf-dev libsqlite3-dev nlohmann-json3-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev
    fonts-inter fonts-material-design-icons-iconfont
)
test_packages=(xvfb xauth xdotool sqlite3)
lint_packages=(clang-format clang-tidy)

# Installs those of the named packages that are missing.
need_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. The build needs its equivalents of: $*" >&2
        return 0
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Install these packages as root, then run this again: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
