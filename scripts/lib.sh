# Shared by the scripts: installs what scripts/packages.txt lists and is missing, then configures and
# builds a preset. Sourced, not run.
set -euo pipefail

MQ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Let clones in other folders share the compiler cache, precompiled headers included.
export CCACHE_BASEDIR="$MQ_ROOT" CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"

mq_missing_packages() {
    local wanted
    wanted=$(grep -v '^\s*#' "$MQ_ROOT/scripts/packages.txt" | grep -v '^\s*$')
    for pkg in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            echo "$pkg"
        fi
    done
}

mq_install_packages() {
    local missing
    missing=$(mq_missing_packages)
    [ -z "$missing" ] && return 0
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "missing packages and no sudo to install them:" $missing >&2
            exit 1
        fi
        sudo="sudo"
    fi
    echo "installing:" $missing
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}

mq_build() {
    local preset="$1"
    shift
    cmake --preset "$preset" -S "$MQ_ROOT" >/dev/null
    cmake --build --preset "$preset" "$@"
}
