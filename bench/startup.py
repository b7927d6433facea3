#!/usr/bin/env python3
"""Cold start to the first level frame, for the headless and the offscreen desktop game.

Each run starts the program on a save whose terms are accepted and whose level is furnished,
under strace (stopping only at the calls traced, through seccomp, so the tracer adds little to the
time), and reads from the trace when the level was on screen:
  - desktop (`pawvilla --offscreen`): the first sleep of the main thread after it printed
    "scene <level>", that is once the level's first frame is painted;
  - headless (`pawvilla-cli run`): the line "scene <level>" (nothing is painted).
It prints the median over the runs and the picture files opened before that moment, then the
desktop game's peak resident memory over five seconds of play (and its peak heap, measured with
heaptrack where that is installed).

    bench/startup.py build/release [--runs 9]
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

LEVEL = "TwoStoriedHouseScene"
PICTURE = re.compile(r'openat\([^"]*"([^"]+\.(?:svg|png))"')
STAMP = re.compile(r"^(\d+)\s+(\d+):(\d+):(\d+\.\d+)\s+(.*)$")


def seconds(h, m, s):
    return int(h) * 3600 + int(m) * 60 + float(s)


def trace(command, env, calls):
    with tempfile.NamedTemporaryFile(suffix=".trace", delete=False) as out:
        path = out.name
    try:
        subprocess.run(["strace", "--seccomp-bpf", "-f", "-tt", "-e", "trace=" + calls, "-o", path] + command, env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120, check=False)
        with open(path, errors="replace") as f:
            return f.read().splitlines()
    finally:
        os.unlink(path)


def level_shown(lines, painted):
    """(seconds from exec to the level on screen, picture files opened before then)."""
    start = main = shown_at = None
    scene_seen = False
    pictures = []
    for line in lines:
        m = STAMP.match(line)
        if not m:
            continue
        pid, rest = m.group(1), m.group(5)
        t = seconds(m.group(2), m.group(3), m.group(4))
        if start is None and rest.startswith("execve("):
            start, main = t, pid
            continue
        if start is None:
            continue
        if PICTURE.search(rest) and "ENOENT" not in rest:
            pictures.append(PICTURE.search(rest).group(1))
        if pid == main and rest.startswith("write(1,") and ("scene " + LEVEL) in rest:
            scene_seen = True
            if not painted:
                shown_at = t
                break
            continue
        if painted and scene_seen and pid == main and "nanosleep(" in rest:
            shown_at = t
            break
    if shown_at is None:
        return None
    return shown_at - start, pictures


def prepare_save(cli, folder, env):
    save = os.path.join(folder, "save.db")
    script = os.path.join(folder, "first.txt")
    # A new player accepts the terms and sets a cushion into the room.
    with open(script, "w") as f:
        f.write("1 tap AcceptButton\n3 tap ShopButton\n5 tap ShopItemS_RoundCushion2\n6 tap YesButton\n"
                "7 tap YesButton\n9 tap Ring_TSH_g0_s1\n10 tap BackButton\n")
    r = subprocess.run([cli, "run", "--save", save, "--script", script, "--for", "12s", "--skip-tutorial"],
                       env=env, capture_output=True, text=True)
    if r.returncode != 0:
        r = subprocess.run([cli, "run", "--save", save, "--script", script, "--for", "12s"], env=env,
                           capture_output=True, text=True)
    if ("scene " + LEVEL) not in r.stdout:
        sys.exit("the save could not be prepared:\n" + r.stdout + r.stderr)
    return save


def measure(name, command, env, runs, painted, fresh_cache=False):
    """`fresh_cache`: every run starts with an empty picture cache, as the first launch does."""
    def run_env():
        if fresh_cache:
            shutil.rmtree(env["XDG_CACHE_HOME"], ignore_errors=True)
        return env
    times, opened = [], None
    for _ in range(runs):
        got = level_shown(trace(command, run_env(), "execve,write,clock_nanosleep,nanosleep"), painted)
        if got is None:
            sys.exit(name + ": the level was never shown")
        times.append(got[0])
    got = level_shown(trace(command, run_env(), "execve,write,clock_nanosleep,nanosleep,openat"), painted)
    opened = got[1] if got else []
    print("%-23s level on screen after %6.1f ms (median of %d; best %.1f ms), %d picture files opened "
          "(%d distinct) before it" % (name, 1000 * statistics.median(times), runs, 1000 * min(times),
                                     len(opened), len(set(opened))))


def memory(desktop, save, env):
    run = [desktop, "--offscreen", "--save", save, "--run-for", "5"]
    with tempfile.NamedTemporaryFile(suffix=".time", delete=False) as out:
        path = out.name
    try:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", path] + run, env=env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False)
        with open(path) as f:
            resident = int(f.read().split()[-1]) / 1024
    finally:
        os.unlink(path)
    line = "desktop (offscreen)     peak resident %.1f MB over 5 s" % resident
    if shutil.which("heaptrack") and shutil.which("heaptrack_print"):
        with tempfile.TemporaryDirectory(prefix="pawvilla-heap-") as folder:
            subprocess.run(["heaptrack", "-o", os.path.join(folder, "run")] + run, env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
            traces = [f for f in os.listdir(folder) if f.startswith("run")]
            if traces:
                r = subprocess.run(["heaptrack_print", "-f", os.path.join(folder, traces[0]), "-p", "0", "-a", "0",
                                    "-T", "0", "-n", "0", "-s", "0", "-l", "0"],
                                   capture_output=True, text=True)
                m = re.search(r"peak heap memory consumption:\s*(\S+)", r.stdout)
                if m:
                    line += ", peak heap " + m.group(1)
    print(line)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("build", help="a build folder (e.g. build/release) or a folder holding both programs")
    p.add_argument("--runs", type=int, default=9)
    a = p.parse_args()
    def find(*names):
        for n in names:
            path = os.path.join(a.build, n)
            if os.access(path, os.X_OK):
                return path
        sys.exit("not found in %s: %s" % (a.build, names[0]))
    cli = find("hosts/cli/pawvilla-cli", "pawvilla-cli")
    desktop = find("hosts/desktop/pawvilla", "pawvilla")
    with tempfile.TemporaryDirectory(prefix="pawvilla-startup-") as folder:
        env = dict(os.environ, XDG_DATA_HOME=os.path.join(folder, "data"),
                   XDG_STATE_HOME=os.path.join(folder, "state"), XDG_CACHE_HOME=os.path.join(folder, "cache"),
                   SDL_AUDIODRIVER="dummy")
        save = prepare_save(cli, folder, env)
        measure("headless", [cli, "run", "--save", save, "--for", "3s"], env, a.runs, painted=False)
        desktop_run = [desktop, "--offscreen", "--save", save, "--run-for", "4"]
        # The first launch draws every picture from its SVG; later ones read back those drawn before.
        measure("desktop, first launch", desktop_run, env, a.runs, painted=True, fresh_cache=True)
        measure("desktop (offscreen)", desktop_run, env, a.runs, painted=True)
        memory(desktop, save, env)


if __name__ == "__main__":
    main()
