#!/bin/sh
# run.sh BUILD-DIR SECONDS [TARGET...]: runs each fuzz target (all when none
# is named) for SECONDS on a corpus kept in BUILD-DIR/corpus/TARGET, seeded
# from fuzz/seeds and from the tests' fixtures. Stops at the first finding;
# the crashing input is left in BUILD-DIR/findings.
set -eu
build=$1
seconds=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
targets=${*:-"phonebook_fuzzer exchange_file_fuzzer csv_fuzzer speed_dial_fuzzer vcard_fuzzer user_script_fuzzer
  ini_fuzzer registry_fuzzer resource_script_fuzzer pclxl_stream_fuzzer"}

# The tests' fixture files that are inputs of a target.
fixtures() {
  case $1 in
    csv_fuzzer) ls "$root"/tests/importer/fixtures/*.csv ;;
    speed_dial_fuzzer) ls "$root"/tests/importer/fixtures/kortnummer.csv ;;
    vcard_fuzzer) find "$root/tests/providers/fixtures" "$root/tests/importer/fixtures" -name '*.vcf' ;;
    user_script_fuzzer) ls "$root"/samples/*.script ;;
    resource_script_fuzzer) find "$root/uiaddon" "$root/importer" "$root/tests" -name '*.rc' ;;
  esac
}

mkdir -p "$build/findings"
for target in $targets; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  if [ -d "$root/fuzz/seeds/$target" ]; then cp "$root/fuzz/seeds/$target"/* "$corpus/"; fi
  for fixture in $(fixtures "$target"); do cp "$fixture" "$corpus/"; done
  echo "== $target, $seconds s"
  "$build/bin/$target" -max_total_time="$seconds" -print_final_stats=1 -max_len=16384 \
    -artifact_prefix="$build/findings/$target-" "$corpus"
done
