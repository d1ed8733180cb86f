#!/bin/sh
# Remakes the image fixtures with ImageMagick (Debian package imagemagick).
set -eu
cd "$(dirname "$0")"
convert=/usr/bin/convert
# Three pages of 8x6 red, 10x4 green and 6x6 blue at 300 dpi.
$convert -size 8x6 xc:'#ff0000' -size 10x4 xc:'#00ff00' -size 6x6 xc:'#0000ff' -depth 8 -type TrueColor \
    -units PixelsPerInch -density 300 -compress None three_pages_300dpi.tif
# One 5x3 page of #336699 without resolution tags.
$convert -size 5x3 xc:'#336699' -depth 8 -type TrueColor -compress None -strip one_page_no_resolution.tif
# 4x4 red at half opacity, stored as RGBA.
$convert -size 4x4 xc:'#ff000080' -depth 8 -strip PNG32:alpha.png
# 8x8 #20c040 JPEG without density units.
$convert -size 8x8 xc:'#20c040' -type TrueColor -quality 90 -strip photo.jpg
# 400x100 opaque #1040c0 for the static bitmap.
$convert -size 400x100 xc:'#1040c0' -depth 8 -strip PNG24:wide_400x100.png
