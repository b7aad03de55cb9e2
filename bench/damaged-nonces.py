#!/usr/bin/env python3
"""Damages lanternvale-service's nonces.txt between two starts, and sends an older registration again, byte for byte.

    python3 bench/damaged-nonces.py [--service build/release/bin/lanternvale-service] [--seed build/packed/Latest]
                                    [--writer OLDER-SERVICE] [--megabytes 200]

For each damage, over a scratch folder of its own: the service starts seeded, takes a registration of an address
(OLD), then of a newer one (NEW), then three token requests, and stops. nonces.txt is damaged, and the service started
again without --seed. A line a damage:

  damage  whether the second start served, what the service said on standard error, the file's size before the start
          and after it, the peak resident memory of that start (VmHWM), OLD's registration sent again, and what
          /api/version gives then.

All traffic goes to 127.0.0.1; every wait is bounded, and the service is stopped at the end.
"""

import argparse
import json
import os
import subprocess
import tempfile
import threading
import time
from pathlib import Path

from replays import APP_KEY, LIMIT, PUBLISHER_KEY, ROOT, TOKEN_PATH, Service, registration
from signing import signed


def nonce_of(body):
    return json.loads(body)["nonceStr"].encode()


def older_line(lines, older):
    """The index of OLD's line."""
    return next(i for i, line in enumerate(lines) if line.split(b"\t")[0] == older)


def every_byte_nul(text, older):
    return b"\0" * len(text)


def newline_made_another_byte(text, older):
    lines = text.split(b"\n")
    index = older_line(lines, older)
    return b"\n".join(lines[:index]) + (b"\n" if index else b"") + lines[index] + b"x" + b"\n".join(lines[index + 1:])


def reordered_older_last(text, older):
    lines = text.split(b"\n")[:-1]
    index = older_line(lines, older)
    heading = [lines[0]] if b"\t" in lines[0] and index != 0 else []
    rest = [line for i, line in enumerate(lines) if i != index and (not heading or i != 0)]
    return b"".join(line + b"\n" for line in heading + rest) + lines[index]


def appended(megabytes):
    """Written a megabyte at a time, so that this script stays small beside the service, whose peak it measures."""
    def damage(text, older):
        return text, megabytes
    return damage


def cut_short(text, older):
    """The last addition stopped part way, as a crash leaves it: half of the last line, without its line break."""
    last = text[:-1].rsplit(b"\n", 1)[-1]
    return text[:len(text) - len(last) - 1] + last[:len(last) // 2]


class Started(Service):
    """A start of the service without --seed, serving or refused. Its peak resident memory (VmHWM) is read all the
    while from outside, a refused start's included, which ends within milliseconds."""

    def __init__(self, program, folder):
        environment = dict(os.environ, LANTERNVALE_SERVICE_KEY=APP_KEY, LANTERNVALE_PUBLISHER_KEY=PUBLISHER_KEY)
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen([program, "--folder", folder, "--port", "0"], stdout=subprocess.PIPE,
                                        stderr=self.errors, env=environment, text=True)
        self.peak = None  # KiB
        self.watcher = threading.Thread(target=self.watch)
        self.watcher.start()
        self.address = self.process.stdout.readline().strip()
        self.serves = self.address.startswith("http://127.0.0.1:")

    def watch(self):
        deadline = time.monotonic() + 3 * LIMIT
        while time.monotonic() < deadline:
            try:
                with open(f"/proc/{self.process.pid}/status") as status:
                    peaks = [int(line.split()[1]) for line in status if line.startswith("VmHWM:")]
            except OSError:
                return
            if not peaks:
                return  # Ended: a process that has ended has no memory to tell.
            self.peak = max(self.peak or 0, peaks[0])
            time.sleep(0.0002)

    def stop(self):
        """What it said on standard error, and its peak resident memory in MiB, if it lived long enough to be read."""
        if self.serves:
            self.process.terminate()
        self.process.wait(timeout=LIMIT)
        self.watcher.join()
        self.errors.seek(0)
        said = self.errors.read().decode(errors="replace").strip()
        return said, None if self.peak is None else self.peak / 1024


def main():
    flags = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    flags.add_argument("--service", default=str(ROOT / "build/release/bin/lanternvale-service"),
                       help="the program to measure (default: the release build's)")
    flags.add_argument("--seed", default=str(ROOT / "build/packed/Latest"), help="what the first start seeds")
    flags.add_argument("--writer", help="the program of the first start, which writes the file, such as an older "
                       "build's (default: --service)")
    flags.add_argument("--megabytes", type=int, default=200, help="how much the long damage appends")
    arguments = flags.parse_args()
    damages = [
        ("none", lambda text, older: text),
        ("every byte NUL", every_byte_nul),
        ("OLD's newline made another byte", newline_made_another_byte),
        ("lines reordered, OLD's last with no newline", reordered_older_last),
        (f"{arguments.megabytes} MB with no newline appended", appended(arguments.megabytes)),
        ("the last line cut short, as by a crash", cut_short),
    ]
    for name, damage in damages:
        with tempfile.TemporaryDirectory(prefix="damaged-nonces-") as folder:
            with Service(arguments.writer or arguments.service, folder, arguments.seed) as service:
                older, newer = (registration(address) for address in service.releases())
                replies = [service.post("/api/register-version", older)[1]["code"],
                           service.post("/api/register-version", newer)[1]["code"]]
                for _ in range(3):
                    token = json.dumps(signed({"path": "damaged/"}, PUBLISHER_KEY)).encode()
                    replies.append(service.post(TOKEN_PATH, token)[1]["code"])
                if replies != [200] * 5:
                    raise SystemExit(f"the first start refused a request: {replies}")
            file = Path(folder) / "nonces.txt"
            damaged = damage(file.read_bytes(), nonce_of(older))
            text, megabytes = damaged if isinstance(damaged, tuple) else (damaged, 0)
            file.write_bytes(text)
            with file.open("ab") as tail:
                for _ in range(megabytes):
                    tail.write(b"x" * 1000 * 1000)
            size = file.stat().st_size
            started = Started(arguments.service, folder)
            size_after = file.stat().st_size
            if started.serves:
                status, reply = started.post("/api/register-version", older)
                replayed = f"OLD again: HTTP {status}, code {reply['code']}; /api/version gives {started.version()}"
            else:
                replayed = "OLD not sent"
            said, peak = started.stop()
            print(f"{name}: {'serves' if started.serves else 'does not start'}; said {said!r}; "
                  f"{size} bytes before the start, {size_after} after; "
                  f"peak {'not read' if peak is None else f'{peak:.0f} MiB'}; {replayed}", flush=True)


if __name__ == "__main__":
    main()
