#!/usr/bin/env python3
"""A loopback stand-in for the online lab service, for the tests.

Speaks XML-RPC over HTTP (or HTTPS with --tls CERT KEY) on 127.0.0.1 and a
free port, printed as "PORT <n>" on the first line of stdout. Every request
is appended to the --log file as one JSON line: the path, the method and the
parameters (date-times as their text).

The path of the endpoint picks the behaviour: "/k1,k2,.../" where a knob is
"behaviour" (every method) or "Method=behaviour", optionally "@n" to act on
the n-th call of that method only (counted per path). Behaviours:
  refuse    fault 2             fault       fault 7
  locked    fault 5 "Account locked" sent with HTTP status 500
  nonstruct ValidateUser -> "yes"
  noavatar  no "avatar" member   badavatar "file:///etc/passwd"
  longname  a 300-character name
  send1 / sendx / sendstr0       SendReading answers 1, "x", "0"
  badid     StartExperiment answers ""
  slow      answer after 3 s     drop   connection closed mid-answer
  hangup    connection closed after the request is read, before any header
  http500   HTTP status 500      badxml cut-off XML
  huge      a 100 MB answer      deep   40 nested arrays
  redirect  HTTP 302 to "/"      moved  HTTP 307 to "/"
  chunked   a 1 GB answer in chunks, with no length given
  holdN     answer after N seconds; the log gets {"method": "answered",
            "params": [method]} just before the answer leaves
  gate      hold the call until the test opens the gate (the file
            <log>.open exists), then log "answered" and answer; "gate-B"
            then acts as behaviour B (gate-fault, gate-hangup, ...)
ValidateUser accepts the password "secret" unless told otherwise.
GET /avatar.png gives a small picture, /bigavatar.png one that claims
100000 x 100000 pixels, /hugeavatar.png 2 MB.
"""
import http.server
import json
import os
import socketserver
import ssl
import struct
import sys
import threading
import time
import xmlrpc.client
import zlib

LOG_LOCK = threading.Lock()
COUNTS = {}


def png(width, height, rows=None):
    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)
    raw = rows if rows is not None else b"".join(b"\x00" + b"\x80\x40\x20" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def send_body(self, body, status=200, ctype="text/xml"):
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        if self.path == "/avatar.png":
            self.send_body(png(80, 40), ctype="image/png")
        elif self.path == "/bigavatar.png":
            self.send_body(png(100000, 100000, rows=b"\x00"), ctype="image/png")
        elif self.path == "/hugeavatar.png":
            self.send_body(b"\x00" * (2 * 1024 * 1024), ctype="image/png")
        else:
            self.send_body(b"", status=404)

    def knob(self, method):
        path = self.path.strip("/")
        key = (path, method)
        with LOG_LOCK:
            COUNTS[key] = COUNTS.get(key, 0) + 1
            n = COUNTS[key]
        chosen = None
        for k in filter(None, path.split(",")):
            target = None
            if "=" in k:
                target, k = k.split("=", 1)
            if target is not None and target != method:
                continue
            if "@" in k:
                k, at = k.split("@", 1)
                if int(at) != n:
                    continue
            chosen = k
        return chosen

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        try:
            params, method = xmlrpc.client.loads(body, use_builtin_types=False)
        except Exception as e:  # a broken call is logged and refused
            params, method = (), "<unreadable %s>" % e
        with LOG_LOCK:
            with open(LOG, "a", encoding="utf-8") as f:
                f.write(json.dumps({"path": self.path, "method": method, "params": params}, default=str) + "\n")
        knob = self.knob(method)
        if knob and knob.startswith("gate"):
            deadline = time.monotonic() + 120
            while not os.path.exists(LOG + ".open") and time.monotonic() < deadline:
                time.sleep(0.01)
            with LOG_LOCK:
                with open(LOG, "a", encoding="utf-8") as f:
                    f.write(json.dumps({"path": self.path, "method": "answered", "params": [method]}) + "\n")
            knob = knob[5:] or None
        if knob == "slow":
            time.sleep(3)
        if knob and knob.startswith("hold"):
            time.sleep(float(knob[4:]))
            with LOG_LOCK:
                with open(LOG, "a", encoding="utf-8") as f:
                    f.write(json.dumps({"path": self.path, "method": "answered", "params": [method]}) + "\n")
        if knob == "hangup":
            # The call has arrived (and is logged); no answer ever leaves.
            self.close_connection = True
            self.connection.shutdown(2)
            return
        if knob == "drop":
            self.send_response(200)
            self.send_header("Content-Type", "text/xml")
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"<?xml version='1.0'?><methodResponse><params>")
            self.wfile.flush()
            self.close_connection = True
            self.connection.shutdown(2)
            return
        if knob == "http500":
            self.send_body(b"internal error", status=500, ctype="text/plain")
            return
        if knob in ("redirect", "moved"):
            self.send_response(302 if knob == "redirect" else 307)
            self.send_header("Location", "http://127.0.0.1:%d/" % self.server.server_address[1])
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        if knob == "badxml":
            self.send_body(b"<?xml version='1.0'?><methodResponse><params><param><value><int>0</int>")
            return
        if knob == "huge":
            total = 100 * 1024 * 1024
            self.send_response(200)
            self.send_header("Content-Type", "text/xml")
            self.send_header("Content-Length", str(total))
            self.end_headers()
            block = b"<!-- " + b"x" * 65000 + b" -->"
            try:
                sent = 0
                while sent < total:
                    self.wfile.write(block)
                    sent += len(block)
            except OSError:
                pass
            self.close_connection = True
            return
        if knob == "chunked":
            # No length: the client learns the size only as the chunks come.
            self.send_response(200)
            self.send_header("Content-Type", "text/xml")
            self.send_header("Transfer-Encoding", "chunked")
            self.end_headers()
            block = b"<!-- " + b"x" * 65000 + b" -->"
            chunk = b"%x\r\n" % len(block) + block + b"\r\n"
            try:
                sent = 0
                while sent < 1024 * 1024 * 1024:
                    self.wfile.write(chunk)
                    sent += len(block)
                self.wfile.write(b"0\r\n\r\n")
            except OSError:
                pass
            self.close_connection = True
            return
        if knob == "deep":
            inner = "<value><int>0</int></value>"
            for _ in range(40):
                inner = "<value><array><data>%s</data></array></value>" % inner
            self.send_body(("<?xml version='1.0'?><methodResponse><params><param>%s</param></params>"
                            "</methodResponse>" % inner).encode())
            return
        if knob == "locked":
            out = xmlrpc.client.dumps(xmlrpc.client.Fault(5, "Account locked"), methodresponse=True)
            self.send_body(out.encode("utf-8"), status=500)
            return
        if knob == "refuse":
            answer = xmlrpc.client.Fault(2, "Authentication failed")
        elif knob == "fault":
            answer = xmlrpc.client.Fault(7, "Service unavailable")
        else:
            answer = self.answer(method, params, knob)
        if isinstance(answer, xmlrpc.client.Fault):
            out = xmlrpc.client.dumps(answer, methodresponse=True)
        else:
            out = xmlrpc.client.dumps((answer,), methodresponse=True)
        self.send_body(out.encode("utf-8"))

    def answer(self, method, params, knob):
        port = self.server.server_address[1]
        scheme = "https" if TLS else "http"
        if method == "ValidateUser":
            if knob == "nonstruct":
                return "yes"
            if len(params) != 2 or params[1] != "secret":
                return xmlrpc.client.Fault(2, "Authentication failed")
            user = {"name": "Test User", "avatar": "%s://127.0.0.1:%d/avatar.png" % (scheme, port)}
            if knob == "noavatar":
                del user["avatar"]
            elif knob == "badavatar":
                user["avatar"] = "file:///etc/passwd"
            elif knob == "longname":
                user["name"] = "n" * 300
            elif knob == "bigavatar":
                user["avatar"] = "%s://127.0.0.1:%d/bigavatar.png" % (scheme, port)
            elif knob == "hugeavatar":
                user["avatar"] = "%s://127.0.0.1:%d/hugeavatar.png" % (scheme, port)
            return user
        if method == "StartExperiment":
            if knob == "badid":
                return ""
            with LOG_LOCK:
                COUNTS["experiments"] = COUNTS.get("experiments", 0) + 1
                return "EXP-%d" % COUNTS["experiments"]
        if method == "SendReading":
            return {"send1": 1, "sendx": "x", "sendstr0": "0"}.get(knob, 0)
        if method == "StopExperiment":
            return 0
        return xmlrpc.client.Fault(-32601, "unknown method")


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        # Clients that hang up on purpose (time-outs, size limits) are expected.
        pass


def main():
    global LOG, TLS
    args = sys.argv[1:]
    LOG = args[args.index("--log") + 1]
    TLS = "--tls" in args
    server = Server(("127.0.0.1", 0), Handler)
    if TLS:
        i = args.index("--tls")
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args[i + 1], args[i + 2])
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print("PORT %d" % server.server_address[1], flush=True)
    # Ends with the test: stdin closes when the test program goes away.
    threading.Thread(target=lambda: (sys.stdin.read(), server.shutdown()), daemon=True).start()
    server.serve_forever()


if __name__ == "__main__":
    main()
