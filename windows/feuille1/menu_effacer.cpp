// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille1/menu_effacer.h"

#include <initializer_list>
#include <string_view>

#include "rules/categories.h"
#include "rules/cles.h"
#include "windows/feuille1/menus.h"

namespace zok {

namespace {

// Writes every key that starts with one of the prefixes back to its default, in file order (within a
// record rank, the name before the value).
void remettre(DataFile& ini, std::initializer_list<std::string_view> prefixes) {
  // The outer loop runs over the key table, which gives the file order whatever the order of the
  // prefixes. A full key works as a prefix of itself, but it also takes in longer keys that begin
  // with it.
  for (const EntreeIni& e : table_des_cles())
    for (std::string_view prefixe : prefixes)
      if (e.cle.starts_with(prefixe)) ini.ecrire_ini(e.cle, e.defaut);
}

}  // namespace

void MenuEffacer::concevoir(MenuItem& barre) {
  using M = MenuEffacer;
  // Rows that name no member function are headings for the rows of higher number that follow them.
  // The others name the command to run on this object.
  static constexpr Article<M> articles[] = {
      {1, "M_Effacer", "&Effacer"},
      {2, "M_EScor", "les &meilleur(e)s"},
      {3, "M_Eparties", "&parties", &M::parties},
      {3, "M_E3pc", "&3 petites colonnes", &M::trois_petites_colonnes},
      {3, "M_E1pc", "&petites colonnes", &M::petites_colonnes},
      {3, "M_E1gc", "&grandes colonnes", &M::grandes_colonnes},
      {3, "M_Emaxmin", "&maxis + minis", &M::maxis_minis},
      {3, "M_Enbzc", "&nbres de zoks et carrés", &M::zoks_carres},
      {3, "M_CinqDix", "&5 et 10 parties", &M::cinq_dix},
      {3, "M_EToutes", "&Tous", &M::tous_les_records},
      {2, "M_EStat", "les statisti&ques"},
      {3, "M_EStatp", "des &parties", &M::statistiques_parties},
      {3, "M_EStatd", "des &dés", &M::statistiques_des},
      {2, "M_ERépartition", "la &répartition des scores", &M::repartition},
      {2, "M_ETout", "&Tout", &M::tout, "Alt+Backspace"},
  };
  ajouter_menus<M>(barre, *this, articles);
}

// A command asks its question unless a combined command runs. Every question here erases on Yes, so
// Return answers No.
bool MenuEffacer::confirme(const char* question) {
  // When the flag is set, `||` stops before `ask`, so no question appears and the command goes
  // ahead.
  return sans_confirmation_ || platform_.ask(question, "Zok", {}, Answer::No);
}

void MenuEffacer::effacer(const char* question, std::initializer_list<std::string_view> prefixes, bool relire) {
  // The question comes first: on No the function leaves before it reads or writes anything.
  if (!confirme(question)) return;
  // Any reading of the file comes before the defaults are written, never after.
  if (relire) ini_.lire_ini_si_besoin();
  remettre(ini_, prefixes);
}

// The record tables of the catalogue given: their holders and values.
void MenuEffacer::effacer_records(const char* question, std::initializer_list<int> tables) {
  if (!confirme(question)) return;
  ini_.lire_ini_si_besoin();
  for (int k : tables) {
    // `k` indexes `categorie` with no bounds check; the commands below pass 0 to 8.
    const Categorie& c = categorie[static_cast<std::size_t>(k)];
    remettre(ini_, {c.cle_nom, c.cle_valeur});
  }
}

// The number in braces is the table's place in `categorie`, here and in the record commands that
// follow, so reordering that catalogue would make these commands erase other records.
void MenuEffacer::parties() {
  effacer_records("Etes vous sûr de vouloir effacer les meilleures parties ?", {0});
}

void MenuEffacer::trois_petites_colonnes() {
  effacer_records("Etes vous sûr de vouloir effacer les meilleures 3 petites colonnes ?", {1});
}

void MenuEffacer::petites_colonnes() {
  effacer_records("Etes vous sûr de vouloir effacer les meilleures petites colonnes ?", {2});
}

void MenuEffacer::grandes_colonnes() {
  effacer_records("Etes vous sûr de vouloir effacer les meilleures grandes colonnes ?", {3});
}

void MenuEffacer::maxis_minis() {
  effacer_records("Etes vous sûr de vouloir effacer les meilleurs maxis + minis ?", {4});
}

void MenuEffacer::zoks_carres() {
  // Two tables go under one question, so a single answer covers both the holders and the values of
  // each.
  effacer_records("Etes vous sûr de vouloir effacer les meilleurs nbres de zoks et carrés ?", {5, 6});
}

void MenuEffacer::cinq_dix() {
  effacer_records("Etes vous sûr de vouloir effacer les meilleures 5 et 10 parties ?", {7, 8});
}

void MenuEffacer::tous_les_records() {
  // While this is set, `confirme` answers yes for each command called below. It must be cleared at
  // the end, or later single commands would erase without asking.
  sans_confirmation_ = true;
  parties();
  trois_petites_colonnes();
  petites_colonnes();
  grandes_colonnes();
  maxis_minis();
  zoks_carres();
  sans_confirmation_ = false;
}

void MenuEffacer::statistiques_parties() {
  effacer("Etes vous sûr de vouloir effacer les statistiques des parties ?", {cle_nb_parties, prefixe_lignes, cle_score_total});
}

// The last argument, `false`, skips the `lire_ini_si_besoin` call that the other commands make
// before writing.
void MenuEffacer::statistiques_des() {
  effacer("Etes vous sûr de vouloir effacer les statistiques des dés ?", {prefixe_faces}, false);
}

void MenuEffacer::repartition() {
  effacer("Etes vous sûr de vouloir effacer la répartition des scores ?", {prefixe_tranches});
}

void MenuEffacer::tout() {
  // The one question of this command must be asked before the flag is set, since `confirme` would
  // otherwise return true without showing it.
  if (!confirme("Etes vous sûr de vouloir effacer toutes les données ?")) return;
  tous_les_records();
  // `tous_les_records` clears the flag on its way out, so it has to be set again, or the three
  // commands below would each ask their own question.
  sans_confirmation_ = true;
  repartition();
  statistiques_parties();
  statistiques_des();
  sans_confirmation_ = false;
}

}  // namespace zok
