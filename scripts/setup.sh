#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing, and
# fetches Debian's Lua 5.4 source package, which the build compiles.
set -euo pipefail
PACKAGES=(
  g++ cmake ninja-build python3 ccache clang-format
  libgtest-dev libgmock-dev libbenchmark-dev
  libxxhash-dev nlohmann-json3-dev libbullet-dev libspdlog-dev
  libcurl4-openssl-dev libssl-dev libcpp-httplib-dev
  libcli11-dev dpkg-dev binutils libpng-dev libjpeg62-turbo-dev
)
missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
if [ ${#missing[@]} -ne 0 ]; then
  echo "setup: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
bash "$(dirname "$0")/fetch_lua_source.sh"
