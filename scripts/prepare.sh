# What ./run, ./test and .ci/run have in common. Sourced, not run.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

step() {
    echo "==> $*" >&2
}

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# missing_packages [LIST]: of packages.txt, or of another list of the same form
missing_packages() {
    local wanted installed
    wanted=$(sed -e 's/#.*//' -e '/^\s*$/d' "${1:-$root/packages.txt}" | sort -u)
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u)
    comm -23 <(echo "$wanted") <(echo "$installed")
}

# install_packages [LIST]
install_packages() {
    local list=${1:-$root/packages.txt}
    if ! command -v dpkg-query >/dev/null; then
        step "This is not Debian: trusting that the counterparts of $(basename "$list") are installed"
        return
    fi

    local missing
    mapfile -t missing < <(missing_packages "$list")
    if ((${#missing[@]} == 0)); then
        return
    fi

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
        apt=(sudo "${apt[@]}")
    fi
    step "Installing ${missing[*]}"
    # One unreachable source should not stop the packages that come from the others.
    "${apt[@]}" update </dev/null || true
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}" </dev/null
}

# configure FOLDER PRESET [CMAKE OPTIONS]
configure() {
    local folder=$1 preset=$2
    shift 2
    if [[ ! -f $root/$folder/build.ninja ]] || (($# > 0)); then
        step "Configuring $folder/"
        cmake -S "$root" --preset "$preset" --log-level=WARNING "$@"
    fi
}

# build FOLDER [TARGETS]
build() {
    local folder=$1
    shift
    step "Building $folder/"
    cmake --build "$root/$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "${@:-all}"
}

# run_tests FOLDER [CTEST OPTIONS]
run_tests() {
    local folder=$1
    shift
    step "Running the tests of $folder/"
    # The game follows the machine's language and time zone, which must not decide what the tests see.
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy LC_ALL=C TZ=UTC \
        ctest --test-dir "$root/$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
