/*
 * Runs nginx as a child process on a random loopback port and kills it with the object. The
 * constructor calls Start up to five times; each call picks a port, writes the configuration to a
 * temporary home, forks and waits for the pid file.
 */
#include "tests/framework/resource/support/Nginx.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/Format.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

namespace Testing {
namespace {

// Doubled braces come out single after Base::Format. Without a daemon or a master process, the
// forked child is itself the server, so killing that one pid ends it.
constexpr std::string_view kConfiguration = R"(daemon off; master_process off; pid nginx.pid;
events {{}}
http {{
    log_format brief '$status $uri';
    access_log access.log brief;
    client_body_temp_path .; proxy_temp_path .; fastcgi_temp_path .; uwsgi_temp_path .; scgi_temp_path .;
    sendfile on;
    server {{ listen 127.0.0.1:{0}; root "{1}"; }}
}}
)";

std::string Program() {
    const std::string unpacked = SourceFolder() / "build/nginx/usr/sbin/nginx";
    return Base::File::Exists(unpacked) ? unpacked : "/usr/sbin/nginx";
}

} // namespace

bool Nginx::IsAvailable() {
    return Base::File::Exists(Program());
}

Nginx::Nginx(const std::string& folder) {
    // It cannot be asked for any free port, so ports are tried.
    for (int attempt = 0; attempt < 5; ++attempt) {
        if (Start(folder)) {
            return;
        }
    }
    throw Base::Error("nginx did not start.");
}

bool Nginx::Start(const std::string& folder) {
    const unsigned port = 20'000 + std::random_device()() % 10'000;
    m_Address = Base::Format("http://127.0.0.1:{0}", port);
    const std::string configuration = m_Home.Write("nginx.conf", Base::Format(kConfiguration, port, folder));
    const std::string program = Program();
    m_Process = fork();
    if (m_Process < 0) {
        return false;
    }
    if (m_Process == 0) {
        // Outlives the exec, so nginx dies even if the tests crash before the destructor runs.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execl(program.c_str(), "nginx", "-p", m_Home.Path().c_str(), "-c", configuration.c_str(), "-e", "stderr",
              nullptr);
        _exit(EXIT_FAILURE);
    }
    // It writes this file once it listens.
    while (!Base::File::Exists(m_Home / "nginx.pid")) {
        // Zero means the child still runs. Anything else ends this attempt, as when the port was
        // taken, and an exited child is reaped by this call.
        if (waitpid(m_Process, nullptr, WNOHANG) != 0) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

Nginx::~Nginx() {
    kill(m_Process, SIGKILL);
    waitpid(m_Process, nullptr, 0);
}

std::string Nginx::AccessLog() const {
    return Base::File::ReadText(m_Home / "access.log");
}

} // namespace Testing
