#!/usr/bin/env python3
"""Writes the golden files of the web records byte by byte from their formats, without
the program.

Stored images (no layout carries a note object; texts as FF FE FF, a one-byte length and
UTF-16LE; int32 little-endian; objects with class tags, classes and objects counted from
1, one counter per file):
  server_v1.bin: the session server "Zentrale" without folders: version 1 and the name.
  server_v2.bin: that server with the users folder of users_v2.bin and the sessions
    folder of sessions_v1.bin: version 2, the name, then the users folders and the
    sessions folders, each list as one object array (class tag of CObArray with schema
    0, the count as a WORD, each folder as an object of its class, schema 1, in its own
    image: the users folder in layout 2, the sessions folder in layout 1).
  users_v1.bin: the users folder "Team" without users: version 1 and the name.
  users_v2.bin: that folder with the user below and a user with the login "bob" only
    (the other texts empty, the flag 0, Automatisch ausloggen "1:00"): version 2, the
    name, then the users as one object array (each an object of class CWebUser, schema
    1, in layout 1).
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


def bob_fields():
    return i32(1) + text('') + text('') + text('bob') + text('') + i32(0) + text('1:00')


def record_object(class_name, fields):
    def write(objs):
        head = objs.tag(class_name)  # before the fields: their objects count after it
        return head + fields(objs)
    return write


def users_v2(objs):
    return i32(2) + text('Team') + obarray(objs, [record_object('CWebUser', lambda _: user_fields()),
                                                  record_object('CWebUser', lambda _: bob_fields())])


def session_fields(document, session_id, user, last_access):
    return i32(1) + text(document) + text(session_id) + text(user) + last_access


def session_object(document, session_id, user, last_access):
    return record_object('CWebSession', lambda _: session_fields(document, session_id, user, last_access))


FIRST_SESSION = ('Rechnung.pdf', 's-123', 'amueller', date(2024, 3, 1, 12, 30, 0))
SECOND_SESSION = ('Brief.pdf', 's-456', 'bob', INVALID_DATE)


def sessions_v1(objs):
    return i32(1) + text('Heute') + obarray(objs, [session_object(*FIRST_SESSION), session_object(*SECOND_SESSION)])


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
    (HERE / 'sessions_v1.bin').write_bytes(sessions_v1(Objects()))
    (HERE / 'users_v2.bin').write_bytes(users_v2(Objects()))
    objs = Objects()
    server = i32(2) + text('Zentrale')
    server += obarray(objs, [record_object('CWebUsers', users_v2)])
    server += obarray(objs, [record_object('CWebSessions', sessions_v1)])
    (HERE / 'server_v2.bin').write_bytes(server)
    (HERE / 'server_tree.xml').write_bytes(SERVER_TREE.encode('utf-8'))


if __name__ == '__main__':
    main()
