#!/usr/bin/env bash
# Makes the seed corpus from real frames: the first access units of the demo's
# sample clip, and the HPCI messages the library composes from them. Needs a
# default build (scripts/test.sh) and python3. The committed seeds were made
# with this script.
set -euo pipefail
cd "$(dirname "$0")/.."
messages=$(mktemp)
trap 'rm -f "$messages"' EXIT
java -Djava.library.path=build/lib -jar build/lib/quorvia-frame-composer.jar --out "$messages" >/dev/null

python3 - "$messages" examples/demo/sample.h264 <<'PY'
import struct, sys, pathlib
messages = pathlib.Path(sys.argv[1]).read_bytes()
stream = pathlib.Path(sys.argv[2]).read_bytes()
read_back = pathlib.Path("fuzz/corpus/ReadBackFuzzer")
compose = pathlib.Path("fuzz/corpus/ComposeFuzzer")
at, index = 0, 0
while at < len(messages) and index < 6:
    frame_id, body_size = struct.unpack_from("<I", messages, at + 2)[0], struct.unpack_from("<I", messages, at + 34)[0]
    header = 126 if struct.unpack_from("<I", messages, at + 59)[0] else 75
    message = messages[at:at + header + body_size]
    (read_back / f"message-{index}").write_bytes(message)
    (compose / f"frame-{index}").write_bytes(struct.pack("<ii", frame_id, frame_id * 3600) + message[header:])
    at += header + body_size
    index += 1
PY
ls -l fuzz/corpus/*
