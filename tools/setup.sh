# What ./run and ./check share. Source it from the project's root.

# The window needs the last two; without them the terminal alone serves.
program_packages=(g++ make cmake libsdl2-dev fonts-terminus-otb)

# Shows a command's output only if it fails. Standard input is left for the programs.
quietly() {
    local output
    output=$("$@" 2>&1 </dev/null) && return
    printf '%s\n' "$output" >&2
    return 1
}

# Installs those of the given Debian packages that are missing.
install_packages() {
    command -v dpkg-query >/dev/null || return 0 # not Debian: the build will say what it lacks
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -cx installed) -gt 0 ]] ||
            missing+=("$package")
    done
    [[ ${#missing[@]} -gt 0 ]] || return 0

    echo "Installing ${missing[*]} ..." >&2
    [[ $EUID -eq 0 ]] || as_root=(sudo)
    quietly "${as_root[@]}" apt-get update || true # one unreachable source need not stop the others
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE OPTION]...
build() {
    local folder=$1
    shift
    [[ -d $folder/bin ]] || echo "Building in $folder ..." >&2
    quietly cmake -S . -B "$folder" "$@"
    quietly cmake --build "$folder" --parallel "$(nproc)"
}
