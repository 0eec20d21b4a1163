// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille0/feuille0.h"

#include <algorithm>
#include <utility>

#include "rules/platform.h"
#include "windows/accessible.h"

namespace zok {

namespace {

constexpr Color cyan = rgb(0, 255, 255);
// The five steps of the blue design, from black to full blue.
constexpr Color bleus[5] = {rgb(0, 0, 0), rgb(0, 0, 64), rgb(0, 0, 128), rgb(0, 0, 192), rgb(0, 0, 255)};

constexpr int largeur = 10140, hauteur = 7200;  // the design's client area
constexpr int bande = 480;

// Seconds from t0 to now on a clock that restarts at midnight.
double secondes_depuis(double t0, double now) {
  double elapsed = now - t0;
  return elapsed < 0 ? elapsed + 24 * 3600 : elapsed;
}

}  // namespace

Feuille0::Feuille0(App& a, std::function<void()> jeu) : Form(a, "Feuille0"), jeu_(std::move(jeu)) {}

void Feuille0::design() {
  caption = "Zok (Présentation)";
  left = 930;
  top = 855;
  width = largeur;
  height = hauteur;
  maximized = true;
  back = bleus[0];
  fore = rgb(255, 255, 255);
  font = Font{"MS Sans Serif", 8.25};

  auto place = [](Element& e, int l, int t, int w, int h) -> Element& {
    e.left = l, e.top = t, e.width = w, e.height = h;
    return e;
  };
  auto shape = [&](std::string nom, int index, int l, int t, int w, int h) -> Element& {
    Element& e = place(add(Kind::Shape, std::move(nom), index), l, t, w, h);
    e.border_color = cyan;
    return e;
  };
  auto oval = [&](int index, int l, int t, int w, int h, Color fill, int outline) {
    Element& e = shape("Forme1", index, l, t, w, h);
    e.shape = ShapeForm::Oval;
    e.filled = true;
    e.back = fill;
    e.border_width = outline;
  };
  auto line = [&](std::string nom, int index, int ax, int ay, int bx, int by, int epaisseur) {
    Element& e = add(Kind::Line, std::move(nom), index);
    e.x1 = ax, e.y1 = ay, e.x2 = bx, e.y2 = by;
    e.border_color = cyan;
    e.border_width = epaisseur;
  };

  rapidite = &place(add(Kind::ScrollBar, "Rapidité"), 9000, 6840, 975, 255);
  rapidite->minimum = 1;
  rapidite->maximum = 10;
  rapidite->value = 3;
  rapidite->accessible.name = "Rapidité";

  minuterie1 = &add(Kind::Timer, "Minuterie1");
  minuterie1->interval = 4000;
  minuterie1->on_tick = [this](int) { demonstration(); };

  cadence = &add(Kind::Timer, "Cadence");
  cadence->enabled = false;
  cadence->on_tick = [this](int) { image_suivante(); };

  image1 = &place(add(Kind::PictureBox, "Image1"), 3420, 4740, 3315, 2475);
  image1->back = bleus[0];
  image1->on_click = [this](int) { clic(Clic::Jouer); };

  Element& demo = label("présentation", 8880, 6600, 1215, 615);
  demo.caption = "Démo";
  demo.fore = cyan;
  demo.back = rgb(0, 0, 64);
  demo.bordered = true;
  demo.align = Align::Center;
  demo.font = Font{"Arial", 12, true};
  demo.on_click = [this](int) { clic(Clic::Presentation); };
  speak_as_button(demo, "Démo");

  Element& cible = label("jouer", 0, 0, 10155, 7215);
  cible.transparent = true;
  cible.on_click = [this](int) { clic(Clic::Jouer); };
  speak_as_button(cible, "Jouer");
  cible.accessible.description = "Entrée pour jouer ; Tab puis Espace pour la démonstration";
  set_accessible_focus(&cible);

  // The cyan double outline of the play panel, around the drawing area that covers it.
  shape("Forme3", -1, 3660, 4980, 2835, 1995);
  shape("Forme2", -1, 3660, 5400, 2775, 975);
  line("Ligne1", 0, 3360, 4680, 6795, 4680, 2);
  line("Ligne1", 1, 3360, 4680, 3360, 7215, 2);
  line("Ligne1", 2, 6795, 4680, 6795, 7215, 2);
  line("Ligne1", 3, 3360, 7185, 6795, 7185, 2);
  line("Ligne2", 0, 3300, 4620, 3300, 7215, 3);
  line("Ligne2", 1, 6855, 4620, 6855, 7215, 3);
  line("Ligne3", -1, 3300, 4620, 6855, 4620, 3);

  Element& jouer_face = label("Etiquette2", 0, 3420, 5340, 3315, 1875);
  jouer_face.caption = "JOUER";
  jouer_face.fore = cyan;
  jouer_face.back = bleus[0];
  jouer_face.font = Font{"Arial", 45, true};
  jouer_face.align = Align::Center;
  label("Etiquette2", 1, 3420, 4740, 3315, 615).back = bleus[0];

  label("Etiquette3", 3300, 3600, 3555, 75).back = cyan;

  Element& titre = label("Etiquette1", 2520, 1920, 5115, 1935);
  titre.caption = "ZOK";
  titre.fore = cyan;
  titre.font = Font{"Garamond", 90, true};
  titre.transparent = true;
  titre.align = Align::Center;
  speak_caption(titre);

  // Rings over the drawing area, the innermost on top, then the rings around the title.
  for (int i = 8; i >= 4; --i)
    oval(i, 3840, 3780 + 180 * (i - 4), 2475, 3075 - 270 * (i - 4), bleus[8 - i], 2);
  oval(0, 2100, 1800, 5955, 2415, bleus[0], 1);
  oval(1, 1620, 1620, 6915, 2715, bleus[1], 1);
  oval(2, 1260, 1440, 7635, 3015, bleus[3], 1);
  oval(3, 1080, 1260, 7995, 3315, bleus[4], 1);

  // Frames of the drawing area, from full blue next to it out to black.
  for (int i = 4; i >= 0; --i)
    label("E_Cache1", i, 2820 + 120 * i, 4140 + 120 * i, 4515 - 240 * i, 3075 - 120 * i).back = bleus[i];

  // The stepped background: five nested frames from full blue at the window's edge in to black,
  // and a bar through the middle that steps the same way from each end.
  for (int k = 1; k <= 5; ++k) {
    const std::string nom = "Eti" + std::to_string(k);
    int retrait = bande * (5 - k);
    Element* bandes[] = {
        &label(nom, 0, retrait, retrait, largeur - 2 * retrait, bande),
        &label(nom, 1, retrait, 3360, largeur - 2 * retrait, bande),
        &label(nom, 2, retrait, hauteur - retrait - bande, largeur - 2 * retrait, bande),
        &label(nom, 3, retrait, retrait, bande, hauteur - 2 * retrait),
        &label(nom, 4, largeur - retrait - bande, retrait, bande, hauteur - 2 * retrait),
    };
    for (Element* b : bandes) b->back = bleus[k - 1];
  }
}

void Feuille0::on_load() {
  centre_sur_ecran();
  modele = parse_model(modele_zok).value_or(WireModel{});
  ecran.assign(modele.vertices.size(), ScreenPoint{});
  j = j_fin = v = 0;
  t0 = 0;
  demo_en_cours = false;
  demos_retenues = 0;
}

// The maximised window is usually larger than the design: the design goes to its middle, on whole
// pixels, and jouer grows to cover the whole window so that a click anywhere still opens the game.
void Feuille0::centre_sur_ecran() {
  constexpr int pixel = 15;
  Platform::Area area = app.platform.screen_area();
  int dx = std::max(0, (area.width - largeur) / 2 / pixel * pixel);
  int dy = std::max(0, (area.height - hauteur) / 2 / pixel * pixel);
  for (const auto& e : elements()) {
    e->move(e->left + dx, e->top + dy);
    if (e->kind == Kind::Line) e->x1 += dx, e->x2 += dx, e->y1 += dy, e->y2 += dy;
  }
  Element& cible = at("jouer");
  cible.move(0, 0);
  cible.width = std::max(cible.width, area.width);
  cible.height = std::max(cible.height, area.height);
}

void Feuille0::demonstration() {
  minuterie1->enabled = false;
  t0 = app.platform.time_of_day();
  v = rapidite->value;
  j = first_frame;
  j_fin = last_frame(v);
  demo_en_cours = true;
  cadence->interval = pause_unit_ms * (v + 1);
  cadence->enabled = true;
  dessine_image();
}

void Feuille0::dessine_image() {
  project(modele, camera(eye(j, v, modele.scale)), ecran);
  image1->clear_drawing();
  for (std::size_t e = 0; e < modele.edges.size(); ++e) {
    auto [a, b] = modele.edges[e];
    image1->pen = edge_colour(modele, static_cast<int>(e));
    image1->draw_line(ecran[a].x, ecran[a].y, ecran[b].x, ecran[b].y);
  }
}

// One tick after the pause that follows each frame.
void Feuille0::image_suivante() {
  if (j >= j_fin || secondes_depuis(t0, app.platform.time_of_day()) > demo_seconds) {
    fin_demo();
    return;
  }
  ++j;
  dessine_image();
}

void Feuille0::fin_demo() {
  cadence->enabled = false;
  demo_en_cours = false;
  if (demos_retenues == 0) return;
  --demos_retenues;
  demonstration();
}

void Feuille0::clic(Clic c) {
  if (c == Clic::Jouer)
    jouer();
  else if (demo_en_cours)
    ++demos_retenues;
  else
    demonstration();
}

// Return (or Enter), Space and Escape open the game as a click on the window does. For a screen
// reader, Tab moves the focus between Jouer and Démo, and Space then presses Démo.
bool Feuille0::on_key(std::string_view nom) {
  Element& jouer = at("jouer");
  Element& demo = at("présentation");
  if ((nom == "Tab" || nom == "Backtab") && app.platform.screen_reader()) {
    set_accessible_focus(accessible_focus() == &jouer ? &demo : &jouer);
    return true;
  }
  if (nom != "Enter" && nom != "Space" && nom != "Escape") return false;
  clic(nom == "Space" && accessible_focus() == &demo ? Clic::Presentation : Clic::Jouer);
  return true;
}

void Feuille0::jouer() {
  jeu_();
  app.unload(*this);
}

}  // namespace zok
