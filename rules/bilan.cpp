// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/bilan.h"

#include <algorithm>
#include <limits>

#include "game/texte.h"
#include "rules/cles.h"
#include "rules/data_file.h"
#include "rules/tables.h"

namespace zok {

namespace {

// The value of a player who is absent or did not reach 600: below every stored value, even the
// negative ones a damaged file may hold, so that he enters no table.
constexpr int hors_concours = std::numeric_limits<int>::min();

// The value player p brings to record category k.
int valeur_joueur(const Partie& partie, const DernieresParties& dernieres, int p, int k) {
  const Totaux t = totaux_joueur(partie, p);
  switch (k) {
    case 0: return t.total;
    case 1: return t.petite[0] + t.petite[1] + t.petite[2];
    case 2: return std::max({t.petite[0], t.petite[1], t.petite[2]});
    case 3: return std::max({t.grande[0], t.grande[1], t.grande[2]});
    case 4: return somme_maxis_minis(partie, p);
    case 5: return partie.nb_carres[p];
    case 6: return partie.nb_zoks[p];
    // The ring belongs to the first player, so the second brings 0 to both averages. bilan_partie
    // does not put the current total in the ring: the caller must have stored it at pos_partie
    // beforehand.
    case 7: return p == 0 ? moyenne_parties(dernieres.scores, dernieres.pos_partie, 5) : 0;
    default: return p == 0 ? moyenne_parties(dernieres.scores, dernieres.pos_partie, 10) : 0;
  }
}

}  // namespace

Partie partie_du_premier_joueur(const Partie& partie) {
  Partie seule = partie;
  seule.nb_joueurs = 1;
  seule.joueur = 0;
  // A new game supplies the untouched cells that replace the second player's sheet.
  const Partie vide = nouvelle_partie(1);
  std::copy(vide.cases.begin() + cases_par_joueur, vide.cases.end(), seule.cases.begin() + cases_par_joueur);
  // Recounted, because the copied figure may include the second sheet. Barred cells count as well:
  // 30 filled and 9 barred give 39.
  seule.nb_remplies = static_cast<int>(std::count_if(seule.cases.begin(), seule.cases.begin() + cases_par_joueur,
                                                     [](const Case& c) { return c.etat == Etat::remplie || c.etat == Etat::barree; }));
  seule.nb_carres[1] = seule.nb_zoks[1] = 0;
  seule.totaux_montres[1] = false;
  return seule;
}

// A bare cast would wrap 40000 to -25536; clamping first gives 32767.
std::int16_t seize_bits(long long v) {
  return static_cast<std::int16_t>(std::clamp<long long>(v, INT16_MIN, INT16_MAX));
}

// Writes nothing itself: reads go through champ and changes pile up in bilan.champs, so the caller
// must apply that list. It does not check that the game is finished, and applying the result twice
// would count the game twice.
Bilan bilan_partie(const Partie& partie, const std::array<std::string, 2>& noms, const DernieresParties& dernieres,
                   const std::function<std::string(std::string_view)>& champ, const RecordResults& precedents) {
  // Starts from a copy of the previous results, which keeps the tables of categories skipped
  // below.
  Bilan bilan{{}, precedents};
  auto nombre = [&](std::string_view cle) { return valeur_texte(champ(cle)); };
  auto ecrire = [&](std::string cle, std::string valeur) { bilan.champs.emplace_back(std::move(cle), std::move(valeur)); };
  const int nb_joueurs = partie.nb_joueurs;
  const std::array<int, 2> totaux{totaux_joueur(partie, 0).total, totaux_joueur(partie, 1).total};

  // Game statistics: grids counted, points per grid line over every column, sum of the final totals.
  ecrire(cle_nb_parties, champ16(nombre(cle_nb_parties) + nb_joueurs));
  // Keys number the lines from 1 to 13 while cells count from 0, hence l - 1.
  for (int l = 1; l <= 13; ++l) {
    long long points = nombre(cle_ligne(l));
    for (int p = 0; p < nb_joueurs; ++p)
      for (int c = 0; c < 3; ++c) points += partie.valeur_case(indice_case(p, c, l - 1));
    ecrire(cle_ligne(l), champ16(points));
  }
  long long score_total = nombre(cle_score_total);
  for (int p = 0; p < nb_joueurs; ++p) score_total += totaux[p];
  ecrire(cle_score_total, champ16(score_total));

  for (int face = 1; face <= 6; ++face) ecrire(cle_face(face), champ16(nombre(cle_face(face)) + partie.compte_faces[face]));

  // Two totals in the same bracket raise it in one step, from 4 to 6 for instance, and give one
  // field. Brackets that gain nobody give no field.
  for (int b = 0; b < 10; ++b) {
    long long compte = nombre(cle_tranche(b)), avant = compte;
    for (int p = 0; p < nb_joueurs; ++p)
      if (tranche(totaux[p]) == b) ++compte;
    if (compte != avant) ecrire(cle_tranche(b), champ16(compte));
  }

  // Records: only a player of the game with a final total of 600 or more may enter a table, whatever
  // the category.
  RecordResults& res = bilan.records;
  res.nb_joueurs = nb_joueurs;
  res.record_battu = 0;
  const int traitees = categories_traitees(nb_joueurs);
  // Clears the names at all eleven ranks, since a merge that returns fewer lines would otherwise
  // leave old names below them.
  for (int k = 0; k < traitees; ++k)
    for (auto& ligne : res.tab_noms) ligne[k].clear();

  const std::array<std::string, 2> noms_places{texte16(noms[0]), texte16(noms[1])};
  for (int k = 0; k < traitees; ++k) {
    const Categorie& cat = categorie[k];
    // Kept as int because hors_concours has to stay below -32768, the lowest value a stored record
    // can take.
    std::array<int, 2> valeurs{};
    for (int p = 0; p < 2; ++p) {
      // The final total decides for every category: with 599 points, even the highest count of
      // nb_zoks enters no table.
      const bool qualifie = p < nb_joueurs && totaux[p] >= 600;
      valeurs[p] = qualifie ? seize_bits(valeur_joueur(partie, dernieres, p, k)) : hors_concours;
    }
    // Filled in rank order, best rank first, from the fields as they were before this game.
    std::vector<EntreeRecord> anciennes;
    for (int j = 1; j <= cat.taille_record; ++j)
      anciennes.push_back({champ(cle_rang(cat.cle_nom, j)), seize_bits(nombre(cle_rang(cat.cle_valeur, j)))});

    // Lines go to the tables from index 0, so rank 1 is row 0; there must be no more than the
    // eleven rows that RecordResults has.
    const FusionRecord fusion = fusionner(anciennes, valeurs, noms_places);
    for (std::size_t r = 0; r < fusion.lignes.size(); ++r) {
      res.tab_noms[r][k] = fusion.lignes[r].nom;
      res.tab_valeurs[r][k] = seize_bits(fusion.lignes[r].valeur);
    }
    for (int p = 0; p < 2; ++p) res.rang_joueur[p][k] = fusion.rang[p];

    // The whole stored table is written again, even when nobody entered it. Rows past
    // taille_record stay in the results only.
    for (int j = 1; j <= cat.taille_record; ++j) {
      ecrire(cle_rang(cat.cle_nom, j), texte16(res.tab_noms[j - 1][k]));
      ecrire(cle_rang(cat.cle_valeur, j), champ16(res.tab_valeurs[j - 1][k]));
    }
    // One player placed within the stored ranks of one category is enough; an unplaced player's
    // rank of 10 must exceed taille_record for this test to hold.
    if (fusion.rang[0] <= cat.taille_record || fusion.rang[1] <= cat.taille_record) res.record_battu = 1;
  }
  return bilan;
}

}  // namespace zok
