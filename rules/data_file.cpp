// SPDX-License-Identifier: GPL-3.0-or-later

#include "rules/data_file.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <unordered_map>

#include "rules/categories.h"
#include "rules/cp1252.h"
#include "rules/platform.h"
#include "rules/system_reason.h"
#include "rules/utf8.h"

namespace zok {

namespace {

constexpr std::size_t decalage = 8;  // from the key's first character to its field
constexpr std::size_t largeur = 16;
constexpr std::string_view fin_de_ligne = "\r\n";

std::string entree(const EntreeIni& e) { return e.cle + " " + e.defaut + std::string(fin_de_ligne); }

// Every key the reader knows: the table's, then the optional ones.
const std::vector<EntreeIni>& toutes_les_cles() {
  static const std::vector<EntreeIni> toutes = [] {
    std::vector<EntreeIni> t = table_des_cles();
    for (const EntreeIni& e : cles_facultatives()) t.push_back(e);
    return t;
  }();
  return toutes;
}

// The index among toutes_les_cles() of the key written at position i of the text, or -1.
int cle_en(std::string_view texte, std::size_t i) {
  static const std::unordered_map<std::string_view, int> index = [] {
    std::unordered_map<std::string_view, int> m;
    const std::vector<EntreeIni>& toutes = toutes_les_cles();
    for (std::size_t k = 0; k < toutes.size(); ++k) m.emplace(toutes[k].cle, static_cast<int>(k));
    return m;
  }();
  constexpr std::size_t longueur_cle = 7;
  if (i + longueur_cle > texte.size() || texte[i + longueur_cle - 1] != ']') return -1;
  auto it = index.find(texte.substr(i, longueur_cle));
  return it == index.end() ? -1 : it->second;
}

// A line ends at j: a line break there, or the end of the text.
bool fin_de_ligne_en(std::string_view texte, std::size_t j) {
  return j >= texte.size() || texte[j] == '\r' || texte[j] == '\n';
}

// Reads the entries of a text in order and builds the repaired text in one pass: what the text
// holds is copied, and the spaces that complete an entry cut short are added on the way.
class Lecteur {
 public:
  Lecteur(std::string_view texte, Disposition& disposition)
      : texte_(texte), d_(disposition), vues_(toutes_les_cles().size(), false) {
    d_.champs.assign(toutes_les_cles().size(), std::string::npos);
    repare_.reserve(texte.size());
  }

  // The repaired text, or nothing when the text needs no repair.
  std::optional<std::string> lire() {
    std::size_t i = 0;
    while (i < texte_.size() && !(texte_[i] == '<' && i > 0)) {
      const int k = cle_en(texte_, i);
      if (k < 0) {
        repare_ += texte_[i++];
        continue;
      }
      i = lire_entree(i, static_cast<std::size_t>(k));
    }
    d_.debut_parties = repare_.size();
    ajouter_manquantes();
    if (!change_) return std::nullopt;
    repare_.append(texte_.substr(i));
    return std::move(repare_);
  }

 private:
  // Where the next entry starts, run into the entry being read: a key of the table that has no
  // entry yet. In a first entry, a key text that the file holds again further on is only a piece of
  // a name; a later entry is never written, so its next entry is found without looking further on,
  // and what a write puts further on cannot change where it ends. Only the keys of the table count,
  // which every repaired text holds: no value written in a field can cut another field short.
  bool entree_suivante_en(std::size_t j, bool premiere) const {
    const int k = cle_en(texte_, j);
    if (k < 0 || k >= static_cast<int>(table_des_cles().size()) || vues_[static_cast<std::size_t>(k)]) return false;
    const std::string& cle = toutes_les_cles()[static_cast<std::size_t>(k)].cle;
    return !premiere || texte_.find(cle, j + cle.size()) == std::string_view::npos;
  }

  // The 16 characters from j hold no line end and a line end follows them: a whole field on its line.
  bool champ_entier(std::size_t j) const {
    for (std::size_t c = 0; c < largeur; ++c)
      if (fin_de_ligne_en(texte_, j + c)) return false;
    return fin_de_ligne_en(texte_, j + largeur);
  }

  // How many characters of the field that starts at j are read: a whole field on its line whatever
  // it holds; any other field up to a line end or to where the next entry runs into it.
  std::size_t longueur_champ(std::size_t j, bool premiere) const {
    if (champ_entier(j)) return largeur;
    std::size_t lus = 0;
    while (lus < largeur && !fin_de_ligne_en(texte_, j + lus) && !entree_suivante_en(j + lus, premiere)) ++lus;
    return lus;
  }

  // The separating character may be a line break (the value then stands at the start of the next
  // line) when the 16 characters after it are read as the field; otherwise a line break there cuts
  // the entry short. A later entry, which is not completed, needs a whole field on its line after the line break: an
  // entry that starts in a shorter one would grow once completed, and the repaired text would read
  // differently.
  bool separateur_en(std::size_t j, bool premiere) const {
    if (j >= texte_.size()) return false;
    if (!fin_de_ligne_en(texte_, j)) return !entree_suivante_en(j, premiere);
    return premiere ? longueur_champ(j + 1, premiere) == largeur : champ_entier(j + 1);
  }

  // Copies the entry of key k that starts at i and says where the text goes on. The first entry of
  // a key is the one read and written: it gets its separating character and 16 characters of field,
  // spaces standing in for what is missing. A later entry of the same key is copied as it is.
  std::size_t lire_entree(std::size_t i, std::size_t k) {
    const bool premiere = !vues_[k];
    vues_[k] = true;
    std::size_t j = i + decalage - 1;
    repare_.append(texte_.substr(i, decalage - 1));
    // Without its separating character, the entry ends where it stands.
    const bool separee = separateur_en(j, premiere);
    if (separee) {
      repare_ += texte_[j++];
    } else if (premiere) {
      completer(1);
    }
    if (premiere) d_.champs[k] = repare_.size();
    const std::size_t lus = separee ? longueur_champ(j, premiere) : 0;
    repare_.append(texte_.substr(j, lus));
    if (premiere && lus < largeur) completer(largeur - lus);
    return j + lus;
  }

  void ajouter_manquantes() {
    std::string manquantes;
    const std::size_t p = repare_.size();
    const bool saut = p > 0 && repare_.back() != '\n';
    if (saut) manquantes += fin_de_ligne;
    const std::vector<EntreeIni>& table = table_des_cles();
    for (std::size_t k = 0; k < table.size(); ++k) {
      if (vues_[k]) continue;
      d_.champs[k] = p + manquantes.size() + decalage;
      manquantes += entree(table[k]);
    }
    if (manquantes.size() == (saut ? fin_de_ligne.size() : 0)) return;
    repare_ += manquantes;
    d_.debut_parties = repare_.size();
    change_ = true;
  }

  void completer(std::size_t espaces) {
    repare_.append(espaces, ' ');
    change_ = true;
  }

  std::string_view texte_;
  Disposition& d_;
  std::vector<bool> vues_;  // keys met so far
  std::string repare_;
  bool change_ = false;
};


}  // namespace

std::string champ16(long long n) {
  // The widest numbers a field holds: a sum that outgrows them stays at the end of the range rather
  // than lose its last digits.
  constexpr long long plus_grand = 9'999'999'999'999'999, plus_petit = -999'999'999'999'999;
  std::string t = std::to_string(std::clamp(n, plus_petit, plus_grand));
  if (t.size() < largeur) t.resize(largeur, ' ');
  return t;
}

std::string texte16(std::string_view text) { return to_width(text, largeur); }

const std::vector<EntreeIni>& table_des_cles() {
  static const std::vector<EntreeIni> table = [] {
    const std::string blanc = texte16("");
    const std::string x = texte16("X");
    std::vector<EntreeIni> t = {{cle_haut, champ16(1440)},  {cle_gauche, champ16(1440)}, {cle_nom[0], blanc},
                                {cle_nom[1], blanc},         {cle_nb_joueurs, champ16(1)}, {cle_nb_parties, blanc}};
    for (int l = 1; l <= 13; ++l) t.push_back({cle_ligne(l), blanc});
    t.push_back({cle_score_total, blanc});
    for (int f = 1; f <= 6; ++f) t.push_back({cle_face(f), blanc});
    for (int b = 0; b <= 9; ++b) t.push_back({cle_tranche(b), blanc});
    for (const Categorie& c : categorie)
      for (int rang = 1; rang <= c.taille_record; ++rang) {
        t.push_back({cle_rang(c.cle_nom, rang), x});
        t.push_back({cle_rang(c.cle_valeur, rang), champ16(c.base - c.pas * rang)});
      }
    return t;
  }();
  return table;
}

const std::vector<EntreeIni>& cles_facultatives() {
  static const std::vector<EntreeIni> cles = {{cle_ordinateur, champ16(0)}, {cle_niveau, champ16(2)},
                                                {cle_conseils, champ16(0)}};
  return cles;
}

std::string contenu_initial() {
  std::string texte;
  for (const EntreeIni& e : table_des_cles()) texte += entree(e);
  return texte;
}

bool reparer(std::string& texte, Disposition& disposition) {
  std::optional<std::string> repare = Lecteur(texte, disposition).lire();
  if (repare) texte = std::move(*repare);
  return repare.has_value();
}

DataFile::DataFile(Platform& platform, std::string path) : platform_(platform), path_(std::move(path)) {}

void DataFile::prendre(std::string contenu) {
  contenu_ = std::move(contenu);
  if (reparer(contenu_, disposition_)) changer();
}

void DataFile::lire_ini() {
  if (dirty_ && source_ == Source::Fichier) return;
  std::optional<std::string> lu = platform_.read_file(path_);
  const int erreur = errno;
  if (lu) {
    // Changes made while the file was unreadable were computed from the defaults, not from its data:
    // writing them would destroy what the file holds, so they are dropped.
    source_ = Source::Fichier;
    dirty_ = false;
    lecture_signalee_ = false;
    prendre(std::move(*lu));
    return;
  }
  if (erreur == ENOENT || erreur == ENOTDIR) {
    // Created with the defaults, or written back from memory when it went away after a read.
    if (source_ == Source::Aucune) prendre(contenu_initial());
    source_ = Source::Fichier;
    std::error_code ignore;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignore);
    changer();
    return;
  }
  if (source_ == Source::Aucune) {
    prendre(contenu_initial());
    source_ = Source::Defauts;
  }
  if (lecture_signalee_) return;
  lecture_signalee_ = true;
  platform_.message("Impossible de lire le fichier de données\n" + path_ + "\n" +
                        system_reason(erreur) + "\n\n" +
                        (source_ == Source::Defauts
                             ? "Le jeu continue avec les valeurs par défaut ; ce fichier ne sera pas modifié."
                             : "Le jeu continue avec les données déjà lues."),
                    "Zok");
}

std::size_t DataFile::champ(std::string_view key) const {
  int k = key.size() == 7 ? cle_en(key, 0) : -1;
  if (k < 0 || disposition_.champs.empty()) return std::string::npos;
  return disposition_.champs[static_cast<std::size_t>(k)];
}

void DataFile::ecrire_ini(std::string_view key, std::string_view value) {
  std::size_t p = champ(key);
  if (p == std::string::npos) p = inserer_facultative(key);
  if (p == std::string::npos) return;
  // One byte per character on disk: the field's 16 characters are its 16 bytes.
  std::string valeur = utf8_to_cp1252(first_characters(value, largeur));
  valeur.resize(largeur, ' ');
  for (char& c : valeur)
    if (c == '\r' || c == '\n') c = ' ';
  if (contenu_.compare(p, largeur, valeur) == 0) return;
  contenu_.replace(p, largeur, valeur);
  changer();
}

// An optional key gets its entry where a missing key of the table would: after the last entry,
// before the saved games.
std::size_t DataFile::inserer_facultative(std::string_view key) {
  const int k = key.size() == 7 ? cle_en(key, 0) : -1;
  if (k < static_cast<int>(table_des_cles().size()) || disposition_.champs.empty()) return std::string::npos;
  std::size_t debut = disposition_.debut_parties;
  std::string texte = entree(toutes_les_cles()[static_cast<std::size_t>(k)]);
  if (debut > 0 && contenu_[debut - 1] != '\n') texte.insert(0, fin_de_ligne);
  contenu_.insert(debut, texte);
  const std::size_t p = debut + texte.size() - fin_de_ligne.size() - largeur;
  disposition_.champs[static_cast<std::size_t>(k)] = p;
  disposition_.debut_parties += texte.size();
  changer();
  return p;
}

bool DataFile::contient(std::string_view key) const { return champ(key) != std::string::npos; }

std::string DataFile::lire_champ(std::string_view key) const {
  std::size_t p = champ(key);
  return p == std::string::npos ? texte16("") : cp1252_to_utf8(std::string_view(contenu_).substr(p, largeur));
}

void DataFile::ajouter(std::string_view record) {
  contenu_ += record;
  changer();
}

void DataFile::changer() {
  dirty_ = true;
  ecriture_signalee_ = false;
}

bool DataFile::flush() {
  if (!dirty_) return true;
  if (source_ != Source::Fichier) return false;
  if (platform_.write_file(path_, contenu_)) {
    dirty_ = false;
    return true;
  }
  if (!ecriture_signalee_) {
    ecriture_signalee_ = true;
    platform_.message("Impossible d'enregistrer le fichier de données\n" + path_ + "\n" +
                          system_reason(errno) + "\n\nLes changements sont gardés et seront enregistrés dès que possible.",
                      "Zok");
  }
  return false;
}

bool DataFile::flush_before_exit() {
  if (!dirty_) return true;
  if (source_ != Source::Fichier) return false;  // the defaults of an unreadable file are never written
  while (!platform_.write_file(path_, contenu_))
    if (!platform_.ask("Impossible d'enregistrer le fichier de données\n" + path_ + "\n" +
                           system_reason(errno) + "\n\nLes changements de cette partie seront perdus si le jeu se ferme maintenant."
                           "\nVoulez-vous réessayer ?",
                       "Zok"))
      return false;
  dirty_ = false;
  return true;
}

}  // namespace zok
