#pragma once
// SPDX-License-Identifier: GPL-3.0-or-later
// Menus as tables: each item at its depth (1 on the menu bar) goes under the last item of the depth
// above, in the order of the table, and runs a command of its window's.

#include <span>
#include <vector>

#include "forms/model.h"

namespace zok {

template <class Cible>
struct Article {
  int niveau;
  const char* nom;
  const char* caption;
  void (Cible::*commande)() = nullptr;  // none for a menu, a separator or an item that only says
  const char* raccourci = "";
  bool coche = false;
  bool actif = true;
};

template <class Cible>
void ajouter_menus(MenuItem& barre, Cible& cible, std::span<const Article<Cible>> articles) {
  std::vector<MenuItem*> parents{&barre};
  for (const Article<Cible>& a : articles) {
    parents.resize(static_cast<std::size_t>(a.niveau));
    MenuItem& m = parents.back()->add(a.nom, a.caption, a.raccourci);
    if (a.commande) m.on_click = [&cible, commande = a.commande] { (cible.*commande)(); };
    m.checked = a.coche;
    m.enabled = a.actif;
    parents.push_back(&m);
  }
}

}  // namespace zok
