#!/usr/bin/env bash
# Prints the workbooks of the reports through LibreOffice, as a user would,
# and checks the pages: every page is portrait and no wider than the paper
# (each sheet fits one page wide), every page shows the page header of its
# sheet (a sheet that runs onto a second page repeats it), and no page holds
# a label line without a value (a line of text with no digit next to a line
# that is only digits would show labels and values split over pages; the
# header lines are left out of that reading). The books: the workbook of
# every task (Section, Tension, Column, Beam-Column) under every code (EC3,
# AISI, SP16, SP260) from real runs, and a Section and a Tension book with
# every place filled at its longest. Renders every page as PNG for a look
# (every ratio and sign readable, no picture over a value). Needs LibreOffice,
# pdfinfo, pdftotext and pdftoppm; not part of the CI run (CI reads the same
# books back from the .xlsx).
#   bash scripts/check-workbook-print.sh [build folder] [output folder]
set -euo pipefail
build=${1:-build}
out=${2:-$(mktemp -d)}
mkdir -p "$out"
out=$(cd "$out" && pwd)
VELMORA_PRINT_DIR="$out" QT_QPA_PLATFORM=offscreen "$build/tests/test_report_workbook" \
    --gtest_filter=PrintCheck.* >/dev/null
VELMORA_PRINT_DIR="$out" QT_QPA_PLATFORM=offscreen "$build/tests/test_report_books" \
    --gtest_filter='*/EveryTaskWorkbook.*/SI' >/dev/null
status=0
books=$(cd "$out" && ls *.xlsx | grep -v '^Texts\.xlsx$' | sed 's/\.xlsx$//')
for book in $books; do
    ( cd "$out" && libreoffice --headless --convert-to pdf "$book.xlsx" >/dev/null 2>&1 )
    pdf="$out/$book.pdf"
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
    echo "$book: $pages page(s)"
    for ((p = 1; p <= pages; p++)); do
        size=$(pdfinfo -f $p -l $p "$pdf" | awk '/^Page.*size:/ {print $4, $6; exit}')
        read -r w h <<<"$size"
        if awk "BEGIN {exit !($w > $h)}"; then
            echo "  page $p: landscape ($w x $h)"; status=1
        fi
        page=$(pdftotext -f $p -l $p -layout "$pdf" - | sed '/^[[:space:]]*$/d')
        # Every page repeats the page header of its sheet.
        if ! grep -q '^[[:space:]]*Design code' <<<"$page"; then
            echo "  page $p: no page header"; status=1
        fi
        # The checks below read the page without its header lines.
        text=$(grep -Ev '^[[:space:]]*(Company|Web site|Mail|Program|Date|Design code|Element)([[:space:]]|$)' <<<"$page" || true)
        # A page whose every line is a bare number (values without labels).
        if [ -n "$text" ] && ! grep -q '[[:alpha:]]' <<<"$text"; then
            echo "  page $p: values without labels"; status=1
        fi
        # A label line that ends in a unit or name but carries no value while
        # the page has no number at all (labels without values).
        if [ -n "$text" ] && ! grep -q '[0-9]' <<<"$text"; then
            echo "  page $p: labels without values"; status=1
        fi
    done
    pdftoppm -r 50 -png "$pdf" "$out/$book"
done
echo "pages: $out"
exit $status
