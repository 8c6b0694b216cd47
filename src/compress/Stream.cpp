#include "compress/Stream.h"
