// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/feuille1/menu_effacer.h"

#include <initializer_list>
#include <string_view>

#include "rules/categories.h"
#include "rules/cles.h"

namespace zok {

namespace {

// Writes every key that starts with one of the prefixes back to its default, in file order (within a
// record rank, the name before the value).
void remettre(DataFile& ini, std::initializer_list<std::string_view> prefixes) {
  for (const EntreeIni& e : table_des_cles())
    for (std::string_view prefixe : prefixes)
      if (e.cle.starts_with(prefixe)) ini.ecrire_ini(e.cle, e.defaut);
}

}  // namespace

void MenuEffacer::concevoir(MenuItem& barre) {
  auto item = [this](MenuItem& parent, std::string nom, std::string texte, void (MenuEffacer::*commande)() = nullptr,
                     std::string raccourci = {}) -> MenuItem& {
    MenuItem& m = parent.add(std::move(nom), std::move(texte), std::move(raccourci));
    if (commande) m.on_click = [this, commande] { (this->*commande)(); };
    return m;
  };
  MenuItem& effacer = item(barre, "M_Effacer", "&Effacer");
  MenuItem& meilleurs = item(effacer, "M_EScor", "les &meilleur(e)s");
  item(meilleurs, "M_Eparties", "&parties", &MenuEffacer::parties);
  item(meilleurs, "M_E3pc", "&3 petites colonnes", &MenuEffacer::trois_petites_colonnes);
  item(meilleurs, "M_E1pc", "&petites colonnes", &MenuEffacer::petites_colonnes);
  item(meilleurs, "M_E1gc", "&grandes colonnes", &MenuEffacer::grandes_colonnes);
  item(meilleurs, "M_Emaxmin", "&maxis + minis", &MenuEffacer::maxis_minis);
  item(meilleurs, "M_Enbzc", "&nbres de zoks et carrés", &MenuEffacer::zoks_carres);
  item(meilleurs, "M_CinqDix", "&5 et 10 parties", &MenuEffacer::cinq_dix);
  item(meilleurs, "M_EToutes", "&Tous", &MenuEffacer::tous_les_records);
  MenuItem& statistiques = item(effacer, "M_EStat", "les statisti&ques");
  item(statistiques, "M_EStatp", "des &parties", &MenuEffacer::statistiques_parties);
  item(statistiques, "M_EStatd", "des &dés", &MenuEffacer::statistiques_des);
  item(effacer, "M_ERépartition", "la &répartition des scores", &MenuEffacer::repartition);
  item(effacer, "M_ETout", "&Tout", &MenuEffacer::tout, "Alt+Backspace");
}

// A command asks its question unless a combined command runs.
bool MenuEffacer::confirme(const char* question) { return sans_confirmation_ || platform_.ask(question, "Zok"); }

void MenuEffacer::effacer(const char* question, std::initializer_list<std::string_view> prefixes, bool relire) {
  if (!confirme(question)) return;
  if (relire) ini_.lire_ini_si_besoin();
  remettre(ini_, prefixes);
}

// The record tables of the catalogue given: their holders and values.
void MenuEffacer::effacer_records(const char* question, std::initializer_list<int> tables) {
  if (!confirme(question)) return;
  ini_.lire_ini_si_besoin();
  for (int k : tables) {
    const Categorie& c = categorie[static_cast<std::size_t>(k)];
    remettre(ini_, {c.cle_nom, c.cle_valeur});
  }
}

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
  effacer_records("Etes vous sûr de vouloir effacer les meilleurs nbres de zoks et carrés ?", {5, 6});
}

void MenuEffacer::cinq_dix() {
  effacer_records("Etes vous sûr de vouloir effacer les meilleures 5 et 10 parties ?", {7, 8});
}

void MenuEffacer::tous_les_records() {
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

void MenuEffacer::statistiques_des() {
  effacer("Etes vous sûr de vouloir effacer les statistiques des dés ?", {prefixe_faces}, false);
}

void MenuEffacer::repartition() {
  effacer("Etes vous sûr de vouloir effacer la répartition des scores ?", {prefixe_tranches});
}

void MenuEffacer::tout() {
  if (!platform_.ask("Etes vous sûr de vouloir effacer toutes les données ?", "Zok")) return;
  tous_les_records();
  sans_confirmation_ = true;
  repartition();
  statistiques_parties();
  statistiques_des();
  sans_confirmation_ = false;
}

}  // namespace zok
