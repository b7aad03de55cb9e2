#!/usr/bin/env python3
"""Measures how lanternvale-service copes with clients that hold connections and send or take nothing.

    python3 bench/slow-clients.py [--service build/release/bin/lanternvale-service] [--only SCENARIO...]

Each scenario starts its own service on a free loopback port, seeded with build/packed/Latest and serving
build/packed/Streaming/Web, and prints what it measured:

  idle       2,000 connections that send nothing, then a normal GET /web/index.html: how long it takes to be answered,
             and when the idle connections are closed.
  uploads    64 uploads that send 2 MiB of a larger file and then nothing: how long a normal GET waits, and how long
             each upload holds its connection.
  downloads  64 downloads of a 9 MiB file that read nothing, beside five read steadily at 8, 20, 64, 160 and 640 KiB/s:
             how long a normal GET waits, when the non-readers are cut off, and how each reader fares, to the end of the
             file or for 40 s. Then 500 downloads read at 20 KiB/s for 40 s, and how many of them the service cut off.
  silent-uploads
             1,000 and then 2,000 upload heads that declare 100 MB and send nothing more, then a 1 MiB upload with a
             good token: how long that waits for its reply, and when the silent heads are closed.
  head-flood 20,500 such heads, topped up at 200 a second for 40 s, with a GET /web/index.html every half second
             meanwhile: how many of those GETs are answered. Run it with --service-files below the count, as the
             service otherwise raises its limit to the system's.
  stopped-downloads
             507 downloads of the largest seeded file (the 9.4 MiB bundle) that each read 1 MiB as fast as it comes and
             then stop reading, then a GET /web/index.html every half second for 20 s, each given 5 s: how long each
             waited, and how many of the downloads the service closed. Run it with --service-files 1024.
  stopped-downloads-4mib
             the same with 123 downloads that read 4 MiB each; run it with --service-files 256.
  reserve    230 connections that send half a head; then 100 downloads that hold their files, with 230 such connections
             beside them; then, once the downloads have gone, 230 such connections again: how many the service keeps
             each time. Run it with --service-files 256.
  erosion    downloads that read nothing, opened at 20 a second for 10 s: the fewest descriptors that the service had
             free meanwhile, against its reserve of 256 or an eighth of its limit. Run it with --service-files 256.
  big-buffer one download of the largest seeded file whose client sets a 4 MiB receive buffer and reads nothing: when
             the service cuts it off (up to 20 minutes).
  chunked    a chunked POST to /api/version whose chunk-size line carries a 20 MiB extension, then sixteen such lines
             that never end, held for 10 s: the replies, and the service's processor time and peak memory.
  one-token-paced
             64 uploads under one token whose files come at 17 KiB/s, just above the pace that the service asks, then
             the publisher's 1 MiB upload under a token of its own: how long that waits for its reply (at most 60 s),
             and what the 64 were told.
  one-token-stalled
             3,000 uploads under one token that send the form up to the start of its file and stop, then the
             publisher's upload: how long that waits, and what the 3,000 were told.
  one-token-held
             15,000 such uploads with 31 KiB of fields before the file: the publisher's upload meanwhile, the service's
             peak memory, and what it still holds 3 s after they have all closed.

All traffic goes to 127.0.0.1; every wait is bounded. --service-files N starts the service with at most N descriptors,
to see it cope once they run out. The script raises its own descriptor limit, for the 20,500 connections and the 500
readers.
"""

import argparse
import collections
import hashlib
import json
import os
import resource
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request
from pathlib import Path

from signing import signed

ROOT = Path(__file__).resolve().parent.parent
APP_KEY = "bench-app-key"
PUBLISHER_KEY = "bench-publisher-key"
GET_PAGE = b"GET /web/index.html HTTP/1.1\r\nHost: bench\r\n\r\n"
LIMIT = 300.0  # No wait in this script is longer, in seconds.
KiB = 1 << 10
MiB = 1 << 20
READ_FOR = 40.0  # Seconds that the paced readers read, unless the file ends first.


class Service:
    """A service of its own folder, stopped on exit."""

    def __init__(self, program, files):
        self.folder = tempfile.TemporaryDirectory(prefix="slow-clients-")
        environment = dict(os.environ, LANTERNVALE_SERVICE_KEY=APP_KEY, LANTERNVALE_PUBLISHER_KEY=PUBLISHER_KEY)

        def limit_descriptors():
            if files:
                resource.setrlimit(resource.RLIMIT_NOFILE, (files, files))

        self.process = subprocess.Popen(
            [program, "--folder", self.folder.name, "--port", "0", "--seed", str(ROOT / "build/packed/Latest"),
             "--web", str(ROOT / "build/packed/Streaming/Web")],
            stdout=subprocess.PIPE, env=environment, preexec_fn=limit_descriptors, text=True)
        address = self.process.stdout.readline().strip()
        if not address.startswith("http://127.0.0.1:"):
            raise SystemExit(f"the service did not start: {address!r}")
        self.address = address
        self.port = int(address.rsplit(":", 1)[1])

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait(timeout=30)
        self.folder.cleanup()

    def connect(self):
        client = socket.create_connection(("127.0.0.1", self.port), timeout=LIMIT)
        return client

    def call(self, path, members, key):
        request = urllib.request.Request(self.address + path, json.dumps(signed(members, key)).encode(),
                                         {"Content-Type": "application/json"})
        with urllib.request.urlopen(request, timeout=30) as reply:
            return json.loads(reply.read())["data"]

    def grant(self):
        """A key and a token to upload it with."""
        return self.call("/common/publicfunc/getCloudUploadInfo", {"path": "bench/"}, PUBLISHER_KEY)


def upload_form(grant, file_length):
    """The request's head with the form's fields, and the form's tail, around a file of that length."""
    head = (f"--b\r\nContent-Disposition: form-data; name=\"token\"\r\n\r\n{grant['token']}\r\n"
            f"--b\r\nContent-Disposition: form-data; name=\"key\"\r\n\r\n{grant['key']}\r\n"
            "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\n").encode()
    tail = b"\r\n--b--\r\n"
    request = (f"POST /upload HTTP/1.1\r\nHost: bench\r\nContent-Type: multipart/form-data; boundary=b\r\n"
               f"Content-Length: {len(head) + file_length + len(tail)}\r\n\r\n").encode()
    return request + head, tail


def read_all(client, deadline):
    """What comes until the server closes, or the deadline."""
    received = bytearray()
    while time.monotonic() < deadline:
        client.settimeout(max(deadline - time.monotonic(), 0.01))
        try:
            piece = client.recv(1 << 16)
        except (socket.timeout, ConnectionError):
            break
        if not piece:
            break
        received += piece
    return bytes(received)


def timed_get(service):
    """Seconds until a normal GET of the web page is answered whole, and its status line."""
    start = time.monotonic()
    with service.connect() as client:
        client.sendall(GET_PAGE)
        reply = read_all(client, start + LIMIT)
    return time.monotonic() - start, reply.split(b"\r\n", 1)[0].decode(errors="replace")


def tcp_state(client):
    """1 while established; 7 once reset, 8 once the server has closed its end."""
    return client.getsockopt(socket.IPPROTO_TCP, socket.TCP_INFO, 1)[0]


def closed_times(clients, start, limit):
    """For each client, seconds from `start` until the server closed or reset it, or None if it had not by `limit`."""
    times = [None] * len(clients)
    while time.monotonic() - start < limit and None in times:
        for i, client in enumerate(clients):
            if times[i] is None and tcp_state(client) != 1:
                times[i] = time.monotonic() - start
        time.sleep(0.05)
    return times


def closed_each(clients, starts):
    """For each client, seconds from its own start until the server closed or reset it, or None if it had not within
    LIMIT of the first start."""
    times = [None] * len(clients)
    while time.monotonic() - starts[0] < LIMIT and None in times:
        for i, client in enumerate(clients):
            if times[i] is None and tcp_state(client) != 1:
                times[i] = time.monotonic() - starts[i]
        time.sleep(0.05)
    return times


def report_closed(label, clients, starts):
    """Prints when the service closed each client, from its own start, as `closed_each` finds, and lets go of them."""
    print(f"{label}, from each one's connect: {spread(closed_each(clients, starts))}")
    for client in clients:
        client.close()


def spread(times):
    known = [t for t in times if t is not None]
    if not known:
        return f"none of {len(times)} closed"
    text = f"min {min(known):.1f} s, median {statistics.median(known):.1f} s, max {max(known):.1f} s"
    missing = len(times) - len(known)
    return text + (f", {missing} still open" if missing else "")


def idle(service, count=2000):
    clients = []
    start = time.monotonic()
    for _ in range(count):
        clients.append(service.connect())
    connected = time.monotonic() - start
    wait, status = timed_get(service)
    print(f"idle: {count} idle connections opened in {connected:.1f} s; then GET /web/index.html answered in "
          f"{wait:.2f} s ({status})")
    times = closed_times(clients, start, LIMIT)
    print(f"idle: the idle connections closed by the service, from the first one's connect: {spread(times)}")
    for client in clients:
        client.close()


def uploads(service, count=64, sent=2 * MiB):
    grants = [service.grant() for _ in range(count)]
    clients = []
    starts = []
    senders = []
    for grant in grants:
        head, _ = upload_form(grant, 100 * MiB)
        client = service.connect()
        clients.append(client)
        starts.append(time.monotonic())
        # The service may take the 2 MiB slowly or not at all; each is sent on a thread of its own.
        sender = threading.Thread(target=lambda c=client, h=head: _send_quietly(c, h + bytes(sent)), daemon=True)
        sender.start()
        senders.append(sender)
    time.sleep(1)
    wait, status = timed_get(service)
    print(f"uploads: with {count} uploads that sent {sent // MiB} MiB and then nothing, GET /web/index.html answered "
          f"in {wait:.2f} s ({status})")
    report_closed("uploads: each held its connection", clients, starts)


def _send_quietly(client, data):
    try:
        client.sendall(data)
    except OSError:
        pass


def downloads(service, count=64, size=9 * MiB, crowd=500):
    grant = service.grant()
    head, tail = upload_form(grant, size)
    with service.connect() as client:
        client.sendall(head + os.urandom(size) + tail)
        reply = read_all(client, time.monotonic() + 60)
    if not reply.startswith(b"HTTP/1.1 200"):
        raise SystemExit(f"the 9 MiB file was not stored: {reply[:200]!r}")
    request = f"GET /files/{grant['key']} HTTP/1.1\r\nHost: bench\r\n\r\n".encode()

    start = time.monotonic()
    clients = requests(service, request, count)
    rates = [8 * KiB, 20 * KiB, 64 * KiB, 160 * KiB, 640 * KiB]
    readers = requests(service, request, len(rates))
    reading, outcomes = start_reading(readers, rates, start + READ_FOR)
    wait, status = timed_get(service)
    print(f"downloads: with {count} downloads of a {size // MiB} MiB file that read nothing and {len(rates)} that read "
          f"slowly, GET /web/index.html answered in {wait:.2f} s ({status})")
    times = closed_times(clients, start, LIMIT)
    print(f"downloads: the non-readers cut off, from their request: {spread(times)}")
    reading.join(LIMIT)
    for rate, outcome in zip(rates, outcomes):
        print(f"downloads: one read at {rate // KiB} KiB/s: {describe(outcome, size)}")
    for client in clients + readers:
        client.close()

    start = time.monotonic()
    crowded = requests(service, request, crowd)
    reading, outcomes = start_reading(crowded, [20 * KiB] * crowd, start + READ_FOR)
    wait, status = timed_get(service)
    print(f"downloads: with {crowd} downloads read at 20 KiB/s, GET /web/index.html answered in {wait:.2f} s ({status})")
    reading.join(LIMIT)
    for end in ("still reading", "reset", "closed"):
        ended = [outcome for outcome in outcomes if outcome["end"] == end]
        if ended:
            kib = [(outcome["received"] - outcome["head"]) / KiB for outcome in ended]
            when = f"{READ_FOR:.0f} s" if end == "still reading" else spread([o["seconds"] for o in ended])
            print(f"downloads: of the {crowd}, {len(ended)} {end} at {when}, having read {min(kib):.0f} to "
                  f"{max(kib):.0f} KiB of the file")
    for client in crowded:
        client.close()
    again, status = timed_get(service)
    print(f"downloads: afterwards GET /web/index.html answered in {again:.2f} s ({status})")


def requests(service, request, count):
    """So many connections that have each sent the request."""
    clients = []
    for _ in range(count):
        client = service.connect()
        client.sendall(request)
        clients.append(client)
    return clients


def start_reading(clients, rates, until):
    """Reads the clients on a thread of its own, as `read_paced` does, and lets the service serve them for a second.
    Returns the thread and the list that it fills with the outcomes once it ends."""
    outcomes = []
    reading = threading.Thread(target=lambda: outcomes.extend(read_paced(clients, rates, until)), daemon=True)
    reading.start()
    time.sleep(1)
    return reading, outcomes


def read_paced(clients, rates, until):
    """Reads each client at its rate, in bytes a second from now, until the server ends its connection or `until`.

    Returns for each what it received in all, the length of the reply's head within that, and how and when it ended,
    in seconds from now: "closed" by the server once sent, "reset" by the server, or "still reading" at `until`."""
    start = time.monotonic()
    outcomes = [{"received": 0, "head": 0, "end": "still reading", "seconds": until - start} for _ in clients]
    heads = [bytearray() for _ in clients]
    reading = set(range(len(clients)))
    for client in clients:
        client.setblocking(False)
    while reading and time.monotonic() < until:
        for i in sorted(reading):
            outcome = outcomes[i]
            end = _take_due(clients[i], int(rates[i] * (time.monotonic() - start)) - outcome["received"], outcome,
                            heads[i])
            # A reset shows in the connection's state at once, before the reader comes to it in what is queued.
            if end is None and tcp_state(clients[i]) == 7:
                end = "reset"
            if end:
                outcome.update(end=end, seconds=time.monotonic() - start)
                reading.discard(i)
        time.sleep(0.02)
    return outcomes


def _take_due(client, due, outcome, head):
    """Reads up to `due` bytes that have come; "closed" or "reset" if the connection ended."""
    while due > 0:
        try:
            piece = client.recv(min(due, 1 << 16))
        except BlockingIOError:
            return None
        except ConnectionError:
            return "reset"
        if not piece:
            return "closed"
        due -= len(piece)
        outcome["received"] += len(piece)
        if not outcome["head"]:
            head += piece[:4096]
            if b"\r\n\r\n" in head:
                outcome["head"] = head.index(b"\r\n\r\n") + 4
    return None


def describe(outcome, size):
    body = outcome["received"] - outcome["head"]
    if outcome["end"] == "closed":
        return f"whole in {outcome['seconds']:.1f} s" if body == size else \
            f"closed after {outcome['seconds']:.1f} s with {body // KiB} KiB"
    return f"{outcome['end']} at {outcome['seconds']:.1f} s, having read {body // KiB} KiB of the file"


def silent_head():
    """The head of an upload that declares 100 MB, after which nothing comes."""
    return (f"POST /upload HTTP/1.1\r\nHost: bench\r\nContent-Type: multipart/form-data; boundary=b\r\n"
            f"Content-Length: {100 * 1000 * 1000}\r\n\r\n").encode()


def silent_uploads(service, count):
    clients = []
    starts = []
    for _ in range(count):
        client = service.connect()
        client.sendall(silent_head())
        clients.append(client)
        starts.append(time.monotonic())
    grant = service.grant()
    head, tail = upload_form(grant, MiB)
    start = time.monotonic()
    with service.connect() as client:
        threading.Thread(target=_send_quietly, args=(client, head + bytes(MiB) + tail), daemon=True).start()
        reply = read_all(client, start + 180)
    status = reply.split(b"\r\n", 1)[0].decode(errors="replace") or "no reply"
    print(f"silent-uploads: behind {count} upload heads that send nothing more, a 1 MiB upload with a good token was "
          f"answered in {time.monotonic() - start:.1f} s ({status})")
    report_closed("silent-uploads: the silent heads closed", clients, starts)


def silent_uploads_1000(service):
    silent_uploads(service, 1000)


def silent_uploads_2000(service):
    silent_uploads(service, 2000)


def head_flood(service, count=20500, rate=200, seconds=40):
    heads = collections.deque()

    def open_heads(wanted):
        opened = 0
        while len(heads) < count and opened < wanted:
            try:
                client = socket.create_connection(("127.0.0.1", service.port), timeout=1)
                client.sendall(silent_head())
                heads.append(client)
            except OSError:
                break  # The service's queue of connections is full: try again at the next top-up.
            opened += 1

    open_heads(count)
    print(f"head-flood: {len(heads)} silent upload heads open")
    gets = collections.Counter()
    end = time.monotonic() + seconds
    next_get = time.monotonic()
    while time.monotonic() < end:
        second = time.monotonic() + 1
        for client in [c for c in heads if tcp_state(c) != 1]:
            heads.remove(client)
            client.close()
        open_heads(rate)
        while time.monotonic() < second:
            if time.monotonic() >= next_get:
                next_get += 0.5
                try:
                    with socket.create_connection(("127.0.0.1", service.port), timeout=5) as client:
                        client.sendall(GET_PAGE)
                        reply = read_all(client, time.monotonic() + 5)
                    gets["answered" if reply.startswith(b"HTTP/1.1 200") else "reset or cut"] += 1
                except OSError:
                    gets["not connected"] += 1
            time.sleep(0.01)
    print(f"head-flood: over {seconds} s of {len(heads)} heads topped up at {rate} a second, GET /web/index.html: "
          + ", ".join(f"{number} {what}" for what, number in sorted(gets.items())))
    for client in heads:
        client.close()


def largest_file(service):
    """The key of the largest file that the service stores, and its size."""
    files = Path(service.folder.name) / "files"
    largest = max((path for path in files.rglob("*") if path.is_file()), key=lambda path: path.stat().st_size)
    return largest.relative_to(files).as_posix(), largest.stat().st_size


def stop_after(service, request, read, until):
    """A download that has read `read` bytes of its reply, or what came by `until`, and then reads no more."""
    client = service.connect()
    client.sendall(request)
    received = 0
    while received < read and time.monotonic() < until:
        client.settimeout(max(until - time.monotonic(), 0.01))
        try:
            piece = client.recv(min(1 << 16, read - received))
        except (socket.timeout, ConnectionError):
            break
        if not piece:
            break
        received += len(piece)
    return client, received


def stopped_downloads(service, count=507, read=MiB, seconds=20):
    key, size = largest_file(service)
    request = f"GET /files/{key} HTTP/1.1\r\nHost: bench\r\n\r\n".encode()
    start = time.monotonic()
    downloads = [stop_after(service, request, read, time.monotonic() + 5) for _ in range(count)]
    whole = sum(1 for _, received in downloads if received >= read)
    print(f"stopped-downloads: {count} downloads of a {size / MiB:.1f} MiB file opened in {time.monotonic() - start:.1f} s; "
          f"{whole} read {read // MiB} MiB and stopped, the others got less within 5 s each")
    waits = []
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        began = time.monotonic()
        try:
            with socket.create_connection(("127.0.0.1", service.port), timeout=5) as client:
                client.sendall(GET_PAGE)
                reply = read_all(client, began + 5)
        except OSError:
            reply = b""
        waits.append(time.monotonic() - began if reply.startswith(b"HTTP/1.1 200") else None)
        time.sleep(max(0.0, began + 0.5 - time.monotonic()))
    answered = [wait for wait in waits if wait is not None]
    within = sum(1 for wait in answered if wait <= 1)
    print(f"stopped-downloads: of {len(waits)} GETs /web/index.html, {within} answered within 1 s, "
          f"{len(answered) - within} later within 5 s, {len(waits) - len(answered)} not within 5 s"
          + (f"; slowest {max(answered):.2f} s" if answered else ""))
    closed = sum(1 for client, _ in downloads if tcp_state(client) != 1)
    print(f"stopped-downloads: {closed} of the {count} downloads closed by the service by then")
    for client, _ in downloads:
        client.close()


def stopped_downloads_4mib(service):
    stopped_downloads(service, count=123, read=4 * MiB)


def kept_of(service, count):
    """How many of so many connections that send half a head the service keeps, once a GET behind them is answered."""
    clients = []
    for _ in range(count):
        try:
            client = service.connect()
            client.sendall(b"GET /web/index.html HTTP/1.1\r\nHost: be")
            clients.append(client)
        except OSError:
            break
    timed_get(service)
    time.sleep(0.5)
    kept = sum(1 for client in clients if tcp_state(client) == 1)
    for client in clients:
        client.close()
    return kept


def reserve(service, count=230, downloads=100):
    before = kept_of(service, count)
    time.sleep(1)
    key, _ = largest_file(service)
    request = f"GET /files/{key} HTTP/1.1\r\nHost: bench\r\n\r\n".encode()
    held = [stop_after(service, request, 4096, time.monotonic() + 5)[0] for _ in range(downloads)]
    beside = kept_of(service, count)
    for client in held:
        client.close()
    time.sleep(1)
    after = kept_of(service, count)
    print(f"reserve: of {count} connections that send half a head, {before} kept on a fresh service, {beside} beside "
          f"{downloads} downloads that hold their files, and {after} once those downloads have gone")


def erosion(service, rate=20, seconds=10):
    """Downloads that stop reading, opened at a steady rate: the fewest descriptors that the service had free."""
    limit = resource.prlimit(service.process.pid, resource.RLIMIT_NOFILE)[0]
    key, _ = largest_file(service)
    request = f"GET /files/{key} HTTP/1.1\r\nHost: bench\r\n\r\n".encode()
    clients = []
    fewest = limit
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        began = time.monotonic()
        for _ in range(rate // 10):
            try:
                client = socket.create_connection(("127.0.0.1", service.port), timeout=1)
                client.sendall(request)
                clients.append(client)
            except OSError:
                break
        fewest = min(fewest, limit - len(os.listdir(f"/proc/{service.process.pid}/fd")))
        time.sleep(max(0.0, began + 0.1 - time.monotonic()))
    wait, status = timed_get(service)
    print(f"erosion: {len(clients)} downloads that read nothing, {rate} a second for {seconds} s, beside a service of "
          f"{limit} descriptors: at the fewest {fewest} of them free; then a GET /web/index.html answered in "
          f"{wait:.2f} s ({status})")
    for client in clients:
        client.close()


def big_buffer(service):
    """A download whose client asks for a 4 MiB receive buffer and reads nothing: when the service cuts it."""
    key, size = largest_file(service)
    client = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    client.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4 * MiB)
    client.connect(("127.0.0.1", service.port))
    start = time.monotonic()
    client.sendall(f"GET /files/{key} HTTP/1.1\r\nHost: bench\r\n\r\n".encode())
    times = closed_times([client], start, 1200)
    print(f"big-buffer: a download of a {size / MiB:.1f} MiB file whose client set a 4 MiB receive buffer and read "
          f"nothing: {'cut off after ' + format(times[0], '.1f') + ' s' if times[0] else 'still open after 1,200 s'}")
    client.close()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))


def chunked(service, extension=20 * MiB):
    head = (b"POST /api/version HTTP/1.1\r\nHost: bench\r\nContent-Type: application/json\r\n"
            b"Transfer-Encoding: chunked\r\n\r\n2;")
    pid = service.process.pid
    cpu = cpu_seconds(pid)
    start = time.monotonic()
    with service.connect() as client:
        threading.Thread(target=_send_quietly, args=(client, head + b"x" * extension + b"\r\n{}\r\n0\r\n\r\n"),
                         daemon=True).start()
        reply = read_all(client, start + LIMIT)
    status = reply.split(b"\r\n", 1)[0].decode(errors="replace") or "no reply"
    print(f"chunked: one chunk line with a {extension // MiB} MiB extension answered in {time.monotonic() - start:.1f} s "
          f"({status}), costing {cpu_seconds(pid) - cpu:.1f} s of the service's processor time")
    cpu = cpu_seconds(pid)
    clients = []
    for _ in range(16):
        client = service.connect()
        threading.Thread(target=_send_quietly, args=(client, head + b"x" * extension), daemon=True).start()
        clients.append(client)
    time.sleep(10)
    replies = collections.Counter()
    for client in clients:
        reply = read_all(client, time.monotonic() + 0.1)
        replies[reply.split(b"\r\n", 1)[0].decode(errors="replace") or "nothing yet"] += 1
        client.close()
    print(f"chunked: sixteen such lines that never end, over 10 s: {(cpu_seconds(pid) - cpu) / 10:.1f} cores, "
          f"peak {peak_kib(pid) // 1024} MiB; replies: " + ", ".join(f"{n} {r}" for r, n in replies.items()))



def shared_form(grant, padding=0):
    """An upload under the grant's token that stops at the start of its file: its request's head, its form up to the
    file with `padding` bytes of fields that mean nothing before the file, and the file's first KiB. Also how many
    bytes of the form come before the file."""
    fields = b"".join(f"--b\r\nContent-Disposition: form-data; name=\"pad{number}\"\r\n\r\n".encode() +
                      b"p" * min(3900, padding - offset) + b"\r\n"
                      for number, offset in enumerate(range(0, padding, 3900)))
    before = (f"--b\r\nContent-Disposition: form-data; name=\"token\"\r\n\r\n{grant['token']}\r\n"
              f"--b\r\nContent-Disposition: form-data; name=\"key\"\r\n\r\n{grant['key']}\r\n").encode() + fields + \
        b"--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\n"
    request = (f"POST /upload HTTP/1.1\r\nHost: bench\r\nContent-Type: multipart/form-data; boundary=b\r\n"
               f"Content-Length: {len(before) + 100 * MiB}\r\n\r\n").encode()
    return request + before + b"f" * KiB, len(before)


def publishers_upload(service, limit):
    """Seconds until a 1 MiB upload under a token of its own is answered, and its status line."""
    head, tail = upload_form(service.grant(), MiB)
    start = time.monotonic()
    with service.connect() as client:
        threading.Thread(target=_send_quietly, args=(client, head + bytes(MiB) + tail), daemon=True).start()
        reply = read_all(client, start + limit)
    return time.monotonic() - start, reply.split(b"\r\n", 1)[0].decode(errors="replace") or "no reply"


def replies_of(clients):
    """What the clients have been told so far, counted by status line."""
    told = collections.Counter()
    for client in clients:
        client.setblocking(False)
        try:
            piece = client.recv(256)
            told[piece.split(b"\r\n", 1)[0].decode(errors="replace") if piece else "closed, nothing said"] += 1
        except BlockingIOError:
            told["nothing yet"] += 1
        except ConnectionError:
            told["reset"] += 1
    return ", ".join(f"{number} {what}" for what, number in told.most_common())


def open_shared(service, grant, count, padding=0):
    """So many connections that have each sent `shared_form`."""
    form, before = shared_form(grant, padding)
    clients = []
    for _ in range(count):
        client = service.connect()
        _send_quietly(client, form)
        clients.append(client)
    return clients, before


def one_token_paced(service, count=64, rate=17 * KiB, limit=60.0):
    grant = service.grant()
    head, _ = upload_form(grant, 500 * MiB)
    clients = []
    for _ in range(count):
        client = service.connect()
        _send_quietly(client, head)
        clients.append(client)
    pacing = threading.Event()

    def pace():
        start = time.monotonic()
        sent = [0] * count
        while not pacing.is_set() and time.monotonic() - start < LIMIT:
            due = int(rate * (time.monotonic() - start))
            for i, client in enumerate(clients):
                if sent[i] is not None and due > sent[i]:
                    try:
                        client.send(bytes(due - sent[i]), socket.MSG_DONTWAIT)
                        sent[i] = due
                    except BlockingIOError:
                        pass
                    except OSError:
                        sent[i] = None  # The service let go of it.
            time.sleep(0.05)

    pacer = threading.Thread(target=pace, daemon=True)
    pacer.start()
    time.sleep(2)
    wait, status = publishers_upload(service, limit)
    print(f"one-token-paced: beside {count} uploads under one token at {rate // KiB} KiB/s, the publisher's 1 MiB upload "
          f"under another was answered in {wait:.1f} s ({status})")
    pacing.set()
    pacer.join(LIMIT)
    print(f"one-token-paced: the {count} were told: {replies_of(clients)}")
    for client in clients:
        client.close()


def one_token_stopped(service, name, count, padding):
    """`count` uploads under one token that stop at the start of their file, with `padding` bytes of fields before it,
    and the publisher's upload beside them."""
    pid = service.process.pid
    start_kib = rss_kib(pid)
    clients, before = open_shared(service, service.grant(), count, padding)
    wait, status = publishers_upload(service, LIMIT)
    print(f"{name}: beside {count} uploads under one token that stopped at the start of their file, {before} bytes "
          f"into their form, the publisher's 1 MiB upload under another was answered in {wait:.1f} s ({status})")
    print(f"{name}: the {count} were told: {replies_of(clients)}")
    for client in clients:
        client.close()
    time.sleep(3)
    print(f"{name}: the service held {start_kib // 1024} MiB at the start, {peak_kib(pid) // 1024} MiB at its peak, "
          f"and {rss_kib(pid) // 1024} MiB 3 s after they had all closed")


def one_token_stalled(service):
    one_token_stopped(service, "one-token-stalled", 3000, 0)


def one_token_held(service):
    one_token_stopped(service, "one-token-held", 15000, 31 * KiB)


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))

SCENARIOS = {"idle": idle, "uploads": uploads, "downloads": downloads, "silent-uploads": silent_uploads_1000,
             "silent-uploads-2000": silent_uploads_2000, "head-flood": head_flood, "stopped-downloads": stopped_downloads,
             "stopped-downloads-4mib": stopped_downloads_4mib, "reserve": reserve, "erosion": erosion,
             "big-buffer": big_buffer, "chunked": chunked, "one-token-paced": one_token_paced,
             "one-token-stalled": one_token_stalled, "one-token-held": one_token_held}


def main():
    flags = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    flags.add_argument("--service", default=str(ROOT / "build/release/bin/lanternvale-service"),
                       help="the program to measure (default: the release build's)")
    flags.add_argument("--only", nargs="*", choices=list(SCENARIOS), default=list(SCENARIOS),
                       help="the scenarios to run (default: all)")
    flags.add_argument("--service-files", type=int, default=0, help="the service's limit of descriptors")
    arguments = flags.parse_args()
    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    try:  # Beyond the usual hard limit where the system lets us, as the head flood needs.
        resource.setrlimit(resource.RLIMIT_NOFILE, (32768, max(hard, 32768)))
    except (ValueError, OSError):
        resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    for scenario in arguments.only:
        with Service(arguments.service, arguments.service_files) as service:
            SCENARIOS[scenario](service)
        sys.stdout.flush()


if __name__ == "__main__":
    main()
