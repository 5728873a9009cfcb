// The virtual driver service against three hostile clients: each step of the input has one
// of them send raw bytes, a well-framed request with any opcode and body, or hang up and
// come back; between steps the service runs one round of its loop and the clients' answers
// are read and dropped. The service must neither crash nor read or write out of bounds.
#include "driverserver.h"
#include "listeningsocket.h"
#include "scenario.h"
#include "support/fuzzinput.h"
#include "support/privatefolders.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

Scenario scenario;
ListeningSocket listening;
std::string socketPath;  // in the private run folder, set at start

int connectClient()
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof(address.sun_path), "%s", socketPath.c_str());
    if (fd < 0 || connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
        std::abort();
    return fd;
}

void drain(int fd)
{
    uint8_t buffer[65536];
    while (recv(fd, buffer, sizeof(buffer), MSG_DONTWAIT) > 0) {
    }
}

enum Step : uint8_t { RawBytes, Request, Reconnect, StepCount };

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzsupport::enterPrivateFolders();
    socketPath = fuzzsupport::privateRoot() + "/run/quandrel/driver.sock";
    std::freopen("/dev/null", "w", stdout);  // the service's plug messages
    std::string error;
    std::vector<std::string> warnings;
    if (!loadScenario(VELMORA_SOURCE_DIR "/platform/scenarios/test-basic.json", scenario, error, warnings)
        || !listening.open(socketPath, error)) {
        std::fprintf(stderr, "fuzz_service: %s\n", error.c_str());
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::FuzzInput input(data, size);
    auto server = std::make_unique<DriverServer>(scenario, listening.fd());
    std::array<int, 3> clients;
    for (int& client : clients)
        client = connectClient();
    server->serveRound(-1, 0);

    while (!input.empty()) {
        const uint8_t choice = input.byte();
        int& client = clients[(choice & 0x03) % clients.size()];
        switch ((choice >> 2) % StepCount) {
        case RawBytes: {
            const std::vector<uint8_t> bytes = input.chunk();
            send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            break;
        }
        case Request: {
            const uint8_t opcode = input.byte();
            const uint32_t sequence = input.word();
            const std::vector<uint8_t> body = input.chunk();
            const wire::RequestHeader header { opcode, sequence, uint32_t(body.size()) };
            std::vector<uint8_t> message(reinterpret_cast<const uint8_t*>(&header),
                                         reinterpret_cast<const uint8_t*>(&header) + sizeof(header));
            message.insert(message.end(), body.begin(), body.end());
            send(client, message.data(), message.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            break;
        }
        default:
            close(client);
            client = connectClient();
            break;
        }
        server->serveRound(-1, 0);
        for (int fd : clients)
            drain(fd);
    }
    for (int fd : clients)
        close(fd);
    server->serveRound(-1, 0);
    server.reset();
    return 0;
}
