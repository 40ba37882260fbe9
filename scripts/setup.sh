# Shared by the scripts: installs what is missing, and builds.

# Installs the packages of packages.txt that this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
        return
    fi

    local package missing=() sudo=()
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]. In CI a warning is an error.
build() {
    local strict=()
    [[ -z ${CI:-} ]] || strict=(-DSNOOKER_WARNINGS_AS_ERRORS=ON)
    if [[ ! -f $root/build/$1/build.ninja || -n ${CI:-} ]]; then
        cmake -S "$root" --preset "$1" --log-level=WARNING "${strict[@]}"
    fi
    cmake --build "$root/build/$1" --target "${2:-all}"
}

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
