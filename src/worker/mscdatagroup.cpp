#include "worker/mscdatagroup.h"
