/*
 * Starts a web server as a child process, waits until it is ready, and answers questions about its
 * requests from its log file. Content and Nginx each prepare a command line and hand it to Launch,
 * then poll: the first for a line announcing the port, the second for an accepted connection. A
 * server that does not come up in time ends in an exception carrying its output. The destructor
 * stops the child before the temporary folder goes.
 */
#include "tests/support/TestServers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace cadence::test {
namespace {

// Binding to port 0 makes the kernel pick an unused port, which getsockname reads back. The socket
// is closed before returning so that another process can bind the number.
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Connects and closes without sending a request, so a probe adds no GET line to the log.
bool Accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// A file that does not exist yet reads as an empty string, which lets callers poll for it without
// a special case.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool TestServer::Launch(const std::vector<std::string>& argv, const std::filesystem::path& out) {
    // The pointers borrow the strings in `argv`, which outlive the fork, and execv needs the
    // closing null pointer.
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        // A test that crashes takes its server with it.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Standard output and error share one file, emptied at launch, so start-up errors can be
        // quoted in the exceptions.
        const int fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    // True only says that the fork worked. A program that cannot be executed exits with 127 in the
    // child, and the caller notices when its polling runs out.
    return pid_ > 0;
}

std::unique_ptr<TestServer> TestServer::Content(const std::filesystem::path& root,
                                                const std::vector<std::string>& options) {
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<TestServer> server(new TestServer());
    // The child's own output serves as the request log here, so it also holds the start-up line.
    server->log_ = server->dir_ / "requests.log";
    std::vector<std::string> argv = {CADENCE_CONTENT_SERVER, "--root", root.string(), "--port",
                                     "0"};
    argv.insert(argv.end(), options.begin(), options.end());
    if (!server->Launch(argv, server->log_)) throw std::runtime_error("cannot start the server");
    const std::string marker = "listening on 127.0.0.1:";
    // Waits about five seconds at most, in steps of 10 ms.
    for (int i = 0; i < 500; ++i) {
        const std::string text = ReadAll(server->log_);
        if (const auto at = text.find(marker);
            at != std::string::npos && text.find('\n', at) != std::string::npos) {
            server->port_ = std::stoi(text.substr(at + marker.size()));
            return server;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The message is built before `server` is destroyed, while the log still exists; unwinding
    // then stops the child.
    throw std::runtime_error("the content server did not start: " + ReadAll(server->log_));
}

std::unique_ptr<TestServer> TestServer::Nginx(const std::filesystem::path& root) {
    std::unique_ptr<TestServer> server(new TestServer());
    server->nginx_ = true;
    // The port has to be known before the launch because it is written into the configuration.
    server->port_ = FreePort();
    server->log_ = server->dir_ / "access.log";
    const std::filesystem::path dir = server->dir_.path();
    std::ofstream conf(dir / "nginx.conf");
    // Without a daemon or a master process, nginx stays the very process that was forked, so
    // `pid_` names it and the destructor's signals reach it.
    conf << "daemon off;\nmaster_process off;\nworker_processes 1;\n"
         << "error_log " << (dir / "error.log").string() << ";\n"
         << "pid " << (dir / "nginx.pid").string() << ";\n"
         << "events { worker_connections 64; }\n"
         << "http {\n  default_type application/octet-stream;\n"
         << "  log_format requests escape=none '$request_method $uri range=$http_range "
            "if-range=$http_if_range status=$status';\n"
         << "  access_log " << server->log_.string() << " requests;\n";
    // Moves nginx's scratch folders into the test's own folder, so it needs no write access to its
    // default locations.
    for (const char* temp : {"client_body", "proxy", "fastcgi", "uwsgi", "scgi"})
        conf << "  " << temp << "_temp_path " << (dir / temp).string() << ";\n";
    conf << "  server {\n    listen 127.0.0.1:" << server->port_ << ";\n    root " << root.string()
         << ";\n  }\n}\n";
    // Closing flushes the configuration to disk before nginx opens it.
    conf.close();
    if (!server->Launch({"/usr/sbin/nginx", "-p", dir.string(), "-c", (dir / "nginx.conf").string(),
                         "-e", (dir / "error.log").string()},
                        dir / "nginx.out"))
        throw std::runtime_error("cannot start nginx");
    for (int i = 0; i < 500; ++i) {
        if (Accepts(server->port_)) return server;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("nginx did not start: " + ReadAll(dir / "nginx.out") +
                             ReadAll(dir / "error.log"));
}

std::unique_ptr<TestServer> TestServer::Start(Kind kind, const std::filesystem::path& root) {
    return kind == Kind::Content ? Content(root) : Nginx(root);
}

// Asks politely first, waits about two seconds, then kills. Members are destroyed after this body,
// so the child is gone before `dir_` removes its files.
TestServer::~TestServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    int status = 0;
    for (int i = 0; i < 200 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // If the loop has already reaped the child, waitpid returns -1 here, not 0, and the kill is
    // skipped.
    if (::waitpid(pid_, &status, WNOHANG) == 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
    }
}

// Reads the log afresh on each call, and the GET filter drops start-up lines and other methods.
std::vector<std::string> TestServer::Requests() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadAll(log_));
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("GET ")) lines.push_back(line);
    return lines;
}

// Counts lines, not occurrences: a fragment found twice in one line adds one.
int TestServer::CountRequests(const std::string& fragment) const {
    int count = 0;
    for (const std::string& line : Requests())
        if (line.find(fragment) != std::string::npos) ++count;
    return count;
}

}  // namespace cadence::test
