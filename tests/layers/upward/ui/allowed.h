// A window file that includes the worker: allowed.
#pragma once

#include "worker/worker.h"
