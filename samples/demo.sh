#!/bin/sh
# The demo: the reference host loads both add-ons and shows what it finds.
set -e
bin=${1:-build/demo/bin}
echo "== plovhost tables: the add-on tables as the host loads them =="
"$bin/plovhost" tables
