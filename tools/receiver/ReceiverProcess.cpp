/*
 * Starts the receiver with fork and exec and learns its port from the first line it prints into a
 * pipe. The constructor blocks until that line or the end of the output arrives. Stop, which the
 * destructor also calls, terminates the child and reaps it.
 */
#include "tools/receiver/ReceiverProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace cadence {

ReceiverProcess::ReceiverProcess(const std::string& executable, const std::filesystem::path& out,
                                 int port, const std::vector<std::string>& extra) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    std::vector<std::string> args = {executable, "--port", std::to_string(port), "--out",
                                     out.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // If the parent kept this end open, fgets would never see end of file from a child that exits
    // without printing.
    close(pipeFds[1]);
    // The first line names the port once the socket listens.
    std::FILE* output = fdopen(pipeFds[0], "r");
    char line[128] = {};
    if (output && std::fgets(line, sizeof line, output)) {
        const std::string text = line;
        port_ = std::atoi(text.substr(text.rfind(':') + 1).c_str());
    }
    if (output) std::fclose(output);
}

ReceiverProcess::~ReceiverProcess() {
    Stop();
}

void ReceiverProcess::Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    // Makes a second Stop do nothing, so a reused process id is not signalled.
    pid_ = -1;
}

std::string ReceiverProcess::url(const std::string& service) const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/" + service + "/v1/logs";
}

}  // namespace cadence
