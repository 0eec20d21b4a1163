// SPDX-License-Identifier: GPL-3.0-or-later

// What the main window says to assistive technology: the dice as check boxes, the sheet as a table of
// cells named with their line, column and state, the totals, the texts of the window and its
// controls. Names and states are read from what the window shows after every event, so a screen
// reader always tells what the screen does, whichever handler changed it; a name is rewritten only
// when it changes, so that the click path stays cheap.

#include <cstring>
#include <type_traits>
#include <utility>

#include "windows/accessible.h"
#include "windows/feuille1/feuille1.h"

namespace zok {

namespace {

// The table's rows: the 13 lines, then the totals.
constexpr int rangee_petit_total = 13, rangee_grand_total = 14, rangee_total_general = 15;

// What a cell holds, as a screen reader says it.
std::string etat_case(const Case& c) {
  switch (c.etat) {
    case Etat::remplie: return std::to_string(c.score);
    case Etat::barree: return "barrée";
    case Etat::libre: return "libre";
    case Etat::bloquee: break;
  }
  return "pas encore jouable";
}

void nommer(Element& e, std::string_view nom) {
  if (e.accessible.name != nom) e.accessible.name = nom;
}

void decrire_par(Element& e, std::string_view description) {
  if (e.accessible.description != description) e.accessible.description = description;
}

void donner_role(Element& e, Role role, bool focusable = false) {
  e.accessible.role = role;
  e.accessible.focusable = focusable;
}

// A total: its row, its column (the first of the player's three for the grand total) and the value
// it shows, once it shows one.
void nommer_total(Element& e, std::string_view rangee, std::string_view colonne) {
  std::string nom;
  nom.reserve(64);
  nom.append(rangee);
  if (!colonne.empty()) nom.append(", ").append(colonne);
  if (!e.caption.empty()) nom.append(" : ").append(e.caption);
  e.accessible.name = std::move(nom);
}

}  // namespace

void Feuille1::concevoir_accessibilite() {
  AccessibleTable feuille;
  feuille.name = "Feuille de marque";
  feuille.rows.assign(noms_lignes.begin(), noms_lignes.end());
  feuille.rows.insert(feuille.rows.end(), {"T 1", "T 2", "TOTAL"});
  tables = {std::move(feuille)};
  joueurs_decrits = 0;
  resultats_decrits = false;
  tout_a_decrire = true;

  auto place = [](Element& e, int rangee, int colonne) {
    donner_role(e, Role::Cell, true);
    e.accessible.table = 0, e.accessible.row = rangee, e.accessible.column = colonne;
  };
  for (int i = 0; i < 78; ++i) place(*vue_feuille.cas[i], ligne_de(i), 3 * joueur_de(i) + colonne_de(i));
  for (int i = 0; i < 12; ++i)
    place(*vue_feuille.tot[i], i % 6 < 3 ? rangee_petit_total : rangee_grand_total, 3 * (i / 6) + i % 3);
  for (int p = 0; p < 2; ++p) place(*vue_feuille.total[p], rangee_total_general, 3 * p);

  for (Element* de : vue_des.interrupteur) donner_role(*de, Role::CheckBox, true);
  donner_role(*lancer_bouton, Role::Button, true);
  donner_role(*msg, Role::StatusBar);
  for (Element* e : {vue_aides.aid[0], vue_aides.aid[1], vue_conseils.conseil[0], vue_conseils.conseil[1],
                     vue_aides.liste_parties, vue_feuille.jou[0], vue_feuille.jou[1], verdict[0], verdict[1],
                     verdict[2], vue_aides.cassh})
    donner_role(*e, Role::StaticText);

  const struct {
    Element* e;
    const char* nom;
  } commandes[] = {
      {cmd_liste_parties, "Les dix dernières parties"},
      {vue_des.rouge, "Garder tous les dés"},
      {vue_des.vert, "Relancer tous les dés"},
      {vue_des.inv_rv[0], "Inverser le choix des dés"},
      {vue_sauvegardes.retour, "Retour"},
      {vue_sauvegardes.continuer, "Continuer"},
      {vue_sauvegardes.ok, "OK"},
      {vue_sauvegardes.boutd, "Partie précédente"},
      {vue_sauvegardes.boutg, "Partie suivante"},
  };
  for (const auto& [e, nom] : commandes) {
    donner_role(*e, Role::Button, true);
    e->accessible.name = nom;
  }
  donner_role(*vue_sauvegardes.mode, Role::Button, true);
  for (int k = 0; k < 2; ++k) {
    donner_role(*texte[k], Role::EditableText, true);
    texte[k]->accessible.name = "Nom du joueur " + std::to_string(k + 1);
  }
  donner_role(*vue_sauvegardes.benregistrer, Role::EditableText, true);
  vue_sauvegardes.benregistrer->accessible.name = "Nom de la partie";

  for (int k = 0; k < 5; ++k) {
    donner_role(*vue_conseils.marque_de[k], Role::Graphic);
    vue_conseils.marque_de[k]->accessible.name = "Conseil : garder le dé " + std::to_string(k + 1);
  }
  donner_role(*vue_conseils.marque_case, Role::Graphic);
  nommer_colonnes();
}

std::string Feuille1::nom_case(int i) const {
  std::string nom;
  nom.reserve(64);
  nom.append(noms_lignes[static_cast<std::size_t>(ligne_de(i))]).append(", ").append(noms_colonnes[colonne_de(i)]);
  if (partie.nb_joueurs == 2) nom.append(" de ").append(nom_affiche(joueur_de(i)));
  return nom;
}

// The sheet's columns carry the players' names when two play; while one plays, the second sheet is
// no part of the table.
bool Feuille1::nommer_colonnes() {
  const int nb_joueurs = partie.nb_joueurs;
  bool change = nb_joueurs != joueurs_decrits;
  for (int p = 0; nb_joueurs == 2 && p < 2; ++p)
    change = change || nom_affiche(p) != noms_decrits[static_cast<std::size_t>(p)];
  if (!change) return false;
  joueurs_decrits = nb_joueurs;
  std::vector<std::string>& colonnes = tables[0].columns;
  colonnes.clear();
  for (int p = 0; p < nb_joueurs; ++p) {
    noms_decrits[static_cast<std::size_t>(p)] = nom_affiche(p);
    for (const char* c : noms_colonnes) colonnes.push_back(nb_joueurs == 2 ? c + (" de " + nom_affiche(p)) : c);
  }
  const Role role_deuxieme = nb_joueurs == 2 ? Role::Cell : Role::None;
  for (int i = 39; i < 78; ++i) vue_feuille.cas[i]->accessible.role = role_deuxieme;
  for (int i = 6; i < 12; ++i) vue_feuille.tot[i]->accessible.role = role_deuxieme;
  vue_feuille.total[1]->accessible.role = role_deuxieme;
  // The second name plate is empty.
  vue_feuille.jou[1]->accessible.role = nb_joueurs == 2 ? Role::StaticText : Role::None;
  return true;
}

void Feuille1::decrire() {
  // A change of the columns names every cell again; otherwise only what changed is named again.
  const bool colonnes = nommer_colonnes();
  const bool tout = std::exchange(tout_a_decrire, false) || colonnes;

  // The dice: the face is the number of pips shown; a die is kept as the game's choice says.
  for (int k = 0; k < 5; ++k) {
    const int points = vue_des.points(k);
    char& decrit = faces_decrites[static_cast<std::size_t>(k)];
    vue_des.interrupteur[k]->accessible.checked = partie.a_relancer[static_cast<std::size_t>(k)] == 0;
    if (!tout && decrit == '0' + points) continue;
    decrit = static_cast<char>('0' + points);
    char nom[] = "Dé k : v";
    const std::size_t fin = sizeof nom - 1;
    nom[fin - 5] = static_cast<char>('1' + k);
    nom[fin - 1] = decrit;
    vue_des.interrupteur[k]->accessible.name.assign(nom, points > 0 ? fin : fin - 4);
  }
  constexpr const char* lancers[4] = {"Lancer les dés, lancer 1 sur 3", "Lancer les dés, lancer 2 sur 3",
                                      "Lancer les dés, lancer 3 sur 3", "Lancer les dés, plus de lancer"};
  nommer(*lancer_bouton, lancers[partie.lancer_possible() ? partie.lancers : 3]);
  nommer(*vue_sauvegardes.mode, session.relecture.par_lancer ? "Mode de relecture : 1, chaque lancer"
                                                              : "Mode de relecture : 2, chaque coup");

  const int nb_joueurs = partie.nb_joueurs;
  // Most events change no cell: one comparison of the sheet's bytes tells it.
  static_assert(std::has_unique_object_representations_v<Case>);
  const bool cases_changees =
      tout || std::memcmp(partie.cases.data(), cases_decrites.data(), sizeof(Case) * 39 * nb_joueurs) != 0;
  for (int i = 0; cases_changees && i < 39 * nb_joueurs; ++i) {
    const Case& c = partie.cases[i];
    if (!tout && c == cases_decrites[i]) continue;
    cases_decrites[i] = c;
    std::string nom = nom_case(i);
    nom.append(" : ").append(etat_case(c));
    vue_feuille.cas[i]->accessible.name = std::move(nom);
  }
  // A total is named again when the figure it shows changed.
  auto a_nommer = [&](const Element& e, int k) {
    std::string& decrit = totaux_decrits[static_cast<std::size_t>(k)];
    if (!tout && decrit == e.caption) return false;
    decrit = e.caption;
    return true;
  };
  for (int t = 0; t < 6 * nb_joueurs; ++t)
    if (a_nommer(*vue_feuille.tot[t], t))
      nommer_total(*vue_feuille.tot[t], tables[0].rows[t % 6 < 3 ? rangee_petit_total : rangee_grand_total],
                   tables[0].columns[static_cast<std::size_t>(3 * (t / 6) + t % 3)]);
  for (int p = 0; p < nb_joueurs; ++p)
    if (a_nommer(*vue_feuille.total[p], 12 + p))
      nommer_total(*vue_feuille.total[p], nb_joueurs == 2 ? "TOTAL de " + nom_affiche(p) : "TOTAL", "");

  // With "Résultats éventuels", each cell the player may use now tells the score it would get.
  const bool valeurs = assistance.resultats && partie.lancers > 0 && !partie_finie();
  if (valeurs || resultats_decrits) {
    for (int i = 0; i < 39 * nb_joueurs; ++i)
      decrire_par(*vue_feuille.cas[i], valeurs && partie.libre(i) && !partie.autre_feuille(i)
                               ? std::to_string(score_case(partie, i))
                               : std::string());
    resultats_decrits = valeurs;
  }

  for (Element* e : {msg, vue_aides.aid[0], vue_aides.aid[1], vue_conseils.conseil[0], vue_conseils.conseil[1],
                     vue_aides.liste_parties, vue_feuille.jou[0], vue_feuille.jou[1], verdict[0], verdict[1],
                     verdict[2], vue_aides.cassh})
    nommer(*e, e->caption);
  for (int p = 0; p < 2; ++p) decrire_par(*vue_feuille.jou[p], nb_joueurs == 2 && p == partie.joueur ? "à jouer" : "");
}

}  // namespace zok
