#!/usr/bin/env bash
# Takes the README's screenshots again (docs/capturas/*.png): the real window under Xvfb, over a fixture portfolio
# and the fake services the QML tests use, so no outside service is reached.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"

scripts/dependencias.sh
cmake --preset asan >/dev/null
cmake --build build/asan -j "${QUELVARA_TAREFAS:-$(nproc)}" --target tst_qml

sessao="$(mktemp -d)"
trap 'rm -rf "$sessao"' EXIT
mkdir -m 700 "$sessao/runtime"
export XDG_RUNTIME_DIR="$sessao/runtime" XDG_DATA_HOME="$sessao" XDG_CONFIG_HOME="$sessao"
export QT_QPA_PLATFORM=xcb QT_QUICK_CONTROLS_STYLE=Material ASAN_OPTIONS=detect_leaks=0 QUELVARA_CAPTURAS="$raiz/docs/capturas"
unset QUELVARA_DEFINICOES
xvfb-run -a -s '-screen 0 1280x720x24' build/asan/tests/qml/tst_qml -input docs/capturas/capturas.qml
ls docs/capturas/*.png
