// SPDX-License-Identifier: GPL-3.0-or-later

#include "qt/application.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFont>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QThreadPool>
#include <QTranslator>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "forms/files.h"
#include "forms/model.h"
#include "qt/qt_platform.h"
#include "rules/system_reason.h"
#include "windows/program.h"

namespace zok::qt {

// Runs the process-wide side of the Qt program: reporting exceptions that escape event handlers,
// setting up fonts and translations, locating the data file, and ending the program on outside
// causes. The application's constructor works out which sockets the display connection opened, and
// EndRequests polls them at each Qt warning. Signals travel through a pipe to the event loop and
// end in quitter(), while a lost display is saved for at once in display_lost(), which several
// threads may enter.
const char* const deja_ouvert =
    "Zok est déjà ouvert.\n\nUne seule copie du jeu peut fonctionner à la fois, pour qu'aucune ne perde les "
    "données de l'autre.";

std::string lock_refused(const FolderLock& lock, const std::string& folder) {
  if (lock.error() == 0) return deja_ouvert;
  return "Le dossier des données ne peut pas être réservé à une seule copie du jeu :\n" + folder +
         "\n" + system_reason(lock.error()) +
         "\n\nLe jeu se ferme, pour qu'aucune autre copie ne perde ses données ni les siennes.";
}

bool DisplayConnection::lost() const {
  for (int fd : sockets_) {
    // Only POLLRDHUP has to be asked for, as poll reports POLLHUP and POLLERR regardless. The zero
    // timeout keeps this from blocking inside a message handler.
    pollfd p{fd, POLLRDHUP, 0};
    if (::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0) return true;
  }
  return false;
}

std::vector<int> DisplayConnection::open_sockets() {
  std::vector<int> sockets;
  std::error_code err;
  // With err given, a folder that cannot be opened yields an empty list instead of an exception.
  // The descriptor the iteration itself uses is a directory, so the socket test drops it.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", err)) {
    const int fd = std::atoi(entry.path().filename().c_str());
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISSOCK(st.st_mode)) sockets.push_back(fd);
  }
  return sockets;
}

Application::Application(int& argc, char** argv, Platform& platform, const std::vector<int>& before)
    : QApplication(argc, argv), platform_(platform), display_([&before] {
        // Runs after the QApplication base is built, so the display's sockets are open by now.
        // With 3 open before and 3, 5 and 6 open now, 5 and 6 are kept.
        std::vector<int> opened = DisplayConnection::open_sockets();
        std::erase_if(opened, [&](int fd) { return std::find(before.begin(), before.end(), fd) != before.end(); });
        return opened;
      }()) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    signaler_erreur(platform_, e.what());
  } catch (...) {
    signaler_erreur(platform_, "?");
  }
  return false;
}

void prepare_application(QApplication& app) {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Garamond"), QStringLiteral("EB Garamond"));
  auto* translator = new QTranslator(&app);
  if (translator->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(translator);
  // The program ends when its windows say so, not when Qt sees no window left.
  app.setQuitOnLastWindowClosed(false);
}

namespace {

// Atomic because Qt may deliver a message from any thread.
std::atomic<EndRequests*> current_end_requests = nullptr;
int signal_pipe = -1;  // the write end, the only thing the signal handler touches
constexpr int end_signals[] = {SIGTERM, SIGHUP, SIGINT};
QtMessageHandler previous_handler = nullptr;

}  // namespace

EndRequests::EndRequests(QGuiApplication& app, DisplayConnection display, QtPlatform& platform, Program& program)
    : QObject(&app), display_(std::move(display)), platform_(platform), program_(program) {
  current_end_requests = this;
  previous_handler = qInstallMessageHandler(&EndRequests::on_qt_message);
  QObject::connect(&app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { quitter(); });
  // Non-blocking at both ends: the read loop stops once the pipe is drained, and the signal
  // handler cannot hang on a full one. Without a pipe the signals keep their handling, while
  // session end and display loss are still served.
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  signal_pipe = pipe_[1];
  auto* notifier = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
  QObject::connect(notifier, &QSocketNotifier::activated, this, [this] {
    char recus[16];
    // Several signals that arrived together are drained here and lead to one quitter().
    while (::read(pipe_[0], recus, sizeof recus) > 0) {
    }
    quitter();
  });
  struct sigaction action {};
  action.sa_handler = &EndRequests::on_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : end_signals) ::sigaction(s, &action, nullptr);
}

EndRequests::~EndRequests() {
  // The handlers go before the pipe is closed, so that a later signal does not write to a closed
  // descriptor.
  for (int s : end_signals) ::signal(s, SIG_DFL);
  current_end_requests = nullptr;
  qInstallMessageHandler(previous_handler);
  signal_pipe = -1;
  for (int fd : pipe_)
    if (fd >= 0) ::close(fd);
}

// The box open now closes, and the handler that waits on it returns before Quitter runs.
void EndRequests::quitter() {
  platform_.stop_asking();
  program_.quitter();
}

void EndRequests::on_signal(int signal) {
  // write() may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const char c = static_cast<char>(signal);
  if (signal_pipe >= 0) (void)!::write(signal_pipe, &c, 1);
  errno = saved;
}

void EndRequests::on_qt_message(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (previous_handler) previous_handler(type, context, message);
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  EndRequests* requests = current_end_requests;
  if (requests && requests->display_.lost()) requests->display_lost();
}

// The process ends as soon as this returns. Another thread that hears it first waits until the
// windows' thread has saved (that thread hears it in its turn, or from the event posted here), a few
// seconds at most.
void EndRequests::display_lost() {
  if (QThread::currentThread() != thread()) {
    QMetaObject::invokeMethod(this, [this] { display_lost(); }, Qt::QueuedConnection);
    std::unique_lock lock(saved_mutex_);
    // The predicate also covers a save that finished before this wait began: saved_ stays true, so
    // the thread returns at once.
    saved_changed_.wait_for(lock, std::chrono::seconds(5), [this] { return saved_; });
    return;
  }
  // Saving may itself raise Qt warnings that lead back here, and calls queued by other threads may
  // still arrive; the first entry does the work.
  if (saving_) return;
  saving_ = true;
  platform_.stop_asking();
  program_.quitter_sans_attendre();
  {
    std::lock_guard lock(saved_mutex_);
    saved_ = true;
  }
  saved_changed_.notify_all();
  // An exit() that follows destroys Qt's fonts: a text still being shaped in advance on a worker
  // thread must be done first.
  wait_for_work_ahead();
}

void connect_session_bus_ahead() {
  // The returned object can be dropped, since Qt keeps the session connection and hands it to
  // later callers.
  QThreadPool::globalInstance()->start([] { QDBusConnection::sessionBus(); });
}

void wait_for_work_ahead() { QThreadPool::globalInstance()->waitForDone(); }

std::string data_file_path() {
  QString base = qEnvironmentVariable("XDG_DATA_HOME");
  // An XDG_DATA_HOME that is set but empty counts as unset.
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
  QString folder = base + QStringLiteral("/zok");
  QDir().mkpath(folder);
  return QDir(folder).filePath(QStringLiteral("zok.ini")).toStdString();
}

}  // namespace zok::qt
