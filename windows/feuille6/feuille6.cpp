// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille6/feuille6.h"

#include <string>

#include "rules/platform.h"
#include "windows/accessible.h"
#include "windows/couleurs.h"

namespace zok {

namespace {

// Builds a small printable copy of one score sheet in two stages. design() creates the frame,
// cells, totals and button and keeps pointers to the elements that change; afficher_impression(),
// run on load, then fills those from the print data. The button prints the form itself, so the
// paper shows what the window holds.
constexpr int x_colonne(int c) { return 120 + 480 * c; }
constexpr int y_ligne(int l) { return 360 + 360 * (l <= 5 ? l : l + 1); }

}  // namespace

// The print data is held by reference, not copied, so it must outlive this window.
Feuille6::Feuille6(App& a, const PrintData& impression) : Form(a, "Feuille6"), impression_(impression) {}

void Feuille6::design() {
  caption = "Zok/I";
  left = 5160, top = 1050, width = 1725, height = 6945;
  back = blanc;
  fore = noir;
  font = {"MS Sans Serif", 8.25, true};

  // The frame of the sheet, 2 wide.
  int i = 0;
  for (int y : {360, 2520, 2880, 5400, 5760, 6600}) {
    Element& e = add(Kind::Line, "Ligne1", i++);
    e.x1 = 120, e.y1 = y, e.x2 = 1560, e.y2 = y;
    e.border_width = 2;
  }
  i = 0;
  for (int x : {120, 1560}) {
    Element& e = add(Kind::Line, "Ligne4", i++);
    e.x1 = x, e.y1 = 360, e.x2 = x, e.y2 = 6600;
    e.border_width = 2;
  }

  nom = &label("nom", 0, 60, 1695, 255);
  nom->font = {"MS Sans Serif", 9.75, true};
  nom->align = Align::Center;
  nom->shrink_to_fit = true;

  const Font chiffres{"MS Sans Serif", 12, true};
  for (int c = 0; c < 3; ++c)
    for (int l = 0; l < 13; ++l) {
      // Cells are 15 larger than their spacing of 480 by 360, so neighbouring borders overlap.
      Element& e = label("cas", 13 * c + l, x_colonne(c), y_ligne(l), 495, 375);
      e.font = chiffres;
      e.bordered = true;
      e.align = Align::Center;
      cas[13 * c + l] = &e;
    }
  for (int k = 0; k < 6; ++k) {
    Element& e = label("tot", k, x_colonne(k % 3), k < 3 ? 2520 : 5400, 495, 375);
    e.fore = rgb(0, 0, 192);
    e.font = chiffres;
    e.bordered = true;
    e.align = Align::Center;
    tot[k] = &e;
  }
  total = &label("total", 0, 120, 5760, 1455, 855);
  total->fore = rgb(255, 0, 0);
  total->font = {"Times New Roman", 36, true, true};
  total->bordered = true;
  total->align = Align::Center;

  Element& bouton = add(Kind::Button, "Bimprime");
  bouton.left = 120, bouton.top = 6660, bouton.width = 1455, bouton.height = 255;
  bouton.caption = "Imprimer";
  bouton.font = font;
  bouton.on_click = [this](int) { bimprime_click(); };
}

// Writes through the pointers set in design(), which must have run first.
void Feuille6::afficher_impression() {
  const PrintData& d = impression_;
  nom->caption = d.imp_nom;
  for (int i = 0; i < 39; ++i) {
    // A struck cell and a cell not yet used both hold 0: they print empty, in their own colour.
    cas[i]->caption = d.imp_valeurs[i] != 0 ? std::to_string(d.imp_valeurs[i]) : "";
    cas[i]->back = d.imp_couleurs[i];
  }
  for (int k = 0; k < 6; ++k) tot[k]->caption = std::to_string(d.imp_totaux[k]);
  // Only the second row of totals is added. In Feuille5's sample that row already includes the
  // first: 17 + 111 + 121 = 249.
  total->caption = std::to_string(d.imp_totaux[3] + d.imp_totaux[4] + d.imp_totaux[5]);

  // A cell printed empty may be struck or unused: its name then tells only where it is.
  speak_caption(*nom);
  for (int i = 0; i < 39; ++i) {
    cas[i]->accessible.role = Role::StaticText;
    cas[i]->accessible.name = nom_de_case(i / 13, i % 13, cas[i]->caption);
  }
  for (int k = 0; k < 6; ++k) {
    tot[k]->accessible.role = Role::StaticText;
    tot[k]->accessible.name = nom_de_total(k, tot[k]->caption);
  }
  total->accessible.role = Role::StaticText;
  total->accessible.name = "TOTAL : " + total->caption;
}

void Feuille6::bimprime_click() {
  // Results other than Failed bring no message.
  if (app.platform.print(*this) == PrintResult::Failed)
    app.platform.message("La feuille n'a pas pu être imprimée. Vérifiez l'imprimante, puis cliquez de "
                          "nouveau sur « Imprimer ».",
                          "Zok");
}

}  // namespace zok
