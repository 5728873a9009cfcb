// tunerctl: plugs and unplugs the simulated tuners of the virtual driver service, and
// lists them.
#include "../library/socketio.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void printUsage(std::FILE* stream)
{
    std::fprintf(stream,
                 "usage: tunerctl [--socket PATH] COMMAND\n"
                 "commands:\n"
                 "  list             the scenario's tuners and whether they are plugged in\n"
                 "  attach ID        plug the tuner ID in (subscribers get a hot-plug message)\n"
                 "  detach ID        unplug the tuner ID (its open nodes stop answering)\n"
                 "  restart-notify   drop every notification connection, as a restarting service would\n");
}

} // namespace

int main(int argc, char** argv)
{
    std::string socketPath = wire::defaultSocketPath();
    std::vector<std::string> words;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        // A trailing "--socket" with no path is kept as a word, so it ends in the usage error.
        if (argument == "--socket" && index + 1 < argc) {
            socketPath = argv[++index];
        } else if (argument == "--help" || argument == "-h") {
            printUsage(stdout);
            return 0;
        } else {
            words.push_back(argument);
        }
    }

    uint8_t opcode = 0;
    std::string body;
    // Anything other than exactly one of the command shapes below, including extra words, prints
    // usage and exits with 2.
    if (words.size() == 1 && words[0] == "list") {
        opcode = wire::OpList;
    } else if (words.size() == 1 && words[0] == "restart-notify") {
        opcode = wire::OpRestartNotify;
    } else if (words.size() == 2 && (words[0] == "attach" || words[0] == "detach")) {
        opcode = words[0] == "attach" ? wire::OpAttach : wire::OpDetach;
        // The tuner ID is sent as the request body without checks; the service judges it.
        body = words[1];
    } else {
        printUsage(stderr);
        return 2;
    }

    // Exit code 1 covers both a service that cannot be reached and one that does not answer in
    // time.
    const int fd = wire::connectTo(socketPath);
    if (fd < 0) {
        std::fprintf(stderr, "tunerctl: no driver service answers on %s\n", socketPath.c_str());
        return 1;
    }
    wire::ReplyHeader reply {};
    std::vector<uint8_t> payload;
    const bool answered = wire::transact(fd, opcode, 1, body.data(), body.size(), reply, payload,
                                         wire::deadlineIn(wire::RequestTimeoutMs));
    close(fd);
    if (!answered) {
        std::fprintf(stderr, "tunerctl: the driver service on %s did not answer\n", socketPath.c_str());
        return 1;
    }
    // The payload is printed as text with a final newline added. A zero status goes to stdout and
    // exits 0; any other status goes to stderr and exits 1.
    std::string text(payload.begin(), payload.end());
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    std::fputs(text.c_str(), reply.status == 0 ? stdout : stderr);
    return reply.status == 0 ? 0 : 1;
}
