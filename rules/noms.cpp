// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/noms.h"

#include <optional>

#include "rules/cp1252.h"
#include "rules/utf8.h"

namespace zok {

namespace {

bool marque_du_fichier(char32_t c) { return c == '<' || c == ']'; }

// The first character of the text that the test refuses, or nothing.
template <class Refuse>
std::optional<char32_t> premier_refuse(std::string_view texte, Refuse refuse) {
  for (std::size_t i = 0; i < texte.size();)
    if (const char32_t c = next_character(texte, i); refuse(c)) return c;
  return std::nullopt;
}

bool caractere_de_nom(char32_t c) {
  // Control characters: C0, DEL and C1, among which the code points of the five bytes Windows-1252
  // leaves undefined.
  const bool controle = c < 0x20 || (c >= 0x7F && c < 0xA0);
  return !marque_du_fichier(c) && !controle && c != malformed && cp1252_byte(c).has_value();
}

}  // namespace

const char* refus_nom(std::string_view nom) {
  const std::optional<char32_t> refuse = premier_refuse(nom, [](char32_t c) { return !caractere_de_nom(c); });
  if (!refuse) return nullptr;
  return marque_du_fichier(*refuse) ? "Un nom ne peut pas contenir les caractères < et ]"
                                    : "Ce caractère ne peut pas être enregistré dans un nom";
}

std::string nom_permis(std::string_view nom) {
  std::string permis;
  for (std::size_t i = 0; i < nom.size();)
    if (const char32_t c = next_character(nom, i); caractere_de_nom(c)) append_utf8(permis, c);
  return permis;
}

const char* refus_nom_de_partie(std::string_view nom) {
  const std::optional<char32_t> refuse =
      premier_refuse(nom, [](char32_t c) { return c == '>' || !caractere_de_nom(c); });
  if (!refuse) return nullptr;
  return marque_du_fichier(*refuse) || *refuse == '>' ? "Le nom ne peut pas contenir les caractères <, > ou ]."
                                                       : "Ce caractère ne peut pas être enregistré dans un nom";
}

}  // namespace zok
