-- The sticker layout, first row.
CREATE TABLE Measure (
  Aantal REAL, Links REAL, Wydte REAL, Regs REAL, Bo REAL, Hoog REAL, Onder REAL, Bladsy REAL, Font REAL);
