#!/usr/bin/env python3
"""Writes the golden files of the web records byte by byte from their formats, without
the program.

Stored images (layout 1, the only one; no layout carries a note object; texts as FF FE
FF, a one-byte length and UTF-16LE; int32 little-endian; objects with class tags, classes
and objects counted from 1):
  server_v1.bin: the session server "Zentrale": the version and the name only, although
    the server the test writes holds a users folder and a sessions folder.
  users_v1.bin: the users folder "Team": the version and the name only, although it
    holds two users.
  user_v1.bin: the user Nachname "Müller", Vorname "Anna", Anmeldename "amueller",
    Passwort "geheim", the administrator flag 1, Automatisch ausloggen "0:30".
  session_v1.bin: the session Dokument "Rechnung.pdf", Sessionkennung "s-123", Benutzer
    "amueller", LetzterZugriff 1 March 2024, 12:30:00 (status 0, then the day number).
  sessions_v1.bin: the sessions folder "Heute" with that session and a second one
    ("Brief.pdf", "s-456", "bob", last access invalid: status 1, day 0), the list as one
    object array (class tag of CObArray with schema 0, the count as a WORD, each session
    as an object of class CWebSession, schema 1).

XML (TinyXML's printer, four blanks of indent, LF):
  server_tree.xml: that server under the element name "SessionServer" (no "TypeOf"),
    its users folder "Team" with the user above and a user with the login "bob" only,
    each under the element name "WebUsers" with "TypeOf"="WebUser"; its sessions folder
    "Heute" with the two sessions above, each a "WebSession" element without "TypeOf".
    The last access is written in the German user locale, the invalid one not at all.
    Texts are written as the record XML writes every text: characters beyond ASCII as
    numeric entities, whose "&" the XML printer escapes again ("M&amp;#252;ller")."""
import struct
import sys
from pathlib import Path

HERE = Path(__file__).parent
sys.path.insert(0, str(HERE.parent))
from archive_bytes import Objects, date, i32, obarray, text  # noqa: E402  (tests/data/archive_bytes.py)

INVALID_DATE = i32(1) + struct.pack('<d', 0.0)


def user_fields():
    return (i32(1) + text('Müller') + text('Anna') + text('amueller') + text('geheim') + i32(1)
            + text('0:30'))


def session_fields(document, session_id, user, last_access):
    return i32(1) + text(document) + text(session_id) + text(user) + last_access


def session_object(document, session_id, user, last_access):
    def write(objs):
        return objs.tag('CWebSession') + session_fields(document, session_id, user, last_access)
    return write


FIRST_SESSION = ('Rechnung.pdf', 's-123', 'amueller', date(2024, 3, 1, 12, 30, 0))
SECOND_SESSION = ('Brief.pdf', 's-456', 'bob', INVALID_DATE)

SERVER_TREE = '''<SessionServer>
    <Name>Zentrale</Name>
    <WebUsers>
        <Name>Team</Name>
        <WebUsers TypeOf="WebUser" Ist_Andminstrator="Y">
            <Nachname>M&amp;#252;ller</Nachname>
            <Vorname>Anna</Vorname>
            <Anmeldename>amueller</Anmeldename>
            <Passwort>geheim</Passwort>
            <Automatisch_ausloggen>0:30</Automatisch_ausloggen>
        </WebUsers>
        <WebUsers TypeOf="WebUser">
            <Anmeldename>bob</Anmeldename>
        </WebUsers>
    </WebUsers>
    <WebSessions>
        <Name>Heute</Name>
        <WebSession LetzterZugriff="01.03.2024 12:30:00">
            <Dokument>Rechnung.pdf</Dokument>
            <Sessionkennung>s-123</Sessionkennung>
            <Benutzer>amueller</Benutzer>
        </WebSession>
        <WebSession>
            <Dokument>Brief.pdf</Dokument>
            <Sessionkennung>s-456</Sessionkennung>
            <Benutzer>bob</Benutzer>
        </WebSession>
    </WebSessions>
</SessionServer>
'''


def main():
    (HERE / 'server_v1.bin').write_bytes(i32(1) + text('Zentrale'))
    (HERE / 'users_v1.bin').write_bytes(i32(1) + text('Team'))
    (HERE / 'user_v1.bin').write_bytes(user_fields())
    (HERE / 'session_v1.bin').write_bytes(session_fields(*FIRST_SESSION))
    objs = Objects()
    sessions = i32(1) + text('Heute') + obarray(objs, [session_object(*FIRST_SESSION),
                                                       session_object(*SECOND_SESSION)])
    (HERE / 'sessions_v1.bin').write_bytes(sessions)
    (HERE / 'server_tree.xml').write_bytes(SERVER_TREE.encode('utf-8'))


if __name__ == '__main__':
    main()
