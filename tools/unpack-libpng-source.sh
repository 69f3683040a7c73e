#!/usr/bin/env bash
# Unpacks Debian's own source package of libpng (with its security patches)
# into $1/libpng-src. The source list for the main suite of the machine's own
# archive lives in $1 too, apart from the system's apt configuration.
set -euo pipefail

work=$1
mkdir -p "$work/lists/partial"
awk '/^URIs:/{print "Types: deb-src"; print; print "Suites: bookworm"; print "Components: main";
  print "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"; exit}' \
  /etc/apt/sources.list.d/debian.sources > "$work/src.sources"
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work" -o "Dir::State::Lists=$work/lists")
apt-get "${apt_opts[@]}" update -qq
(cd "$work" && apt-get "${apt_opts[@]}" source --download-only libpng1.6 >/dev/null)
(cd "$work" && dpkg-source -x libpng1.6_*.dsc libpng-src >/dev/null 2>&1)
