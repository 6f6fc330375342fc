#!/usr/bin/env bash
# Installs what is missing, builds Quelvara in Release and starts it.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"

scripts/dependencias.sh

cmake --preset release >/dev/null
cmake --build build/release -j "${QUELVARA_TAREFAS:-$(nproc)}"
exec build/release/host/quelvara "$@"
