#!/usr/bin/python3
"""An FTP or FTPS server on loopback for the publishing tests (pyftpdlib).

Prints "port N" once it listens. --drop-after N closes the connection in
the middle of the N-th upload; --full answers every upload with 452 (no
space left); --read-only lets the user read and list only; --slow takes uploads at
30 KB/s; --log-logins FILE notes every password sent (not the password)."""
import argparse
import logging

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--root", required=True)
parser.add_argument("--user", default="tischler")
parser.add_argument("--password", default="geheim")
parser.add_argument("--tls", nargs=2, metavar=("CERT", "KEY"))
parser.add_argument("--drop-after", type=int, default=0)
parser.add_argument("--full", action="store_true")
parser.add_argument("--port", type=int, default=0)
parser.add_argument("--read-only", action="store_true")
parser.add_argument("--slow", action="store_true")
parser.add_argument("--log-logins", metavar="FILE")
args = parser.parse_args()

authorizer = DummyAuthorizer()
authorizer.add_user(args.user, args.password, args.root, perm="elr" if args.read_only else "elradfmwMT")

base = TLS_FTPHandler if args.tls else FTPHandler
uploads = {"count": 0}


class Handler(base):
    # A refused login is answered at once: the tests try it on purpose.
    auth_failed_timeout = 0

    def ftp_PASS(self, line):
        # Which user sent a password, so that a test sees none was sent.
        if args.log_logins:
            with open(args.log_logins, "a") as log:
                log.write("login %s\n" % self.username)
        return super().ftp_PASS(line)

    def ftp_STOR(self, file, mode="w"):
        if args.full:
            self.respond("452 Insufficient storage space.")
            return
        uploads["count"] += 1
        if args.drop_after and uploads["count"] == args.drop_after:
            # Half the file arrives, then the server goes away.
            self._dropping = True
        return super().ftp_STOR(file, mode)

    def on_file_received(self, file):
        pass

    def handle_data_received(self):
        pass


if args.tls:
    from OpenSSL import SSL

    context = SSL.Context(SSL.SSLv23_METHOD)
    # TLS 1.2 with the session cache the data connections resume from (not
    # tickets), as FTP servers of web hosts commonly run.
    context.set_options(SSL.OP_NO_SSLv2 | SSL.OP_NO_SSLv3 | getattr(SSL, "OP_NO_TLSv1_3", 0) | SSL.OP_NO_TICKET)
    context.set_session_cache_mode(SSL.SESS_CACHE_SERVER)
    context.use_certificate_chain_file(args.tls[0])
    context.use_privatekey_file(args.tls[1])
    context.set_session_id(b"quorvant-test")
    Handler.ssl_context = context
    Handler.tls_control_required = True
    Handler.tls_data_required = True
Handler.authorizer = authorizer
Handler.passive_ports = None

from pyftpdlib.handlers import DTPHandler, TLS_DTPHandler


class PatientTLSDTP(TLS_DTPHandler):
    # libcurl starts the TLS handshake of a data connection before it sends
    # the command; pyftpdlib takes data that comes so early for a hang-up.
    def readable(self):
        if getattr(self, "_ssl_accepting", False):
            return True
        return super().readable()


dtp_base = PatientTLSDTP if args.tls else DTPHandler
if args.slow and not args.tls:
    from pyftpdlib.handlers import ThrottledDTPHandler

    # Uploads crawl (30 KB/s), so that there is time to cancel one.
    class SlowDTP(ThrottledDTPHandler):
        read_limit = 30 * 1024

    dtp_base = SlowDTP
Handler.dtp_handler = dtp_base

if args.drop_after:

    class DroppingDTP(dtp_base):
        def handle_read(self):
            super().handle_read()
            if getattr(self.cmd_channel, "_dropping", False):
                channel = self.cmd_channel
                self.close()
                channel.close()

        handle_read_event = handle_read

    Handler.dtp_handler = DroppingDTP

# Quiet: the test reads only the port.
logging.basicConfig(level=logging.WARNING)
server = FTPServer(("127.0.0.1", args.port), Handler)
print("port", server.address[1], flush=True)
server.serve_forever(handle_exit=True)
