#!/usr/bin/env bash
# Installs the Debian 12 packages Quelvara needs to build, run and test.
# Only what is missing is installed; safe to run again.
set -euo pipefail

pacotes=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-httpserver-dev qt6-websockets-dev qt6-translations-l10n qt6-qpa-plugins libgl-dev
  qt6-base-private-dev  # the QML tests switch the platform's accessibility on, to hear what a screen reader hears
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-dialogs
  qml6-module-qtquick-shapes qml6-module-qtqml-workerscript qml6-module-qtqml
  qml6-module-qtcore qml6-module-qttest qml6-module-qt-labs-platform qml6-module-qtquick-nativestyle
  qml6-module-qt-labs-folderlistmodel
  qcoro-qt6-dev qtkeychain-qt6-dev nlohmann-json3-dev
  libquazip1-qt6-dev  # opens the exchanges' XLSX exports
  libsecret-1-0  # QtKeychain loads it at run time to reach the Secret Service, yet does not depend on it
  fonts-roboto-unhinted fonts-materialdesignicons-webfont fonts-material-design-icons-iconfont
  fonts-symbola  # the inheritance PDF draws emoji with it (a cut of it is built in)
  python3-fonttools  # cuts the embedded fonts down to what the app draws (scripts/subconjunto_letras.py)
  libgtest-dev libbenchmark-dev libsimdjson-dev
  poppler-utils  # the inheritance PDF tests read the pages back as text
  dbus dbus-x11 gnome-keyring libsecret-tools xvfb xauth libxcb1-dev
  dpkg-dev desktop-file-utils appstream lintian  # the Debian package: its dependencies, and its three checks
  clang libclang-rt-14-dev  # the libFuzzer targets (scripts/fuzz.sh)
)

em_falta=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || em_falta+=("$p")
done

if [ ${#em_falta[@]} -gt 0 ]; then
  sudo_=""
  [ "$(id -u)" -ne 0 ] && sudo_="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_ apt-get update -qq
  $sudo_ apt-get install -y -qq --no-install-recommends "${em_falta[@]}"
fi
