#include "worker/ebulatin.h"
