#!/bin/sh
# Installs the build into a temporary prefix, moves the installed tree
# elsewhere (so only RUNPATHs relative to $ORIGIN can find its libraries),
# and prints from the installed plovhost with nothing of the build tree in
# reach: no RUNPATH into it, no library loaded from it.
set -eu
build=$(cd "$1" && pwd)
document=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FEL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/staged" >/dev/null
mv "$work/staged" "$work/moved"
tree=$work/moved

for file in bin/plovhost bin/plovbook bin/plovimp bin/plovimp-compact bin/plovrc \
            lib/plov/plovui.so lib/plov/plovrd.so lib/plov/libplovplatform.so \
            share/man/man1/plovhost.1.gz share/man/man5/tfd.5.gz share/plov/samples/sample.pdf \
            lib/cups/filter/plovfilter share/ppd/plov/plov.ppd lib/plov/MAPI32.DLL lib/plov/WAB32.DLL; do
  [ -e "$tree/$file" ] || fail "$file installerades inte"
done
# A manual page for every program, compressed as Debian keeps them.
for program in "$tree"/bin/* "$tree"/lib/cups/filter/plovfilter; do
  [ -e "$tree/share/man/man1/${program##*/}.1.gz" ] || fail "${program##*/} har ingen manualsida"
done
! find "$tree/share/man" -type f ! -name '*.gz' | grep -q . || fail "okomprimerade manualsidor"
# Every command plovhost's usage names is in its page's synopsis.
for command in $("$tree/bin/plovhost" --help | sed -n 's/.*plovhost \([a-z][a-z]*\).*/\1/p' | sort -u); do
  zcat "$tree/share/man/man1/plovhost.1.gz" | sed -n '/^\.SH SYNOPSIS/,/^\.SH BESKRIVNING/p' |
    grep -q "^\.B plovhost $command" || fail "plovhost.1 saknar plovhost $command"
done
# A page is text: a control character (a font change written as a form feed) shows as garbage.
for page in $(find "$tree/share/man" -type f -name '*.gz'); do
  ! zcat "$page" | LC_ALL=C grep -q '[[:cntrl:]]' || fail "${page##*/} har styrtecken"
done
[ "$(readlink "$tree/lib/plov/plovimp")" = ../../bin/plovimp ] || fail "lib/plov/plovimp pekar inte på bin/plovimp"
for elf in "$tree"/bin/* "$tree"/lib/plov/*.so "$tree"/lib/cups/filter/plovfilter; do
  dynamic=$(readelf -d "$elf")
  echo "$dynamic" | grep -q "(RUNPATH).*\\\$ORIGIN" || fail "$elf saknar RUNPATH relativ till \$ORIGIN"
  ! echo "$dynamic" | grep -q "$build" || fail "$elf pekar in i byggträdet"
done

export PLOV_WINDIR="$work/windows" PLOV_LOCAL_TIME="2024-05-02 14:03:09"
unset LD_LIBRARY_PATH PLOV_USER_SCRIPT
for program in plovhost plovbook plovimp plovimp-compact plovrc; do
  "$tree/bin/$program" --version | grep -q "^$program (plov) " || fail "$program --version"
  "$tree/bin/$program" --help | grep -q "^användning: $program" || fail "$program --help på standardutmatningen"
  status=0
  "$tree/bin/$program" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 2 ] && [ ! -s "$work/out" ] && grep -q "^användning:" "$work/err" ||
    fail "$program utan argument: status $status, användningen ska stå på standardfel"
done
"$tree/bin/plovhost" print --help | grep -q -- "--speed-dial KOD" || fail "plovhost print --help"

LD_DEBUG=files "$tree/bin/plovhost" print -o "$work/fax.prn" --to "Anna <555>" --speed-dial 5 "$document" \
  >"$work/out" 2>"$work/loader" || { cat "$work/out" "$work/loader" | grep -v "^ *[0-9]*:" >&2; fail "faxjobbet"; }
! grep -q "$build" "$work/loader" || fail "ett bibliotek laddades ur byggträdet"
grep -q "plovui.so" "$work/loader" || fail "plovui.so laddades inte"
grep -qx "fax till 555{20}{30} (Anna <555>)" "$work/out" || fail "mottagarraden: $(cat "$work/out")"
grep -qx "begäran-id är $work/fax.prn (2 sidor, [0-9]* byte)" "$work/out" || fail "begäran-id: $(cat "$work/out")"
grep -qa "@PJL TELRIN FAXNUM = '005'" "$work/fax.prn" || fail "jobbet saknar kortnumret"
"$tree/bin/plovbook" check "$PLOV_WINDIR/DEFAULT.TFD" | grep -qx Ok || fail "plovbook check"

# The print queue's filter, run as the scheduler runs it, finds the add-ons of its tree.
"$tree/lib/cups/filter/plovfilter" 7 anna brev.pdf 1 "PLOVOutputMode=Sample" "$document" >"$work/queue.prn" 2>"$work/queue.err" ||
  fail "plovfilter: $(cat "$work/queue.err")"
grep -qa "@PJL SET HOLD=PROOF" "$work/queue.prn" || fail "plovfilter skrev inget provutskriftsjobb"
grep -qx "PAGE: 2 1" "$work/queue.err" || fail "plovfilter räknade inte sidorna: $(cat "$work/queue.err")"
echo "ok"
