// SPDX-License-Identifier: GPL-3.0-or-later
// The Effacer menu: each command asks its question, then writes its keys of the data file back to
// their defaults.

#include <initializer_list>
#include <string_view>

#include "rules/categories.h"
#include "rules/cles.h"
#include "rules/platform.h"
#include "windows/feuille1/feuille1.h"

namespace zok {

namespace {

// A command asks its question unless a combined command runs.
bool confirme(Feuille1& f, const char* question) {
  return f.sans_confirmation != 0 || f.app.platform.ask(question, "Zok");
}

// Writes every key that starts with one of the prefixes back to its default, in file order (within a
// record rank, the name before the value).
void remettre(DataFile& ini, std::initializer_list<std::string_view> prefixes) {
  for (const EntreeIni& e : table_des_cles())
    for (std::string_view prefixe : prefixes)
      if (e.cle.starts_with(prefixe)) ini.ecrire_ini(e.cle, e.defaut);
}

void effacer(Feuille1& f, const char* question, std::initializer_list<std::string_view> prefixes, bool relire = true) {
  if (!confirme(f, question)) return;
  if (relire) f.ini.lire_ini_si_besoin();
  remettre(f.ini, prefixes);
}

// The record tables of the catalogue given: their holders and values.
void effacer_records(Feuille1& f, const char* question, std::initializer_list<int> tables) {
  if (!confirme(f, question)) return;
  f.ini.lire_ini_si_besoin();
  for (int k : tables) {
    const Categorie& c = categorie[static_cast<std::size_t>(k)];
    remettre(f.ini, {c.cle_nom, c.cle_valeur});
  }
}

}  // namespace

void Feuille1::m_eparties() {
  effacer_records(*this, "Etes vous sûr de vouloir effacer les meilleures parties ?", {0});
}

void Feuille1::m_e3pc() {
  effacer_records(*this, "Etes vous sûr de vouloir effacer les meilleures 3 petites colonnes ?", {1});
}

void Feuille1::m_e1pc() {
  effacer_records(*this, "Etes vous sûr de vouloir effacer les meilleures petites colonnes ?", {2});
}

void Feuille1::m_e1gc() {
  effacer_records(*this, "Etes vous sûr de vouloir effacer les meilleures grandes colonnes ?", {3});
}

void Feuille1::m_emaxmin() {
  effacer_records(*this, "Etes vous sûr de vouloir effacer les meilleurs maxis + minis ?", {4});
}

void Feuille1::m_enbzc() {
  effacer_records(*this, "Etes vous sûr de vouloir effacer les meilleurs nbres de zoks et carrés ?", {5, 6});
}

void Feuille1::m_cinqdix() {
  effacer_records(*this, "Etes vous sûr de vouloir effacer les meilleures 5 et 10 parties ?", {7, 8});
}

void Feuille1::m_etoutes() {
  sans_confirmation = 1;
  m_eparties();
  m_e3pc();
  m_e1pc();
  m_e1gc();
  m_emaxmin();
  m_enbzc();
  sans_confirmation = 0;
}

void Feuille1::m_estatp() {
  effacer(*this, "Etes vous sûr de vouloir effacer les statistiques des parties ?", {cle_nb_parties, prefixe_lignes, cle_score_total});
}

void Feuille1::m_estatd() {
  effacer(*this, "Etes vous sûr de vouloir effacer les statistiques des dés ?", {prefixe_faces}, false);
}

void Feuille1::m_erepartition() {
  effacer(*this, "Etes vous sûr de vouloir effacer la répartition des scores ?", {prefixe_tranches});
}

void Feuille1::m_etout() {
  if (!app.platform.ask("Etes vous sûr de vouloir effacer toutes les données ?", "Zok")) return;
  m_etoutes();
  sans_confirmation = 1;
  m_erepartition();
  m_estatp();
  m_estatd();
  sans_confirmation = 0;
}

}  // namespace zok
