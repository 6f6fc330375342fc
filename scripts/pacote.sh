#!/usr/bin/env bash
# Builds the Debian package from a Release build: build/pacote/quelvara_<versão>-<build>_<arquitetura>.deb.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"

scripts/dependencias.sh
tarefas="${QUELVARA_TAREFAS:-$(nproc)}"
cmake --preset pacote >/dev/null
cmake --build build/pacote -j "$tarefas"
registo="$(mktemp)"
trap 'rm -f "$registo"' EXIT
(cd build/pacote && cpack -G DEB >"$registo" 2>&1) || { cat "$registo" >&2; exit 1; }
ls build/pacote/quelvara_*.deb
