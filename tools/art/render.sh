#!/bin/sh
# Regenerates every raster picture of the project from its SVG source; run it after editing a source.
#
# Needs these Debian packages:
#   librsvg2-bin       rsvg-convert, draws the SVG sources
#   imagemagick        convert and identify, writes BMP3 / PNG32 and checks the results
#   fontconfig         fc-match, finds the lettering font
#   fonts-liberation2  Liberation Serif Italic, the lettering of the two circuit figures
set -eu

root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for tool in rsvg-convert convert identify fc-match; do
  command -v "$tool" >/dev/null || { echo "render.sh: $tool is missing" >&2; exit 1; }
done
# Another serif would change the width of the labels and may push them into the wires.
font=$(fc-match -f '%{file}' 'Liberation Serif:italic')
case "$font" in
  */LiberationSerif-Italic.ttf) ;;
  *) echo "render.sh: Liberation Serif Italic not found (got $font); install fonts-liberation2" >&2; exit 1 ;;
esac

# PNGs without time stamps, so that an unchanged source gives an unchanged file.
png32() { # svg size out.png
  mkdir -p "$(dirname "$3")"
  rsvg-convert -w "$2" -h "$2" "$1" -o "$work/out.png"
  convert "$work/out.png" -strip -define png:exclude-chunks=date,time "PNG32:$3"
  check_size "$3" "$2" "$2"
}

check_size() { # file width height
  got=$(identify -format '%w %h' "$1")
  [ "$got" = "$2 $3" ] || { echo "render.sh: $1 is $got, not $2 $3" >&2; exit 1; }
}

# Circuit figures: 24-bit uncompressed BMP, opaque white ground, 96 dpi.
figure() { # name width height blank-bottom-rows
  out="$root/voltquiz/core/figures/$1.bmp"
  mkdir -p "$(dirname "$out")"
  rsvg-convert "$root/voltquiz/core/figures/$1.svg" -o "$work/$1.png"
  convert "$work/$1.png" -background white -alpha remove -alpha off \
    -units PixelsPerInch -density 96 -type TrueColor "BMP3:$out"
  check_size "$out" "$2" "$3"
  # The bottom rows are cut off on screen, so nothing may be drawn there.
  blank=$(convert "$out" -crop "$2x$4+0+$(($3 - $4))" +repage -format '%[fx:minima]' info:)
  [ "$blank" = 1 ] || { echo "render.sh: bottom rows of $out are not white" >&2; exit 1; }
}

figure page1 149 109 2
figure page4 149 106 1

for n in 16 32 48 64 72 96; do
  png32 "$root/voltquiz/assets/icons/voltquiz.svg" "$n" "$root/voltquiz/assets/icons/${n}x${n}/voltquiz.png"
done
for n in 16 24 32 48 64 72 96 128; do
  png32 "$root/wirecalc/assets/icons/wirecalc.svg" "$n" "$root/wirecalc/assets/icons/${n}x${n}/wirecalc.png"
done

glyphs="$root/forms/assets"
png32 "$glyphs/cancel.svg" 18 "$glyphs/cancel.png"
png32 "$glyphs/cancel.svg" 36 "$glyphs/cancel@2x.png"
png32 "$glyphs/cancel-disabled.svg" 18 "$glyphs/cancel-disabled.png"
png32 "$glyphs/cancel-disabled.svg" 36 "$glyphs/cancel-disabled@2x.png"
png32 "$glyphs/stop.svg" 32 "$glyphs/stop.png"
png32 "$glyphs/stop.svg" 64 "$glyphs/stop@2x.png"

echo "render.sh: all pictures written"
