#!/usr/bin/env bash
# Makes sample.h264, the clip the demo uses when given no file: four seconds
# of a moving test pattern, 320x240 at 25 frames per second, encoded by x264
# as an Annex B byte stream with a key frame every second. Needs Debian's
# ffmpeg. The committed clip was made with exactly this command.
set -euo pipefail
cd "$(dirname "$0")"
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i testsrc2=size=320x240:rate=25 -t 4 \
  -c:v libx264 -preset medium -profile:v main -pix_fmt yuv420p -g 25 -bf 2 -crf 28 \
  -f h264 sample.h264
