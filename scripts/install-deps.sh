#!/bin/sh
# Installs, on Debian 12, every package the build, the tests and the benchmarks need; with
# --ci also the second compiler that CI builds with. These lists are the only place that
# names them.
set -e
packages="build-essential cmake libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev libgl1-mesa-dri
  xvfb xauth fonts-wqy-microhei"
ci_packages="clang libclang-rt-14-dev"
[ "${1:-}" = "--ci" ] && packages="$packages $ci_packages"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing
