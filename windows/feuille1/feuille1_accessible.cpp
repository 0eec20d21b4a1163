// SPDX-License-Identifier: GPL-3.0-or-later
// The main window to assistive technology: the dice as check boxes, each column of the sheet as a
// table of cells named with their line, column and state, the totals, the texts of the window and
// its controls. Names and states are read from what the window shows after every event, so a screen
// reader always tells what the screen does, whichever handler changed it.

#include "windows/feuille1/feuille1_accessible.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "windows/accessible.h"
#include "windows/feuille1/feuille1.h"

namespace zok {

namespace {

// A column's table: one per column of each player's sheet, so that a screen reader moving the frame
// up or down reads the framed cell, not a row of the sheet. Its rows: the 13 lines, the column's
// totals, then the player's TOTAL in the first column's.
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

std::array<Element*, 12> Feuille1Accessible::textes() const {
  return {f_.vue_aides.aid[0], f_.vue_aides.aid[1], f_.vue_conseils.conseil[0], f_.vue_conseils.conseil[1],
          f_.vue_conseils.conseil[2],
          f_.vue_aides.liste_parties, f_.vue_feuille.jou[0], f_.vue_feuille.jou[1], f_.verdict[0],
          f_.verdict[1], f_.verdict[2], f_.vue_aides.cassh};
}

void Feuille1Accessible::concevoir() {
  joueurs_ = 0;
  resultats_ = false;
  tout_ = true;

  auto place = [](Element& e, int rangee, int table) {
    donner_role(e, Role::Cell, true);
    e.accessible.table = table, e.accessible.row = rangee, e.accessible.column = 0;
  };
  for (int i = 0; i < 78; ++i) place(*f_.vue_feuille.cas[i], ligne_de(i), 3 * joueur_de(i) + colonne_de(i));
  for (int i = 0; i < 12; ++i)
    place(*f_.vue_feuille.tot[i], i % 6 < 3 ? rangee_petit_total : rangee_grand_total, 3 * (i / 6) + i % 3);
  for (int p = 0; p < 2; ++p) place(*f_.vue_feuille.total[p], rangee_total_general, 3 * p);

  for (Element* de : f_.vue_des.interrupteur) donner_role(*de, Role::CheckBox, true);
  donner_role(*f_.lancer_bouton, Role::Button, true);
  donner_role(*f_.msg, Role::StatusBar);
  for (Element* e : textes()) donner_role(*e, Role::StaticText);

  const struct {
    Element* e;
    const char* nom;
  } commandes[] = {
      {f_.cmd_liste_parties, "Les dix dernières parties"},
      {f_.vue_des.rouge, "Garder tous les dés"},
      {f_.vue_des.vert, "Relancer tous les dés"},
      {f_.vue_des.inv_rv[0], "Inverser le choix des dés"},
      {f_.vue_sauvegardes.retour, "Retour"},
      {f_.vue_sauvegardes.continuer, "Continuer"},
      {f_.vue_sauvegardes.ok, "OK"},
      {f_.vue_sauvegardes.boutd, "Partie précédente"},
      {f_.vue_sauvegardes.boutg, "Partie suivante"},
  };
  for (const auto& [e, nom] : commandes) {
    donner_role(*e, Role::Button, true);
    e->accessible.name = nom;
  }
  donner_role(*f_.vue_sauvegardes.mode, Role::Button, true);
  for (int k = 0; k < 2; ++k) {
    donner_role(*f_.texte[k], Role::EditableText, true);
    f_.texte[k]->accessible.name = "Nom du joueur " + std::to_string(k + 1);
  }
  donner_role(*f_.vue_sauvegardes.benregistrer, Role::EditableText, true);
  f_.vue_sauvegardes.benregistrer->accessible.name = "Nom de la partie";

  for (int k = 0; k < 5; ++k) {
    donner_role(*f_.vue_conseils.marque_de[k], Role::Graphic);
    f_.vue_conseils.marque_de[k]->accessible.name = "Conseil : garder le dé " + std::to_string(k + 1);
  }
  donner_role(*f_.vue_conseils.marque_case, Role::Graphic);
  nommer_colonnes();
}

std::string Feuille1::nom_case(int i) const {
  std::string nom;
  nom.reserve(64);
  nom.append(noms_lignes[static_cast<std::size_t>(ligne_de(i))]).append(", ").append(noms_colonnes[colonne_de(i)]);
  if (partie.nb_joueurs == 2) nom.append(" de ").append(nom_parle(joueur_de(i)));
  return nom;
}

// The columns' tables carry the players' names when two play; while one plays, the second sheet has
// none.
bool Feuille1Accessible::nommer_colonnes() {
  const int nb_joueurs = f_.partie.nb_joueurs;
  bool change = nb_joueurs != joueurs_;
  for (int p = 0; nb_joueurs == 2 && p < 2; ++p)
    change = change || f_.nom_affiche(p) != noms_[static_cast<std::size_t>(p)];
  if (!change) return false;
  joueurs_ = nb_joueurs;
  f_.tables.clear();
  for (int p = 0; p < nb_joueurs; ++p) {
    noms_[static_cast<std::size_t>(p)] = f_.nom_affiche(p);
    for (int c = 0; c < 3; ++c) {
      AccessibleTable& colonne = f_.tables.emplace_back();
      colonne.name = noms_colonnes[c];
      if (nb_joueurs == 2) colonne.name.append(" de ").append(f_.nom_parle(p));
      colonne.rows.assign(noms_lignes.begin(), noms_lignes.end());
      colonne.rows.insert(colonne.rows.end(), {"T 1", "T 2"});
      if (c == colonne_descendante) colonne.rows.push_back("TOTAL");
      colonne.columns = {colonne.name};
    }
  }
  const Role role_deuxieme = nb_joueurs == 2 ? Role::Cell : Role::None;
  for (int i = 39; i < 78; ++i) f_.vue_feuille.cas[i]->accessible.role = role_deuxieme;
  for (int i = 6; i < 12; ++i) f_.vue_feuille.tot[i]->accessible.role = role_deuxieme;
  f_.vue_feuille.total[1]->accessible.role = role_deuxieme;
  // The second name plate is empty.
  f_.vue_feuille.jou[1]->accessible.role = nb_joueurs == 2 ? Role::StaticText : Role::None;
  return true;
}

void Feuille1Accessible::decrire() {
  // A change of the columns names every cell again; otherwise only what changed is named again.
  const bool colonnes = nommer_colonnes();
  const bool tout = std::exchange(tout_, false) || colonnes;

  // The dice: the face is the number of pips shown; a die is kept as the game's choice says.
  for (int k = 0; k < 5; ++k) {
    const int points = f_.vue_des.points(k);
    char& decrit = faces_[static_cast<std::size_t>(k)];
    f_.vue_des.interrupteur[k]->accessible.checked = f_.partie.a_relancer[static_cast<std::size_t>(k)] == 0;
    if (!tout && decrit == '0' + points) continue;
    decrit = static_cast<char>('0' + points);
    char nom[] = "Dé k : v";
    const std::size_t fin = sizeof nom - 1;
    nom[fin - 5] = static_cast<char>('1' + k);
    nom[fin - 1] = decrit;
    f_.vue_des.interrupteur[k]->accessible.name.assign(nom, points > 0 ? fin : fin - 4);
  }
  constexpr const char* lancers[4] = {"Lancer les dés, lancer 1 sur 3", "Lancer les dés, lancer 2 sur 3",
                                      "Lancer les dés, lancer 3 sur 3", "Lancer les dés, plus de lancer"};
  nommer(*f_.lancer_bouton, lancers[f_.partie.lancer_possible() ? f_.partie.lancers : 3]);
  nommer(*f_.vue_sauvegardes.mode, f_.session.relecture.par_lancer ? "Mode de relecture : 1, chaque lancer"
                                                              : "Mode de relecture : 2, chaque coup");

  const int nb_joueurs = f_.partie.nb_joueurs;
  // Most events change no cell: one comparison of the sheet's bytes tells it.
  static_assert(std::has_unique_object_representations_v<Case>);
  const bool cases_changees =
      tout || std::memcmp(f_.partie.cases.data(), cases_.data(), sizeof(Case) * 39 * nb_joueurs) != 0;
  for (int i = 0; cases_changees && i < 39 * nb_joueurs; ++i) {
    const Case& c = f_.partie.cases[i];
    if (!tout && c == cases_[i]) continue;
    cases_[i] = c;
    std::string nom = f_.nom_case(i);
    nom.append(" : ").append(etat_case(c));
    f_.vue_feuille.cas[i]->accessible.name = std::move(nom);
  }
  // A total is named again when the figure it shows changed.
  auto a_nommer = [&](const Element& e, int k) {
    std::string& decrit = totaux_[static_cast<std::size_t>(k)];
    if (!tout && decrit == e.caption) return false;
    decrit = e.caption;
    return true;
  };
  for (int t = 0; t < 6 * nb_joueurs; ++t)
    if (a_nommer(*f_.vue_feuille.tot[t], t)) {
      const AccessibleTable& colonne = f_.tables[static_cast<std::size_t>(3 * (t / 6) + t % 3)];
      nommer_total(*f_.vue_feuille.tot[t], colonne.rows[t % 6 < 3 ? rangee_petit_total : rangee_grand_total],
                   colonne.name);
    }
  for (int p = 0; p < nb_joueurs; ++p)
    if (a_nommer(*f_.vue_feuille.total[p], 12 + p))
      nommer_total(*f_.vue_feuille.total[p], nb_joueurs == 2 ? "TOTAL de " + f_.nom_parle(p) : "TOTAL", "");

  // With "Résultats éventuels", each cell the player may use now tells the score it would get.
  const bool valeurs = f_.assistance.resultats && f_.partie.lancers > 0 && !f_.partie_finie();
  if (valeurs || resultats_) {
    for (int i = 0; i < 39 * nb_joueurs; ++i)
      decrire_par(*f_.vue_feuille.cas[i], valeurs && f_.partie.libre(i) && !f_.partie.autre_feuille(i)
                                              ? std::to_string(score_case(f_.partie, i))
                                              : std::string());
    resultats_ = valeurs;
  }

  nommer(*f_.msg, f_.msg->caption);
  for (Element* e : textes()) nommer(*e, e->caption);
  for (int p = 0; p < 2; ++p)
    decrire_par(*f_.vue_feuille.jou[p], nb_joueurs == 2 && p == f_.partie.joueur ? "à jouer" : "");
}

}  // namespace zok
