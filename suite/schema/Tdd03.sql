-- The suite's list of data sets; the row with Orde 13 names the meet database.
CREATE TABLE Prog (
  Orde INTEGER, Afr TEXT COLLATE NOCASE, AfrT TEXT COLLATE NOCASE, AfrP TEXT COLLATE NOCASE,
  Eng TEXT COLLATE NOCASE, EngT TEXT COLLATE NOCASE, EngP TEXT COLLATE NOCASE, Aktief INTEGER);
