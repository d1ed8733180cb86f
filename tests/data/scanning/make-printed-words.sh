#!/bin/sh
# Makes printed-words.png: a small colour page with printed words for the real-tesseract
# test. A one-page PDF with the words in Helvetica is written by hand and rendered by
# poppler's pdftoppm at 150 dpi.
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp -d)
stream='BT /F1 28 Tf 0.1 0.15 0.45 rg 30 90 Td (Rechnung Nummer) Tj 0 -45 Td (Hamburg Oktober) Tj ET'
{
    printf '%%PDF-1.4\n'
    printf '1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n'
    printf '2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n'
    printf '3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 320 140] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >> endobj\n'
    printf '4 0 obj << /Length %d >> stream\n%s\nendstream endobj\n' "${#stream}" "$stream"
    printf '5 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> endobj\n'
    printf 'trailer << /Root 1 0 R >>\n%%%%EOF\n'
} > "$tmp/words.pdf"
pdftoppm -png -r 150 -singlefile "$tmp/words.pdf" "$tmp/page"
cp "$tmp/page.png" printed-words.png
rm -rf "$tmp"
