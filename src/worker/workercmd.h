// A command for the worker loop, queued as a value; the codes below.
#pragma once

struct workercmd {
    int type = 0;
    int frequency = 0;           // kHz: the DAB ensemble's (3) or the FM station's (8)
    int serviceId = 0;
    bool serviceIdValid = false;
    int componentId = 0;
    bool componentIdValid = false;
    bool mute = false;           // 5: true mutes
    int direction = 0;           // 10: +1 up the band, -1 down
};

enum WorkerCommandCode {
    CommandDabScan = 1,
    CommandDabTune = 3,
    CommandDabTime = 4,
    CommandMute = 5,
    CommandFmScan = 6,
    CommandFmTune = 8,
    CommandDabChannel = 9,       // what one DAB channel carries (frequency)
    CommandFmSeek = 10,          // the next FM station up or down from the frequency
};
