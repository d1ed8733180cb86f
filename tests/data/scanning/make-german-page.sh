#!/bin/sh
# Makes german-page.png: a page with German words, umlauts among them, and no resolution
# of its own, so that tesseract estimates one and says so on its error output, as it does
# for many scanned pages. A one-page PDF with the words in Helvetica (WinAnsi, so the
# umlauts are single bytes) is rendered by poppler's pdftoppm at 150 dpi; the PNG's pHYs
# chunk is then dropped.
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp -d)
stream=$(printf 'BT /F1 28 Tf 30 90 Td (Rechnung f\374r M\366bel) Tj 0 -45 Td (Gr\366\337e und Ma\337e) Tj ET')
{
    printf '%%PDF-1.4\n'
    printf '1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n'
    printf '2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n'
    printf '3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 360 140] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >> endobj\n'
    printf '4 0 obj << /Length %d >> stream\n%s\nendstream endobj\n' "$(printf '%s' "$stream" | wc -c)" "$stream"
    printf '5 0 obj << /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >> endobj\n'
    printf 'trailer << /Root 1 0 R >>\n%%%%EOF\n'
} > "$tmp/page.pdf"
pdftoppm -png -r 150 -singlefile "$tmp/page.pdf" "$tmp/page"
python3 - "$tmp/page.png" german-page.png <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
out, pos = data[:8], 8
while pos < len(data):
    length = struct.unpack('>I', data[pos:pos + 4])[0]
    if data[pos + 4:pos + 8] != b'pHYs':
        out += data[pos:pos + 12 + length]
    pos += 12 + length
open(sys.argv[2], 'wb').write(out)
PY
rm -rf "$tmp"
