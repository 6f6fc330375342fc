#!/usr/bin/env bash
# Redraws the app's PNG icons and the Windows icon group from host/icones/quelvara.svg.
# Only needed after changing the SVG; needs rsvg-convert (Debian package librsvg2-bin) and python3.
set -euo pipefail
pasta="$(cd "$(dirname "$0")/../host/icones" && pwd)"
tamanhos=(16 24 32 48 64 128 256)
for t in "${tamanhos[@]}"; do
  rsvg-convert -w "$t" -h "$t" "$pasta/quelvara.svg" -o "$pasta/quelvara-$t.png"
done

# An .ico holding the PNG images as they are (Windows Vista and later read PNG entries).
python3 - "$pasta" "${tamanhos[@]}" <<'PY'
import struct, sys
pasta, tamanhos = sys.argv[1], [int(t) for t in sys.argv[2:]]
imagens = [open(f"{pasta}/quelvara-{t}.png", "rb").read() for t in tamanhos]
cabecalho = struct.pack("<HHH", 0, 1, len(imagens))
posicao = 6 + 16 * len(imagens)
entradas = b""
for t, dados in zip(tamanhos, imagens):
    entradas += struct.pack("<BBBBHHII", t % 256, t % 256, 0, 0, 1, 32, len(dados), posicao)
    posicao += len(dados)
with open(f"{pasta}/quelvara.ico", "wb") as ico:
    ico.write(cabecalho + entradas + b"".join(imagens))
PY
