// A worker file that reaches up into the windows: the layer check must refuse it.
#pragma once

#include "ui/orbino.h"
