// A driver service stand-in inside the test: it listens on a socket in a private temporary
// directory (QUANDREL_SOCKET points the linked library at it while it lives) and answers
// every request with what the test scripted, echoing the request's sequence number. It
// says things the real service never would: success with too few bytes, or with none.
#pragma once

#include "library/wireprotocol.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

struct ScriptedAnswer {
    int32_t status = 0;
    QByteArray payload;
};

class ScriptedService
{
public:
    // `answer` gets the request's opcode and body and says what to reply.
    using Script = std::function<ScriptedAnswer(uint8_t opcode, const QByteArray& body)>;

    explicit ScriptedService(Script script) : script(std::move(script))
    {
        previousSocket = qgetenv("QUANDREL_SOCKET");
        const QByteArray path = directory.filePath("driver.sock").toLocal8Bit();
        listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        if (listening < 0 || bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
            || listen(listening, 8) != 0)
            return;
        qputenv("QUANDREL_SOCKET", path);
        serving = std::thread([this] { serve(); });
    }

    ~ScriptedService()
    {
        stop = true;
        if (serving.joinable())
            serving.join();
        if (listening >= 0)
            close(listening);
        if (previousSocket.isEmpty())
            qunsetenv("QUANDREL_SOCKET");
        else
            qputenv("QUANDREL_SOCKET", previousSocket);
    }

    bool isListening() const { return serving.joinable(); }

    // Opcodes of the requests answered so far, in order.
    QByteArray opcodes() const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }

private:
    void serve()
    {
        std::vector<int> clients;
        while (!stop) {
            std::vector<pollfd> watched { { listening, POLLIN, 0 } };
            for (int client : clients)
                watched.push_back({ client, POLLIN, 0 });
            if (poll(watched.data(), watched.size(), 20) <= 0)
                continue;
            if (watched[0].revents & POLLIN) {
                const int client = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
                if (client >= 0)
                    clients.push_back(client);
            }
            for (size_t index = 1; index < watched.size(); ++index) {
                if (watched[index].revents && !answerOne(watched[index].fd)) {
                    close(watched[index].fd);
                    clients.erase(std::find(clients.begin(), clients.end(), watched[index].fd));
                }
            }
        }
        for (int client : clients)
            close(client);
    }

    // Reads one request (or the subscribe byte) and answers it; false at the end of the stream.
    bool answerOne(int client)
    {
        uint8_t opcode = 0;
        if (recv(client, &opcode, 1, MSG_WAITALL) != 1)
            return false;
        if (opcode == wire::OpSubscribeHotplug)
            return true;
        wire::RequestHeader header {};
        header.opcode = opcode;
        if (recv(client, reinterpret_cast<uint8_t*>(&header) + 1, sizeof(header) - 1, MSG_WAITALL)
            != ssize_t(sizeof(header) - 1))
            return false;
        QByteArray body(int(header.length), '\0');
        if (header.length > 0 && recv(client, body.data(), header.length, MSG_WAITALL) != ssize_t(header.length))
            return false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            seen.append(char(opcode));
        }
        const ScriptedAnswer answer = script(opcode, body);
        const wire::ReplyHeader reply { wire::ReplyMarker, header.sequence, answer.status,
                                        uint32_t(answer.payload.size()) };
        QByteArray bytes(reinterpret_cast<const char*>(&reply), sizeof(reply));
        bytes += answer.payload;
        return send(client, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }

    Script script;
    QTemporaryDir directory;
    QByteArray previousSocket;
    int listening = -1;
    std::atomic<bool> stop { false };
    std::thread serving;
    mutable std::mutex mutex;
    QByteArray seen;
};
