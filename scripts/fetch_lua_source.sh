#!/usr/bin/env bash
# Downloads Debian's source package of Lua 5.4 into a cache folder, checked by
# apt against the signed source index of the machine's own Debian archive.
#
# The machine's apt configuration stays as it is: a private one repeats its
# sources as deb-src entries and keeps its own index lists, so nothing outside
# the cache folder changes. CMake unpacks the download into the build tree with
# dpkg-source, which applies Debian's patches.
#
# Usage: scripts/fetch_lua_source.sh [CACHE_DIR]
#   CACHE_DIR defaults to $QOR_CACHE_DIR, else ~/.cache/qor; the download lands
#   in CACHE_DIR/lua5.4. Does nothing when a download is already there.
set -euo pipefail

PACKAGE=lua5.4
cache="${1:-${QOR_CACHE_DIR:-${XDG_CACHE_HOME:-${HOME:-/root}/.cache}/qor}}"
dest="$cache/$PACKAGE"
apt_dir="$cache/apt"

fail() {
  echo "setup: could not fetch Debian's source package '$PACKAGE': $*" >&2
  echo "setup: the build compiles Lua from it; check the network and the apt sources, then run 'make setup' again" >&2
  exit 1
}

have_download() { compgen -G "$dest/${PACKAGE}_*.dsc" >/dev/null; }

mkdir -p "$cache"
exec 9>"$cache/.fetch.lock"
flock 9
if have_download; then exit 0; fi

rm -rf "$apt_dir"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
: >"$apt_dir/sources.list"

# One-line entries: every "deb" line again as "deb-src".
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n -E 's/^[[:space:]]*deb[[:space:]]+/deb-src /p' "$f" >>"$apt_dir/sources.list"
done
# deb822 entries: each stanza whose types include "deb" again with deb-src only.
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  awk '
    BEGIN { RS = ""; ORS = "\n\n" }
    {
      n = split($0, lines, "\n"); out = ""; keep = 0
      for (i = 1; i <= n; i++) {
        line = lines[i]
        if (line ~ /^[[:space:]]*#/) continue
        if (line ~ /^Types:/) {
          if (line ~ /(^Types:|[[:space:]])deb([[:space:]]|$)/) keep = 1
          line = "Types: deb-src"
        }
        if (line ~ /^Enabled:[[:space:]]*no/) keep = 0
        out = out line "\n"
      }
      if (keep) printf "%s\n", out
    }' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
if ! grep -qs -E '^(deb-src|Types: deb-src)' "$apt_dir/sources.list" "$apt_dir"/sources.list.d/*.sources; then
  fail "the machine's apt configuration lists no Debian archive"
fi

APT=(apt-get -q
  -o "Dir::Etc::sourcelist=$apt_dir/sources.list"
  -o "Dir::Etc::sourceparts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
  -o "APT::Sandbox::User=root")

echo "setup: fetching Debian's $PACKAGE source package into $dest"
# A failing extra archive does not stop the fetch; a missing or unsigned index
# of the archive that holds the package does, since apt then finds no source.
"${APT[@]}" update || echo "setup: some source indices could not be read; trying the others" >&2

tmp="$(mktemp -d "$cache/.download.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
if ! (cd "$tmp" && "${APT[@]}" source --download-only "$PACKAGE"); then
  fail "apt-get source failed"
fi
compgen -G "$tmp/${PACKAGE}_*.dsc" >/dev/null || fail "no .dsc file was downloaded"
chmod 755 "$tmp"
rm -rf "$dest" "$apt_dir"
mv "$tmp" "$dest"
trap - EXIT
echo "setup: $(basename "$dest"/${PACKAGE}_*.dsc) downloaded"
