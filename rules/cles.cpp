// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/cles.h"

#include "game/texte.h"

namespace zok {

// The number's text follows the prefix with one leading space; a line's number takes two places.
std::string cle_rang(std::string_view prefixe, int rang) { return std::string(prefixe) + avec_signe(rang) + "]"; }
std::string cle_ligne(int ligne) {
  return prefixe_lignes + std::string(ligne < 10 ? " " : "") + std::to_string(ligne) + "]";
}
std::string cle_face(int face) { return prefixe_faces + avec_signe(face) + "***]"; }
std::string cle_tranche(int tranche) { return prefixe_tranches + avec_signe(tranche) + "]"; }

}  // namespace zok
