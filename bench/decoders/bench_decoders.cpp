// Measures the decoders on the worker thread, on what the stand-in broadcasts:
//  - RdsDecoder::handleGroup per group, on a minute of a station with radio texts tagged by
//    RadioText Plus (PS, RT, RT+ announcement and tags, clock time), and the worker's group
//    handling around it: a worker in FM on the device library double and a manual clock, run
//    pass by pass, each RDS read handing out the next group (the read, the decoder, then
//    publishing what changed under the data lock);
//  - DynamicLabel::handlePayload per label: a label text and its DL Plus command.
// Run: bench_decoders [seconds per measurement, default 1]
#include "broadcast.h"
#include "decoders/dynamiclabel.h"
#include "decoders/rdsdecoder.h"
#include "support/workerrig.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QVector>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

QVector<QByteArray> stationGroups()
{
    broadcast::RdsProgramme programme;
    programme.pi = 0xD318;
    programme.pty = 10;
    programme.trafficProgramme = true;
    programme.ps = "KVALL FM";
    programme.radioTexts = {"Queen - Bohemian Rhapsody", "ABBA - Waterloo",
                            "Radio Mille: Abendshow mit Musik bis Mitternacht und mehr"};
    programme.radioTextTags = {{{broadcast::TagItemArtist, 0, 5}, {broadcast::TagItemTitle, 8, 17}},
                               {{broadcast::TagItemArtist, 0, 4}, {broadcast::TagItemTitle, 7, 8}},
                               {{broadcast::TagProgrammeNow, 13, 9}}};
    programme.radioTextSeconds = 5;
    QVector<QByteArray> groups;
    const qint64 start = 1717237800;
    const int count = int(60 * 1000000 / broadcast::RdsGroupMicroseconds);
    for (int index = 0; index < count; ++index) {
        const qint64 now = start + qint64(index) * broadcast::RdsGroupMicroseconds / 1000000;
        const broadcast::RdsGroup group = broadcast::rdsGroupAt(programme, quint64(index), now, 4);
        QByteArray blocks(8, '\0');
        for (int b = 0; b < 4; ++b) {
            blocks[2 * b] = char(group.blocks[b] >> 8);
            blocks[2 * b + 1] = char(group.blocks[b] & 0xFF);
        }
        groups.append(blocks);
    }
    return groups;
}

QVector<QByteArray> labelPayloads()
{
    broadcast::PadService service;
    service.labels = {"Queen - Bohemian Rhapsody", "ABBA - Waterloo",
                      "Radio Mille: Abendshow mit Musik bis Mitternacht - Anrufe unter 0800 123 456 7"};
    service.labelTags = {{{broadcast::TagItemArtist, 0, 5}, {broadcast::TagItemTitle, 8, 17}},
                         {{broadcast::TagItemArtist, 0, 4}, {broadcast::TagItemTitle, 7, 8}},
                         {{broadcast::TagStationNameLong, 0, 11}, {broadcast::TagProgrammeNow, 13, 9}}};
    const broadcast::PadCarousel carousel(service);
    QVector<QByteArray> payloads;
    for (size_t i = 0; i < carousel.size(); ++i) {
        const broadcast::PadItem& item = carousel.item(i);
        payloads.append(QByteArray(reinterpret_cast<const char*>(item.payload.data()), int(item.payload.size())));
    }
    return payloads;
}

// Runs `step` over `items` again and again for `seconds`; returns nanoseconds per item.
double measure(const QVector<QByteArray>& items, double seconds, const std::function<void(const QByteArray&)>& step)
{
    const qint64 budget = qint64(seconds * 1e9);
    qint64 handled = 0;
    QElapsedTimer timer;
    timer.start();
    do {
        for (const QByteArray& item : items)
            step(item);
        handled += items.size();
    } while (timer.nsecsElapsed() < budget);
    return double(timer.nsecsElapsed()) / double(handled);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const double seconds = argc > 1 ? QByteArray(argv[1]).toDouble() : 1.0;

    const QVector<QByteArray> groups = stationGroups();
    RdsDecoder decoder;
    const double perGroup = measure(groups, seconds, [&decoder](const QByteArray& blocks) {
        decoder.handleGroup(reinterpret_cast<const quint8*>(blocks.constData()));
    });
    std::printf("RdsDecoder::handleGroup       %6d groups (a minute on air): %7.0f ns/group  (item \"%s\")\n",
                int(groups.size()), perGroup, qPrintable(decoder.itemTags().itemText()));

    // The worker's loop hands out a new group at every RDS read; the passes between (the
    // statistics) count with it, as they do on the air.
    WorkerRig rig;
    rig.startInFm();
    int next = 0;
    qint64 handedOut = 0;
    rig.library.on(quandrel::RequestRdsGroup, [&groups, &next, &handedOut](QByteArray& record) {
        record[0] = 1;
        std::memcpy(record.data() + 6, groups.at(next).constData(), 8);
        next = (next + 1) % groups.size();
        ++handedOut;
        return 0;
    });
    const qint64 budget = qint64(seconds * 1e9);
    QElapsedTimer timer;
    timer.start();
    do {
        rig.passes(1000);
        rig.forget();  // the double's record of requests
    } while (timer.nsecsElapsed() < budget);
    const double perWorkerGroup = double(timer.nsecsElapsed()) / double(qMax<qint64>(handedOut, 1));
    std::printf("Worker loop in FM (library double)  %5d groups:            %7.0f ns/group  (\"%s\")\n",
                int(groups.size()), perWorkerGroup, qPrintable(rig.worker.nowPlaying().completeRadioText));

    const QVector<QByteArray> payloads = labelPayloads();
    DynamicLabel label;
    int labels = 0;
    for (const QByteArray& payload : payloads)
        labels += (payload.at(0) & 0x10) ? 0 : 1;
    const double perPayload = measure(payloads, seconds, [&label](const QByteArray& payload) {
        label.handlePayload(reinterpret_cast<const unsigned char*>(payload.constData()), payload.size());
    });
    std::printf("DynamicLabel::handlePayload    %d labels with DL Plus:          %7.0f ns/label (text and command)\n",
                labels, perPayload * payloads.size() / labels);
    return 0;
}
