#!/bin/sh
# The demo: the reference host loads both add-ons and prints the bundled
# sample document as a secure print, as a sample print and as a fax job
# whose dialogs a user script answers.
# Everything it writes stays under the build folder: its own Windows
# directory (the printer description and saved job settings) and the jobs.
set -e
bin=${1:-build/demo/bin}
samples=$(cd "$(dirname "$0")" && pwd)
work=$(cd "$bin/.." && pwd)/demo-run
PLOV_WINDIR=$work/windows
export PLOV_WINDIR
mkdir -p "$work/jobs"

echo "== plovhost tables: the add-on tables as the host loads them =="
"$bin/plovhost" tables

# The PJL lines the add-ons wrote between the host's "@PJL" line and
# "@PJL ENTER LANGUAGE=PCLXL", read from the job file. The hold key is a
# secret and is never shown.
show_header() {
  LC_ALL=C awk '
    NR == 1 { next }
    /^@PJL ENTER LANGUAGE/ { exit }
    { sub(/\r$/, ""); gsub(/HOLDKEY="[^"]*"/, "HOLDKEY=\"****\""); print "    " $0; lines++ }
    END { if (!lines) print "    (tomt: render-tillägget skrev inget)" }' "$1"
}

echo
echo "== Säker utskrift =="
# The hold key comes on standard input, never on the command line.
printf '4711\n' | "$bin/plovhost" print -o "$work/jobs/secure.prn" --hold-key-file - \
  --set OutputMode=1 --set UserID=demo --name "Provdokument" "$samples/sample.pdf"
echo "  PJL-huvud:"
show_header "$work/jobs/secure.prn"

echo
echo "== Provutskrift =="
"$bin/plovhost" print -o "$work/jobs/sample.prn" \
  --set OutputMode=2 --set UserID=demo --set Copies=2 --name "Provdokument" "$samples/sample.pdf"
echo "  PJL-huvud:"
show_header "$work/jobs/sample.prn"

echo
echo "== Faxjobb =="
# The fax dialogs are answered by the user script beside this demo.
PLOV_USER_SCRIPT=$samples/fax-user.script "$bin/plovhost" print -o "$work/jobs/fax.prn" \
  --set OutputMode=3 --name "Provdokument" "$samples/sample.pdf"
echo "  PJL-huvud:"
show_header "$work/jobs/fax.prn"

echo
echo "== Filerna =="
echo "  jobb:                  $work/jobs/secure.prn"
echo "                         $work/jobs/sample.prn"
echo "                         $work/jobs/fax.prn"
echo "  skrivarbeskrivning:    $PLOV_WINDIR/PLOVPRN.INI"
echo "  sparade inställningar: $PLOV_WINDIR/PLOVJOB.INI"
