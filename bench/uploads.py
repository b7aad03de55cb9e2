"""How the benches upload a file to lanternvale-service as the release tool does: docs/service.md, "Storage"."""

import json
import socket
import urllib.request

from signing import signed

TOKEN_PATH = "/common/publicfunc/getCloudUploadInfo"


def upload(address, publisher_key, path, contents, timeout):
    """Asks for a token for a new key below the path, and uploads the bytes under it: the reply's status, and the
    file's address."""
    body = json.dumps(signed({"path": path}, publisher_key)).encode()
    request = urllib.request.Request(address + TOKEN_PATH, body, {"Content-Type": "application/json"})
    with urllib.request.urlopen(request, timeout=timeout) as reply:
        grant = json.loads(reply.read())["data"]
    head = (f"--b\r\nContent-Disposition: form-data; name=\"token\"\r\n\r\n{grant['token']}\r\n"
            f"--b\r\nContent-Disposition: form-data; name=\"key\"\r\n\r\n{grant['key']}\r\n"
            "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\n").encode()
    form = head + contents + b"\r\n--b--\r\n"
    host, port = address.removeprefix("http://").rsplit(":", 1)
    with socket.create_connection((host, int(port)), timeout=timeout) as client:
        client.sendall(f"POST /upload HTTP/1.1\r\nHost: {host}\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                       f"Content-Length: {len(form)}\r\n\r\n".encode() + form)
        received = b""
        while chunk := client.recv(65536):
            received += chunk
    return received.split(b" ", 2)[1].decode(), grant["download_url"]
