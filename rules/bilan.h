#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// The end-of-game accounting as a function: from a finished game and the data file's stored values,
// the fields it changes (statistics, dice faces, score distribution, the nine record tables) and the
// record results that the record window shows.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/partie.h"

namespace zok {

// The results of the last end-of-game merge, read by the record window.
struct RecordResults {
  int nb_joueurs = 1;
  std::string tab_noms[11][9];       // name (16 characters) at rank r + 1 of category k
  std::int16_t tab_valeurs[11][9] = {};
  int rang_joueur[2][9] = {};        // rank of player p in category k, 10 when not placed
  int record_battu = 0;
};

struct Bilan {
  std::vector<std::pair<std::string, std::string>> champs;  // key, new 16-character field
  RecordResults records;
};

// The ring of the last ten one-player scores, the slot of the game in progress at pos_partie.
struct DernieresParties {
  std::array<std::int16_t, 10> scores{};
  int pos_partie = 0;
};

// `champ` gives the current 16-character field of a key. `records` holds the previous results: the
// tables of the categories that this game does not handle stay as they were.
Bilan bilan_partie(const Partie& partie, const std::array<std::string, 2>& noms, const DernieresParties& dernieres,
                   const std::function<std::string(std::string_view)>& champ, const RecordResults& records);

// The game as the one-player game of the first sheet alone: what a game against the computer
// counts, the computer's sheet and its counters left out.
Partie partie_du_premier_joueur(const Partie& partie);

// Record values and the ring hold 16-bit numbers; a larger figure is kept at the nearest bound.
std::int16_t seize_bits(long long v);

}  // namespace zok
