#!/usr/bin/env python3
"""Which folder of app/ may use which (docs/arquitetura.md), read from the sources and the CMake lists.

A tool's folder may use nucleo, util, widgets, precos, verificacao and portfolio/armazem, never another tool's
folder; the shared folders never reach up into a tool; inside the portfolio its rooms use each other downwards
only. The core library holds only what needs nothing beyond QtCore and QtNetwork, and the commands link nothing else.

Usage: dependencias.py <project root> <qt include dir> [<command> ...]
"""
import os
import re
import subprocess
import sys

# What each shared folder and each room of the portfolio may use, besides itself.
PARTILHADAS = {
    'util': set(),
    'nucleo': {'util', 'widgets'},
    'widgets': {'nucleo', 'util'},
    'precos': {'util'},
    'verificacao': {'nucleo', 'util', 'widgets'},
    'portfolio/armazem': {'util'},
}
DO_PORTFOLIO = {
    'portfolio/csv': {'util', 'precos', 'portfolio/armazem'},
    'portfolio/fifo': {'util', 'precos', 'portfolio/armazem', 'portfolio/csv'},
    'portfolio/binance': {'util', 'precos', 'portfolio/armazem'},
    'portfolio/ecra': set(PARTILHADAS) | {'portfolio/csv', 'portfolio/fifo', 'portfolio/binance'},
}
FERRAMENTAS = ['inicio', 'taxas', 'rugcheck', 'phishing', 'alertas', 'heranca', 'seguranca', 'calendario', 'academy',
               'calculadoras']
PERMITIDAS = dict(PARTILHADAS, **DO_PORTFOLIO, **{f: set(PARTILHADAS) for f in FERRAMENTAS})
# The app root puts the app together: it starts the alert scheduler and opens the home screen. Nothing else shared
# names a tool.
RAIZ = {('nucleo/main.cpp', 'alertas'), ('nucleo/QuelvaraApp.qml', 'inicio')}
# The QML module of each folder, by the last part of its URI.
MODULOS = {'Quelvara': 'nucleo', 'Portfolio': 'portfolio/ecra', 'RugCheck': 'rugcheck'}
# Qt's modules the core must not use, and the libraries the commands must not load.
QT_GUI = ['QtGui', 'QtQml', 'QtQuick', 'QtQuickControls2', 'QtQuickTemplates2', 'QtDBus', 'QtWidgets', 'QtOpenGL',
          'QtSvg']
SO_GUI = re.compile(r'libQt6(Gui|Qml|Quick|DBus|Widgets|OpenGL|Svg)|keychain|libapp\.so|QCoro6(Qml|Quick|DBus)')


def pasta_de(caminho):
    """The folder (a room of the portfolio, or a top folder) of a path under app/."""
    partes = caminho.split('/')
    if partes[0] == 'portfolio' and len(partes) > 2:
        return 'portfolio/' + partes[1]
    return partes[0] if len(partes) > 1 else None


def sem_comentarios_qml(texto):
    return re.sub(r'//[^\n]*|/\*.*?\*/', '', texto, flags=re.S)


def usos(raiz_app, caminho):
    """(line, folder used) for every include and QML import of one file under app/."""
    texto = open(os.path.join(raiz_app, caminho), encoding='utf-8').read()
    if caminho.endswith('.qml'):
        for linha in sem_comentarios_qml(texto).splitlines():
            m = re.match(r'\s*import\s+Quelvara(?:\.(\w+))?\s*$', linha)
            if m:
                nome = m.group(1) or 'Quelvara'
                yield linha.strip(), MODULOS.get(nome, nome.lower())
        for m in re.finditer(r'Qt\.resolvedUrl\("\.\./(\w+)/', texto):
            yield m.group(0), MODULOS.get(m.group(1), m.group(1).lower())
        return
    for m in re.finditer(r'#include "([^"]+)"', texto):
        incluido = m.group(1)
        if os.path.exists(os.path.join(raiz_app, os.path.dirname(caminho), incluido)):
            incluido = os.path.normpath(os.path.join(os.path.dirname(caminho), incluido))
        elif not os.path.exists(os.path.join(raiz_app, incluido)):
            continue
        yield m.group(0), pasta_de(incluido)


def fontes_de_app(raiz_app):
    for pasta, _, ficheiros in os.walk(raiz_app):
        for f in ficheiros:
            if f.endswith(('.h', '.cpp', '.qml')):
                yield os.path.relpath(os.path.join(pasta, f), raiz_app)


def listas_cmake(raiz_app):
    for pasta, _, ficheiros in os.walk(raiz_app):
        if 'CMakeLists.txt' in ficheiros:
            caminho = os.path.join(pasta, 'CMakeLists.txt')
            texto = re.sub(r'#[^\n]*', '', open(caminho, encoding='utf-8').read())
            yield os.path.relpath(pasta, raiz_app), texto


def chamadas(texto, comando):
    """The arguments of every call of a CMake command."""
    for m in re.finditer(r'\b%s\s*\(([^)]*)\)' % re.escape(comando), texto):
        yield m.group(1).split()


def verificar_pastas(raiz_app):
    faltas = []
    for caminho in sorted(fontes_de_app(raiz_app)):
        dono = pasta_de(caminho)
        if dono not in PERMITIDAS:
            faltas.append(f'{caminho}: a pasta {dono} não está na tabela de docs/arquitetura.md')
            continue
        for linha, usada in usos(raiz_app, caminho):
            if usada is None or usada == dono or usada in PERMITIDAS[dono] or (caminho, usada) in RAIZ:
                continue
            faltas.append(f'{caminho}: {dono} não pode usar {usada} ({linha})')
    return faltas


def verificar_cmake(raiz_app):
    """No folder links another folder's library or adds files to another tool's; the core takes files from anyone."""
    faltas = []
    donos = {}
    listas = list(listas_cmake(raiz_app))
    for pasta, texto in listas:
        for comando in ('quelvara_modulo', 'quelvara_biblioteca'):
            for argumentos in chamadas(texto, comando):
                donos[argumentos[0]] = pasta_de(pasta + '/x')
    for pasta, texto in listas:
        dono = pasta_de(pasta + '/x')
        for comando in ('target_link_libraries', 'target_sources'):
            for argumentos in chamadas(texto, comando):
                for nome in argumentos:
                    outra = donos.get(nome)
                    if outra is None or outra == dono:
                        continue
                    if comando == 'target_sources' and outra.split('/')[0] == dono.split('/')[0]:
                        continue
                    faltas.append(f'{pasta}/CMakeLists.txt: {comando} com {nome}, de {outra}')
    return faltas


def fontes_do_nucleo(raiz_app):
    """The files the folders give quelvara-base."""
    fontes = set()
    for pasta, texto in listas_cmake(raiz_app):
        for argumentos in chamadas(texto, 'target_sources'):
            if argumentos and argumentos[0] == 'quelvara-base':
                for f in argumentos[1:]:
                    if f.endswith(('.h', '.cpp')):
                        fontes.add(os.path.normpath(os.path.join(pasta, f)))
    return fontes


def verificar_nucleo(raiz_app, pasta_qt):
    faltas = []
    fontes = fontes_do_nucleo(raiz_app)
    proibidos = set()
    for modulo in QT_GUI:
        pasta = os.path.join(pasta_qt, modulo)
        if os.path.isdir(pasta):
            proibidos |= {f for f in os.listdir(pasta)} | {modulo}
    for caminho in sorted(fontes):
        texto = open(os.path.join(raiz_app, caminho), encoding='utf-8').read()
        for m in re.finditer(r'#include <([^>]+)>', texto):
            cabecalho = m.group(1)
            partes = cabecalho.split('/')
            if partes[0] in QT_GUI or cabecalho in proibidos or re.match(r'qt6keychain|QCoro(Qml|Quick|DBus)', cabecalho):
                faltas.append(f'{caminho}: o núcleo não usa {cabecalho}')
        for linha, _ in usos(raiz_app, caminho):
            incluido = re.search(r'"([^"]+)"', linha).group(1)
            perto = os.path.normpath(os.path.join(os.path.dirname(caminho), incluido))
            if incluido not in fontes and perto not in fontes:
                faltas.append(f'{caminho}: o núcleo não tem {incluido}')
    return faltas


def verificar_comandos(comandos):
    faltas = []
    for comando in comandos:
        saida = subprocess.run(['ldd', comando], capture_output=True, text=True, check=True).stdout
        for linha in saida.splitlines():
            if SO_GUI.search(linha):
                faltas.append(f'{os.path.basename(comando)} carrega {linha.split()[0]}')
    return faltas


def main():
    raiz, pasta_qt, *comandos = sys.argv[1:]
    raiz_app = os.path.join(raiz, 'app')
    faltas = verificar_pastas(raiz_app) + verificar_cmake(raiz_app) + verificar_nucleo(raiz_app, pasta_qt)
    faltas += verificar_comandos(comandos)
    for falta in faltas:
        print(falta)
    return 1 if faltas else 0


if __name__ == '__main__':
    sys.exit(main())
