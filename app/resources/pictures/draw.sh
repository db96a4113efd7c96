#!/usr/bin/env bash
# Draws the main window's pictures with ImageMagick: each at 64 x 64, then scaled down so the
# edges are smooth. Run it from anywhere; it writes the PNG files beside itself.
set -eu
cd "$(dirname "$0")"
IM=/usr/bin/convert
BOLD=DejaVu-Sans-Bold
small() { "$IM" "$1" -resize "$2" -strip -depth 8 "PNG32:$1"; }

# 0: the program's own picture (the About box): a path row, a folder on a blue tile.
"$IM" -size 64x64 xc:none \
  -fill '#1f5fa8' -draw 'roundrectangle 2,2 61,61 12,12' \
  -fill '#f4c542' -draw 'polygon 12,22 26,22 30,27 52,27 52,48 12,48' \
  -fill '#ffffff' -draw 'rectangle 12,52 52,55' \
  -fill '#ffffff' -draw 'rectangle 20,8 44,12' corvanta.png
small corvanta.png 48x48

# 1: a folder.
"$IM" -size 64x64 xc:none \
  -fill '#d9a520' -draw 'polygon 4,12 24,12 30,20 60,20 60,56 4,56' \
  -fill '#f4c542' -draw 'polygon 4,26 60,26 60,56 4,56' folder.png
small folder.png 16x16

# 2: help, a question mark in a blue circle.
"$IM" -size 64x64 xc:none -fill '#1f6fd0' -draw 'circle 32,32 32,2' \
  -font "$BOLD" -pointsize 46 -fill white -gravity center -annotate +0+2 '?' help.png
small help.png 16x16

# 3: About, an "i" in a teal circle.
"$IM" -size 64x64 xc:none -fill '#178a7a' -draw 'circle 32,32 32,2' \
  -font "$BOLD" -pointsize 46 -fill white -gravity center -annotate +0+2 'i' about.png
small about.png 16x16

# 4: exit, an arrow leaving a door frame.
"$IM" -size 64x64 xc:none \
  -fill none -stroke '#6b4b2a' -strokewidth 7 -draw 'polyline 36,14 36,6 8,6 8,58 36,58 36,50' \
  -stroke none -fill '#c62828' -draw 'polygon 22,26 40,26 40,14 60,32 40,50 40,38 22,38' exit.png
small exit.png 16x16

# 5: clear, an eraser lying on a slant.
"$IM" -size 64x64 xc:none \
  -fill '#e86a8c' -draw 'polygon 30,8 58,36 38,56 10,28' \
  -fill '#f2f2f2' -draw 'polygon 10,28 24,42 16,50 2,36' \
  -fill none -stroke '#7a3046' -strokewidth 3 -draw 'polygon 30,8 58,36 38,56 2,36' \
  -stroke '#555555' -draw 'line 20,58 60,58' clear.png
small clear.png 16x16

# The package window's "Clear log" picture: the eraser at 128 x 128, drawn at 256 x 256.
"$IM" -size 256x256 xc:none \
  -fill '#e86a8c' -draw 'scale 4,4 polygon 30,8 58,36 38,56 10,28' \
  -fill '#f2f2f2' -draw 'scale 4,4 polygon 10,28 24,42 16,50 2,36' \
  -fill none -stroke '#7a3046' -strokewidth 3 -draw 'scale 4,4 polygon 30,8 58,36 38,56 2,36' \
  -stroke '#555555' -draw 'scale 4,4 line 20,58 60,58' clearlog.png
small clearlog.png 128x128
