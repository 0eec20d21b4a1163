#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// What a player name may hold. Names are stored in the data file and in saved games, where "<" opens
// a saved game and "]" ends a key; a character the file's encoding cannot hold, or a control
// character, would not come back as typed. Names are UTF-8 and their lengths count characters.

#include <string>
#include <string_view>

namespace zok {

inline constexpr std::size_t longueur_nom = 14;

// The message that refuses the first character of the name that may not be in it, or nullptr.
const char* refus_nom(std::string_view nom);
// The name without the characters that may not be in it.
std::string nom_permis(std::string_view nom);
// A saved game's name holds what a player's name may hold, and not the closing mark of a record
// either: the message that refuses its first character that may not be in it, or nullptr.
const char* refus_nom_de_partie(std::string_view nom);

}  // namespace zok
