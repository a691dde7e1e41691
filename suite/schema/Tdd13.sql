-- Kept for the suite; this program opens it and reads nothing.
CREATE TABLE Atld03 (nommer INTEGER, Naam TEXT COLLATE NOCASE);
