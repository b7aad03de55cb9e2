"""How the benches sign their requests to lanternvale-service: docs/service.md, "Signed requests"."""

import hashlib
import secrets


def signed(members, key):
    """The members with a fresh random nonceStr, unless they hold one, and their sign.

    The service takes a request that the publisher's key signs once only, so each such call needs a nonce of its own.
    """
    members = dict({"nonceStr": secrets.token_hex(16)}, **members)
    text = "".join(f"{name}={members[name]}&" for name in sorted(members)) + "SecretKey=" + key
    return dict(members, sign=hashlib.sha256(text.encode()).hexdigest().upper())
