// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/noms.h"

#include <algorithm>

#include "rules/cp1252.h"

namespace zok {

namespace {
bool marque_du_fichier(char c) { return c == '<' || c == ']'; }
}  // namespace

bool caractere_de_nom(char c) {
  const auto octet = static_cast<unsigned char>(c);
  // The five bytes Windows-1252 leaves undefined (unencodable is one of them) and control characters.
  const bool indefini = octet == 0x81 || octet == 0x8D || octet == 0x8F || octet == 0x90 || octet == 0x9D;
  static_assert(static_cast<unsigned char>(unencodable) == 0x81);
  return !marque_du_fichier(c) && !indefini && octet >= 0x20 && octet != 0x7F;
}

const char* refus_nom(std::string_view nom) {
  auto refuse = std::find_if_not(nom.begin(), nom.end(), caractere_de_nom);
  if (refuse == nom.end()) return nullptr;
  return marque_du_fichier(*refuse) ? "Un nom ne peut pas contenir les caractères < et ]"
                                    : "Ce caractère ne peut pas être enregistré dans un nom";
}

std::string nom_permis(std::string_view nom) {
  std::string permis;
  std::copy_if(nom.begin(), nom.end(), std::back_inserter(permis), caractere_de_nom);
  return permis;
}

}  // namespace zok
