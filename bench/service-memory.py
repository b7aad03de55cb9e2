#!/usr/bin/env python3
"""python3 bench/service-memory.py [SERVICE] [--only ROW...]: what uploads without a key cost the service, and whether a stored file stays put.

Starts the service (build/release/bin/lanternvale-service unless another is named) on a free loopback port over a
scratch folder, once for each row, sends it the row's uploads, and prints a line a row:

    NAME  start=KiB  peak=KiB  after=KiB  replies...

`start` is its resident memory once it is ready, `peak` the most it ever held (VmHWM) and `after` what it still holds
a second after the last reply (VmRSS), all from /proc. The rows: one and three keyless forms; one token used twice;
one and eight PUTs of 300 MiB; 16,000 connections that each send a 64 KiB body one byte short, and 16,000 that each
send 16,300 bytes of a head that never ends; lengths that disagree or are no plain number; and heads that the HTTP
library might frame otherwise, or whose lines are longer than it reads. Traffic goes to 127.0.0.1 only; each row sends
at most 8 x 300 MiB and gives up after two minutes. docs/service.md quotes its figures.
"""

import argparse
import concurrent.futures
import json
import os
import resource
import socket
import subprocess
import tempfile
import time

from signing import signed

FIELD = 4096  # Bytes of each field's value.
FORM = 300 * 1000 * 1000  # Bytes of each keyless form.
LIMIT_SECONDS = 120
APP_KEY = "memory-app-key"
PUBLISHER_KEY = "memory-publisher-key"


def memory(pid, name):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(name + ":"):
                return int(line.split()[1])
    raise RuntimeError(f"no {name} for {pid}")


def connect(port):
    client = socket.create_connection(("127.0.0.1", port), timeout=LIMIT_SECONDS)
    client.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    return client


def reply_of(client):
    """The status line and body of the reply, once the service closes the connection."""
    received = b""
    client.settimeout(LIMIT_SECONDS)
    try:
        while chunk := client.recv(65536):
            received += chunk
    except (ConnectionResetError, socket.timeout):
        pass
    head, _, body = received.partition(b"\r\n\r\n")
    status = head.split(b"\r\n")[0].decode(errors="replace")
    return f"{status.split(' ')[1] if ' ' in status else 'none'} {body.decode(errors='replace')}".strip()


def request_head(length, path="/upload", content_type="multipart/form-data; boundary=b"):
    return (f"POST {path} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: {content_type}\r\n"
            f"Content-Length: {length}\r\n\r\n").encode()


def keyless_form(port):
    """One form of FORM bytes of 4 KiB fields, each of its own name, with no token, no key and no file."""
    value = b"x" * FIELD
    part_length = len(b"--b\r\nContent-Disposition: form-data; name=\"f0000000\"\r\n\r\n\r\n") + FIELD
    count = -(-FORM // part_length)
    tail = b"--b--\r\n"
    client = connect(port)
    try:
        client.sendall(request_head(count * part_length + len(tail)))
        batch = 256  # Parts built and sent at once, so that the client holds about a MiB.
        for start in range(0, count, batch):
            client.sendall(b"".join(b"--b\r\nContent-Disposition: form-data; name=\"f%07d\"\r\n\r\n" % number +
                                    value + b"\r\n" for number in range(start, min(count, start + batch))))
        client.sendall(tail)
    except (BrokenPipeError, ConnectionResetError):
        pass  # Refused part way; the reply says why.
    reply = reply_of(client)
    client.close()
    return reply


def call(port, path, members, key):
    body = json.dumps(signed(members, key)).encode()
    client = connect(port)
    client.sendall(request_head(len(body), path, "application/json") + body)
    reply = reply_of(client)
    client.close()
    return json.loads(reply.split(" ", 1)[1])


def upload(port, grant, contents):
    head = (f"--b\r\nContent-Disposition: form-data; name=\"token\"\r\n\r\n{grant['token']}\r\n"
            f"--b\r\nContent-Disposition: form-data; name=\"key\"\r\n\r\n{grant['key']}\r\n"
            "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\n").encode()
    tail = b"\r\n--b--\r\n"
    client = connect(port)
    try:
        client.sendall(request_head(len(head) + len(contents) + len(tail)) + head + contents + tail)
    except (BrokenPipeError, ConnectionResetError):
        pass
    reply = reply_of(client)
    client.close()
    return reply.split(" ", 1)[0]


def stored(port, key):
    client = connect(port)
    client.sendall(f"GET /files/{key} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n".encode())
    received = b""
    while chunk := client.recv(1 << 20):
        received += chunk
    client.close()
    return received.partition(b"\r\n\r\n")[2]


def token_twice(port):
    """Two files in turn under one token, then two at once under another: the replies, and whose bytes stayed."""
    first, second = b"1" * (1 << 20), b"2" * (1 << 20)
    replies = []
    grant = call(port, "/common/publicfunc/getCloudUploadInfo", {"path": "memory/"}, PUBLISHER_KEY)["data"]
    replies.append(upload(port, grant, first))
    replies.append(upload(port, grant, second))
    kept = stored(port, grant["key"])
    replies.append("kept=" + ("first" if kept == first else "second" if kept == second else "neither"))
    grant = call(port, "/common/publicfunc/getCloudUploadInfo", {"path": "memory/"}, PUBLISHER_KEY)["data"]
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        racing = list(pool.map(lambda contents: upload(port, grant, contents), [first * 8, second * 8]))
    kept = stored(port, grant["key"])
    replies.append("racing=" + ",".join(racing))
    replies.append("kept=" + ("first" if kept == first * 8 else "second" if kept == second * 8 else "neither"))
    return replies


def put(port, length=300 * 1024 * 1024):
    """A PUT of `length` bytes to a page: the reply's status."""
    client = connect(port)
    try:
        client.sendall(f"PUT /web/index.html HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {length}\r\n\r\n".encode())
        block = bytes(1 << 20)
        for _ in range(length >> 20):
            client.sendall(block)
    except (BrokenPipeError, ConnectionResetError):
        pass  # Refused part way; the reply says why.
    reply = reply_of(client)
    client.close()
    return reply.split(" ", 1)[0]


def held(port, sent, count=16000):
    """`count` connections that each send `sent` and then wait: how many the service closed before the clients let
    go."""
    clients = []
    for _ in range(count):
        client = connect(port)
        try:
            client.sendall(sent)
        except (BrokenPipeError, ConnectionResetError):
            pass
        clients.append(client)
    time.sleep(1)
    closed = 0
    for client in clients:
        client.setblocking(False)
        try:
            closed += client.recv(1, socket.MSG_PEEK) == b""
        except BlockingIOError:
            pass
        except ConnectionResetError:
            closed += 1
        client.close()
    return [f"{closed} of {count} closed by the service"]


def held_bodies(port, body=64 * 1024):
    """A call's head and its body but one byte, on each connection."""
    return held(port, request_head(body, "/api/version", "application/json") + b"x" * (body - 1))


def held_heads(port, length=16300):
    """So much of a head that never ends, on each connection."""
    return held(port, b"GET /web/index.html HTTP/1.1\r\nHost: bench\r\nX-Pad: " + b"a" * length)


def lengths(port):
    """Lengths that disagree, and one that is no plain number: the replies' statuses."""
    heads = ["Content-Length: 2\r\nContent-Length: 70000", "Content-Length: 1e30"]
    replies = []
    for lines in heads:
        client = connect(port)
        client.sendall(f"POST /api/version HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                       f"{lines}\r\n\r\n{{}}".encode())
        client.shutdown(socket.SHUT_WR)
        replies.append(f"{lines.replace(chr(13) + chr(10), ' + ')}: {reply_of(client).split(' ', 1)[0]}")
        client.close()
    return replies


def heads(port):
    """Heads that the HTTP library might frame otherwise than the service, and lines past the library's 8 KiB, each on a
    call that is answered 200 when it is served: each reply's status, and whether its body is the service's {error}."""
    call = "POST /api/version HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    length = "Content-Length: 2\r\n"
    cases = [
        ("LF alone, then two lengths", call + "X: a\nContent-Length: 5\r\nContent-Length: 2\r\n\r\n{}abc"),
        ("LF alone, then chunks", call + "X: a\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n"),
        ("space before a colon", call + "Content-Length : 2\r\n\r\n{}"),
        ("folded line", call + length + "X: a\r\n b\r\n\r\n{}"),
        ("CR alone", call + length + "X: a\rY: b\r\n\r\n{}"),
        ("NUL in a value", call + length + "X: a\0b\r\n\r\n{}"),
        ("header line of 8 KiB and a byte", call + length + "X: " + "a" * 8188 + "\r\n\r\n{}"),
        ("request line of 8 KiB and a byte",
         "POST /api/version?" + "a" * 8164 + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + length + "\r\n{}"),
    ]
    replies = []
    for label, head in cases:
        client = connect(port)
        client.sendall(head.encode())
        client.shutdown(socket.SHUT_WR)
        status, _, body = reply_of(client).partition(" ")
        client.close()
        replies.append(f"{label}: {status} " + ("{error}" if body.startswith('{"error":') else body[:40] or "empty"))
    return replies


def measure(service, name, run):
    with tempfile.TemporaryDirectory() as folder:
        environment = dict(os.environ, LANTERNVALE_SERVICE_KEY=APP_KEY, LANTERNVALE_PUBLISHER_KEY=PUBLISHER_KEY)
        process = subprocess.Popen([service, "--port", "0", "--folder", folder], stdout=subprocess.PIPE,
                                   env=environment, text=True)
        try:
            port = int(process.stdout.readline().strip().rsplit(":", 1)[1])
            start = memory(process.pid, "VmRSS")
            replies = run(port)
            time.sleep(1)
            print(f"{name:14} start={start} peak={memory(process.pid, 'VmHWM')} "
                  f"after={memory(process.pid, 'VmRSS')}  " + " | ".join(replies), flush=True)
        finally:
            process.terminate()
            process.wait(timeout=30)


def eight_puts(port):
    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        return list(pool.map(put, [port] * 8))


def three_keyless(port):
    with concurrent.futures.ThreadPoolExecutor(3) as pool:
        return list(pool.map(keyless_form, [port] * 3))


ROWS = {"one-keyless": lambda port: [keyless_form(port)], "three-keyless": three_keyless, "token-twice": token_twice,
        "one-put": lambda port: [put(port)], "eight-puts": eight_puts, "held-bodies": held_bodies,
        "held-heads": held_heads, "lengths": lengths, "heads": heads}


def main():
    flags = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    flags.add_argument("service", nargs="?", default="build/release/bin/lanternvale-service",
                       help="the program to measure (default: the release build's)")
    flags.add_argument("--only", nargs="*", choices=list(ROWS), default=list(ROWS), help="the rows (default: all)")
    arguments = flags.parse_args()
    _, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    try:  # The 16,000 connections need more than the usual limit, on both sides.
        resource.setrlimit(resource.RLIMIT_NOFILE, (40000, max(hard, 40000)))
    except (ValueError, OSError):
        resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    for name in arguments.only:
        measure(arguments.service, name, ROWS[name])


if __name__ == "__main__":
    main()
