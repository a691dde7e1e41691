-- Folders and program files, two rows.
CREATE TABLE Paths (
  Word TEXT COLLATE NOCASE, Excel TEXT COLLATE NOCASE, Data TEXT COLLATE NOCASE, Import TEXT COLLATE NOCASE,
  Stick TEXT COLLATE NOCASE, Draw TEXT COLLATE NOCASE, WP TEXT COLLATE NOCASE, SH TEXT COLLATE NOCASE,
  Backup TEXT COLLATE NOCASE, System TEXT COLLATE NOCASE, Help TEXT COLLATE NOCASE, Prog TEXT COLLATE NOCASE,
  Team TEXT COLLATE NOCASE, Sum TEXT COLLATE NOCASE, Rep TEXT COLLATE NOCASE, xTeam TEXT COLLATE NOCASE,
  xNTeam TEXT COLLATE NOCASE, Outlook TEXT COLLATE NOCASE);

-- The mail server, one row: host, port, From address, user name for sign-on,
-- protection of the connection ("STARTTLS", "TLS" or "GEEN", the last for a
-- server on this machine only) and the name shown with the From address.
-- The password is never stored.
CREATE TABLE Epos (
  Gasheer TEXT COLLATE NOCASE, Poort INTEGER, Sender TEXT COLLATE NOCASE, Gebruiker TEXT COLLATE NOCASE,
  Sekuriteit TEXT COLLATE NOCASE DEFAULT 'STARTTLS', SenderNaam TEXT COLLATE NOCASE DEFAULT '');
