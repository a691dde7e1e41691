#pragma once
// What the card sources share: the texts of table cells and the draw-grid
// columns that the cards read.

#include "draw/loting.h"

#include <QString>

namespace kaarte::deel {

inline const QString LF = QStringLiteral("\n");
inline const QString B = QStringLiteral(" "); // a blank cell of a string table

// A lane beyond the draw's highest is taken as it: the lane rule writes an
// empty row for every lane below an athlete's.
constexpr int kMaksBaan = LotingBlad::kMaksBaan;

// Columns of the draw grid that the cards read.
constexpr int gNaam = LotingBlad::kNaam, gVan = LotingBlad::kVan, gSpan = LotingBlad::kSpan,
              gLopie = LotingBlad::kLopie, gBaan = LotingBlad::kBaan, gBnom = LotingBlad::kBnom;

} // namespace kaarte::deel
