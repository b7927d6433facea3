#!/usr/bin/env python3
"""Instructions of game logic per live frame, counted with callgrind (valgrind): a live-frame
benchmark is run twice for different lengths with only Engine::frame counted, and the difference
of the instructions is divided by the difference of the frames, so the setting up of the room
drops out.

    bench/frame-instructions.py build/release/bench/bench_LiveFrameBench 'BM_LiveFrameSeatedCats/5'
"""
import re
import subprocess
import sys
import tempfile


def counted(bench, name, seconds):
    with tempfile.NamedTemporaryFile(suffix=".callgrind", delete=False) as f:
        out = f.name
    subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
                    "--toggle-collect=pawvilla::Engine::frame(float)", bench,
                    "--benchmark_filter=^" + re.escape(name) + "$", "--benchmark_min_time=%g" % seconds],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    lines = open(out).read().splitlines()
    total = next(int(l.split()[1]) for l in lines if l.startswith("summary:"))
    names, frames = {}, 0
    for i, line in enumerate(lines):
        m = re.match(r"cfn=\((\d+)\)(?: (.*))?", line)
        if not m:
            continue
        if m.group(2):
            names[m.group(1)] = m.group(2)
        # The routines run once a frame.
        if names.get(m.group(1), "").startswith("pawvilla::Engine::runRoutines()"):
            c = re.match(r"calls=(\d+)", lines[i + 1])
            if c:
                frames += int(c.group(1))
    return total, frames


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    bench, name = sys.argv[1], sys.argv[2]
    short, long_ = counted(bench, name, 0.02), counted(bench, name, 0.2)
    if long_[1] <= short[1]:
        sys.exit("the longer run made no more frames")
    per = (long_[0] - short[0]) / (long_[1] - short[1])
    print("%-32s %8.0f instructions a frame (%d frames counted)" % (name, per, long_[1] - short[1]))


if __name__ == "__main__":
    main()
