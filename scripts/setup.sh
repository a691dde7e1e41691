#!/bin/bash
# Installs the Debian 12 packages that the program and its tests need, when
# they are missing. Run as root (or through sudo).
set -euo pipefail
PKGS=(build-essential cmake ninja-build qt6-base-dev libqt6sql6-sqlite libzip-dev
      libfreexl-dev libcurl4-openssl-dev fonts-dejavu-core pkg-config
      xvfb postfix poppler-utils python3-aiosmtpd openssl)
# The word processor and spreadsheet program that the program starts with
# its documents (LibreOffice); the run command asks for them, tests do not.
if [ "${WITH_OFFICE:-0}" = "1" ]; then
  PKGS+=(libreoffice-writer-nogui libreoffice-calc-nogui)
fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  # postfix asks questions on install; it only serves the tests' smtp-sink.
  echo "postfix postfix/main_mailer_type select No configuration" | $SUDO debconf-set-selections
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
