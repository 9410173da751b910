#!/bin/sh
# Builds the Debian package of the build and checks what it holds and needs,
# and what lintian says of it: no error (stripped programs, a copyright
# file, a changelog, a description, the manual pages).
set -eu
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FEL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack"; }
package=$(ls "$work"/plov_*.deb)
depends=$(dpkg-deb -f "$package" Depends)
# Ghostscript is run; the others come from the libraries the package links
# (the C and C++ runtimes of the 32-bit build as the 32-bit ones).
needed="ghostscript libc6 stdc++6"
[ -z "$(ls "$build"/lib/plov/plovqueue.so 2>/dev/null)" ] || needed="$needed libcups2"
[ -z "$(ls "$build"/lib/plov/libplovscreen.so 2>/dev/null)" ] || needed="$needed libqt6widgets6"
for dependency in $needed; do
  case ", $depends," in
    *"$dependency "* | *"$dependency,"* | *"${dependency}-i386 "*) ;;
    *) fail "paketet beror inte på $dependency: $depends" ;;
  esac
done
dpkg-deb -c "$package" | awk '{ print $6 }' >"$work/contents"
for file in ./usr/bin/plovhost ./usr/bin/plovbook ./usr/bin/plovimp ./usr/lib/plov/plovui.so \
            ./usr/lib/plov/plovrd.so ./usr/lib/plov/libplovplatform.so ./usr/lib/plov/plovimp \
            ./usr/share/man/man1/plovhost.1.gz ./usr/share/man/man1/plovbook.1.gz ./usr/share/man/man1/plovimp.1.gz \
            ./usr/share/man/man1/plovimp-compact.1.gz ./usr/share/man/man1/plovrc.1.gz \
            ./usr/share/man/man1/plovfilter.1.gz ./usr/share/man/man5/plov-script.5.gz \
            ./usr/share/man/man5/plovprn.ini.5.gz ./usr/share/man/man5/tfd.5.gz \
            ./usr/share/doc/plov/copyright ./usr/share/doc/plov/changelog.gz \
            ./usr/share/plov/samples/sample.pdf ./usr/share/plov/doc/user-script.md \
            ./usr/lib/cups/filter/plovfilter ./usr/share/ppd/plov/plov.ppd ./usr/lib/plov/MAPI32.DLL; do
  grep -qx "$file" "$work/contents" || fail "$file saknas i paketet"
done
! grep -q "^./usr/bin/.*_tests$" "$work/contents" || fail "testprogram i paketet"

command -v lintian >/dev/null || fail "testet behöver lintian (Debians paket lintian)"
lintian "$package" >"$work/lintian" 2>&1 || true
! grep "^E: " "$work/lintian" >&2 || fail "lintian finner fel i paketet"
echo "ok"
