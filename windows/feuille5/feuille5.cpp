// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille5/feuille5.h"

#include "game/sheet.h"

#include <array>
#include <vector>

#include "windows/accessible.h"
#include "windows/couleurs.h"

namespace zok {

namespace {

constexpr Color gris = rgb(192, 192, 192);
constexpr Color jaune = rgb(255, 255, 0);
constexpr Color rouge = rgb(255, 0, 0);
constexpr Color magenta = rgb(255, 0, 255);
constexpr Color vert = rgb(0, 255, 0);
constexpr Color cyan = rgb(0, 255, 255);
// The three blue shades of the sheet, for the columns and, in turn, for the line labels.
constexpr std::array<Color, 3> nuances = {rgb(0, 0, 64), rgb(0, 0, 128), rgb(0, 0, 192)};

// The sheet: row labels at x 240, the three columns from x 1200, 480 apart; lines 360 apart from
// y 855, the "T 1" row between lines 5 and 6.
constexpr int x_lignes = 240;
constexpr int x_cases = 1200;
constexpr int y_cases = 855;
constexpr int x_colonne(int c) { return x_cases + 480 * c; }
constexpr int y_ligne(int l) { return y_cases + 360 * (l <= 5 ? l : l + 1); }
constexpr int y_t1 = 3015, y_t2 = 5895, y_total = 6255;
// The right edge of the sheet, where the pointer lines start.
constexpr int bord = 2760;

struct Case {
  const char* texte;
  Color fond = blanc;
};
// A cell that the column order forbids at this point of the game.
constexpr Case interdite{"", rouge};

// What a cell of the sample says: its score, or its state as the colour and the blank tell it.
std::string etat_exemple(const Case& c) {
  if (c.fond == rouge) return "pas encore jouable";
  if (std::string_view(c.texte) == " ") return "libre";
  if (std::string_view(c.texte).empty()) return "barrée";
  return c.texte;
}

// The sample sheet, column by column, lines "1" to "Zok".
constexpr std::array<std::array<Case, 13>, 3> exemple = {{
    {{{"2"}, {"6"}, {"9", jaune}, {""}, interdite, interdite, interdite, interdite, interdite, interdite,
      interdite, interdite, interdite}},
    {{interdite, interdite, interdite, interdite, interdite, interdite, interdite, interdite, interdite,
      {""}, {"21"}, {"40", vert}, {"50", cyan}}},
    {{{" "}, {"6"}, {" "}, {" "}, {"15"}, {" "}, {"10"}, {"20", jaune}, {"30", magenta}, {" "}, {" "},
      {"40", vert}, {""}}},
}};
constexpr std::array<const char*, 3> totaux_t1 = {"17", "0", "21"};
constexpr std::array<const char*, 3> totaux_t2 = {"17", "111", "121"};

// A note: its rectangle, colour, title style (underlined) and text. Heights hold every line of the
// text at Arial 6.75, 155 twips a line.
struct Note {
  int left, top, width, height;
  Color couleur;
  bool titre;
  const char* texte;
  bool est_repere = false;
};
constexpr int une = 195, deux = 345, trois = 480, quatre = 630;
// The markers tie the row labels that show a sum when clicked in the main window to their note.
constexpr Note repere(int left, int top, const char* numero) {
  return {left, top, 105, une, olive, true, numero, true};
}

// In reading order: top to bottom, then left to right.
constexpr std::array<Note, 41> notes = {{
    // Designed at y -45, where the window's edge cut the tops of the letters of its first line.
    {3360, -15, 1455, trois, violet, false, "colonne descendante    colonne montante   colonne libre"},
    {135, 120, 1035, trois, rouge, false, "Cases invalides dans cette configuration."},
    {3240, 1035, 1455, une, violet, true, "Petite colonne"},
    {3240, 1275, 1455, quatre, violet, false,
     "les points comptés sont uniquement ceux des dés du numéro de la ligne."},
    {3240, 2115, 1560, deux, vert_fonce, false, "Ex. 1: 1 2 2 3 2 aux deux rapporte 6 points."},
    {3240, 2475, 1560, deux, vert_fonce, false, "Ex. 2: 1 4 2 1 2 aux uns rapporte 2 points."},
    {3120, 2955, 1320, une, bleu, true, "Total petite colonne"},
    {4440, 2955, 780, une, bleu, false, "+30 si >=60"},
    repere(240, 3075, "1"),
    repere(2880, 3195, "1"),
    {3120, 3195, 1560, une, olive, true, "Total 3 petites colonnes "},
    {4680, 3195, 540, une, olive, false, "(Cliquer)"},
    {3120, 3435, 600, une, violet, true, "-de onze"},
    {3720, 3435, 1500, une, violet, false, "10 points si total<11."},
    {3120, 3795, 600, une, violet, true, "Full"},
    {3720, 3795, 1500, une, violet, false, "20 points si x x x y y."},
    {3120, 4155, 600, une, violet, true, "Suite"},
    {3720, 4155, 1575, deux, violet, false, "30 points si 1 2 3 4 5                   ou 2 3 4 5 6."},
    repere(240, 4515, "2"),
    {3120, 4635, 600, une, violet, true, "Maxi"},
    {3720, 4635, 1500, deux, violet, false, "total des points des dés, si supérieur au mini."},
    repere(240, 4875, "2"),
    {3120, 4995, 600, une, violet, true, "Mini"},
    {3720, 4995, 1500, deux, violet, false, "total des points des dés, si inférieur au maxi."},
    repere(240, 5235, "3"),
    repere(2880, 5355, "2"),
    {3120, 5355, 1380, une, olive, true, "Somme minis & maxis"},
    {4500, 5355, 540, une, olive, false, "(Cliquer)"},
    repere(240, 5595, "4"),
    {3120, 5715, 600, une, violet, true, "Carré"},
    {3720, 5715, 1500, une, violet, false, "40 points si x x x x y."},
    {3120, 5955, 600, une, violet, true, "Zok"},
    {3720, 5955, 1500, une, violet, false, "50 points si x x x x x."},
    {3120, 6195, 1500, une, bleu, true, "Total grande colonne"},
    repere(2880, 6435, "3"),
    {3120, 6435, 1200, une, olive, true, "Nombre de carrés"},
    {4320, 6435, 540, une, olive, false, "(Cliquer)"},
    repere(2880, 6675, "4"),
    {3120, 6675, 1200, une, olive, true, "Nombre de zoks"},
    {4320, 6675, 540, une, olive, false, "(Cliquer)"},
    {3120, 6915, 600, une, bleu, true, "Score"},
}};

// The vertical middle of the first line of a note's text.
constexpr int milieu(int top) { return top + 85; }
// Where a pointer line stops before the text it points to.
constexpr int avant(int left) { return left - 15; }

struct Point {
  int x, y;
};
// A line drawn through its points; the width in pixels.
struct Trace {
  Color couleur;
  int largeur;
  std::vector<Point> points;
};

// A white arrow on a column header, its shaft down the middle.
std::vector<Trace> fleche(int c, bool vers_le_bas, bool vers_le_haut) {
  const int x = x_colonne(c) + 247, haut = 495, bas = 750, pointe = 90;
  std::vector<Trace> traits{{blanc, 2, {{x, haut}, {x, bas}}}};
  if (vers_le_bas) traits.push_back({blanc, 2, {{x - pointe, bas - pointe}, {x, bas}, {x + pointe, bas - pointe}}});
  if (vers_le_haut) traits.push_back({blanc, 2, {{x - pointe, haut + pointe}, {x, haut}, {x + pointe, haut + pointe}}});
  return traits;
}

// The black lines of the sheet, 2 wide.
std::vector<Trace> grille() {
  std::vector<Trace> traits{{noir, 2, {{x_cases, 435}, {2640, 435}}}};
  for (int y : {y_cases, y_t1, y_t1 + 360, y_t2, y_total, 7095}) traits.push_back({noir, 2, {{x_lignes, y}, {2640, y}}});
  traits.push_back({noir, 2, {{x_lignes, y_cases}, {x_lignes, 7095}}});
  for (int x : {x_cases, 2640}) traits.push_back({noir, 2, {{x, 435}, {x, 7095}}});
  return traits;
}

// The pointer lines from the sheet to the notes.
std::vector<Trace> renvois() {
  const Note& noms_colonnes = notes[0];
  const int ligne_note = 155;  // one line of note text
  std::vector<Trace> traits;

  // From the top of each column header to its name, each name on its own line of the note.
  for (int c = 0; c < 3; ++c) {
    const int x = x_colonne(c) + 247, y = milieu(noms_colonnes.top) + ligne_note * c;
    traits.push_back({violet, 1, {{x, 435}, {x, y}, {avant(noms_colonnes.left), y}}});
  }

  // From after "configuration.", the last line of its note, down into the first forbidden cell of
  // column 0, along the column's left margin, clear of the numbers.
  const int y_invalides = milieu(notes[1].top) + 2 * ligne_note, x_descente = x_cases + 100;
  traits.push_back({violet, 1, {{960, y_invalides}, {x_descente, y_invalides}, {x_descente, y_ligne(4) + 180}}});

  // The bracket over lines "1" to "6", pointing to "Petite colonne".
  traits.push_back({violet, 1, {{bord, 1035}, {3000, 1035}, {3000, 2835}, {bord, 2835}}});
  traits.push_back({violet, 1, {{3000, milieu(1035)}, {avant(3240), milieu(1035)}}});

  // The two examples: a thick underline under the score in its cell, a thin line from there to a
  // thick tick before the example.
  struct Exemple {
    int colonne, ligne, top;
  };
  for (Exemple e : {Exemple{2, 1, 2115}, Exemple{0, 0, 2475}}) {
    const int centre = x_colonne(e.colonne) + 247, y_souligne = y_ligne(e.ligne) + 275;
    const Point debut_coche{3135, e.top + 75};
    traits.push_back({vert_fonce, 3, {{centre - 90, y_souligne}, {centre + 90, y_souligne}}});
    traits.push_back({vert_fonce, 1, {{centre + 90, y_souligne}, debut_coche}});
    traits.push_back({vert_fonce, 2, {debut_coche, {3165, e.top + 120}, {3225, e.top + 20}}});
  }

  // Straight from the sheet to the titles that face their row; "Carré" and "Zok" sit lower than
  // their rows, so their lines step down, nested so that they do not cross.
  traits.push_back({bleu, 1, {{bord, milieu(2955)}, {avant(3120), milieu(2955)}}});
  for (int top : {3435, 3795, 4155, 4635, 4995}) traits.push_back({violet, 1, {{bord, milieu(top)}, {avant(3120), milieu(top)}}});
  traits.push_back({violet, 1, {{bord, y_ligne(11) + 225}, {2850, y_ligne(11) + 225}, {2850, milieu(5715)},
                                {avant(3120), milieu(5715)}}});
  traits.push_back({violet, 1, {{bord, y_ligne(12) + 225}, {2805, y_ligne(12) + 225}, {2805, milieu(5955)},
                                {avant(3120), milieu(5955)}}});
  traits.push_back({bleu, 1, {{bord, y_t2 + 255}, {2850, y_t2 + 255}, {2850, milieu(6195)},
                              {avant(3120), milieu(6195)}}});
  traits.push_back({bleu, 1, {{bord, milieu(6915)}, {avant(3120), milieu(6915)}}});
  return traits;
}

}  // namespace

Feuille5::Feuille5(App& a, PositionJeu position) : Form(a, "Feuille5"), position_(position) {}

void Feuille5::on_load() {
  top = position_.haut;
  left = position_.gauche + 2700;
  tell(lecture(*this));  // read whole as it opens
}

void Feuille5::design() {
  caption = "Zok (Règle du jeu)";
  left = 3540, top = 855, width = 5220, height = 7215;
  back = blanc;
  fore = noir;
  font = {"MS Sans Serif", 8.25, true};

  // Topmost first: the markers, over the row labels and the sheet's border; the lines; the other
  // notes; the sheet.
  dessiner_commentaires(true);
  dessiner_traits();
  dessiner_commentaires(false);
  dessiner_feuille();

  // Designed 495 wide, which ran 75 twips past the window's edge and cut the button's right side.
  Element& ok5 = add(Kind::Button, "ok5");
  ok5.left = 4800, ok5.top = 0, ok5.width = width - 4800, ok5.height = 2775;
  ok5.caption = "OK";
  ok5.font = font;
  ok5.on_click = [this](int) { app.unload(*this); };
  set_default_button(ok5);
}

void Feuille5::dessiner_traits() {
  std::vector<Trace> traits = renvois();
  for (int c = 0; c < 3; ++c) {
    std::vector<Trace> f = fleche(c, c != 1, c != 0);
    traits.insert(traits.end(), f.begin(), f.end());
  }
  std::vector<Trace> g = grille();
  traits.insert(traits.end(), g.begin(), g.end());

  int numero = 0;
  for (const Trace& t : traits) {
    const std::string nom = "Ligne" + std::to_string(++numero);
    for (size_t i = 0; i + 1 < t.points.size(); ++i) {
      Element& e = add(Kind::Line, nom, static_cast<int>(i));
      e.x1 = t.points[i].x, e.y1 = t.points[i].y;
      e.x2 = t.points[i + 1].x, e.y2 = t.points[i + 1].y;
      e.border_color = t.couleur;
      e.border_width = t.largeur;
    }
  }
}

void Feuille5::dessiner_commentaires(bool reperes) {
  for (size_t i = 0; i < notes.size(); ++i) {
    const Note& n = notes[i];
    if (n.est_repere != reperes) continue;
    Element& e = label("commentaire", static_cast<int>(i), n.left, n.top, n.width, n.height);
    e.caption = n.texte;
    speak_caption(e);
    e.fore = n.couleur;
    e.font = {"Arial", 6.75, false, false, n.titre};
    if (n.est_repere) e.align = Align::Center;
  }
}

void Feuille5::dessiner_feuille() {
  Element& titre_total = label("Etiquette5", 0, x_lignes, y_total + 240, 900, 255);
  titre_total.caption = "TOTAL";
  titre_total.transparent = true;
  titre_total.fore = jaune;
  titre_total.font = {"Arial", 13.5, true, true};
  titre_total.align = Align::Center;

  Element& grand_total = label("total", 0, x_cases, y_total, 1455, 855);
  grand_total.caption = "249";
  grand_total.back = noir;
  grand_total.fore = jaune;
  grand_total.font = {"Arial", 36, true, true};
  grand_total.align = Align::Center;
  grand_total.accessible.role = Role::StaticText;
  grand_total.accessible.name = "TOTAL : " + grand_total.caption;

  for (int c = 0; c < 3; ++c)
    for (int l = 0; l < 13; ++l) {
      Element& e = label("cas", 13 * c + l, x_colonne(c), y_ligne(l), 495, 375);
      e.caption = exemple[c][l].texte;
      e.back = exemple[c][l].fond;
      e.accessible.role = Role::StaticText;
      e.accessible.name = nom_de_case(c, l, etat_exemple(exemple[c][l]));
      e.font = {"Arial", 13.5, true};
      e.bordered = true;
      e.align = Align::Center;
    }

  for (int k = 0; k < 6; ++k) {
    const int c = k % 3;
    Element& e = label("tot", k, x_colonne(c), k < 3 ? y_t1 : y_t2, 495, 375);
    e.caption = k < 3 ? totaux_t1[c] : totaux_t2[c];
    e.accessible.role = Role::StaticText;
    e.accessible.name = nom_de_total(k, e.caption);
    e.back = gris;
    e.fore = blanc;
    e.font = {"Arial", 13.5, true};
    e.bordered = true;
    e.align = Align::Center;
  }

  for (int k = 0; k < 15; ++k) {
    const bool total_colonne = k == 6 || k == 14;
    const int l = k < 6 ? k : k - 1;
    Element& e = label("Etiquette1", k, x_lignes, y_cases + 360 * k, 915, 375);
    e.caption = noms_rangees[k];
    e.back = total_colonne ? gris : nuances[l % 3];
    e.fore = blanc;
    e.font = {"Arial", 15, true, true};
    e.align = Align::Center;
  }
  Element& boite_total = label("Etiquette1", 15, x_lignes, y_total, 915, 855);
  boite_total.back = noir;

  const std::array<const char*, 3> entetes = {"Etiquette2", "Etiquette3", "Etiquette4"};
  for (int c = 0; c < 3; ++c) label(entetes[c], 0, x_colonne(c), 435, 495, 375).back = nuances[c];

  Element& cadre = label("cache", 0, x_cases - 60, y_cases - 60, 1575, 6315);
  cadre.bordered = true;
}

}  // namespace zok
