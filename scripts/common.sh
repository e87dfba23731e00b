# What the scripts share. Everything here writes to standard error.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=$ROOT/build

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is no Debian system; taking it that these are installed: $*"
        return
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing Debian packages: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
} >&2 </dev/null

# build TARGET [CMAKE OPTION]...
build() {
    cmake -S "$ROOT" -B "$BUILD" --log-level=WARNING -DCMAKE_RULE_MESSAGES=OFF "${@:2}"
    cmake --build "$BUILD" --parallel "$(nproc)" --target "$1"
} >&2 </dev/null
