#!/usr/bin/env python3
"""Writes app/assets/data/dominios-topo.txt, the public suffixes of the DNS root, from Debian's publicsuffix package.

The ICANN section of the Public Suffix List names every top-level domain of the root zone and the suffixes under
which registries sell names (com.pt, com.co, co.za…), with its "*." wildcards and "!" exceptions. The rules are
written in their ASCII ("xn--") form, as hosts are compared. The list's private section (hosting services such as
github.io) is left out: its names are not registered with a registry. Run again after the package is updated:

    scripts/dominios_topo.py [/usr/share/publicsuffix/public_suffix_list.dat]
"""
import pathlib
import subprocess
import sys

origem = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/publicsuffix/public_suffix_list.dat")
destino = pathlib.Path(__file__).resolve().parent.parent / "app/assets/data/dominios-topo.txt"


def ascii_de(nome):
    return nome.encode("idna").decode("ascii").lower()


regras = set()
na_seccao = False
for linha in origem.read_text(encoding="utf-8").splitlines():
    if "===BEGIN ICANN DOMAINS===" in linha:
        na_seccao = True
    elif "===END ICANN DOMAINS===" in linha:
        na_seccao = False
    elif na_seccao and linha.strip() and not linha.strip().startswith("//"):
        # A rule ends at the first white space.
        linha = linha.split()[0]
        prefixo = "!" if linha.startswith("!") else "*." if linha.startswith("*.") else ""
        regras.add(prefixo + ascii_de(linha[len(prefixo):]))

versao = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "publicsuffix"], capture_output=True, text=True).stdout.strip()
with destino.open("w", encoding="ascii") as f:
    f.write(f"# Public suffixes of the DNS root, from the ICANN section of the Public Suffix List (Debian publicsuffix {versao or '?'}).\n")
    f.write("# Written by scripts/dominios_topo.py; one rule a line, in the ASCII form hosts are compared in: a suffix, \"*.\" before\n")
    f.write("# a suffix under which every name is one, or \"!\" before a name that is registered under such a wildcard.\n")
    for regra in sorted(regras, key=lambda r: (list(reversed(r.lstrip("!*.").split("."))), r)):
        f.write(regra + "\n")
print(f"{len(regras)} regras em {destino}")
