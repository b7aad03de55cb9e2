#!/usr/bin/env python3
"""Sends lanternvale-service a publisher's requests a second time, byte for byte, as anyone who once saw them could.

    python3 bench/replays.py [--service build/release/bin/lanternvale-service]

It starts the service on a free loopback port over a scratch folder, seeded with build/packed/Latest, and prints:

  registration  A registration of the seeded release, then of a newer one (a copy of its version file, uploaded),
                then the first sent again: the replies, and what /api/version gives after each.
  token         One token request sent twice: the replies, and how many tokens were given.
  restart       The service stopped and started again over the same folder, and both requests sent once more.

All traffic goes to 127.0.0.1; every wait is bounded, and the service is stopped at the end.
"""

import argparse
import json
import os
import subprocess
import tempfile
import urllib.error
import urllib.request
from pathlib import Path

from signing import signed
from uploads import upload

ROOT = Path(__file__).resolve().parent.parent
APP_KEY = "replays-app-key"
PUBLISHER_KEY = "replays-publisher-key"
PROGRAM = "lanternvale"
PLATFORM = "Linux"  # One that the seed does not register, so that a restart leaves it as it was.
TOKEN_PATH = "/common/publicfunc/getCloudUploadInfo"
LIMIT = 30  # Seconds that any start, stop or reply may take.


class Service:
    """A service over the folder, stopped on exit."""

    def __init__(self, program, folder, seed=ROOT / "build/packed/Latest"):
        environment = dict(os.environ, LANTERNVALE_SERVICE_KEY=APP_KEY, LANTERNVALE_PUBLISHER_KEY=PUBLISHER_KEY)
        self.process = subprocess.Popen(
            [program, "--folder", folder, "--port", "0", "--seed", str(seed)],
            stdout=subprocess.PIPE, env=environment, text=True)
        self.address = self.process.stdout.readline().strip()
        if not self.address.startswith("http://127.0.0.1:"):
            self.process.kill()
            raise SystemExit(f"the service did not start: {self.address!r}")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait(timeout=LIMIT)

    def post(self, path, body):
        """The HTTP status and the JSON of the reply."""
        request = urllib.request.Request(self.address + path, body, {"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=LIMIT) as reply:
                return reply.status, json.loads(reply.read())
        except urllib.error.HTTPError as error:
            return error.code, json.loads(error.read() or "null")

    def version(self, platform=PLATFORM):
        """What /api/version gives an app now."""
        body = json.dumps(signed({"platform": platform, "program_name": PROGRAM}, APP_KEY)).encode()
        return self.post("/api/version", body)[1]["data"]

    def releases(self):
        """Two releases that are all stored here: the seeded one, and its version file uploaded again as a newer."""
        seeded = self.version("Android")
        with urllib.request.urlopen(seeded, timeout=LIMIT) as reply:
            copy = upload(self.address, PUBLISHER_KEY, f"[Version]/{PLATFORM}/", reply.read(), LIMIT)[1]
        return seeded, copy


def registration(address):
    members = {"config_json": address, "platform": PLATFORM, "program_name": PROGRAM}
    return json.dumps(signed(members, PUBLISHER_KEY)).encode()


def described(reply):
    status, answer = reply
    return f"HTTP {status}, code {answer['code']}, msg {answer['msg']!r}"


def main():
    flags = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    flags.add_argument("--service", default=str(ROOT / "build/release/bin/lanternvale-service"),
                       help="the program to measure (default: the release build's)")
    arguments = flags.parse_args()
    token = json.dumps(signed({"path": "replays/"}, PUBLISHER_KEY)).encode()
    with tempfile.TemporaryDirectory(prefix="replays-") as folder:
        with Service(arguments.service, folder) as service:
            older, newer = (registration(address) for address in service.releases())
            for name, body in [("older", older), ("newer", newer), ("older again", older)]:
                reply = service.post("/api/register-version", body)
                print(f"registration  {name}: {described(reply)}; /api/version gives {service.version()}")
            tokens = set()
            for name in ["first", "again"]:
                reply = service.post(TOKEN_PATH, token)
                tokens.add((reply[1]["data"] or {}).get("token"))
                print(f"token         {name}: {described(reply)}")
            print(f"token         tokens given: {len(tokens - {None})}")
        with Service(arguments.service, folder) as service:
            print(f"restart       /api/version gives {service.version()}")
            for name, path, body in [("newer", "/api/register-version", newer), ("token", TOKEN_PATH, token)]:
                print(f"restart       {name} again: {described(service.post(path, body))}")
            print(f"restart       then /api/version gives {service.version()}")


if __name__ == "__main__":
    main()
