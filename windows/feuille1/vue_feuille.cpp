// SPDX-License-Identifier: GPL-3.0-or-later
// The sheets as the game holds them: each cell shows the text and colour of its state, the totals
// show from the player's first move, and the turn marks light the player to play.

#include <charconv>

#include "windows/feuille1/vue_feuille.h"

#include "windows/couleurs.h"
#include "windows/feuille1/plan.h"

namespace zok {

namespace {

// The right-hand sheet is the left one shifted by this much.
constexpr int decalage_feuille = 7200;

// Default background of each column of a sheet.
constexpr Color couleurs_colonnes[3] = {rgb(255, 224, 192), rgb(255, 192, 192), rgb(192, 192, 255)};
// Row labels of the sheet lines, in turn; the "T" rows are grey.
constexpr Color couleurs_lignes[3] = {rgb(255, 192, 128), rgb(255, 128, 128), rgb(128, 128, 255)};
constexpr Color gris = rgb(128, 128, 128);

// Columns step by 480 while cells are 495 wide, so that neighbours overlap by 15 and their borders
// coincide. Sheet 1, column 2 starts at 1080 + 960 + 7200 = 9240.
int colonne_left(int p, int c) { return 1080 + 480 * c + decalage_feuille * p; }
// l counts the 13 playable lines, but the sheet also has total rows, so the line is first turned
// into a drawn row; rows step by 360 from 480.
int ligne_top(int l) { return 480 + 360 * rangee_de_ligne(l); }

// The lines of sheet p and the white arrows of its column headers.
void tracer(Plan& plan, int p) {
  const int x = decalage_feuille * p;
  // These heights are row boundaries, 480 + 360 × row: 2640 and 3000 enclose the total row 6, 5520
  // and 5880 the total row 14, and 6720 closes the sheet.
  for (int y : {480, 2640, 3000, 5520, 5880, 6720}) plan.trait(x + 120, y, x + 2520, y, noir);
  plan.trait(x + 120, 480, x + 120, 6720, noir);
  plan.trait(x + 1080, 60, x + 1080, 6720, noir);
  plan.trait(x + 2520, 60, x + 2520, 6720, noir);
  plan.trait(x + 1080, 60, x + 2520, 60, noir);
  for (int c = 0; c < 3; ++c) {
    const int mid = colonne_left(p, c) + 247, haut = 120, bas = 375, pointe = 90;
    plan.trait(mid, haut, mid, bas, blanc);
    // The two tests overlap on purpose: column 0 gets only the lower head, column 1 only the upper
    // one, and column 2 both.
    if (c != 1) {  // pointing down
      plan.trait(mid, bas, mid - pointe, bas - pointe, blanc);
      plan.trait(mid, bas, mid + pointe, bas - pointe, blanc);
    }
    if (c != 0) {  // pointing up
      plan.trait(mid, haut, mid - pointe, haut + pointe, blanc);
      plan.trait(mid, haut, mid + pointe, haut + pointe, blanc);
    }
  }
}

// Written in place, with no text made on the way: the whole sheet is shown again after every move.
void montrer_case(std::string& caption, const Case& c) {
  // A free cell holds one space and a cell that is neither free nor filled holds nothing, so the
  // caption still tells the two apart although both look blank.
  switch (c.etat) {
    case Etat::libre: caption.assign(1, ' '); return;
    case Etat::remplie: {
      char chiffres[8];
      // to_chars writes no terminating zero, so the text is taken up to the end pointer it
      // returns. The buffer has room for seven digits and a sign.
      const auto fin = std::to_chars(chiffres, chiffres + sizeof chiffres, c.score).ptr;
      caption.assign(chiffres, fin);
      return;
    }
    default: caption.clear();
  }
}

}  // namespace

void VueFeuille::montrer(const Partie& partie) {
  for (int i = 0; i < 78; ++i) {
    const Case& c = partie.cases[i];
    Element& e = *cas[i];
    montrer_case(e.caption, c);
    // A negative teinte means no colour of its own: the cell then takes the background of its
    // column's couleur_col element, which must already be built. Cell 45 gives 45 / 13 = 3, the
    // first column of the second sheet.
    e.back = c.teinte < 0 ? couleur_col[i / 13]->back : palette(c.teinte);
  }
  for (int p = 0; p < 2; ++p) {
    // While the flag is off, this sheet's total captions are left as they stand, not blanked.
    if (!partie.totaux_montres[p]) continue;
    const Totaux t = totaux_joueur(partie, p);
    for (int c = 0; c < 3; ++c) {
      // Each player owns six entries of tot, the three petite totals and then the three grande
      // ones: for p = 1 and c = 2 these are 8 and 11.
      tot[6 * p + c]->caption = std::to_string(t.petite[c]);
      tot[6 * p + 3 + c]->caption = std::to_string(t.grande[c]);
    }
    total[p]->caption = std::to_string(t.total);
  }
  for (int p = 0; p < 2; ++p) jou_vali[p]->back = palette(p == partie.joueur ? 10 : 12);
}

void VueFeuille::construire_couleurs(Plan& plan) {
  // These elements hold data more than they decorate: montrer reads their back colour for every
  // cell without a tint, so changing one recolours that column at the next call.
  for (int j = 0; j < 6; ++j)
    couleur_col[j] = &plan.poser({"couleur_col", j, colonne_left(j / 3, j % 3), 7065, 330, 285},
                                 {.back = couleurs_colonnes[j % 3]});
}

void VueFeuille::construire_marques(Plan& plan) {
  jou_vali[0] = &plan.poser({"jou_vali", 0, 2625, -45, 180, 180}, {.back = rgb(0, 255, 0)});
  jou_vali[1] = &plan.poser({"jou_vali", 1, 7125, -45, 180, 180}, {.back = rgb(255, 0, 0)});
  jouee = &plan.poser({"jouee", -1, 0, 0, 0, 0}, {.kind = Kind::Shape, .bord = rgb(0, 0, 255), .trait = 3, .visible = false});
}

void VueFeuille::construire_titres(Plan& plan) {
  const Style style{.fore = blanc, .police = police("Arial", 13.5, true, true), .align = Align::Center,
                    .transparent = true};
  for (int p = 0; p < 2; ++p) plan.poser({"Etiquette5", p, 120 + decalage_feuille * p, 6120, 900, 255, "TOTAL"}, style);
}

void VueFeuille::construire_plaques(Plan& plan) {
  const Style style{.back = gris_fonce, .fore = blanc, .police = police("Times New Roman", 19.5, true),
                    .align = Align::Center, .bordered = true, .shrink_to_fit = true};
  jou[0] = &plan.poser({"jou", 0, 2700, 0, 2070, 495}, style);
  jou[1] = &plan.poser({"jou", 1, 5115, 0, 2115, 495}, style);
}

void VueFeuille::construire_grille(Plan& plan) {
  // Posed before the labels and cells because a group is laid out topmost first; the lines and
  // arrows would otherwise be covered.
  for (int p = 0; p < 2; ++p) tracer(plan, p);

  for (int p = 0; p < 2; ++p)
    for (int row = 0; row < 16; ++row) {
      // The total row 6 has no place in the colour cycle, so the rows after it count one less: row
      // 5 takes colour 2 and row 7 takes 6 % 3 = 0, with no break in the sequence.
      const int n = 16 * p + row, ligne = row <= 5 ? row : row - 1;
      const bool grand_total = row == 15;
      const Color fond = grand_total ? gris_fonce : row == 6 || row == 14 ? gris : couleurs_lignes[ligne % 3];
      etiquette1[n] = &plan.poser({"Etiquette1", n, 120 + decalage_feuille * p, 480 + 360 * row, 915,
                                   grand_total ? 855 : 375, noms_rangees[row]},
                                  {.back = fond, .fore = blanc, .police = police("Arial", 15, true, true),
                                   .align = Align::Center});
    }

  // Starts at row 15, 480 + 360 × 15 = 5880, and spans the three columns: 2 × 480 + 495 = 1455.
  for (int p = 0; p < 2; ++p)
    total[p] = &plan.poser({"total", p, colonne_left(p, 0), 5880, 1455, 855},
                           {.back = gris_fonce, .fore = blanc, .police = police("Arial", 36, true, true),
                            .align = Align::Center});

  const Font police_case = police("Arial", 13.5, true);
  // A new game decides which cells start out free, so the first captions follow the game's own
  // rule and use the same space or empty text as montrer_case.
  const Partie depart = nouvelle_partie(2);
  for (int i = 0; i < 78; ++i) {
    const int p = i / 39, c = i % 39 / 13, l = i % 13;
    cas[i] = &plan.poser({"cas", i, colonne_left(p, c), ligne_top(l), 495, 375, depart.libre(i) ? " " : ""},
                         {.back = couleurs_colonnes[c], .police = police_case, .align = Align::Center,
                          .bordered = true});
  }

  for (int i = 0; i < 12; ++i) {
    // The same split for the totals: entry 10 is player 1, t = 4 / 3 = 1, column 1. The heights
    // are those of rows 6 and 14.
    const int p = i / 6, t = i % 6 / 3, c = i % 3;
    tot[i] = &plan.poser({"tot", i, colonne_left(p, c), t == 0 ? 2640 : 5520, 495, 375},
                         {.back = gris, .fore = couleurs_colonnes[c], .police = police_case, .align = Align::Center,
                          .bordered = true});
  }
}

void VueFeuille::construire_caches(Plan& plan) {
  // Leaves a margin of 60 to the left, above and to the right of the cells; the bottom, 420 + 6315
  // = 6735, is level with that of the grand total.
  for (int p = 0; p < 2; ++p)
    plan.poser({"cache", p, 1020 + decalage_feuille * p, 420, 1575, 6315}, {.bordered = true});
}

void VueFeuille::construire_entetes(Plan& plan) {
  // One name per column, from the free column's to the descending one's.
  const char* entetes[3] = {"Etiquette4", "Etiquette3", "Etiquette2"};
  // Names run against the columns: h = 0 is column 2 and h = 2 is column 0, so entetes must keep
  // this order.
  for (int h = 0; h < 3; ++h) {
    const int c = 2 - h;
    for (int p = 0; p < 2; ++p)
      plan.poser({entetes[h], p, colonne_left(p, c), 60, 495, 375}, {.back = couleurs_lignes[c], .bordered = true});
  }
}

void VueFeuille::construire_fonds(Plan& plan) {
  const Style style{.kind = Kind::Shape, .back = blanc, .bord = blanc, .filled = true};
  plan.poser({"fondgrille", 0, 0, 0, 2730, 6855}, style);
  plan.poser({"fondgrille", 1, 7200, 0, 2775, 6855}, style);
}

void VueFeuille::montrer_plaque(int p, std::string nom, std::string_view niveau) {
  // The name is stored first and the caption built from the stored copy, since nom is empty or
  // unspecified once moved. The level goes into the caption alone, so plaque(p) still returns the
  // bare name.
  plaques_[static_cast<std::size_t>(p)] = std::move(nom);
  jou[static_cast<std::size_t>(p)]->caption =
      plaques_[static_cast<std::size_t>(p)] + (niveau.empty() ? "" : " (" + std::string(niveau) + ")");
}

void VueFeuille::marquer_jouee(int i) {
  const Element& c = *cas[static_cast<std::size_t>(i)];
  // Copies the cell's rectangle, as the frame has no size until its first use. i is a cell index
  // from 0 to 77, and a new call moves the one frame.
  jouee->left = c.left, jouee->top = c.top, jouee->width = c.width, jouee->height = c.height;
  jouee->visible = true;
}

}  // namespace zok
