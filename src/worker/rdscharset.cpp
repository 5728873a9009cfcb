#include "worker/rdscharset.h"
