#!/bin/sh
# Builds the Debian package of the build and checks what it holds and needs.
set -eu
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FEL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack"; }
package=$(ls "$work"/plov_*.deb)
dpkg-deb -f "$package" Depends | grep -q ghostscript || fail "paketet beror inte på ghostscript"
dpkg-deb -c "$package" | awk '{ print $6 }' >"$work/contents"
for file in ./usr/bin/plovhost ./usr/bin/plovbook ./usr/bin/plovimp ./usr/lib/plov/plovui.so \
            ./usr/lib/plov/plovrd.so ./usr/lib/plov/libplovplatform.so ./usr/lib/plov/plovimp \
            ./usr/share/man/man1/plovhost.1 ./usr/share/man/man1/plovbook.1 ./usr/share/man/man1/plovimp.1 \
            ./usr/share/man/man5/plov-script.5 ./usr/share/man/man5/plovprn.ini.5 ./usr/share/man/man5/tfd.5 \
            ./usr/share/plov/samples/sample.pdf ./usr/share/plov/doc/user-script.md \
            ./usr/lib/cups/filter/plovfilter ./usr/share/ppd/plov/plov.ppd ./usr/lib/plov/MAPI32.DLL; do
  grep -qx "$file" "$work/contents" || fail "$file saknas i paketet"
done
! grep -q "^./usr/bin/.*_tests$" "$work/contents" || fail "testprogram i paketet"
echo "ok"
