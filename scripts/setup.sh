#!/bin/bash
# Installs the Debian 12 packages that are missing. Run as root (or through
# sudo).
#   scripts/setup.sh run    what the program needs to build and run, with
#                           LibreOffice Writer and Calc (with their window)
#   scripts/setup.sh test   what the program and its tests need to build and
#                           run offscreen (no office suite: tests that need it
#                           skip without it)
set -euo pipefail
MODE="${1:-test}"
PKGS=(build-essential cmake ninja-build qt6-base-dev libqt6sql6-sqlite libzip-dev
      libfreexl-dev libcurl4-openssl-dev libsqlite3-dev fonts-dejavu-core pkg-config)
case "$MODE" in
  run)
    # The word processor and spreadsheet program that the program opens its
    # documents and workbooks in.
    PKGS+=(libreoffice-writer libreoffice-calc libreoffice-gtk3) ;;
  test)
    # A virtual display for the screenshots, a real SMTP server (postfix's
    # smtp-sink) and a STARTTLS/AUTH server for the mail tests, pdftotext,
    # unzip (the tests read the exported documents with it).
    PKGS+=(xvfb postfix poppler-utils python3-aiosmtpd openssl unzip) ;;
  *)
    echo "usage: $0 run|test" >&2; exit 2 ;;
esac
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  if [ "$MODE" = "test" ]; then
    # postfix asks questions on install; it only serves the tests' smtp-sink.
    echo "postfix postfix/main_mailer_type select No configuration" | $SUDO debconf-set-selections
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
