"""Writes the golden files of the images-to-PDF writer's tests, independently of the
writer: PDF 1.4 with one image per page, objects 1 catalog, 2 page tree, 3 + 3i page,
4 + 3i image, 5 + 3i content; pages of pixels x 72.2 / dpi points (72 dpi where the file
records none); PNG pixels as a zlib stream of RGB at level 1 (the same bytes as the
writer's compress2 with Debian 12's zlib 1.2.13), JPEG files embedded unchanged.

four_by_three.png  4 x 3 RGB pixels, one colour each, no pHYs chunk (made here).
small_rgb.jpg      16 x 16 RGB, four colour quadrants, JFIF 150 dpi, quality 90; made
                   once with Pillow 9.4 (Debian 12's python3-pil) by --jpeg, then kept.
grey_scan.png      640 x 480 grey pixels at 300 dpi, rows of dark strokes on light paper
                   from a fixed linear congruential sequence (made here): its RGB raster
                   is larger than deflate's window and fills several deflate blocks.
four_by_three.pdf  WriteImagesToPdf of four_by_three.png.
grey_scan.pdf      WriteImagesToPdf of grey_scan.png: the grey widened to RGB.
small_rgb.pdf      WriteImagesToPdf of small_rgb.jpg.
three_pages.pdf    WritePdfFile of four_by_three.png, small_rgb.jpg, four_by_three.png.

Run from this folder: python3 make_pdf_golden.py [--jpeg]"""
import struct
import sys
import zlib

FOUR_BY_THREE = [
    (255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255),
    (0, 0, 0), (128, 128, 128), (255, 255, 0), (0, 255, 255),
    (255, 0, 255), (64, 32, 16), (200, 100, 50), (10, 20, 30),
]


def png_chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))


def write_png(path, width, height, pixels):
    rows = b''.join(b'\0' + bytes(v for p in pixels[y * width:(y + 1) * width] for v in p) for y in range(height))
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(png_chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)))
        f.write(png_chunk(b'IDAT', zlib.compress(rows, 9)))
        f.write(png_chunk(b'IEND', b''))


def grey_scan_pixels(width, height):
    seed = 12345

    def rand():
        nonlocal seed
        seed = (seed * 1103515245 + 12345) & 0x7fffffff
        return seed >> 16
    pixels = bytearray([245]) * (width * height)
    for line in range(20, height - 20, 24):
        x = 16
        while x < width - 16:
            word = 8 + rand() % 40
            ink = 20 + rand() % 60
            for y in range(line, line + 12):
                for dx in range(word):
                    if x + dx < width - 16 and rand() % 3 != 0:
                        pixels[y * width + x + dx] = ink
            x += word + 8
    return bytes(pixels)


def write_grey_png(path, width, height, pixels, pixels_per_metre):
    rows = b''.join(b'\0' + pixels[y * width:(y + 1) * width] for y in range(height))
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(png_chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 0, 0, 0, 0)))
        f.write(png_chunk(b'pHYs', struct.pack('>IIB', pixels_per_metre, pixels_per_metre, 1)))
        f.write(png_chunk(b'IDAT', zlib.compress(rows, 9)))
        f.write(png_chunk(b'IEND', b''))


def write_jpeg(path):
    from PIL import Image
    quadrants = [(220, 30, 30), (30, 200, 40), (40, 60, 210), (240, 220, 40)]
    image = Image.new('RGB', (16, 16))
    for y in range(16):
        for x in range(16):
            image.putpixel((x, y), quadrants[(y // 8) * 2 + x // 8])
    image.save(path, 'JPEG', quality=90, dpi=(150, 150))


def jpeg_frame(data):
    """(width, height, x dpi, y dpi) from the frame header and the JFIF marker."""
    at, dpi = 2, (72, 72)
    while True:
        marker, length = data[at + 1], struct.unpack('>H', data[at + 2:at + 4])[0]
        body = data[at + 4:at + 2 + length]
        if marker == 0xE0 and body[:5] == b'JFIF\0' and body[7] == 1:
            dpi = struct.unpack('>HH', body[8:12])
        if marker == 0xC0:
            height, width = struct.unpack('>HH', body[1:5])
            return width, height, dpi[0], dpi[1]
        at += 2 + length


class Page:
    def __init__(self, width, height, dpi_x, dpi_y, jpeg, data):
        self.width, self.height, self.jpeg, self.data = width, height, jpeg, data
        self.page_width = width * 72.2 / dpi_x
        self.page_height = height * 72.2 / dpi_y


def png_page():
    rgb = bytes(v for p in FOUR_BY_THREE for v in p)
    return Page(4, 3, 72, 72, False, zlib.compress(rgb, 1))


GREY_SCAN = (640, 480, 11811)


def grey_scan_page():
    width, height, per_metre = GREY_SCAN
    grey = grey_scan_pixels(width, height)
    rgb = bytes(v for g in grey for v in (g, g, g))
    return Page(width, height, per_metre * 0.0254, per_metre * 0.0254, False, zlib.compress(rgb, 1))


def jpeg_page(path):
    data = open(path, 'rb').read()
    width, height, dpi_x, dpi_y = jpeg_frame(data)
    return Page(width, height, dpi_x, dpi_y, True, data)


def pdf(pages):
    out = bytearray(b'%PDF-1.4\n%\xe2\xe3\xcf\xd3\n')
    offsets = {}

    def obj(number, body):
        offsets[number] = len(out)
        out.extend(b'%d 0 obj\n' % number + body + b'\nendobj\n')

    obj(1, b'<< /Type /Catalog /Pages 2 0 R >>')
    kids = b''.join(b' %d 0 R' % (3 + 3 * i) for i in range(len(pages)))
    obj(2, b'<< /Type /Pages /Kids [' + kids + b' ] /Count %d >>' % len(pages))
    for i, p in enumerate(pages):
        h = 5 + 3 * i
        obj(h - 2, b'<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %.4f %.4f] /Resources << /XObject << /Im0 %d 0 R >> >> '
            b'/Contents %d 0 R >>' % (p.page_width, p.page_height, h - 1, h))
        obj(h - 1, b'<< /Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceRGB /BitsPerComponent 8 '
            b'/Filter %s /Length %d >>\nstream\n' % (p.width, p.height, b'/DCTDecode' if p.jpeg else b'/FlateDecode',
                                                     len(p.data)) + p.data + b'\nendstream')
        content = b'q\n%.4f 0 0 %.4f 0 0 cm\n/Im0 Do\nQ\n' % (p.page_width, p.page_height)
        obj(h, b'<< /Length %d >>\nstream\n' % len(content) + content + b'\nendstream')
    xref = len(out)
    count = 3 * len(pages) + 3
    out.extend(b'xref\n0 %d\n0000000000 65535 f \n' % count)
    for number in range(1, count):
        out.extend(b'%010d 00000 n \n' % offsets[number])
    out.extend(b'trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n' % (count, xref))
    return bytes(out)


if __name__ == '__main__':
    if '--jpeg' in sys.argv:
        write_jpeg('small_rgb.jpg')
    write_png('four_by_three.png', 4, 3, FOUR_BY_THREE)
    open('four_by_three.pdf', 'wb').write(pdf([png_page()]))
    open('small_rgb.pdf', 'wb').write(pdf([jpeg_page('small_rgb.jpg')]))
    open('three_pages.pdf', 'wb').write(pdf([png_page(), jpeg_page('small_rgb.jpg'), png_page()]))
    write_grey_png('grey_scan.png', GREY_SCAN[0], GREY_SCAN[1], grey_scan_pixels(GREY_SCAN[0], GREY_SCAN[1]),
                   GREY_SCAN[2])
    open('grey_scan.pdf', 'wb').write(pdf([grey_scan_page()]))
