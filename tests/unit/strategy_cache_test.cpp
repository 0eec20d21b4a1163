// SPDX-License-Identifier: GPL-3.0-or-later
// The expert tables' cache file and background build: a file that fails any check is built again
// and rewritten, never used; the service hands out the greedy policy until its tables are ready.

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>

#include "strategy/service.h"

namespace zok::strategie {
namespace {

namespace fs = std::filesystem;

// Tables with a recognisable pattern, and a stand-in build that counts its calls.
Valeurs motif(float graine) {
  Valeurs v;
  v.tables[descendante].assign(taille_ordonnee, graine);
  v.tables[montante].assign(taille_ordonnee, graine + 1);
  v.tables[libre].assign(taille_libre, graine + 2);
  v.tables[libre][12345] = graine * 3;
  return v;
}

class StrategyCache : public testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() / ("zok_strategy_cache_" + std::to_string(::getpid()));
    fs::remove_all(dossier_);
  }
  void TearDown() override { fs::remove_all(dossier_); }
  Calcul calcul(float graine) {
    return [this, graine](const std::atomic<bool>*) {
      ++appels_;
      return std::optional<Valeurs>(motif(graine));
    };
  }
  fs::path dossier_;
  int appels_ = 0;
};

TEST_F(StrategyCache, BuildsOnceThenReadsTheFile) {
  auto v = charger_ou_calculer(dossier_, calcul(4));
  ASSERT_NE(nullptr, v);
  EXPECT_EQ(1, appels_);
  EXPECT_TRUE(fs::exists(fichier_cache(dossier_)));
  auto w = charger_ou_calculer(dossier_, calcul(9));
  EXPECT_EQ(1, appels_);
  EXPECT_EQ(v->tables, w->tables);
  EXPECT_EQ(12.0f, w->tables[libre][12345]);
}

// Each damage makes the file unusable: the tables are built again and the file rewritten whole.
TEST_F(StrategyCache, DamagedFileIsRebuilt) {
  struct Degat {
    const char* nom;
    std::function<void(const fs::path&)> faire;
  };
  auto octet = [](std::streamoff position) {
    return [position](const fs::path& f) {
      std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
      io.seekg(position >= 0 ? position : static_cast<std::streamoff>(fs::file_size(f)) + position);
      char x = 0;
      io.read(&x, 1);
      io.seekp(io.tellg() - std::streamoff{1});
      x = static_cast<char>(x ^ 0x10);
      io.write(&x, 1);
    };
  };
  const Degat degats[] = {
      {"magic", octet(0)},
      {"version", octet(8)},
      {"count", octet(12)},
      {"checksum", octet(20)},
      {"payload", octet(-7)},
      {"truncated", [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) - 4); }},
      {"trailing byte", [](const fs::path& f) { std::ofstream(f, std::ios::app | std::ios::binary) << 'x'; }},
      {"empty", [](const fs::path& f) { fs::resize_file(f, 0); }},
  };
  for (const Degat& d : degats) {
    SCOPED_TRACE(d.nom);
    fs::remove_all(dossier_);
    appels_ = 0;
    ASSERT_NE(nullptr, charger_ou_calculer(dossier_, calcul(4)));
    d.faire(fichier_cache(dossier_));
    EXPECT_EQ(std::nullopt, lire_cache(fichier_cache(dossier_)));
    auto v = charger_ou_calculer(dossier_, calcul(5));
    EXPECT_EQ(2, appels_);
    EXPECT_EQ(15.0f, v->tables[libre][12345]);
    const auto relu = lire_cache(fichier_cache(dossier_));
    ASSERT_TRUE(relu.has_value());
    EXPECT_EQ(v->tables, relu->tables);
  }
}

TEST_F(StrategyCache, DefaultFolderFollowsXdgCacheHome) {
  const char* avant = std::getenv("XDG_CACHE_HOME");
  const std::string sauve = avant ? avant : "";
  ::setenv("XDG_CACHE_HOME", "/tmp/ailleurs", 1);
  EXPECT_EQ(fs::path("/tmp/ailleurs/zok"), dossier_cache_defaut());
  ::setenv("XDG_CACHE_HOME", "", 1);
  if (const char* h = std::getenv("HOME")) {
    EXPECT_EQ(fs::path(h) / ".cache" / "zok", dossier_cache_defaut());
  }
  if (avant) {
    ::setenv("XDG_CACHE_HOME", sauve.c_str(), 1);
  } else {
    ::unsetenv("XDG_CACHE_HOME");
  }
}

TEST_F(StrategyCache, ServiceIsGreedyUntilReady) {
  std::mutex m;
  std::condition_variable cv;
  bool libere = false, fini = false;
  // A build that waits for the test's word, so the state before it ends can be seen.
  Service service(dossier_, [&](const std::atomic<bool>*) {
    std::unique_lock verrou(m);
    cv.wait(verrou, [&] { return libere; });
    return std::optional<Valeurs>(motif(1));
  });
  Position p;
  p.des = {6, 6, 6, 6, 6};
  p.lancers = 1;
  service.demarrer([&] {
    std::lock_guard verrou(m);
    fini = true;
    cv.notify_all();
  });
  EXPECT_FALSE(service.pret());
  EXPECT_EQ(nullptr, service.valeurs());
  EXPECT_EQ(Politique::glouton, service.evaluateur().politique());
  EXPECT_EQ(std::nullopt, analyser(p, service.evaluateur()).esperance());
  {
    std::unique_lock verrou(m);
    libere = true;
    cv.notify_all();
    cv.wait(verrou, [&] { return fini; });
  }
  EXPECT_TRUE(service.pret());
  EXPECT_EQ(Politique::expert, service.evaluateur().politique());
  EXPECT_TRUE(analyser(p, service.evaluateur()).esperance().has_value());
}

}  // namespace
}  // namespace zok::strategie
