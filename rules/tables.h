#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the end-of-game accounting that know nothing of windows: the score buckets, the average of the last games and the merge of a game into a record table. The
// data-file keys come with the data file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/categories.h"
#include "rules/data_file.h"

namespace zok {

// The five- and ten-game series exist only for one player: two players handle categories 0 to 6.
constexpr int categories_traitees(int nb_joueurs) { return 11 - 2 * nb_joueurs; }

// The score bucket of a final total: 0 below 450, 1..8 by steps of 50 from 450, 9 from 850.
int tranche(int total);

// The average of the n last one-player games, the game at pos first and going backwards around the
// ring, cut to its integer part.
std::int16_t moyenne_parties(const std::array<std::int16_t, 10>& dernieres_parties, int pos_partie, int n);

struct EntreeRecord {
  std::string nom;  // 16 characters
  long long valeur = 0;
  bool operator==(const EntreeRecord&) const = default;
};

struct FusionRecord {
  std::vector<EntreeRecord> lignes;  // the old entries and the players placed among them, best first
  std::array<int, 2> rang{10, 10};   // 1-based row of each player, 10 when not placed
};

// Places the two players' values among a table's entries (held best first). A player goes before an
// entry only with a strictly greater value, so an older entry keeps its rank on equal values; between
// the two players the first goes first on equal values. Once one player is placed, the other can only
// be placed below him. A player whose value beats no entry is not placed.
FusionRecord fusionner(const std::vector<EntreeRecord>& anciennes, const std::array<int, 2>& valeurs,
                       const std::array<std::string, 2>& noms);

}  // namespace zok
