#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows tell a screen reader what their elements are: a shown text is spoken as shown, a
// label that acts on a click is a button with a name of its own.

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "forms/model.h"
#include "game/sheet.h"

namespace zok {

inline constexpr const char* noms_colonnes[3] = {"colonne descendante", "colonne montante", "colonne libre"};

// A cell of a sheet drawn in a window, spoken as "Full, colonne libre : 20"; the state is left out
// when the window does not show it.
inline std::string nom_de_case(int colonne, int ligne, std::string_view etat) {
  std::string nom(noms_lignes[static_cast<std::size_t>(ligne)]);
  nom.append(", ").append(noms_colonnes[colonne]);
  if (!etat.empty()) nom.append(" : ").append(etat);
  return nom;
}

// A column's total: k 0..2 the "T 1" of each column, 3..5 the "T 2".
inline std::string nom_de_total(int k, std::string_view valeur) {
  std::string nom(k < 3 ? "T 1, " : "T 2, ");
  nom.append(noms_colonnes[k % 3]).append(" : ").append(valeur);
  return nom;
}

// Call it where the caption is set, so that what is spoken follows what is shown.
inline void speak_caption(Element& e, Role role = Role::StaticText) {
  e.accessible.role = role;
  e.accessible.name = e.caption;
}

// What a window shows, read in one go when it opens: the names of its texts in stacking order, then
// the cells of its tables row by row, each with its description; buttons and unnamed elements left
// out.
inline std::string lecture(const Form& form) {
  std::string texte;
  std::vector<const Element*> cellules;
  auto lire = [&texte](const Element& e) {
    texte.append(texte.empty() ? "" : ". ").append(e.accessible.name);
    if (!e.accessible.description.empty()) texte.append(", ").append(e.accessible.description);
  };
  for (const auto& e : form.elements()) {
    const Accessible& a = e->accessible;
    if (a.role == Role::None || a.role == Role::Button || a.name.empty() || !e->visible) continue;
    if (a.role == Role::Cell)
      cellules.push_back(e.get());
    else
      lire(*e);
  }
  std::stable_sort(cellules.begin(), cellules.end(), [](const Element* a, const Element* b) {
    return std::tuple(a->accessible.table, a->accessible.row, a->accessible.column) <
           std::tuple(b->accessible.table, b->accessible.row, b->accessible.column);
  });
  for (const Element* e : cellules) lire(*e);
  return texte.empty() ? texte : texte + ".";
}

inline void speak_as_button(Element& e, std::string name) {
  e.accessible.role = Role::Button;
  e.accessible.focusable = true;
  e.accessible.name = std::move(name);
}

}  // namespace zok
