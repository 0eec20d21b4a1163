// The end-of-game pass: the verdict, then the statistics, the dice faces, the score distribution and
// the nine record tables of the data file, and the record window when a record was beaten.

#include <algorithm>
#include <cstdint>

#include "app/program.h"
#include "game/scoring.h"
#include "records/feuille2.h"
#include "records/tables.h"
#include "ui/feuille1.h"

namespace zok {

namespace {

// The value player p brings to record category k.
int valeur_joueur(const Feuille1& f, int p, int k) {
  auto petite = [&](int c) { return f.valeur_tot(6 * p + c); };
  auto grande = [&](int c) { return f.valeur_tot(6 * p + 3 + c); };
  auto ligne = [&](int c, int l) { return f.valeur_case(39 * p + 13 * c + l); };
  const Program& prog = f.prog;
  switch (k) {
    case 0: return f.valeur_total(p);
    case 1: return petite(0) + petite(1) + petite(2);
    case 2: return std::max({petite(0), petite(1), petite(2)});
    case 3: return std::max({grande(0), grande(1), grande(2)});
    case 4: {
      int somme = 0;
      for (int c = 0; c < 3; ++c) somme += ligne(c, ligne_maxi) + ligne(c, ligne_mini);
      return somme;
    }
    case 5: return f.nb_carres[p];
    case 6: return f.nb_zoks[p];
    case 7: return p == 0 ? moyenne_parties(prog.dernieres_parties, prog.pos_partie, 5) : 0;
    default: return p == 0 ? moyenne_parties(prog.dernieres_parties, prog.pos_partie, 10) : 0;
  }
}

// Record values and the ring hold 16-bit numbers; a larger figure is kept at the nearest bound.
std::int16_t seize_bits(long long v) {
  return static_cast<std::int16_t>(std::clamp<long long>(v, INT16_MIN, INT16_MAX));
}

}  // namespace

void Feuille1::bilan_partie() {
  if (!partie_finie()) return;
  const std::array<int, 2> totaux{valeur_total(0), valeur_total(1)};

  if (nb_joueurs == 1 && !relecture) prog.dernieres_parties[prog.pos_partie] = seize_bits(totaux[0]);
  if (!relecture) menu("M_Enregistrer").enabled = true;
  msg->caption = "Fin de partie.";
  if (nb_joueurs == 2) {
    for (int p = 0; p < 2; ++p)
      if (totaux[p] > totaux[1 - p]) {
        verdict[p]->caption = "GAGNANT";
        verdict[1 - p]->caption = "PERDANT";
      }
    if (totaux[0] == totaux[1]) verdict[2]->caption = "EGALITE";
  }
  if (relecture) return;

  DataFile& ini = prog.ini;

  // Game statistics: grids counted, points per grid line over every column, sum of the final totals.
  ini.lire_ini();
  const long long parties = ini.lire_nombre("nbpart]") + nb_joueurs;
  std::array<long long, 14> lignes{};
  for (int l = 1; l <= 13; ++l) {
    lignes[l] = ini.lire_nombre(cle_ligne(l));
    for (int p = 0; p < nb_joueurs; ++p)
      for (int c = 0; c < 3; ++c) lignes[l] += valeur_case(39 * p + 13 * c + l - 1);
  }
  long long score_total = ini.lire_nombre("totsco]");
  for (int p = 0; p < nb_joueurs; ++p) score_total += totaux[p];
  ini.ecrire_ini("nbpart]", champ16(parties));
  for (int l = 1; l <= 13; ++l) ini.ecrire_ini(cle_ligne(l), champ16(lignes[l]));
  ini.ecrire_ini("totsco]", champ16(score_total));

  for (int face = 1; face <= 6; ++face) {
    ini.lire_ini();
    ini.ecrire_ini(cle_face(face), champ16(ini.lire_nombre(cle_face(face)) + compte_faces[face]));
    compte_faces[face] = 0;
  }

  for (int b = 0; b < 10; ++b)
    for (int p = 0; p < nb_joueurs; ++p)
      if (tranche(totaux[p]) == b) {
        ini.lire_ini();
        ini.ecrire_ini(cle_tranche(b), champ16(ini.lire_nombre(cle_tranche(b)) + 1));
      }

  lancer_bouton->enabled = false;

  // Records: only a final total of 600 or more may enter a table, whatever the category.
  RecordResults& res = prog.records;
  res.record_battu = 0;
  for (int p = 0; p < 2; ++p)
    if (totaux[p] >= 600) qualifie[p] = 1;
  const int traitees = categories_traitees(nb_joueurs);
  for (int k = 0; k < traitees; ++k)
    for (auto& ligne : res.tab_noms) ligne[k].clear();

  const std::array<std::string, 2> noms_places{texte16(noms[0]), texte16(noms[1])};
  for (int k = 0; k < traitees; ++k) {
    const Categorie& cat = categorie[k];
    std::array<int, 2> valeurs{};
    for (int p = 0; p < 2; ++p) valeurs[p] = qualifie[p] ? seize_bits(valeur_joueur(*this, p, k)) : 0;
    ini.lire_ini();
    std::vector<EntreeRecord> anciennes;
    for (int j = 1; j <= cat.taille_record; ++j)
      anciennes.push_back(
          {ini.lire_champ(cle_rang(cat.cle_nom, j)), seize_bits(ini.lire_nombre(cle_rang(cat.cle_valeur, j)))});

    const FusionRecord fusion = fusionner(anciennes, valeurs, noms_places);
    for (std::size_t r = 0; r < fusion.lignes.size(); ++r) {
      res.tab_noms[r][k] = fusion.lignes[r].nom;
      res.tab_valeurs[r][k] = seize_bits(fusion.lignes[r].valeur);
    }
    for (int p = 0; p < 2; ++p) res.rang_joueur[p][k] = fusion.rang[p];

    for (int j = 1; j <= cat.taille_record; ++j) {
      ini.ecrire_ini(cle_rang(cat.cle_nom, j), texte16(res.tab_noms[j - 1][k]));
      ini.ecrire_ini(cle_rang(cat.cle_valeur, j), champ16(res.tab_valeurs[j - 1][k]));
    }
    if (fusion.rang[0] <= cat.taille_record || fusion.rang[1] <= cat.taille_record) res.record_battu = 1;
  }

  if (res.record_battu == 1) {
    memorise_position();
    prog.app.focus(prog.feuille2());
  }
}

}  // namespace zok
