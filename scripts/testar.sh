#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# checks the QML with qmllint, runs the fuzz targets briefly, builds and checks the Debian package, and runs the
# whole test suite headless.
# The secure-store tests talk to a real gnome-keyring inside a private D-Bus session.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"

scripts/dependencias.sh

tarefas="${QUELVARA_TAREFAS:-$(nproc)}"
cmake --preset asan >/dev/null
cmake --build build/asan -j "$tarefas"
cmake --build build/asan --target all_qmllint
# The fuzz targets a few seconds each, so that they keep compiling and their seeds keep passing.
QUELVARA_TAREFAS="$tarefas" scripts/fuzz.sh 3
# The Debian package as a user's machine meets it.
QUELVARA_TAREFAS="$tarefas" scripts/verificar_pacote.sh

sessao="$(mktemp -d)"
trap 'rm -rf "$sessao"' EXIT
mkdir -p "$sessao/runtime" "$sessao/dados" "$sessao/config"
chmod 700 "$sessao/runtime"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$sessao/runtime"
export XDG_DATA_HOME="$sessao/dados"
export XDG_CONFIG_HOME="$sessao/config"
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The tests point the app at their own fake services; a developer's own override must not leak in.
unset QUELVARA_DEFINICOES

dbus-run-session -- bash -c '
    echo -n quelvara | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    ctest --test-dir build/asan --output-on-failure -j "$1" "${@:2}"
' _ "$tarefas" "$@"
