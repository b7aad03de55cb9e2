#!/usr/bin/env python3
"""What a restart, a power cut and a registration of a release that is not all there do to lanternvale-service.

    python3 bench/store.py [--service PROGRAM] [--seed FOLDER] [--only ROW...]

Each row starts the service (build/release/bin/lanternvale-service unless another is named) on a free loopback port
over a scratch folder of its own, seeded with FOLDER (build/packed/Latest), and prints what it saw:

  restart     An Android release registered as the release tool registers one (its version file uploaded under a
              new key, naming the seeded map), then what /api/version gives after a restart with the same --seed, and
              after one more without it.
  sync        One upload under strace: from the link that gives the file its key to the reply, the folders synced.
  register    A whole release registered for Linux, then each registration of the issue's table: the reply, and what
              /api/version gives afterwards.
  unsaved     A registration whose save fails, as state.json.tmp is a folder: the reply, whether it names the folder,
              and what /api/version gives at once and after a restart.

Traffic goes to 127.0.0.1 only, every wait is bounded, and each service is stopped at the end of its row.
"""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import urllib.error
import urllib.request
from pathlib import Path

from signing import signed
from uploads import upload

ROOT = Path(__file__).resolve().parent.parent
APP_KEY = "store-app-key"
PUBLISHER_KEY = "store-publisher-key"
PROGRAM = "lanternvale"
LIMIT = 60  # Seconds that any start, stop or reply may take.


class Service:
    """The service over the folder until the row leaves it."""

    def __init__(self, arguments, folder, seed=True, port=0):
        environment = dict(os.environ, LANTERNVALE_SERVICE_KEY=APP_KEY, LANTERNVALE_PUBLISHER_KEY=PUBLISHER_KEY)
        command = [arguments.service, "--folder", folder, "--port", str(port)]
        if seed:
            command += ["--seed", arguments.seed]
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=environment,
                                        text=True)
        self.address = self.process.stdout.readline().strip()
        if not self.address.startswith("http://127.0.0.1:"):
            self.process.kill()
            raise SystemExit(f"the service did not start: {self.process.stderr.read()!r}")
        self.port = int(self.address.rsplit(":", 1)[1])

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.stop()

    def stop(self):
        """What it wrote to its standard error."""
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=LIMIT)
        return self.process.stderr.read().strip()

    def call(self, path, members, key=PUBLISHER_KEY):
        body = json.dumps(signed(members, key)).encode()
        request = urllib.request.Request(self.address + path, body, {"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=LIMIT) as reply:
                return json.loads(reply.read())
        except urllib.error.HTTPError as error:
            return {"code": error.code, "msg": error.read().decode(errors="replace")}

    def version(self, platform):
        return self.call("/api/version", {"platform": platform, "program_name": PROGRAM}, APP_KEY)["data"]

    def register(self, platform, address):
        reply = self.call("/api/register-version", {"config_json": address, "platform": platform,
                                                    "program_name": PROGRAM})
        return f"code {reply['code']}, msg {reply['msg']!r}"

    def get(self, address):
        with urllib.request.urlopen(address, timeout=LIMIT) as reply:
            return reply.read()

    def upload(self, path, contents):
        """Uploads under a new key below the path, as the release tool does: the status and the file's address."""
        return upload(self.address, PUBLISHER_KEY, path, contents, LIMIT)


def seeded_copy(service, platform):
    """The seeded version file of the platform, uploaded again under a new key: a release that is all there."""
    return service.upload(f"[Version]/{platform}/", service.get(service.version("Android")))[1]


def restart(arguments, folder):
    with Service(arguments, folder) as service:
        seeded = service.version("Android")
        registered = seeded_copy(service, "Android")
        print(f"restart   seeded {seeded}")
        print(f"restart   registered {registered}: {service.register('Android', registered)}")
        print(f"restart   /api/version gives the registered one: {service.version('Android') == registered}")
        port = service.port
    with Service(arguments, folder, port=port) as service:
        current = service.version("Android")
        said = service.stop()
    print(f"restart   after a restart with --seed: {'the registered' if current == registered else 'the seeded' if current == seeded else current}"
          f"; the service said {said!r}")
    with Service(arguments, folder, seed=False, port=port) as service:
        current = service.version("Android")
    print(f"restart   after one more without --seed: {'the registered' if current == registered else 'the seeded' if current == seeded else current}")


def sync(arguments, folder):
    trace = Path(folder).parent / "trace"
    with Service(arguments, folder, seed=False) as service:
        tracer = subprocess.Popen(["strace", "-f", "-y", "-qq", "-s", "48", "-o", str(trace), "-p", str(service.process.pid),
                                   "-e", "trace=linkat,link,fsync,fdatasync,mkdir,mkdirat,write,writev,sendto,sendmsg"])
        for _ in range(100):  # Until it has attached, which it shows by the file it writes to.
            if trace.exists():
                break
            time.sleep(0.05)
        time.sleep(0.5)
        status, address = service.upload("bench/fresh/", b"x" * 4096)
        tracer.send_signal(signal.SIGINT)
        tracer.wait(timeout=LIMIT)
    lines = trace.read_text().splitlines()
    name = address.split("/")[-1]
    linked = next(i for i, line in enumerate(lines) if re.search(r"link(at)?\(", line) and name in line)
    replied = next(i for i in range(linked, len(lines)) if "HTTP/1.1 200" in lines[i])
    files = str(Path(folder).resolve() / "files")
    synced = [re.search(r"fsync\(\d+<([^>]*)>", line).group(1) for line in lines[linked:replied] if "fsync(" in line]
    print(f"sync      upload answered {status}; between the link and the reply, synced: "
          f"{[path.replace(files, 'files') for path in synced] or 'nothing'}")


def register(arguments, folder):
    with Service(arguments, folder) as service:
        whole = seeded_copy(service, "Linux")
        print(f"register  a whole release: {service.register('Linux', whole)}")
        map_address = json.loads(service.get(whole))["CloudResMapUri"]
        entries = json.loads(service.get(map_address))
        bundle = next(entry for entry in entries if entry["resourceName"] != "ZellFrameworkVersion")
        bundle["cloudDownloadUri"] = bundle["cloudDownloadUri"].replace(".dat", ".never.dat")
        partial_map = service.upload("[AB]/partial/", json.dumps(entries).encode())[1]
        version = json.loads(service.get(whole))
        version["CloudResMapUri"] = partial_map
        partial = service.upload("[Version]/Linux/", json.dumps(version).encode())[1]
        other_port = re.sub(r":\d+/", ":1/", whole, count=1)
        cases = [("never uploaded", service.address + "/files/%5BVersion%5D/Linux/never.txt"),
                 (f"a map with {len(entries) - 1} of its {len(entries)} files", partial),
                 ("empty", ""), ("not a url", "not a url"), ("javascript", "javascript:alert(1)"),
                 ("another port", other_port)]
        for name, address in cases:
            reply = service.register("Linux", address)
            current = service.version("Linux")
            print(f"register  {name}: {reply}; /api/version then gives {'the whole one' if current == whole else current!r}")


def unsaved(arguments, folder):
    with Service(arguments, folder) as service:
        first = seeded_copy(service, "Linux")
        print(f"unsaved   first: {service.register('Linux', first)}")
        second = seeded_copy(service, "Linux")
        os.mkdir(Path(folder) / "state.json.tmp")
        reply = service.register("Linux", second)
        print(f"unsaved   second, with state.json.tmp a folder: {reply}; names the folder: {folder in reply}")
        now = service.version("Linux")
        print(f"unsaved   /api/version at once: {'the first' if now == first else 'the second' if now == second else now}")
        port = service.port
    os.rmdir(Path(folder) / "state.json.tmp")
    with Service(arguments, folder, seed=False, port=port) as service:
        now = service.version("Linux")
    print(f"unsaved   after a restart: {'the first' if now == first else 'the second' if now == second else now}")


ROWS = {"restart": restart, "sync": sync, "register": register, "unsaved": unsaved}


def main():
    flags = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    flags.add_argument("--service", default=str(ROOT / "build/release/bin/lanternvale-service"))
    flags.add_argument("--seed", default=str(ROOT / "build/packed/Latest"))
    flags.add_argument("--only", nargs="+", choices=ROWS, default=list(ROWS))
    arguments = flags.parse_args()
    if "sync" in arguments.only and shutil.which("strace") is None:
        raise SystemExit("the sync row needs strace")
    for name in arguments.only:
        with tempfile.TemporaryDirectory(prefix="store-") as scratch:
            ROWS[name](arguments, str(Path(scratch) / "service"))


if __name__ == "__main__":
    main()
