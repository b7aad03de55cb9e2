#!/usr/bin/env python3
"""python3 bench/hostile-replies.py [--bin DIR] [--data-dir DIR] [CASE...]: what one spoiled reply costs the app, and
what it says.

Starts lanternvale-service on loopback behind a small proxy of this script's own, which passes every request on and
spoils one kind of reply. For each case it plays a short journey with lanternvale-drive, whose configuration names the
proxy, and prints a line:

    CASE  peak=MiB  at=SECONDS  message

`peak` is the most resident memory that the app held (VmHWM from /proc, read until it exits); `message` is the first
line of its log that tells of a failure, cut at 240 characters, with a long run of one character shortened, and `at`
when it came, in seconds from the app's start. With --data-dir, the app keeps its downloads there, and the line also
gives `disk=MiB`, the most that the folder's disk held beyond what it held at the start, and `restarts=N` and
`full=N`, the restarts and the lines that tell of a full disk. The cases:

    none           nothing is spoiled; the journey stops at the size question
    web-version    /api/web-version answers 2 GiB of junk, with its length declared
    version        /api/version answers the same
    list           the version file claims a 1 GiB list of versions, and the list is 1 GiB of junk
    list-junk      the version file claims a list of 16 MiB, the most that is taken, and the list is 16 MiB of junk
    header         /api/web-version answers with a 10 MiB header
    redirect       /api/web-version redirects to an address of 8 MiB
    address        /api/version gives an address of 64 MiB
    version-values /api/version answers a record of 1 MiB whose data is a list of 349,512 empty records
    map-records    the resource map is 5,000,000 empty records, 15 MB
    map-zeros      the resource map is 8,300,000 zeros, 16.6 MB
    list-many      the list of versions names 740,050 resources, 16.3 MB inflated and 1.9 MB compressed, and the
                   version file gives its lengths and checksums rightly
    map-and-list   list-many, and the resource map's entries followed by the 5,000,000 empty records
    list-bomb      the list of versions inflates to 4 GiB of zeros, and the version file gives it 16 MiB inflated and
                   its compressed length and checksum rightly
    at-the-most    as much as is taken: the map's entries followed by made-up ones, 100,000 in all and 16 MiB, and
                   a list of 99,989 resources and a group of ten of them, 100,000 entries
    trickle-bundle the bundle Tables comes at one byte a second, each time it is asked for; the download is allowed,
                   and the app is watched for 140 s, with pictures at 15 s and 80 s after the answer, trickle-15.png
                   and trickle-80.png
    trickle-list   the list of versions comes at one byte a second; the app is watched for 100 s
    small-disk     nothing is spoiled: the size question is answered, if it can be, and the app is watched for 60 s;
                   for a data folder on a disk too small for the download, with a picture of the question as
                   small-disk.png
    disk-fills     the same, but while the question waits, a file fills the data folder's disk to its last 4 MiB; a
                   picture at the end, disk-fills.png

Pictures go to --shots, or else to the shots folder of the build of the drive. With --logs, each case's log goes there
too, as CASE.log, each line after the seconds since the app's start when it came.

Everything listens on and connects to 127.0.0.1 only. Each case stops by itself: a spoiled body ends at its size, every
socket gives up after 30 s of silence, a trickle after ten minutes, and a journey is ended after three minutes. The
programs come from --bin (build/release/bin by default), so that another build can be measured against the same
service and proxy.
"""

import argparse
import gzip
import http.client
import http.server
import json
import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import struct
import threading
import time
import zlib

GIB = 1 << 30
MIB = 1 << 20
SOCKET_SECONDS = 30
JOURNEY_SECONDS = 180
KEEP_AT_MOST = 64 * MIB  # Of a reply passed on unspoiled.
TRICKLE_SECONDS = 600
FILLER_LEFT = 4 * MIB  # Of the disk that disk-fills leaves free.
HOP_BY_HOP = {"connection", "keep-alive", "transfer-encoding", "content-length", "proxy-connection", "upgrade"}

CLAIMED_LISTS = {"list": GIB, "list-junk": 16 * MIB}  # Compressed lengths that the version file claims.
LIST_RESOURCES = {"list-many": 740_050, "map-and-list": 740_050, "at-the-most": 99_989}
MOST_MAP_ENTRIES = 100_000
MAP_JUNK = {"map-records": b"{}", "map-zeros": b"0"}
MAP_COUNTS = {b"{}": 5_000_000, b"0": 8_300_000}
# Past the version file, the app checks the map and the list in the frames that follow; game time, as the app waits
# for the network in real time.
CHECK_FAILS = "allow-error 失败\nclick-web #tonggu\nwait-log 最新版本\nstep 20\n"
HOME_FAILS = "allow-error 失败\nwait-log 失败\nstep 1\n"
UPDATE_FAILS = "allow-error 失败\nclick-web #tonggu\nwait-log 失败\nstep 1\n"
ALLOW = "click UpdateResourcePanel/Panel/DialogPanel2/bg/btns2/Button_Comfirm\n"
QUESTION = "allow-error 失败\nallow-error 错误\nclick-web #tonggu\nwait-text 更新资源文件\n"
TRICKLED = {"trickle-bundle": "/Tables.", "trickle-list": "ZellFrameworkVersion."}
CASES = {
    "none": "click-web #tonggu\nwait-text 更新资源文件\nstep 1\n",
    "web-version": HOME_FAILS,
    "version": UPDATE_FAILS,
    "list": UPDATE_FAILS,
    "list-junk": UPDATE_FAILS,
    "header": HOME_FAILS,
    "redirect": HOME_FAILS,
    "address": UPDATE_FAILS,
    "version-values": UPDATE_FAILS,
    "map-records": CHECK_FAILS,
    "map-zeros": CHECK_FAILS,
    "list-many": CHECK_FAILS,
    "map-and-list": CHECK_FAILS,
    "list-bomb": UPDATE_FAILS,
    "at-the-most": "allow-error 失败\nclick-web #tonggu\nwait-text 更新资源文件\nstep 1\n",
    "trickle-bundle": QUESTION + ALLOW + "step 15\nshot trickle-15.png\nstep 65\nshot trickle-80.png\nstep 60\n",
    "trickle-list": "allow-error 失败\nclick-web #tonggu\nstep 100\n",
    # The answer is the dialog's confirm button, which allows the download, or where there is no room, looks again.
    "small-disk": QUESTION + "step 1\nshot small-disk.png\n" + ALLOW + "step 60\n",
    "disk-fills": QUESTION + "step 3\n" + ALLOW + "step 60\nshot disk-fills.png\n",
}


def junk_list(item, count):
    """A JSON list of `count` copies of `item`."""
    return b"[" + b",".join([item] * count) + b"]"


def seven_bit(value):
    out = bytearray()
    while value >= 0x80:
        out.append(value & 0x7F | 0x80)
        value >>= 7
    out.append(value)
    return bytes(out)


def list_bomb():
    """4 GiB of zeros gzipped, a few MB, and the record that claims 16 MiB inflated for it."""
    packer = zlib.compressobj(9, zlib.DEFLATED, 31)
    block = bytes(MIB)
    compressed = b"".join(packer.compress(block) for _ in range(4 * 1024)) + packer.flush()
    signed = struct.unpack("<i", struct.pack("<I", zlib.crc32(compressed)))[0]
    return compressed, {"InternalResourceVersion": 1, "VersionListLength": 16 * MIB, "VersionListHashCode": 0,
                        "VersionListCompressedLength": len(compressed), "VersionListCompressedHashCode": signed}


def many_resources_list(count):
    """A list of versions, version 2 with a zero mask, of `count` tiny resources and a group of ten of them."""
    body = bytearray(b"GFU\2\0\0\0\0\x051.0.0" + seven_bit(1) + seven_bit(0) + seven_bit(count))
    for i in range(count):
        name = b"r%06d" % i
        body += bytes([len(name)]) + name + b"\0\0\0" + seven_bit(1) + struct.pack("<i", 0) + seven_bit(1)
        body += struct.pack("<i", 0) + b"\0"
    body += seven_bit(0) + seven_bit(1) + b"\4Base" + seven_bit(10) + b"".join(seven_bit(i) for i in range(10))
    plain = bytes(body)
    compressed = gzip.compress(plain, mtime=0)
    signed = lambda data: struct.unpack("<i", struct.pack("<I", zlib.crc32(data)))[0]
    record = {"InternalResourceVersion": 1, "VersionListLength": len(plain), "VersionListHashCode": signed(plain),
              "VersionListCompressedLength": len(compressed), "VersionListCompressedHashCode": signed(compressed)}
    return compressed, record


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Proxy(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, service_port):
        super().__init__(("127.0.0.1", 0), Handler)
        self.service_port = service_port
        self.case = "none"
        self.many = None  # The list of list-many and its record, made when first needed.

    @property
    def address(self):
        return f"http://127.0.0.1:{self.server_address[1]}"


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    timeout = SOCKET_SECONDS

    def log_message(self, *args):
        pass

    def do_GET(self):
        self.answer()

    def do_POST(self):
        self.answer()

    def answer(self):
        self.close_connection = True
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        case, path = self.server.case, self.path
        if case == "web-version" and path.startswith("/api/web-version"):
            self.junk(2 * GIB)
        elif case == "version" and path.startswith("/api/version"):
            self.junk(2 * GIB)
        elif case in CLAIMED_LISTS and "ZellFrameworkVersion." in path:
            self.junk(CLAIMED_LISTS[case])
        elif case == "header" and path.startswith("/api/web-version"):
            self.raw(b"HTTP/1.1 200 OK\r\nX-Junk: " + b"a" * (10 * MIB) + b"\r\nContent-Length: 0\r\n\r\n")
        elif case == "redirect" and path.startswith("/api/web-version"):
            location = self.server.address.encode() + b"/" + b"a" * (8 * MIB)
            self.raw(b"HTTP/1.1 302 Found\r\nLocation: " + location + b"\r\nContent-Length: 0\r\n\r\n")
        elif case == "version-values" and path.startswith("/api/version"):
            head = b'{"code": 200, "msg": "ok", "data": '
            records = junk_list(b"{}", (MIB - len(head) - 3) // 3)
            self.whole(200, {"Content-Type": "application/json"}, head + records + b"}")
        elif (case in LIST_RESOURCES or case == "list-bomb") and "ZellFrameworkVersion." in path:
            self.whole(200, {"Content-Type": "application/octet-stream"}, self.many_list()[0])
        elif case in MAP_JUNK and "CloudResMap" in path:
            item = MAP_JUNK[case]
            self.whole(200, {"Content-Type": "application/json"}, junk_list(item, MAP_COUNTS[item]))
        elif case == "map-and-list" and "CloudResMap" in path:
            # The map's own entries come first, so that the list is still found through it.
            status, headers, reply = self.pass_on(body)
            junk = junk_list(b"{}", MAP_COUNTS[b"{}"])
            self.whole(status, headers, reply.rstrip()[:-1] + b"," + junk[1:])
        elif case == "at-the-most" and "CloudResMap" in path:
            status, headers, reply = self.pass_on(body)
            entries = json.loads(reply)
            room = (16 * MIB - len(reply)) // (MOST_MAP_ENTRIES - len(entries)) - 96  # Bytes for each address.
            entries += [{"resourceName": f"x{i:06d}", "cloudDownloadUri": self.server.address + "/" + "a" * room}
                        for i in range(MOST_MAP_ENTRIES - len(entries))]
            reply = json.dumps(entries, separators=(",", ":")).encode()
            self.whole(status, headers, reply)
        elif case in TRICKLED and TRICKLED[case] in path:
            status, headers, reply = self.pass_on(body)
            self.trickle(status, headers, reply)
        elif case == "address" and path.startswith("/api/version"):
            record = {"code": 200, "data": self.server.address + "/" + "a" * (64 * MIB), "msg": "ok"}
            self.whole(200, {"Content-Type": "application/json"}, json.dumps(record).encode())
        else:
            status, headers, reply = self.pass_on(body)
            is_version_file = re.search(r"/files/(\[|%5B)Version(\]|%5D)/", path) and status == 200
            if case in CLAIMED_LISTS and is_version_file:
                record = json.loads(reply)
                record["VersionListCompressedLength"] = CLAIMED_LISTS[case]
                reply = json.dumps(record).encode()
            elif (case in LIST_RESOURCES or case == "list-bomb") and is_version_file:
                record = json.loads(reply)
                record.update(self.many_list()[1])
                reply = json.dumps(record).encode()
            self.whole(status, headers, reply)

    def many_list(self):
        case = self.server.case
        if self.server.many is None or self.server.many[2] != case:
            made = list_bomb() if case == "list-bomb" else many_resources_list(LIST_RESOURCES[case])
            self.server.many = (*made, case)
        return self.server.many

    def pass_on(self, body):
        service = http.client.HTTPConnection("127.0.0.1", self.server.service_port, timeout=SOCKET_SECONDS)
        try:
            headers = {k: v for k, v in self.headers.items() if k.lower() not in HOP_BY_HOP}
            service.request(self.command, self.path, body=body or None, headers=headers)
            reply = service.getresponse()
            data = reply.read(KEEP_AT_MOST)
            kept = {k: v for k, v in reply.getheaders() if k.lower() not in HOP_BY_HOP}
            return reply.status, kept, data
        finally:
            service.close()

    def whole(self, status, headers, body):
        head = [f"HTTP/1.1 {status} {http.client.responses.get(status, 'Status')}"]
        head += [f"{k}: {v}" for k, v in headers.items()]
        head += [f"Content-Length: {len(body)}", "Connection: close", "", ""]
        self.raw("\r\n".join(head).encode() + body)

    def junk(self, length):
        self.raw(f"HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: {length}\r\n"
                 "Connection: close\r\n\r\n".encode())
        block = b"x" * MIB
        try:
            for _ in range(length // MIB):
                self.wfile.write(block)
        except OSError:
            pass  # The app hung up, which is what it should do.

    def trickle(self, status, headers, body):
        """The head at once, and then the body a byte a second, until the app hangs up."""
        head = [f"HTTP/1.1 {status} {http.client.responses.get(status, 'Status')}"]
        head += [f"{k}: {v}" for k, v in headers.items()]
        head += [f"Content-Length: {len(body)}", "Connection: close", "", ""]
        self.raw("\r\n".join(head).encode())
        deadline = time.monotonic() + TRICKLE_SECONDS
        try:
            for byte in body:
                if time.monotonic() > deadline:
                    break
                self.wfile.write(bytes([byte]))
                self.wfile.flush()
                time.sleep(1)
        except OSError:
            pass  # The app gave up on it.

    def raw(self, data):
        try:
            self.wfile.write(data)
            self.wfile.flush()
        except OSError:
            pass


def disk_used(folder):
    usage = shutil.disk_usage(folder)
    return usage.total - usage.free


def fill_disk(folder):
    """Leaves about FILLER_LEFT free on the disk of the folder."""
    block = b"\0" * MIB
    with open(os.path.join(folder, "filler"), "wb") as filler:
        try:
            while shutil.disk_usage(folder).free > FILLER_LEFT + len(block):
                filler.write(block)
                filler.flush()
        except OSError:
            pass  # Full already.


def peak_and_log(drive, config, journey, data_dir=None, on_question=None):
    """Plays the journey; returns the most that the app held, in MiB, the most that the data folder's disk held beyond
    what it held at the start, in MiB, and its log as lines, each with the seconds since the start when it came."""
    flags = ["--config", config] + (["--data-dir", data_dir] if data_dir else [])
    lines = []
    started = time.monotonic()
    disk_at_start = disk_used(data_dir) if data_dir else 0
    app = subprocess.Popen([drive, *flags, "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT)

    def read():
        for raw_line in app.stdout:
            lines.append((time.monotonic() - started, raw_line.decode(errors="replace")))

    reader = threading.Thread(target=read, daemon=True)
    reader.start()
    app.stdin.write(journey.encode())
    app.stdin.close()
    peak_kib = 0
    disk_peak = 0
    asked = False
    deadline = started + JOURNEY_SECONDS
    while app.poll() is None:
        if time.monotonic() > deadline:
            app.kill()
            break
        try:
            with open(f"/proc/{app.pid}/status") as status:
                for line in status:
                    if line.startswith("VmHWM:"):
                        peak_kib = max(peak_kib, int(line.split()[1]))
        except OSError:
            pass
        if data_dir:
            disk_peak = max(disk_peak, disk_used(data_dir) - disk_at_start)
        if on_question and not asked and any("Pro >> UpdateResources" in line for _, line in list(lines)):
            asked = True
            on_question()
        time.sleep(0.02)
    app.wait()
    reader.join(timeout=SOCKET_SECONDS)
    return peak_kib / 1024, disk_peak / MIB, lines


def first_failure(lines):
    for at, line in lines:
        line = re.sub(r"\x1b\[[0-9;]*m", "", line).strip()
        if "失败" in line or "不足" in line or line.startswith("FAILED"):
            line = re.sub(r"(.)\1{40,}", lambda run: f"{run.group(1)}...({len(run.group(0))} of them)", line)
            return at, line[:240]
    return 0, "-"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default="build/release/bin", help="where lanternvale-drive and the service are")
    parser.add_argument("--build", default="build", help="the build folder with packed/ and content/")
    parser.add_argument("--shots", help="where the pictures go")
    parser.add_argument("--logs", help="where each case's log goes")
    parser.add_argument("--data-dir", help="where the app keeps its downloads; emptied before each case")
    parser.add_argument("cases", nargs="*", default=list(CASES), help="the cases to run, all by default")
    options = parser.parse_args()
    for case in options.cases:
        if case not in CASES:
            parser.error(f"no case '{case}'; the cases are {', '.join(CASES)}")

    config_text = open(f"{options.build}/content/Assets/GameMain/Configs/CustomInfo.txt").read()
    key = re.search(r'"ProgramKey": *"([^"]*)"', config_text).group(1)
    service_port = free_port()
    proxy = Proxy(service_port)
    threading.Thread(target=proxy.serve_forever, daemon=True).start()
    with tempfile.TemporaryDirectory() as scratch:
        with open(f"{scratch}/key", "w") as key_file:
            key_file.write(key)
        config = f"{scratch}/config"
        with open(config, "w") as config_file:
            config_file.write(config_text.replace("http://127.0.0.1:8620", proxy.address))
        service = subprocess.Popen(
            [f"{options.bin}/lanternvale-service", "--port", str(service_port), "--key-file", f"{scratch}/key",
             "--public-address", proxy.address, "--folder", f"{scratch}/service", "--seed",
             f"{options.build}/packed/Latest", "--web", f"{options.build}/packed/Streaming/Web"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        try:
            service.stdout.readline()  # Its address, once it is ready.
            for case in options.cases:
                proxy.case = case
                if options.data_dir:
                    for name in os.listdir(options.data_dir):
                        path = os.path.join(options.data_dir, name)
                        shutil.rmtree(path) if os.path.isdir(path) else os.remove(path)
                fill = (lambda: fill_disk(options.data_dir)) if case == "disk-fills" and options.data_dir else None
                journey = CASES[case].replace("shot ", f"shot {os.path.abspath(options.shots)}/" if options.shots
                                              else "shot ")
                peak, disk, lines = peak_and_log(f"{options.bin}/lanternvale-drive", config, journey, options.data_dir,
                                                 fill)
                at, failure = first_failure(lines)
                if options.logs:
                    with open(os.path.join(options.logs, f"{case}.log"), "w") as log:
                        log.writelines(f"{seconds:7.1f} {line}" for seconds, line in lines)
                disk_text = ""
                if options.data_dir:
                    restarts = sum("Shutdown->Restart" in line for _, line in lines)
                    full = sum("No space left on device" in line for _, line in lines)
                    disk_text = f"  disk={disk:6.1f}  restarts={restarts}  full={full}"
                print(f"{case:14} peak={peak:7.1f}  at={at:5.1f}{disk_text}  {failure}", flush=True)
        finally:
            service.terminate()
            service.wait(timeout=SOCKET_SECONDS)
            proxy.shutdown()
    return 0


if __name__ == "__main__":
    sys.exit(main())
