-- The suite's options; this program reads only Taal.
CREATE TABLE Opsies (Taal INTEGER);
