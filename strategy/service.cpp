// SPDX-License-Identifier: GPL-3.0-or-later
// The cache file of the expert tables and their background build.
#include "strategy/service.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>

namespace zok::strategie {
namespace {

// File layout: magic (8 bytes), version (uint32), float count (uint64), FNV-1a 64 checksum of the
// floats (uint64), then the floats in this machine's byte order (the cache never leaves it).
constexpr char magie[8] = {'Z', 'O', 'K', 'S', 'T', 'R', 'A', 'T'};
constexpr std::uint32_t version = 1;
constexpr std::uint64_t nb_flottants = 2 * taille_ordonnee + taille_libre;
constexpr std::size_t taille_entete = 8 + 4 + 8 + 8;

std::uint64_t somme_controle(const std::vector<const std::vector<float>*>& parts) {
  std::uint64_t h = 14695981039346656037ull;
  for (const auto* p : parts) {
    const auto* o = reinterpret_cast<const unsigned char*>(p->data());
    for (std::size_t i = 0; i < p->size() * sizeof(float); ++i) {
      h ^= o[i];
      h *= 1099511628211ull;
    }
  }
  return h;
}

}  // namespace

std::filesystem::path dossier_cache_defaut() {
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return std::filesystem::path(x) / "zok";
  if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".cache" / "zok";
  return {};
}

std::filesystem::path fichier_cache(const std::filesystem::path& dossier) { return dossier / "strategie.bin"; }

std::optional<Valeurs> lire_cache(const std::filesystem::path& fichier) {
  std::ifstream in(fichier, std::ios::binary);
  if (!in) return std::nullopt;
  char m[8];
  std::uint32_t ver = 0;
  std::uint64_t n = 0, controle = 0;
  in.read(m, 8);
  in.read(reinterpret_cast<char*>(&ver), sizeof ver);
  in.read(reinterpret_cast<char*>(&n), sizeof n);
  in.read(reinterpret_cast<char*>(&controle), sizeof controle);
  if (!in || std::memcmp(m, magie, 8) != 0 || ver != version || n != nb_flottants) return std::nullopt;
  Valeurs v;
  v.tables[descendante].resize(taille_ordonnee);
  v.tables[montante].resize(taille_ordonnee);
  v.tables[libre].resize(taille_libre);
  for (auto* p : {&v.tables[0], &v.tables[1], &v.tables[2]})
    in.read(reinterpret_cast<char*>(p->data()), static_cast<std::streamsize>(p->size() * sizeof(float)));
  if (!in || in.peek() != std::ifstream::traits_type::eof()) return std::nullopt;
  if (somme_controle({&v.tables[0], &v.tables[1], &v.tables[2]}) != controle) return std::nullopt;
  return v;
}

bool ecrire_cache(const std::filesystem::path& fichier, const Valeurs& v) {
  std::error_code err;
  std::filesystem::create_directories(fichier.parent_path(), err);
  std::random_device alea;
  auto temporaire = fichier;
  temporaire += ".tmp" + std::to_string(alea());
  {
    std::ofstream out(temporaire, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const std::uint64_t n = nb_flottants, controle = somme_controle({&v.tables[0], &v.tables[1], &v.tables[2]});
    out.write(magie, 8);
    out.write(reinterpret_cast<const char*>(&version), sizeof version);
    out.write(reinterpret_cast<const char*>(&n), sizeof n);
    out.write(reinterpret_cast<const char*>(&controle), sizeof controle);
    for (const auto* p : {&v.tables[0], &v.tables[1], &v.tables[2]})
      out.write(reinterpret_cast<const char*>(p->data()), static_cast<std::streamsize>(p->size() * sizeof(float)));
    out.flush();
    if (!out) {
      out.close();
      std::filesystem::remove(temporaire, err);
      return false;
    }
  }
  std::filesystem::rename(temporaire, fichier, err);
  if (err) std::filesystem::remove(temporaire, err);
  return !err;
}

Calcul calcul_normal(int fils) {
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
  arret_ = true;
  if (fil_.joinable()) fil_.join();
}

void Service::demarrer(std::function<void()> quand_pret) {
  std::lock_guard verrou(mutex_);
  if (fil_.joinable() || pret_) return;
  fil_ = std::thread([this, rappel = std::move(quand_pret)] {
    auto v = charger_ou_calculer(dossier_, calcul_, &arret_);
    if (!v) return;
    {
      std::lock_guard garde(mutex_);
      valeurs_ = std::move(v);
    }
    pret_.store(true, std::memory_order_release);
    if (rappel) rappel();
  });
}

std::shared_ptr<const Valeurs> Service::valeurs() const {
  std::lock_guard verrou(mutex_);
  return valeurs_;
}

}  // namespace zok::strategie
