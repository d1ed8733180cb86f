#!/usr/bin/env python3
# Writes two_pages.pdf: a PDF 1.4 of two A6 portrait pages (298 x 420 points), the first
# with a black bar across its upper half, the second empty; cross-reference offsets exact.
import os

page_one = b"0 g 20 220 258 150 re f"
objects = [
    b"<< /Type /Catalog /Pages 2 0 R >>",
    b"<< /Type /Pages /Kids [3 0 R 5 0 R] /Count 2 >>",
    b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 298 420] /Contents 4 0 R /Resources << >> >>",
    b"<< /Length %d >>\nstream\n" % len(page_one) + page_one + b"\nendstream",
    b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 298 420] /Resources << >> >>",
]
out = bytearray(b"%PDF-1.4\n")
offsets = []
for number, body in enumerate(objects, start=1):
    offsets.append(len(out))
    out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
xref = len(out)
out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
for offset in offsets:
    out += b"%010d 00000 n \n" % offset
out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "two_pages.pdf"), "wb") as f:
    f.write(out)
