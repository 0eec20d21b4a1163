#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games as they are stored at the end of the data file: one record per game, appended once and
// never changed. A record is one line of items, each item ending with a space:
//
//   "<" name (12 characters) " " players (1 or 2) " " player 1 " " [player 2 " "] moves ">  "
//
// A move is its number of rolls (one digit), its cell (two digits) and the five dice of roll 1; a
// second roll adds its thrown-dice mask (two digits, die 0 is bit 0) and the new values of the dice it
// threw, in die order; a third roll starts a second item with its own mask and values. So a move of
// one or two rolls is one item, a move of three rolls two items.
//
// Items are separated by spaces, so a space inside a player name is stored as "]", a character that
// player names cannot hold. Names without a space are stored as they are.
//
// Records are Windows-1252 text, as the data file that holds them, one byte per character; the
// names of a PartieEnregistree are UTF-8.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/coup.h"

namespace zok {

constexpr int longueur_nom_partie = 12;

struct PartieEnregistree {
  std::string nom;                     // the game's name, longueur_nom_partie characters
  int nb_joueurs = 1;
  std::array<std::string, 2> joueurs;  // without surrounding spaces; the second is empty with one player
  std::vector<Coup> coups;             // 39 × nb_joueurs moves, in the order they were made
  bool operator==(const PartieEnregistree&) const = default;
};

// The record of a finished game, in Windows-1252. The name is padded with spaces or cut to 12
// characters; the players' names lose what a player's name may not hold (nom_permis), so that the
// record always reads back.
std::string ecrire_partie(const PartieEnregistree& partie);

// Reads the record that starts at the "<" of text; the record ends at the next "<" or at the end of
// the text. Nothing when it is damaged: short, a character out of place, a number out of range
// (rolls 1 to 3, masks 1 to 31, dice 1 to 6), or a move that could not have been played (a cell off
// its player's sheet, used twice, or out of its column's order). Every move read can be replayed.
std::optional<PartieEnregistree> lire_partie(std::string_view texte);

// The item of a record that lies after the space at position debut, up to the space at position fin.
struct Mot {
  std::size_t debut = 0, fin = 0;
};
// Moves to the next item: the end of the current one becomes the new start, the next space after it
// the new end. False when no space follows.
bool mot_suivant(std::string_view texte, Mot& mot);
// Bit k - 1 of a thrown-dice mask (k = 1..5): 1 when die k - 1 was thrown.
constexpr int bit_masque(int masque, int k) { return (masque >> (k - 1)) & 1; }

// The first n characters of the name of the game whose record starts at position of the data file's
// text, in UTF-8.
std::string debut_nom_partie(std::string_view contenu, std::size_t position, std::size_t n);

// Positions of the saved games in the data file: every "<" from debut on (where the saved-game area
// begins), and never one at its first character.
std::vector<std::size_t> positions_parties(std::string_view contenu, std::size_t debut = 1);

}  // namespace zok
