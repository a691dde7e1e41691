#!/usr/bin/python3
# A mail server on 127.0.0.1 for the mail tests, on Debian's aiosmtpd. It
# requires STARTTLS (or TLS from the start) and a sign-on with the user and
# password it is given, writes each message it takes into a folder (the
# message as received, and what Python's mail parser reads from it as
# JSON), and prints "POORT <port>" when it listens. Modes: "goed" takes
# mail, "weier" refuses every recipient, "traag" stalls after MAIL FROM,
# "stil" accepts connections and never says a word.
import argparse
import asyncio
import email
import email.policy
import json
import os
import socket
import ssl
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

p = argparse.ArgumentParser()
p.add_argument('--modus', default='goed')
p.add_argument('--tls', default='starttls')
p.add_argument('--sert')
p.add_argument('--sleutel')
p.add_argument('--gebruiker', default='')
p.add_argument('--wagwoord', default='')
p.add_argument('--gids', default='.')
p.add_argument('--smtputf8', type=int, default=1)
a = p.parse_args()


def vry_poort():
    s = socket.socket()
    s.bind(('127.0.0.1', 0))
    poort = s.getsockname()[1]
    s.close()
    return poort


if a.modus == 'stil':
    s = socket.socket()
    s.bind(('127.0.0.1', 0))
    s.listen(16)
    print('POORT', s.getsockname()[1], flush=True)
    oop = []
    while True:
        k, _ = s.accept()
        oop.append(k)


def kontroleer(server, session, envelope, mechanism, data):
    if isinstance(data, LoginPassword) and data.login.decode() == a.gebruiker \
            and data.password.decode() == a.wagwoord:
        return AuthResult(success=True)
    return AuthResult(success=False, handled=False)


class Hanteerder:
    async def handle_MAIL(self, server, session, envelope, address, mail_options):
        if a.modus == 'traag':
            await asyncio.sleep(3600)
        envelope.mail_from = address
        envelope.mail_options.extend(mail_options)
        return '250 OK'

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if a.modus == 'weier':
            return '550 5.7.1 Relaying denied'
        envelope.rcpt_tos.append(address)
        return '250 OK'

    async def handle_DATA(self, server, session, envelope):
        rou = envelope.original_content or envelope.content
        m = email.message_from_bytes(rou, policy=email.policy.default)
        lyf = m.get_body(preferencelist=('plain',))
        kop = rou.split(b'\r\n\r\n', 1)[0].decode('utf-8', 'replace')
        woorde = []
        for reel in kop.split('\r\n'):
            for stuk in reel.split(' '):
                if stuk.startswith('=?'):
                    woorde.append(len(stuk))
        inligting = {
            'van': envelope.mail_from,
            'aan': envelope.rcpt_tos,
            'opsies': envelope.mail_options,
            'from': str(m['From']),
            'to': str(m['To']),
            'subject': str(m['Subject']),
            'lyf': lyf.get_content() if lyf is not None else '',
            'aanhegsels': [{'naam': d.get_filename(), 'grootte': len(d.get_content())}
                           for d in m.iter_attachments()],
            'langste': max(len(r) for r in kop.split('\r\n')),
            'woorde': woorde,
            'foute': [str(f) for f in m.defects],
        }
        n = len([f for f in os.listdir(a.gids) if f.endswith('.json')])
        pad = os.path.join(a.gids, '%04d' % n)
        with open(pad + '.eml', 'wb') as f:
            f.write(rou)
        with open(pad + '.tmp', 'w') as f:
            json.dump(inligting, f)
        os.rename(pad + '.tmp', pad + '.json')
        return '250 Message accepted'


konteks = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
konteks.load_cert_chain(a.sert, a.sleutel)
poort = vry_poort()
opsies = dict(hostname='127.0.0.1', port=poort, authenticator=kontroleer, auth_required=True,
              enable_SMTPUTF8=bool(a.smtputf8), decode_data=False)
if a.tls == 'tls':
    bediener = Controller(Hanteerder(), ssl_context=konteks, auth_require_tls=False, **opsies)
else:
    bediener = Controller(Hanteerder(), tls_context=konteks, require_starttls=True, auth_require_tls=True, **opsies)
bediener.start()
print('POORT', poort, flush=True)
while True:
    time.sleep(3600)
