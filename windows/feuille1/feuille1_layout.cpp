// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's elements and menus: the views lay out their own elements, composed here in
// stacking order; then what each element's events call, and the menu bar.

#include "windows/feuille1/feuille1.h"
#include "windows/feuille1/menus.h"
#include "windows/feuille1/plan.h"

namespace zok {

// Only what the links hand over is stored here. The elements are created by design(), so their
// pointers are not to be used before it has run.
Feuille1::Feuille1(App& a, Liens liens)
    : Form(a, "Feuille1"),
      ini(liens.ini),
      session(liens.session),
      pas_ordinateur_(liens.pas_ordinateur),
      fenetres_(liens.fenetres),
      menu_effacer(liens.ini, a.platform) {}

// Clears the state tied to one showing of the window, places the elements, and connects events and
// menus last. A view is called several times because its parts lie at different depths: the dice
// switches, for instance, go above the status line and the dice faces well below it. Moving a call
// changes what covers what.
void Feuille1::design() {
  // tables_pretes() runs the analysis command again while this is set and the analysis window is
  // loaded, so a newly built window starts with no request waiting.
  analyse_attendue = false;
  // While this is false, affiche_jeu() is false in a replay, and the rolled dice and the status
  // texts of a roll are not shown.
  session.relecture.par_lancer = false;
  caption = "Zok (Jeu)";
  left = 1005;
  top = 2235;
  width = 9990;
  height = 6840;
  back = rgb(192, 192, 192);
  fore = rgb(0, 0, 0);
  // Has to be set before the elements are placed, since the two text boxes below take their font
  // from it.
  font = police("Arial", 12, true);

  // Every element the plan places is created through add(), so it belongs to this form. The plan
  // ends with this function; what is kept is the address of each element.
  Plan plan(*this, [this](Kind kind, std::string nom, int index) -> Element& {
    return add(kind, std::move(nom), index);
  });

  // The windows, above every other element.
  cmd_liste_parties = &plan.poser({"cmd_liste_parties", -1, 4725, 0, 150, 195}, {.kind = Kind::Button});
  lancer_bouton = &plan.poser({"Lancer", -1, 3960, 5160, 2190, 765, "&Dés"},
                              {.kind = Kind::Button, .police = police("MS Sans Serif", 13.5, true, true)});
  vue_sauvegardes.construire_boite(plan);
  // Must agree with where the boxes are placed: ranger_noms() does nothing while this is false.
  // Their tops, 7020 and 7380, are both beyond the window's height of 6840.
  noms_ouverts = false;
  for (int i = 0; i < 2; ++i)  // below the client area until they are opened
    texte[i] = &plan.poser({"Texte", i, 4440, 7020 + 360 * i, 1755, i == 0 ? 315 : 285},
                           {.kind = Kind::TextBox, .police = font, .bordered = true, .shrink_to_fit = true});

  // The labels, shapes, lines and the picture, topmost first.
  vue_feuille.construire_couleurs(plan);
  vue_feuille.construire_marques(plan);
  vue_des.construire_interrupteurs(plan);
  // The status line stays inside the dice tray, clear of its rounded corners at the height of the
  // text, centred where its design place is: a longer line shrinks instead of crossing the outline.
  msg = &plan.poser({"msg", -1, 3255, 2940, 3495, 555}, {.police = police("Arial", 18, true), .align = Align::Center,
                                                         .transparent = true, .shrink_to_fit = true});
  vue_aides.construire_liste(plan);
  // Placed before the sheet's grid and the dice bodies, so that the coach's elements lie over
  // them, but after the dice switches, which stay above.
  vue_conseils.construire(plan);
  // The timer starts disabled, so the computer takes no step until it is enabled. Its interval is
  // the one given to the constructor.
  minuterie_ordinateur = &plan.poser({"minuterie_ordinateur", -1, 0, 0, 0, 0}, {.kind = Kind::Timer, .enabled = false});
  minuterie_ordinateur->interval = pas_ordinateur_;
  vue_feuille.construire_titres(plan);
  vue_aides.construire_aides(plan);
  vue_feuille.construire_plaques(plan);
  vue_sauvegardes.construire_commandes(plan);
  vue_aides.construire_indication(plan);
  cadre.construire(plan);
  vue_des.construire_corps(plan);
  vue_feuille.construire_grille(plan);
  vue_des.construire_carres(plan);
  // The three labels share one row and overlap: 0 runs from 2880 to 5175, 1 from 4800 to 7095 and
  // 2 from 4380 to 6255. Being transparent, texts shown together in 2 and in another would run
  // into each other.
  const Style style_verdict{.fore = rgb(0, 0, 255), .police = police("MS Sans Serif", 13.5, true),
                            .align = Align::Center, .transparent = true};
  verdict[0] = &plan.poser({"verdict", 0, 2880, 600, 2295, 375}, style_verdict);
  verdict[1] = &plan.poser({"verdict", 1, 4800, 600, 2295, 375}, style_verdict);
  verdict[2] = &plan.poser({"verdict", 2, 4380, 600, 1875, 375}, style_verdict);
  // Comes before the headings and backgrounds, so it can cover them, and after the verdicts, which
  // stay readable above it.
  vue_feuille.construire_caches(plan);
  vue_des.construire_inversion(plan);
  vue_feuille.construire_entetes(plan);
  vue_des.construire_faces(plan);
  vue_feuille.construire_fonds(plan);
  vue_des.construire_indicateurs(plan);
  dessin1 = &plan.poser({"Dessin1", -1, 2280, 450, 5400, 6450}, {.kind = Kind::Image});
  dessin1->picture = ":/swirl.png";

  // Must follow the whole layout: brancher() copies the element pointers into a table and writes
  // through them at once.
  brancher();
  concevoir_menus();
  accessible_.concevoir();
  nouvelles_.concevoir();
}

void Feuille1::brancher() {
  using F = Feuille1;
  // Pairs each element whose command needs no index with that command. The coach's three lines
  // share the picture's command, so a click on them closes the pop-ups too.
  const struct {
    Element* element;
    void (F::*commande)();
  } clics[] = {
      {cmd_liste_parties, &F::cmd_liste_parties_click},
      {lancer_bouton, &F::lancer},
      {vue_aides.liste_parties, &F::liste_parties_click},
      {vue_conseils.conseil[0], &F::dessin1_click},
      {vue_conseils.conseil[1], &F::dessin1_click},
      {vue_conseils.conseil[2], &F::dessin1_click},
      {vue_sauvegardes.mode, &F::mode_click},
      {vue_sauvegardes.retour, &F::retour_click},
      {vue_sauvegardes.continuer, &F::continuer_click},
      {vue_sauvegardes.ok, &F::ok_click},
      {vue_sauvegardes.boutd, &F::boutd_click},
      {vue_sauvegardes.boutg, &F::boutg_click},
      {vue_des.rouge, &F::rouge_click},
      {vue_des.vert, &F::vert_click},
      {vue_des.inv_rv[0], &F::inv_rv_click},
      {vue_des.inv_rv[1], &F::inv_rv_click},
      {dessin1, &F::dessin1_click},
  };
  // The command is captured by value because the table is gone when this function returns, long
  // before a click comes. The index passed by the event is dropped.
  for (const auto& c : clics) c.element->on_click = [this, commande = c.commande](int) { (this->*commande)(); };

  // The index given to a switch when it was placed comes back as k and is used as the number of
  // the die.
  for (Element* e : vue_des.interrupteur) {
    e->on_click = [this](int k) { interrupteur_click(k); };
    e->on_dblclick = [this](int k) { interrupteur_dblclick(k); };
  }
  for (Element* e : vue_feuille.etiquette1) e->on_click = [this](int n) { etiquette1_click(n); };
  // The index is the cell's number in the game, 39 to a player: cell 45 is on the second player's
  // sheet, which runs from 39 to 77.
  for (Element* e : vue_feuille.cas) {
    e->on_click = [this](int i) { cas_click(i); };
    e->on_mouse_move = [this](int i, int buttons) { cas_mouse_move(i, buttons); };
  }
  for (Element* e : texte) {
    e->on_change = [this](int i) { texte_change(i); };
    e->on_dblclick = [this](int i) { texte_dblclick(i); };
  }
  vue_sauvegardes.benregistrer->on_change = [this](int) { benregistrer_change(); };
  // pas_ordinateur() is the step taken at each tick; pas_ordinateur_, with the underscore, is the
  // time between ticks.
  minuterie_ordinateur->on_tick = [this](int) { pas_ordinateur(); };
}

void Feuille1::concevoir_menus() {
  using F = Feuille1;
  // The leading number is the depth, and a row belongs to the nearest shallower row above it: M_Un
  // (3) is under M_Nbj (2), itself under M_Partie (1). Other methods find items by name, as in
  // menu("M_Ouvrir") or bloquer_menus(), so a name changed here must be changed there.
  static constexpr Article<F> partie_options[] = {
      {1, "M_Partie", "&Partie"},
      {2, "M_Nouvelle", "&Nouvelle", &F::m_nouvelle, "F3"},
      {2, "M_Nbj", "Nombre de &joueur(s)"},
      {3, "M_Un", "&Un", &F::m_un, "F1", true},
      {3, "M_Deux", "&Deux", &F::m_deux, "F2"},
      {3, "M_Ordinateur", "Contre l'&ordinateur", &F::m_ordinateur, "F8"},
      {3, "M_SepNiveau", "-"},
      {3, "M_Débutant", "Dé&butant", &F::m_debutant},
      {3, "M_Expert", "&Expert", &F::m_expert, "", true},
      {3, "M_Maître", "&Maître", &F::m_maitre},
      {2, "M_nom", "N&om(s)..", &F::m_nom},
      {2, "M_Sep2", "-"},
      {2, "M_Enregistrer", "&Enregistrer", &F::m_enregistrer, "", false, false},
      {2, "M_Ouvrir", "Ou&vrir...", &F::m_ouvrir},
      {2, "M_Imprimer", "&Imprimer"},
      {3, "M_Ip1", "partie &1", &F::m_ip1},
      {3, "M_Ip2", "partie &2", &F::m_ip2},
      {2, "M_Sep1", "-"},
      {2, "M_Stat", "&Statistiques..", &F::m_stat, "F5"},
      {2, "M_Répartition", "&Répartition des scores...", &F::m_repartition, "F6"},
      {2, "M_Score", "&Meilleurs scores..", &F::m_score, "F7"},
      {2, "M_Analyse", "&Analyse de la partie...", &F::m_analyse, "F11"},
      {2, "M_Sep", "-"},
      {2, "M_Quitter", "&Quitter", &F::m_quitter, "F4"},
      {1, "M_Options", "&Options"},
      {2, "M_Comptes", "Assistance pour les com&ptes", &F::m_comptes, "", true},
      {2, "M_Combinaisons", "Assistance pour les co&mbinaisons", &F::m_combinaisons, "", true},
      {2, "M_Couleurs", "&Couleurs", &F::m_couleurs, "", true},
      {2, "M_Résultats", "&Résultats éventuels", &F::m_resultats},
      {2, "M_Confirmer", "Con&firmer avant de"},
      {3, "M_Barrer", "&barrer", &F::m_barrer},
      {3, "M_Valider", "&valider avant 3 coups", &F::m_valider},
      {2, "M_Conseils", "Co&nseils", &F::m_conseils, "F9"},
  };
  // M_Plusdepoints has no command: its caption simply finishes the sentence begun by its parent,
  // M_But.
  static constexpr Article<F> aide[] = {
      {1, "M_Aide", "&Aide"},
      {2, "M_But", "&Le but du jeu"},
      {3, "M_Plusdepoints", "est de marquer le plus de points"},
      {2, "M_Règle", "&Règle du jeu...", &F::m_regle},
      {2, "M_Clavier", "&Clavier...", &F::m_clavier},
      {2, "M_PremiersPas", "&Premiers pas...", &F::m_premiers_pas},
  };
  // The rows are split into two tables so that the menu built by menu_effacer falls between the
  // options and the help.
  ajouter_menus<F>(menu_bar(), *this, partie_options);
  menu_effacer.concevoir(menu_bar());
  ajouter_menus<F>(menu_bar(), *this, aide);
}

}  // namespace zok
