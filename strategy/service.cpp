// SPDX-License-Identifier: GPL-3.0-or-later
// The cache file of the expert tables and their background build.
#include "strategy/service.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>

#include "strategy/correction.h"

namespace zok::strategie {
namespace {

// File layout: magic (8 bytes), key (uint64), byte count of the tables (uint64), FNV-1a 64 checksum
// of those bytes (uint64), then the tables' parts in the order of `parties`, in this machine's byte
// order (the cache never leaves it).
constexpr char magie[8] = {'Z', 'O', 'K', 'S', 'T', 'R', 'A', 'T'};
constexpr std::size_t taille_entete = 8 + 8 + 8 + 8;
constexpr std::uint64_t fnv_depart = 14695981039346656037ull;

std::uint64_t fnv(std::uint64_t h, const void* octets, std::size_t n) {
  const auto* o = static_cast<const unsigned char*>(octets);
  for (std::size_t i = 0; i < n; ++i) {
    h ^= o[i];
    h *= 1099511628211ull;
  }
  return h;
}

// The tables' parts as bytes, in the file's order: writable ones for tables that are not const.
template <class V>
auto parties(V& v) {
  const auto octets = [](auto& x) {
    if constexpr (std::is_const_v<V>)
      return std::as_bytes(std::span(x));
    else
      return std::as_writable_bytes(std::span(x));
  };
  return std::array{octets(v.tables[0]), octets(v.tables[1]), octets(v.tables[2]),
                    octets(v.bas),       octets(v.pas),       octets(v.crans)};
}

std::size_t taille_parties(const Valeurs& v) {
  std::size_t n = 0;
  for (const auto& p : parties(v)) n += p.size();
  return n;
}

std::uint64_t somme_controle(const Valeurs& v) {
  std::uint64_t h = fnv_depart;
  for (const auto& p : parties(v)) h = fnv(h, p.data(), p.size());
  return h;
}

// The sheet's rules as the tables see them: the lines each column allows after every set of lines
// used, and each line's partner in the Maxi/Mini pair.
std::uint64_t empreinte_regles(std::uint64_t h) {
  for (int c = 0; c < 3; ++c)
    for (int utilisees = 0; utilisees < 1 << 13; ++utilisees) {
      const std::int32_t permises = lignes_permises(c, utilisees);
      h = fnv(h, &permises, sizeof permises);
    }
  for (int l = 0; l < 13; ++l) {
    const std::int32_t paire = ligne_paire(l);
    h = fnv(h, &paire, sizeof paire);
  }
  return h;
}

// What the tables are made from: the tables' sizes, the sheet's rules, every line's score for every
// throw and the learned correction. Cached tables made from anything else are not these.
std::uint64_t cle() {
  static const std::uint64_t c = [] {
    const Bareme& b = Bareme::instance();
    const std::array<std::uint64_t, 5> tailles{taille_ordonnee, taille_libre_entiere, nb_groupes_paire,
                                               nb_valeurs_paire, sizeof(Valeurs::crans[0])};
    std::uint64_t h = empreinte_regles(fnv(fnv_depart, tailles.data(), sizeof tailles));
    h = fnv(h, b.score.data(), sizeof b.score);
    h = fnv(h, b.maxi.data(), sizeof b.maxi);
    h = fnv(h, b.mini.data(), sizeof b.mini);
    h = fnv(h, table_correction.data(), sizeof table_correction);
    return fnv(h, poids_correction.data(), sizeof poids_correction);
  }();
  return c;
}

bool tout_ecrire(int fd, std::string_view octets) {
  while (!octets.empty()) {
    const ssize_t n = ::write(fd, octets.data(), octets.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    octets.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The temporary files of writes that never ended: "." + the cache's name + "." + six characters, and
// the cache's name + ".tmp" + digits that earlier versions used.
bool temporaire_de(const std::string& entree, const std::string& nom) {
  const std::string prefixe = "." + nom + ".";
  if (entree.size() == prefixe.size() + 6 && entree.starts_with(prefixe))
    return std::all_of(entree.begin() + static_cast<std::ptrdiff_t>(prefixe.size()), entree.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
  const std::string ancien = nom + ".tmp";
  return entree.size() > ancien.size() && entree.starts_with(ancien) &&
         std::all_of(entree.begin() + static_cast<std::ptrdiff_t>(ancien.size()), entree.end(),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

void supprimer_temporaires(const std::filesystem::path& fichier) {
  std::error_code err;
  for (const auto& e : std::filesystem::directory_iterator(fichier.parent_path(), err))
    if (temporaire_de(e.path().filename().string(), fichier.filename().string())) ::unlink(e.path().c_str());
}

}  // namespace

std::filesystem::path dossier_cache_defaut() {
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return std::filesystem::path(x) / "zok";
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".cache" / "zok";
  return {};
}

std::filesystem::path fichier_cache(const std::filesystem::path& dossier) { return dossier / "strategie.bin"; }

std::optional<Valeurs> lire_cache(const std::filesystem::path& fichier) {
  const int fd = ::open(fichier.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  Valeurs v;
  const std::size_t attendus = taille_parties(v), taille = taille_entete + attendus;
  struct stat st;
  std::string octets;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) == taille) {
    octets.resize(taille);
    std::size_t lus = 0;
    while (lus < taille) {
      const ssize_t n = ::read(fd, octets.data() + lus, taille - lus);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      lus += static_cast<std::size_t>(n);
    }
    octets.resize(lus);
  }
  ::close(fd);
  if (octets.size() != taille) return std::nullopt;
  std::uint64_t k = 0, n = 0, controle = 0;
  std::memcpy(&k, octets.data() + 8, sizeof k);
  std::memcpy(&n, octets.data() + 16, sizeof n);
  std::memcpy(&controle, octets.data() + 24, sizeof controle);
  if (std::memcmp(octets.data(), magie, 8) != 0 || k != cle() || n != attendus) return std::nullopt;
  std::size_t p = taille_entete;
  for (const auto& partie : parties(v)) {
    std::memcpy(partie.data(), octets.data() + p, partie.size());
    p += partie.size();
  }
  if (somme_controle(v) != controle) return std::nullopt;
  return v;
}

bool ecrire_cache(const std::filesystem::path& fichier, const Valeurs& v) {
  std::error_code err;
  std::filesystem::create_directories(fichier.parent_path(), err);
  supprimer_temporaires(fichier);
  std::string temporaire = (fichier.parent_path() / ("." + fichier.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const std::uint64_t k = cle(), n = taille_parties(v), controle = somme_controle(v);
  std::string octets(magie, 8);
  octets.append(reinterpret_cast<const char*>(&k), sizeof k);
  octets.append(reinterpret_cast<const char*>(&n), sizeof n);
  octets.append(reinterpret_cast<const char*>(&controle), sizeof controle);
  for (const auto& partie : parties(v)) octets.append(reinterpret_cast<const char*>(partie.data()), partie.size());
  bool ok = tout_ecrire(fd, octets) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporaire.c_str(), fichier.c_str()) == 0;
  if (!ok) ::unlink(temporaire.c_str());
  return ok;
}

Calcul calcul_normal(int fils) {
  if (fils <= 0) fils = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  return [fils](const std::atomic<bool>* arret) { return Valeurs::calculer(fils, arret); };
}

std::shared_ptr<const Valeurs> charger_ou_calculer(const std::filesystem::path& dossier, const Calcul& calcul,
                                                   const std::atomic<bool>* arret) {
  if (!dossier.empty())
    if (auto v = lire_cache(fichier_cache(dossier))) return std::make_shared<const Valeurs>(std::move(*v));
  auto v = calcul(arret);
  if (!v) return nullptr;
  if (!dossier.empty()) ecrire_cache(fichier_cache(dossier), *v);
  return std::make_shared<const Valeurs>(std::move(*v));
}

Service::Service(std::filesystem::path dossier, int fils) : Service(std::move(dossier), calcul_normal(fils)) {}

Service::Service(std::filesystem::path dossier, Calcul calcul) : dossier_(std::move(dossier)), calcul_(std::move(calcul)) {}

Service::~Service() {
  {
    std::lock_guard verrou(partage_->rappel);
    partage_->arret = true;
  }
  if (!fil_.joinable()) return;
  // The build looks at the stop flag at every step and ends within milliseconds: waiting for it
  // keeps it from running on while the program's static data are destroyed at its end. Only a build
  // held in a system call (a cache on a file system that does not answer) is left to end on its own.
  std::unique_lock verrou(partage_->mutex);
  const bool fini = partage_->fin.wait_for(verrou, std::chrono::milliseconds(500), [this] { return partage_->fini; });
  verrou.unlock();
  if (fini)
    fil_.join();
  else
    fil_.detach();
}

void Service::demarrer(std::function<void()> quand_pret) {
  std::lock_guard verrou(mutex_);
  if (pret()) return;
  if (quand_pret) {
    std::lock_guard garde(partage_->rappel);
    partage_->quand_pret = std::move(quand_pret);
  }
  if (fil_.joinable()) return;
  fil_ = std::thread([partage = partage_, dossier = dossier_, calcul = calcul_] {
    auto v = charger_ou_calculer(dossier, calcul, &partage->arret);
    if (v) {
      {
        std::lock_guard garde(partage->mutex);
        partage->valeurs = std::move(v);
      }
      std::lock_guard garde(partage->rappel);
      partage->pret.store(true, std::memory_order_release);
      if (partage->quand_pret && !partage->arret) partage->quand_pret();
    }
    {
      std::lock_guard garde(partage->mutex);
      partage->fini = true;
    }
    partage->fin.notify_all();
  });
}

std::shared_ptr<const Valeurs> Service::valeurs() const {
  std::lock_guard verrou(partage_->mutex);
  return partage_->valeurs;
}

}  // namespace zok::strategie
